// The adders as a user meets them: real processes on an X server, clicked with the
// pointer, their wires read back from the screen.
#include <gtest/gtest.h>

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
  const auto before = e2e::Ours("nibblesum");
  pair.Click(68, 300);
  const auto nibble = e2e::NewWindowOf("nibblesum", before);
  ASSERT_NE(nibble, nullptr);
  EXPECT_TRUE(nibble->Close());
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
