// quadgate as a user meets it: a real process on an X server, clicked with the pointer.
#include <gtest/gtest.h>

#include "tests/support/e2e.h"

namespace {

TEST(QuadGateProcess, OutputIsRedExactlyWhileAllFourInputsAreOne) {
  e2e::Program quad("quadgate");
  ASSERT_TRUE(quad.windowShown());
  EXPECT_EQ(quad.title(), "Form1");
  EXPECT_EQ(quad.origin(), QPoint(246, 270));
  const int switchY[] = {64, 88, 112, 136};
  const int litRow[] = {80, 102, 125, 143};
  const auto outputRed = [&] { return quad.Pixel(200, 114) == kit::kLitRed; };
  EXPECT_FALSE(outputRed());
  EXPECT_EQ(quad.Pixel(200, 112), kit::kIdleGreen);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(outputRed()) << "before input " << i + 1;
    quad.Click(68, switchY[i] + 12);
    // The clicked input's wire is lit now.
    EXPECT_EQ(quad.Pixel(100, litRow[i]), kit::kLitRed);
  }
  EXPECT_TRUE(outputRed());
  quad.Click(68, switchY[1] + 12);
  EXPECT_FALSE(outputRed());
  quad.Click(68, switchY[1] + 12);
  EXPECT_TRUE(outputRed());
}

}  // namespace

namespace {

TEST(TriGateProcess, ThreeInputsAreEnough) {
  e2e::Program tri("trigate");
  ASSERT_TRUE(tri.windowShown());
  EXPECT_EQ(tri.origin(), QPoint(246, 270));
  const int switchY[] = {71, 100, 128};
  for (int y : switchY) {
    EXPECT_NE(tri.Pixel(200, 114), kit::kLitRed);
    tri.Click(68, y + 12);
  }
  EXPECT_EQ(tri.Pixel(200, 114), kit::kLitRed);
}

}  // namespace
