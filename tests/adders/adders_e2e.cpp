// The adders as a user meets them: real processes on an X server, clicked with the
// pointer, their wires read back from the screen.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>

#include "tests/support/e2e.h"

namespace {

TEST(PairSumProcess, ClicksLightTheSumAndCarryWires) {
  e2e::Program pair("pairsum");
  ASSERT_TRUE(pair.windowShown());
  EXPECT_EQ(pair.Pixel(81, 52), kit::kIdleGreen);
  EXPECT_EQ(pair.Pixel(300, 48), kit::kIdleGreen);
  pair.Click(80, 40);  // A0
  EXPECT_EQ(pair.Pixel(81, 52), kit::kLitRed);
  EXPECT_EQ(pair.Pixel(300, 48), kit::kLitRed);    // S0
  EXPECT_EQ(pair.Pixel(300, 113), kit::kIdleGreen);  // C1
  pair.Click(80, 240);  // B0: 1 + 1
  EXPECT_EQ(pair.Pixel(300, 48), kit::kIdleGreen);
  EXPECT_EQ(pair.Pixel(300, 113), kit::kLitRed);
  EXPECT_EQ(pair.Pixel(420, 144), kit::kLitRed);   // S1
  EXPECT_EQ(pair.Pixel(380, 225), kit::kIdleGreen);  // C2
  pair.Click(64, 40);  // A1: 3 + 1 carries into S2
  EXPECT_EQ(pair.Pixel(420, 144), kit::kIdleGreen);
  EXPECT_EQ(pair.Pixel(380, 225), kit::kLitRed);
}

TEST(PairSumProcess, ItsButtonStartsTheFourBitAdderAsANewProcess) {
  e2e::Program pair("pairsum");
  ASSERT_TRUE(pair.windowShown());
  const auto before = e2e::PidsOf("nibblesum");
  pair.Click(68, 300);
  qint64 started = 0;
  for (int i = 0; i < 50 && started == 0; ++i) {
    for (qint64 pid : e2e::PidsOf("nibblesum"))
      if (std::find(before.begin(), before.end(), pid) == before.end()) started = pid;
    if (started == 0) e2e::Settle(100);
  }
  ASSERT_NE(started, 0);
  std::string window;
  for (int i = 0; i < 50 && window.empty(); ++i) {
    window = e2e::Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(started)});
    if (window.empty()) e2e::Settle(100);
  }
  EXPECT_FALSE(window.empty());
  kill(static_cast<pid_t>(started), SIGTERM);
}

TEST(NibbleSumProcess, OneClickRipplesTheCarryToTheTopSumBit) {
  e2e::Program nibble("nibblesum");
  ASSERT_TRUE(nibble.windowShown());
  for (int x : {32, 48, 64, 80}) nibble.Click(x, 40);  // A = 15
  EXPECT_EQ(nibble.Pixel(500, 48), kit::kLitRed);       // S0
  EXPECT_EQ(nibble.Pixel(641, 380), kit::kIdleGreen);   // C4
  nibble.Click(80, 408);                                 // B0
  EXPECT_EQ(nibble.Pixel(500, 48), kit::kIdleGreen);
  for (auto [x, y] : {std::pair{300, 113}, {400, 225}, {500, 337}, {641, 380}, {657, 315}})
    EXPECT_EQ(nibble.Pixel(x, y), kit::kLitRed) << x << "," << y;
}

}  // namespace
