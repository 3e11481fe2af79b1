// The counter window rendered offscreen, probed at its layout's coordinates.
#include <gtest/gtest.h>

#include "counter/counter_window.h"
#include "tests/support/offscreen.h"

namespace {

using counter::CounterWindow;
using kit::Rgb;
constexpr Rgb kGreen = kit::kIdleGreen, kRed = kit::kLitRed, kGrey = kit::kBorderGrey, kBlack = kit::kBlack,
              kWhite = kit::kWhite;

struct Window {
  CounterWindow logic;
  testsupport::OffscreenWindow view{logic};
  QImage image;

  void Clock(int times) {
    for (int i = 0; i < times; ++i) view.Click("BitBtn1");
    image = view.Snapshot();
  }
  Rgb At(int x, int y) const { return testsupport::PixelAt(image, x, y); }
  // A label's box as its caption makes it.
  QRect BoxOf(const char* name) { return view.window().canvas().BoxOf(logic.layout().Id(name)); }

  struct Probe {
    int x, y;
    Rgb colour;
  };
  // Each pixel of the last snapshot at its layout coordinates.
  void Expect(std::initializer_list<Probe> probes) const {
    for (const Probe& p : probes) EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << "," << p.y;
  }
};

// Each clock wire is drawn after the flip-flop pictures, so it crosses the red tie line
// in its own colour; the tie line's third row shows below the 2 px idle trace.
TEST(CounterRender, ClockWiresCrossTheTieLineInTheirOwnColour) {
  Window w;
  w.Clock(0);
  for (int tieX : {75, 211})  // flip-flops 1 and 2, picture column 3
    w.Expect({{tieX, 214, kRed}, {tieX, 216, kGreen}, {tieX, 217, kGreen}, {tieX, 218, kRed}});
  w.Clock(1);  // in high, a low
  w.Expect({{75, 216, kRed}, {211, 216, kGreen}});
  w.Clock(1);  // in low, a high
  w.Expect({{75, 216, kGreen}, {211, 216, kRed}, {211, 217, kRed}});
}

// Under the colour-safe palette the tie line inside the flip-flop picture takes the lit
// colour like every lit wire, and the clock wires crossing it their own.
TEST(CounterRender, TheTieLineFollowsThePalette) {
  Window w;
  w.view.window().SetPalette(kit::Palette::ColourSafe);
  w.Clock(0);
  for (int tieX : {75, 211})
    w.Expect({{tieX, 214, kit::kSafeLit}, {tieX, 216, kit::kSafeIdle}, {tieX, 218, kit::kSafeLit}, {74, 250, kit::kSafeLit}});
}

// The "1" labels are transparent: only their text covers the flip-flop picture, so the
// tie line shows through their box.
TEST(CounterRender, TheTransparentOneDrawsOnlyItsTextOverTheFlipFlop) {
  Window w;
  w.Clock(0);
  const QRect box = w.BoxOf("Label4");
  ASSERT_TRUE(box.contains(74, 250) && box.contains(74, 262)) << box.x() << "," << box.width();
  w.Expect({{74, 250, kRed}, {74, 262, kRed}});
  int ink = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x < 73; ++x) ink += w.At(x, y) == kBlack;
  EXPECT_GT(ink, 20);
}

// "in" is laid after the axis and fills its box with the background.
TEST(CounterRender, TheInLabelHidesTheAxisBehindIt) {
  Window w;
  w.Clock(0);
  const QRect box = w.BoxOf("Label17");
  ASSERT_TRUE(box.contains(56, 352) && box.contains(56, 375)) << box.width() << "x" << box.height();
  EXPECT_EQ(w.At(56, 351), kBlack);
  for (int y = 352; y <= 375; ++y) EXPECT_NE(w.At(56, y), kBlack) << y;
  EXPECT_EQ(w.At(56, 376), kBlack);
  // The other names are narrow and leave the axis alone.
  for (int y : {410, 460, 508, 556}) EXPECT_EQ(w.At(56, y), kBlack) << y;
}

// Level strokes lie 3 px thick on the baseline or 16 px above; edges stand at the
// column's left edge from the high level down to the baseline.
TEST(CounterRender, DiagramStrokesGrowColumnByColumn) {
  const int base[] = {376, 424, 472, 520, 568};
  Window w;
  w.Clock(1);
  for (int y = 360; y <= 376; ++y) EXPECT_EQ(w.At(73, y), kBlack) << "in rises at x 72, row " << y;
  // in high and a low in column 1; column 2 not yet shown.
  w.Expect({{80, 362, kBlack}, {80, 363, kGrey}, {80, 426, kBlack}, {80, 427, kGrey}, {90, 362, kGrey}});

  w.Clock(1);  // in falls and a rises at x 88; b keeps its level
  w.Expect({{89, 368, kBlack}, {89, 416, kBlack}, {89, 464, kGrey}});

  w.Clock(13);
  for (int t = 0; t < 5; ++t) EXPECT_EQ(w.At(313, base[t] - 8), kGrey) << t;
  w.Clock(1);  // click 16: everything changes at x 312
  for (int t = 0; t < 5; ++t) EXPECT_EQ(w.At(313, base[t] - 8), kBlack) << t;
  EXPECT_EQ(w.At(320, 552), kBlack);  // d high

  w.Clock(15);  // click 31 fills the last column
  w.Expect({{560, 360, kBlack}, {560, 552, kBlack}});
  const QRect diagram(0, 328, 631, 275);
  const QImage full = w.image.copy(diagram);
  w.Clock(1);  // click 32 starts again from column 0
  w.Expect({{560, 360, kGrey}, {80, 424, kBlack}, {80, 426, kGrey}});  // a's baseline, low again
  for (int t = 0; t < 5; ++t) EXPECT_EQ(w.At(64, base[t] + 2), kBlack) << "column 0 of " << t;
  w.Clock(31);  // click 63 draws the same diagram as click 31
  EXPECT_EQ(w.image.copy(diagram), full);
}

// Where an overlay's box differs from its trace, the trace's edge stays green.
TEST(CounterRender, OverlaysOffTheirTracesLeaveTheDesignedEdges) {
  Window w;
  w.Clock(14);  // a = 1, b = 1, c = 1
  // b's and c's output overlays start a pixel early, over the outline of the box; c's
  // clock overlay stops a pixel short.
  w.Expect({{279, 194, kRed}, {415, 194, kRed}, {496, 218, kRed}, {497, 216, kGreen}, {497, 217, kGreen}});

  w.view.Click("Button1");
  w.image = w.view.Snapshot();
  for (int x : {112, 248, 384, 520})  // the traces' top rows stay green
    w.Expect({{x, 255, kGreen}, {x + 2, 255, kGrey}, {x + 2, 256, kRed}});
  w.Expect({{300, 282, kRed}});
  w.view.window().ServeTimer(0);
  w.image = w.view.Snapshot();
  w.Expect({{300, 282, kGrey}, {300, 280, kGreen}, {114, 256, kGrey}});
}

TEST(CounterRender, FlipFlopPictureAsDescribed) {
  Window w;
  w.Clock(0);
  const int left = 208, top = 176;  // flip-flop 2
  const auto px = [&](int col, int row) { return w.At(left + col, top + row); };
  // A 2 px outline on every side, white inside, the grey margins right and below.
  for (int d : {0, 1})
    w.Expect({{left + 17 + d, top + 30, kBlack}, {left + 71 - d, top + 30, kBlack}, {left + 40, top + d, kBlack},
              {left + 30, top + 78 - d, kBlack}});
  w.Expect({{left + 19, top + 30, kWhite}, {left + 60, top + 30, kWhite}, {left + 30, top + 79, kGrey},
            {left + 76, top + 40, kGrey}});
  // J and K ink at their rows, left in the box.
  const auto inkIn = [&](int row1, int row2) {
    int ink = 0;
    for (int row = row1; row <= row2; ++row)
      for (int col = 20; col < 34; ++col) ink += px(col, row) == kBlack;
    return ink;
  };
  EXPECT_GT(inkIn(11, 22), 10);
  EXPECT_GT(inkIn(58, 69), 10);
  EXPECT_EQ(inkIn(24, 30), 0);
  // The inverted output's circle on the right edge at K's height, its stub beyond it.
  int ring = 0;
  for (int row = 54; row <= 63; ++row)
    for (int col = 72; col <= 81; ++col) ring += px(col, row) == kBlack;
  EXPECT_GT(ring, 10);
  EXPECT_EQ(px(84, 233 - top), kRed);
}

}  // namespace
