#include "kit/launch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A scratch folder with executables and plain files in it.
class Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("launch-test-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* d : {"own", "path1", "path2", "cwd"}) fs::create_directories(root_ / d);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Dir(const char* d) const { return (root_ / d).string(); }
  void Program(const char* dir, const char* name, const std::string& body = "exit 0") const {
    const fs::path file = root_ / dir / name;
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
  for (const std::string name : {"notes", "folder", "", ".", "..", "./edgeflop", "../own/edgeflop", "/bin/sh"})
    EXPECT_EQ(kit::ResolveSibling(name, Dir("own"), "/bin:/usr/bin"), "") << name;
}

TEST_F(Folders, EachLaunchStartsOneMoreProcessAndAMissingOneNothing) {
  const std::string log = (root_ / "log").string();
  Program("path1", "sibling", "echo $$ >> " + log);
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  setenv("PATH", (Dir("path1") + ":" + saved).c_str(), 1);
  kit::LaunchSibling("sibling");
  kit::LaunchSibling("sibling");
  kit::LaunchSibling("no-such-sibling");
  setenv("PATH", saved.c_str(), 1);

  int lines = 0;
  for (int i = 0; i < 100 && lines < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(log);
    lines = 0;
    for (std::string l; std::getline(in, l);) ++lines;
  }
  EXPECT_EQ(lines, 2);
}

}  // namespace
