// The decoders as a user meets them: real processes under Xvfb, clicked with the
// pointer; a click on an AND gate starts the gate's own program beside the decoder.
#include <gtest/gtest.h>

#include "tests/support/e2e.h"

namespace {

TEST(RowselProcess, AnAndGateOpensQuadgateAndTheWindowGoesOnWorking) {
  e2e::Program rowsel("rowsel");
  ASSERT_TRUE(rowsel.windowShown());
  const auto rowStub = [&](int r) { return rowsel.Pixel(80, 8 + 32 * r + 12); };
  EXPECT_EQ(rowStub(0), kit::kLitRed);
  const std::vector<qint64> before = e2e::Ours("quadgate");
  rowsel.Click(106, 8 + 32 * 5 + 12);  // the gate of row 5
  const auto quad = e2e::NewWindowOf("quadgate", before);
  ASSERT_NE(quad, nullptr);
  e2e::Settle(300);  // a second start would show by now
  EXPECT_EQ(e2e::Ours("quadgate").size(), 1u);
  EXPECT_TRUE(quad->Close());
  rowsel.Click(360, 276 + 8);  // Button4: address 1
  EXPECT_EQ(rowStub(1), kit::kLitRed);
  EXPECT_EQ(rowStub(0), kit::kIdleGreen);
}

TEST(OctselProcess, AnAndGateOpensTrigate) {
  e2e::Program octsel("octsel");
  ASSERT_TRUE(octsel.windowShown());
  const std::vector<qint64> before = e2e::Ours("trigate");
  octsel.Click(232, 326);  // the gate of output 4
  const auto tri = e2e::NewWindowOf("trigate", before);
  ASSERT_NE(tri, nullptr);
  e2e::Settle(300);
  EXPECT_EQ(e2e::Ours("trigate").size(), 1u);
  EXPECT_TRUE(tri->Close());
  // A switch click still works: code 4 lights the stub above "4".
  octsel.Click(200, 40);
  EXPECT_EQ(octsel.Pixel(233, 350), kit::kLitRed);
  EXPECT_EQ(octsel.Pixel(457, 350), kit::kIdleGreen);
}

}  // namespace
