// The register programs as a user meets them: real processes on an X server, clicked
// with the pointer and read back from the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/posix/launch.h"
#include "tests/support/e2e.h"

namespace {

namespace fs = std::filesystem;
constexpr kit::Rgb kGreen = kit::kIdleGreen, kRed = kit::kLitRed;

TEST(AccuviewProcess, LatchesAWordAndReadsItOntoTheBus) {
  e2e::Program a("accuview");
  ASSERT_TRUE(a.windowShown());
  const auto click = [&](int left, int top) { a.Click(left + 8, top + 8); };  // a switch's middle
  const auto t = [&] { click(128, 312); };
  const auto read = [&] { click(304, 312); };
  const auto d1 = [&] { click(24, 96); };
  const auto d3 = [&] { click(66, 96); };
  const auto q1 = [&] { return a.Pixel(249, 100); };
  const auto q3 = [&] { return a.Pixel(265, 100); };
  const auto notQ1 = [&] { return a.Pixel(290, 145); };
  const auto bus1 = [&] { return a.Pixel(409, 125); };
  const auto bus3 = [&] { return a.Pixel(449, 125); };
  const auto readLine = [&] { return a.Pixel(313, 280); };

  EXPECT_EQ(q1(), kGreen);
  EXPECT_EQ(notQ1(), kRed);
  EXPECT_EQ(readLine(), kRed);
  d1();
  d3();
  EXPECT_EQ(a.Pixel(100, 137), kRed);  // the D1 run
  EXPECT_EQ(q1(), kGreen);             // T is 0: nothing stored yet
  t();
  EXPECT_EQ(q1(), kRed);
  EXPECT_EQ(q3(), kRed);
  EXPECT_EQ(notQ1(), kGreen);
  EXPECT_EQ(bus1(), kGreen);  // not read
  t();
  d1();
  EXPECT_EQ(q1(), kRed);  // held
  read();
  EXPECT_EQ(readLine(), kGreen);
  EXPECT_EQ(bus1(), kRed);
  EXPECT_EQ(bus3(), kRed);
  read();
  t();  // stores the bus word 0010
  EXPECT_EQ(q1(), kGreen);
  EXPECT_EQ(q3(), kRed);
  EXPECT_EQ(bus1(), kRed);  // the bus outputs hold while the read input is 1
}

TEST(OperandviewProcess, LatchesAWordAndHoldsIt) {
  e2e::Program b("operandview");
  ASSERT_TRUE(b.windowShown());
  const auto t = [&] { b.Click(136, 296); };
  const auto d2 = [&] { b.Click(44, 80); };
  const auto q2 = [&] { return b.Pixel(292, 120); };
  d2();
  EXPECT_EQ(b.Pixel(100, 141), kRed);
  EXPECT_EQ(q2(), kGreen);
  t();
  EXPECT_EQ(q2(), kRed);
  t();
  d2();
  EXPECT_EQ(b.Pixel(100, 141), kGreen);
  EXPECT_EQ(q2(), kRed);
  t();
  EXPECT_EQ(q2(), kGreen);
}

// Copies of the installed programs in scratch folders, one with stand-ins for the
// siblings outside the suite that log each start, one without.
class BlockClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("registers-e2e-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* dir : {"with", "without"}) {
      fs::create_directories(root_ / dir);
      for (const char* program : {"accuview", "operandview"})
        fs::copy_file(fs::path(e2e::BinDir()) / program, root_ / dir / program);
    }
    for (const char* sibling : {"edgeflop", "floatbuf"}) {
      const fs::path file = root_ / "with" / sibling;
      std::ofstream(file) << "#!/bin/sh\necho " << sibling << " >> '" << Log().string() << "'\n";
      fs::permissions(file, fs::perms::owner_all);
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Dir(const char* dir) const { return (root_ / dir).string(); }
  fs::path Log() const { return root_ / "starts.log"; }

  // Starts of `sibling` logged so far, once the expected count shows or 3 s have passed.
  int Starts(const std::string& sibling, int expected) const {
    QElapsedTimer clock;
    clock.start();
    int count = 0;
    do {
      count = 0;
      std::ifstream in(Log());
      for (std::string line; std::getline(in, line);) count += line == sibling;
      if (count >= expected) break;
      e2e::Settle(50);
    } while (clock.elapsed() < 3000);
    e2e::Settle(200);  // a late extra start would show now
    count = 0;
    std::ifstream in(Log());
    for (std::string line; std::getline(in, line);) count += line == sibling;
    return count;
  }

  fs::path root_;
};

TEST_F(BlockClicks, EachClickStartsTheSiblingOnceMore) {
  {
    e2e::Program a("accuview", Dir("with"));
    ASSERT_TRUE(a.windowShown());
    a.Click(195, 200);  // register block
    EXPECT_EQ(Starts("edgeflop", 1), 1);
    a.Click(195, 200);
    EXPECT_EQ(Starts("edgeflop", 2), 2);
    a.Click(355, 190);  // three-state block
    EXPECT_EQ(Starts("floatbuf", 1), 1);
    EXPECT_EQ(Starts("edgeflop", 2), 2);
  }
  e2e::Program b("operandview", Dir("with"));
  ASSERT_TRUE(b.windowShown());
  b.Click(195, 180);
  EXPECT_EQ(Starts("edgeflop", 3), 3);
  EXPECT_EQ(Starts("floatbuf", 1), 1);
}

// The window's dialog that says what could not be opened; 0 while none is shown.
unsigned long LaunchDialog(const e2e::Program& p) {
  const std::string found = e2e::Run(
      "xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(p.pid()), "--name", "^Otevření okna$"});
  return found.empty() ? 0 : std::stoul(found);
}

TEST_F(BlockClicks, WithoutTheSiblingsAClickChangesNoPictureAndSaysWhatCouldNotBeOpened) {
  const char* path = std::getenv("PATH");
  for (const char* sibling : {"edgeflop", "floatbuf"})
    ASSERT_EQ(kit::ResolveSibling(sibling, Dir("without"), path ? path : ""), "") << sibling << " is installed";

  e2e::Program a("accuview", Dir("without"));
  ASSERT_TRUE(a.windowShown());
  const QRect client(a.origin(), QSize(536, 383));
  a.Click(500, 300);  // plain background: the window is active before the picture is taken
  const QImage before = a.Capture().copy(client);
  for (const QPoint block : {QPoint(195, 200), QPoint(355, 190)}) {
    SCOPED_TRACE(block.x());
    a.Click(block.x(), block.y());
    unsigned long dialog = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (dialog = LaunchDialog(a)) != 0; })) << "no word of the failed start";
    // Read, and closed as a user closes it.
    e2e::Run("xdotool", {"windowfocus", "--sync", QString::number(dialog), "key", "Escape"});
    EXPECT_TRUE(e2e::WaitFor([&] { return LaunchDialog(a) == 0; }));
  }
  a.Click(500, 300);  // active again, as when the picture was taken
  e2e::Settle(300);
  EXPECT_EQ(a.Capture().copy(client), before);
  // The window goes on working.
  a.Click(32, 104);
  EXPECT_EQ(a.Pixel(100, 137), kRed);
}

}  // namespace
