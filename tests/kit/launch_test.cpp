/*
 * Checks how a program finds another executable by its bare name and starts it as a separate
 * process. The fixture builds a scratch tree of small shell scripts; some tests pass folders
 * straight to ResolveSibling and compare the path it returns, while others call LaunchSibling,
 * which reads PATH from the environment. Launched scripts append a line to a log in the tree, so
 * those tests collect the futures first and then poll the log. PATH and the current folder belong
 * to the whole process, so a test that changes one restores it before it ends.
 */
#include "kit/posix/launch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder with executables and plain files in it.
class Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent runs apart; tests in one process share the path, so
    // leftovers are cleared first.
    root_ = fs::temp_directory_path() / ("launch-test-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* d : {"own", "path1", "path2", "cwd"}) fs::create_directories(root_ / d);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Dir(const char* d) const { return (root_ / d).string(); }
  void Program(const char* dir, const char* name, const std::string& body = "exit 0") const {
    const fs::path file = root_ / dir / name;
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it can be run; Linux refuses to execute a file still open for writing.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }
  void PlainFile(const char* dir, const char* name) const { std::ofstream(root_ / dir / name) << "x"; }

  fs::path root_;
};

TEST_F(Folders, TheLaunchersOwnFolderComesFirstThenPath) {
  Program("own", "strokegate");
  Program("path2", "strokegate");
  Program("path2", "floatbuf");
  const std::string path = Dir("path1") + ":" + Dir("path2");
  EXPECT_EQ(kit::ResolveSibling("strokegate", Dir("own"), path), Dir("own") + "/strokegate");
  EXPECT_EQ(kit::ResolveSibling("floatbuf", Dir("own"), path), Dir("path2") + "/floatbuf");
  EXPECT_EQ(kit::ResolveSibling("edgeflop", Dir("own"), path), "");
}

TEST_F(Folders, TheCurrentFolderIsNeverSearched) {
  Program("cwd", "toggleflop");
  const fs::path before = fs::current_path();
  fs::current_path(root_ / "cwd");
  // Empty, "." and relative PATH entries all mean the current folder.
  EXPECT_EQ(kit::ResolveSibling("toggleflop", Dir("own"), ":.:cwd:" + Dir("path1") + "::"), "");
  EXPECT_EQ(kit::ResolveSibling("toggleflop", "", ""), "");
  fs::current_path(before);
}

TEST_F(Folders, OnlyBareNamesOfExecutableFilesResolve) {
  Program("own", "edgeflop");
  PlainFile("own", "notes");
  fs::create_directories(root_ / "own" / "folder");
  // The names with a slash lead to real executables, so they must be refused for their form; notes
  // lacks the execute bit and folder is a directory.
  for (const std::string name : {"notes", "folder", "", ".", "..", "./edgeflop", "../own/edgeflop", "/bin/sh"})
    EXPECT_EQ(kit::ResolveSibling(name, Dir("own"), "/bin:/usr/bin"), "") << name;
}

// Lines in a file once it has `expected` of them, or after two seconds.
int LinesOnceThere(const std::string& file, int expected) {
  int lines = 0;
  // Recounts from the start each time, up to 200 tries of 10 ms; a log not yet created counts as 0
  // lines.
  for (int i = 0; i < 200 && lines < expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    lines = 0;
    for (std::string l; std::getline(in, l);) ++lines;
  }
  return lines;
}

TEST_F(Folders, EachLaunchStartsOneMoreProcessAndAMissingOneNothing) {
  const std::string log = (root_ / "log").string();
  Program("path1", "sibling", "echo $$ >> " + log);
  const char* old = std::getenv("PATH");
  // Copied because setenv may invalidate the pointer getenv returned.
  const std::string saved = old ? old : "";
  setenv("PATH", (Dir("path1") + ":" + saved).c_str(), 1);
  std::future<kit::LaunchResult> first = kit::LaunchSibling("sibling");
  std::future<kit::LaunchResult> second = kit::LaunchSibling("sibling");
  std::future<kit::LaunchResult> missing = kit::LaunchSibling("no-such-sibling");
  setenv("PATH", saved.c_str(), 1);  // the launches read it when they were asked for

  EXPECT_EQ(first.get(), kit::LaunchResult::Started);
  EXPECT_EQ(second.get(), kit::LaunchResult::Started);
  EXPECT_EQ(missing.get(), kit::LaunchResult::Missing);
  EXPECT_EQ(LinesOnceThere(log, 2), 2);
}

// Children of this process that have ended but were never waited for.
int Zombies() {
  int zombies = 0;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "stat");
    std::string line;
    // The second field, the program name in parentheses, may itself hold spaces or ')', so parsing
    // starts after the last one: "41 (a) b) Z 7" gives state Z and parent 7. Entries without a
    // readable stat are skipped.
    if (!std::getline(in, line) || line.rfind(')') == std::string::npos) continue;
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    zombies += parent == ::getpid() && state == 'Z';
  }
  return zombies;
}

int OpenDescriptors() {
  // The iterator's own descriptor is counted too, equally on each call, so only differences
  // between counts mean anything.
  int n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

TEST_F(Folders, ManyLaunchesLeaveNoZombieAndNoDescriptorAndPassNoneOn) {
  // A descriptor the launcher holds open without close-on-exec: the program must not get it.
  const int held = ::open("/dev/null", O_RDONLY);
  // 0 to 2 are the standard streams, which a script may have open in its own right.
  ASSERT_GE(held, 3);
  const std::string log = (root_ / "log").string();
  Program("own", "sibling",
          "if [ -e /proc/$$/fd/" + std::to_string(held) + " ]; then echo leaked; else echo clean; fi >> " + log);
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  setenv("PATH", (Dir("own") + ":" + saved).c_str(), 1);
  const int descriptors = OpenDescriptors();

  constexpr int kLaunches = 200;
  std::vector<std::future<kit::LaunchResult>> launches;
  for (int i = 0; i < kLaunches; ++i) launches.push_back(kit::LaunchSibling("sibling"));
  setenv("PATH", saved.c_str(), 1);
  int started = 0;
  for (auto& launch : launches) started += launch.get() == kit::LaunchResult::Started;
  EXPECT_EQ(started, kLaunches);
  EXPECT_EQ(LinesOnceThere(log, kLaunches), kLaunches);
  int clean = 0;
  {
    // This scope closes the log before descriptors are counted again.
    std::ifstream in(log);
    for (std::string l; std::getline(in, l);) clean += l == "clean";
  }
  EXPECT_EQ(clean, kLaunches);
  EXPECT_EQ(Zombies(), 0);
  EXPECT_EQ(OpenDescriptors(), descriptors);
  ::close(held);
}

}  // namespace
