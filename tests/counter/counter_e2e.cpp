// ticker as a user meets it: a real process on an X server, clicked with the pointer,
// its clear pulse ended by its own timer.
#include <gtest/gtest.h>

#include "tests/support/e2e.h"

namespace {

constexpr kit::Rgb kRed = kit::kLitRed, kGrey = kit::kBorderGrey, kBlack = kit::kBlack;

struct Screen {
  QImage image;
  QPoint origin;
  kit::Rgb At(int x, int y) const { return image.pixel(origin + QPoint(x, y)) & 0xFFFFFFu; }
  // Blue ink of the pulse count right of its first digit: a second digit is there.
  bool CountHasTwoDigits() const {
    for (int y = 104; y < 128; ++y)
      for (int x = 61; x < 80; ++x)
        if (At(x, y) == kit::kBlue) return true;
    return false;
  }
};

Screen Look(const e2e::Program& p) { return {p.Capture(), p.origin()}; }

// The right column of each output's vertical wire is red only while the output is 1.
bool OutputLit(const Screen& s, int bit) {
  const int x[] = {186, 322, 458, 594};
  return s.At(x[bit], 150) == kRed;
}

TEST(TickerProcess, ThirtyTwoClicksCountSixteenPulsesAndResetClearsWithAPulse) {
  e2e::Program ticker("ticker");
  ASSERT_TRUE(ticker.windowShown());
  const auto clock = [&] { ticker.Click(52, 308); };

  for (int i = 0; i < 16; ++i) clock();
  Screen s = Look(ticker);
  EXPECT_FALSE(OutputLit(s, 0));
  EXPECT_FALSE(OutputLit(s, 1));
  EXPECT_FALSE(OutputLit(s, 2));
  EXPECT_TRUE(OutputLit(s, 3));
  EXPECT_FALSE(s.CountHasTwoDigits());     // "8"
  EXPECT_EQ(s.At(313, 560), kBlack);       // d's edge in column 16
  EXPECT_EQ(s.At(400, 360), kGrey);        // column 22 not yet drawn

  for (int i = 16; i < 31; ++i) clock();
  s = Look(ticker);
  for (int bit = 0; bit < 4; ++bit) EXPECT_TRUE(OutputLit(s, bit)) << bit;
  EXPECT_EQ(s.At(560, 360), kBlack);       // in high in column 31
  EXPECT_EQ(s.At(160, 235), kGrey);        // not a is dark

  clock();  // the sixteenth pulse
  s = Look(ticker);
  for (int bit = 0; bit < 4; ++bit) EXPECT_FALSE(OutputLit(s, bit)) << bit;
  EXPECT_EQ(s.At(160, 235), kRed);
  EXPECT_TRUE(s.CountHasTwoDigits());      // "16", not "0"
  EXPECT_EQ(s.At(560, 360), kGrey);        // the diagram started again
  EXPECT_EQ(s.At(64, 378), kBlack);        // from its first column

  clock();  // clock high again, then reset
  ticker.Click(117, 308);
  s = Look(ticker);
  EXPECT_EQ(s.At(300, 282), kRed);         // the clear line is lit
  EXPECT_EQ(s.At(114, 270), kRed);
  EXPECT_EQ(s.At(60, 218), kGrey);         // in is dark
  EXPECT_EQ(s.At(73, 368), kGrey);         // column 1 is gone
  EXPECT_FALSE(s.CountHasTwoDigits());

  e2e::Settle(800);
  s = Look(ticker);
  EXPECT_EQ(s.At(300, 282), kGrey);        // and goes dark by itself
  EXPECT_EQ(s.At(300, 280), kit::kIdleGreen);

  clock();  // the first click after reset raises the clock without a pulse
  s = Look(ticker);
  EXPECT_EQ(s.At(60, 218), kRed);
  EXPECT_FALSE(OutputLit(s, 0));
  EXPECT_EQ(s.At(73, 368), kBlack);
}

}  // namespace
