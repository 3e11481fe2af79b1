#include "kit/posix/launch.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace kit {

namespace {
bool IsExecutableFile(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(file.c_str(), X_OK) == 0;
}

std::string Candidate(std::string_view dir, std::string_view name) {
  std::string file(dir);
  if (file.empty() || file.front() != '/') return {};  // relative entries mean the current directory
  if (file.back() != '/') file += '/';
  file += name;
  return IsExecutableFile(file) ? file : std::string{};
}

// Starts `program` through a short-lived child that starts it in turn and leaves at once:
// the program is adopted by the system, so nothing here waits for it or leaves a zombie.
// Only async-signal-safe calls after the fork; everything they use is prepared before.
LaunchResult Start(const std::string& program, const std::vector<std::string>& arguments, int input,
                   const std::vector<std::string>& environment) {
  std::vector<char*> env;
  for (const std::string& e : environment) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return LaunchResult::Refused;
  if (child == 0) {
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      sigset_t none;
      ::sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      ::signal(SIGPIPE, SIG_DFL);
      if (input >= 0 && ::dup2(input, STDIN_FILENO) < 0) ::_exit(127);
      // The launcher's descriptors (its X connection, files) are none of the program's business.
      if (::close_range(3, ~0U, 0) != 0)
        for (int fd = 3; fd < 4096; ++fd) ::close(fd);
      ::execve(argv[0], argv.data(), env.data());
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return LaunchResult::Refused;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? LaunchResult::Started : LaunchResult::Refused;
}

// One start's outcome, settled once from whichever thread ends it.
struct Outcome {
  int input;
  std::function<void(LaunchResult)> told;
  std::promise<LaunchResult> promise;

  void Settle(LaunchResult result) {
    if (input >= 0) ::close(input);
    if (told) told(result);
    promise.set_value(result);
  }
};
}  // namespace

std::string ResolveSibling(std::string_view name, std::string_view ownDir, std::string_view path) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos) return {};
  if (std::string found = Candidate(ownDir, name); !found.empty()) return found;
  while (!path.empty()) {
    const std::size_t colon = path.find(':');
    const std::string_view dir = path.substr(0, colon);
    if (std::string found = Candidate(dir, name); !found.empty()) return found;
    if (colon == std::string_view::npos) break;
    path.remove_prefix(colon + 1);
  }
  return {};
}

std::future<LaunchResult> LaunchSibling(std::string_view name, std::vector<std::string> arguments, int input,
                                        std::function<void(LaunchResult)> told) {
  // The environment is read here, on the caller's thread; the lookup and the start go on
  // in the background, so a slow folder or a slow fork never holds up the window.
  const char* path = std::getenv("PATH");
  std::error_code ec;
  std::string ownDir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
  if (ec) ownDir.clear();
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) environment.emplace_back(*e);
  auto outcome = std::make_shared<Outcome>(Outcome{input, std::move(told), {}});
  std::future<LaunchResult> result = outcome->promise.get_future();
  try {
    std::thread([name = std::string(name), arguments = std::move(arguments), ownDir = std::move(ownDir),
                 path = std::string(path ? path : ""), environment = std::move(environment), outcome] {
      const std::string program = ResolveSibling(name, ownDir, path);
      outcome->Settle(program.empty() ? LaunchResult::Missing
                                      : Start(program, arguments, outcome->input, environment));
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the system is at its limit, and says so at once.
    outcome->Settle(LaunchResult::Refused);
  }
  return result;
}

}  // namespace kit
