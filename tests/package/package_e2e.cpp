// The .deb as a user gets it: its contents unpacked into a scratch root (no system
// install), a program run from there under a private X server, and a click on a block
// starting the sibling from the same private folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "control/control_matrix_window.h"
#include "kit/view/cli.h"
#include "tests/support/e2e.h"

namespace {

namespace fs = std::filesystem;

class ExtractedPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("hradla-package-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    e2e::Run("dpkg-deb", {"-x", HRADLA_TEST_DEB, QString::fromStdString(root_.string())});
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(ExtractedPackage, AProgramStartsAndABlockStartsItsSiblingFromTheSameFolder) {
  const fs::path folder = root_ / "usr/libexec/hradla";
  ASSERT_TRUE(fs::is_regular_file(folder / "hradla")) << "the package holds no " << folder;
  // The command on PATH is a relative link into the folder.
  EXPECT_EQ(e2e::Run((root_ / "usr/bin/hradla").string(), {"--version"}), "hradla " + std::string(kit::Version()));

  e2e::Program ctrl("ctrlmatrix", folder.string());
  ASSERT_TRUE(ctrl.windowShown());
  const kit::WindowLayout& layout = control::ControlMatrixWindow::Layout();
  const kit::Box block = layout.components[layout.Id("Image25")].box;  // the row decoder

  const std::vector<qint64> before = e2e::Ours("rowsel");
  ctrl.Click(block.left + block.width / 2, block.top + block.height / 2);
  const std::unique_ptr<e2e::Program> rowsel = e2e::NewWindowOf("rowsel", before);
  ASSERT_NE(rowsel, nullptr) << "a click on the row decoder opened no rowsel window";
  const fs::path exe = fs::read_symlink("/proc/" + std::to_string(rowsel->pid()) + "/exe");
  EXPECT_EQ(exe, fs::canonical(folder / "hradla")) << "rowsel did not start from the package's folder";
  EXPECT_TRUE(rowsel->Close());
  EXPECT_TRUE(ctrl.Close());
}

TEST_F(ExtractedPackage, TheManualIsThereInEnglishAndInCzech) {
  // man finds a page by the folder of its language; its NAME line is what whatis shows.
  const struct {
    const char* page;
    const char* whatis;
  } pages[] = {{"usr/share/man/man1/hradla.1.gz", "hradla - the parts of a simple four-bit computer"},
               {"usr/share/man/cs/man1/hradla.1.gz", "hradla - části jednoduchého čtyřbitového počítače"}};
  for (const auto& [page, whatis] : pages) {
    const fs::path path = root_ / page;
    ASSERT_TRUE(fs::is_regular_file(path)) << "the package holds no " << page;
    // In the C locale lexgrog drops what is not ASCII.
    const std::string shown = e2e::Run("env", {"LC_ALL=C.UTF-8", "lexgrog", QString::fromStdString(path.string())});
    EXPECT_NE(shown.find(whatis), std::string::npos) << page << " shows " << shown;
  }
}

TEST_F(ExtractedPackage, TheExercisesAreThereAndCheckedWithNoWindow) {
  const fs::path folder = root_ / "usr/share/hradla/exercises";
  std::vector<std::string> exercises;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder)) exercises.push_back(entry.path().string());
  ASSERT_GE(exercises.size(), 8u) << "the package holds too few exercises in " << folder;
  std::sort(exercises.begin(), exercises.end());
  // The first exercise as its own solution: the student's starting point does not pass.
  const QString first = QString::fromStdString(exercises.front());
  const std::string lines =
      e2e::Run("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", QString::fromStdString("XDG_CONFIG_HOME=" + root_.string()),
                       QString::fromStdString((root_ / "usr/bin/hradla").string()), "check", "--lang", "en", first, first});
  EXPECT_NE(lines.find(": failed: A is 6, should be 9"), std::string::npos) << lines;
  EXPECT_NE(lines.find("0 of 1 passed"), std::string::npos) << lines;
}

}  // namespace
