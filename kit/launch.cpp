/*
 * Finds a program by its bare name and starts it as a process of its own. LaunchSibling gathers
 * the two places to look, the directory of the running executable and PATH. ResolveSibling
 * searches them in that order, and the first regular executable file wins.
 */
#include "kit/launch.h"

#include <unistd.h>

#include <QProcess>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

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
}  // namespace

std::string ResolveSibling(std::string_view name, std::string_view ownDir, std::string_view path) {
  // A name is joined to a directory as it stands, so one holding a slash, or "." or "..", is
  // refused before any directory is tried.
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

void LaunchSibling(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::error_code ec;
  const std::string ownDir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
  // If the link cannot be read, the empty directory is skipped by Candidate and PATH alone
  // decides.
  const std::string program = ResolveSibling(name, ec ? std::string{} : ownDir, path ? path : "");
  if (program.empty()) return;
  QProcess::startDetached(QString::fromStdString(program), {});
}

}  // namespace kit
