// ctrlmatrix as a user meets it: a real process on an X server, clicked with the pointer,
// opening the decoder windows below it as processes of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/e2e.h"

namespace {

namespace fs = std::filesystem;

// Points inside the three blocks, clear of every wire.
const QPoint kRowDecoder(483, 212);
const QPoint kSourceDecoder(202, 449);
const QPoint kDestinationDecoder(322, 449);

TEST(ControlMatrixProcess, OpensThreePixelsAboveTheScreenAtAddressZero) {
  e2e::Program ctrl("ctrlmatrix");
  ASSERT_TRUE(ctrl.windowShown());
  EXPECT_EQ(ctrl.origin(), QPoint(106, -3));
  EXPECT_EQ(ctrl.Pixel(100, 33), kit::kLitRed);   // row 0
  EXPECT_EQ(ctrl.Pixel(100, 57), kit::kIdleGreen);  // row 1
  EXPECT_EQ(ctrl.Pixel(121, 300), kit::kLitRed);  // the program counter's increment
  // Address 15: the stop line lights and the increment goes dark.
  for (int i = 0; i < 4; ++i) ctrl.Click(584, 162 + 32 * i);
  EXPECT_EQ(ctrl.Pixel(100, 33), kit::kIdleGreen);
  EXPECT_EQ(ctrl.Pixel(100, 393), kit::kLitRed);
  EXPECT_EQ(ctrl.Pixel(81, 300), kit::kLitRed);
  EXPECT_EQ(ctrl.Pixel(121, 300), kit::kIdleGreen);
}

// The launching alone: ctrlmatrix copied beside stand-ins that note each start.
class StandIns : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ctrlmatrix-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy_file(fs::path(e2e::BinDir()) / "ctrlmatrix", dir_ / "ctrlmatrix");
    for (const char* name : {"rowsel", "octsel"}) {
      const fs::path script = dir_ / name;
      std::ofstream(script) << "#!/bin/sh\necho $$ >> \"$(dirname \"$0\")/" << name << ".log\"\n";
      fs::permissions(script, fs::perms::owner_all);
    }
  }
  void TearDown() override { fs::remove_all(dir_); }

  int Starts(const std::string& name) const {
    std::ifstream log(dir_ / (name + ".log"));
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>(), '\n'));
  }

  fs::path dir_;
};

TEST_F(StandIns, EachBlockClickStartsOneMoreDecoder) {
  e2e::Program ctrl("ctrlmatrix", dir_.string());
  ASSERT_TRUE(ctrl.windowShown());
  struct Step {
    QPoint at;
    int rowsel, octsel;  // starts seen after the click
  };
  const Step steps[] = {
      {kRowDecoder, 1, 0}, {kRowDecoder, 2, 0}, {kSourceDecoder, 2, 1}, {kDestinationDecoder, 2, 2},
  };
  for (const Step& s : steps) {
    ctrl.Click(s.at.x(), s.at.y());
    EXPECT_TRUE(e2e::WaitFor([&] { return Starts("rowsel") == s.rowsel && Starts("octsel") == s.octsel; }))
        << "after a click at " << s.at.x() << "," << s.at.y() << ": rowsel " << Starts("rowsel") << ", octsel "
        << Starts("octsel");
  }
  // A click on a plain wire or dot launches nothing.
  ctrl.Click(100, 33);
  ctrl.Click(231, 153);
  e2e::Settle(300);
  EXPECT_EQ(Starts("rowsel"), 2);
  EXPECT_EQ(Starts("octsel"), 2);
}

// The drill-down through the installed suite: each click opens one more decoder window.
TEST(ControlMatrixProcess, BlocksOpenTheDecoderWindows) {
  for (const char* name : {"rowsel", "octsel"})
    if (!fs::exists(fs::path(e2e::BinDir()) / name)) GTEST_SKIP() << name << " is not installed in this build";
  e2e::Program ctrl("ctrlmatrix");
  ASSERT_TRUE(ctrl.windowShown());
  // Each decoder window opens over the matrix, so it is closed again, and gone from the
  // screen, before the next click.
  const auto opens = [&](QPoint at, const std::string& name) {
    const std::vector<qint64> before = e2e::Ours(name);
    ctrl.Click(at.x(), at.y());
    const auto decoder = e2e::NewWindowOf(name, before);
    return decoder != nullptr && decoder->Close();
  };
  EXPECT_TRUE(opens(kRowDecoder, "rowsel"));
  EXPECT_TRUE(opens(kSourceDecoder, "octsel"));
  EXPECT_TRUE(opens(kDestinationDecoder, "octsel"));
  EXPECT_TRUE(opens(kRowDecoder, "rowsel")) << "a second click opens a second window";
}

}  // namespace
