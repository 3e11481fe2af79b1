// Register B: latching and holding, checked on every picture and caption.
#include "registers/register_b_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/registers/register_checks.h"
#include "tests/support/offscreen.h"

namespace {

using registers::RegisterBWindow;
using namespace registertest;

// Per bit 1..4 (bit 1 the most significant).
const char* const kDFollower[] = {"Image2", "Image4", "Image7", "Image9"};
const char* const kQFollower[] = {"Image15", "Image19", "Image21", "Image23"};

struct Step {
  const char* click;
  const char* d;
  bool t;
  const char* q;
};

TEST(RegisterB, LatchesWhileTIsOneAndHoldsWhileZero) {
  const Step steps[] = {
      // click     bus word  T      stored
      {nullptr, "0000", false, "0000"},  // as laid out
      {"BitBtn4", "0100", false, "0000"},
      {"BitBtn6", "0101", false, "0000"},
      {"BitBtn1", "0101", true, "0101"},   // transparent
      {"BitBtn3", "1101", true, "1101"},   // follows the bus at once
      {"BitBtn1", "1101", false, "1101"},  // the word at this click stays stored
      {"BitBtn3", "0101", false, "1101"},
      {"BitBtn4", "0001", false, "1101"},
      {"BitBtn6", "0000", false, "1101"},
      {"BitBtn5", "0010", false, "1101"},
      {"BitBtn1", "0010", true, "0010"},
      {"BitBtn1", "0010", false, "0010"},
  };
  RegisterBWindow w;
  Walk(w, steps, [&](const Step& s) { ExpectLatch(w, kDFollower, kQFollower, s.d, s.t, s.q); });
}

TEST(RegisterB, APassChangesOnlyWhatItMustInItsOrder) {
  RegisterBWindow w;
  w.Click("BitBtn5");
  EXPECT_EQ(Changes(w), (Names{"Image39", "Image7", "BitBtn5"}));
  w.Click("BitBtn1");
  EXPECT_EQ(Changes(w), (Names{"Image35", "Image16", "Image52", "Image21", "BitBtn1", "Label12"}));
  w.Click("BitBtn3");
  EXPECT_EQ(Changes(w), (Names{"Image37", "Image2", "Image27", "Image15", "BitBtn3", "Label10"}));
}

// The Q3 and Q4 verticals are lit one column left of their traces, the D3 and Q
// verticals one or more rows below them.
TEST(RegisterBRender, OverlaysOffTheirTracesShowWhereTheyAreLaidOut) {
  RegisterBWindow w;
  testsupport::OffscreenWindow view(w);
  struct Vertical {
    int trace;      // left column of the 2 px trace
    int litLeft;    // left column of the 3 px overlay
    int traceEnd;   // last row of the trace
    int litEnd;     // last row of the overlay
  };
  const Vertical q[] = {{272, 272, 114, 115}, {291, 291, 149, 151}, {312, 311, 186, 187}, {332, 331, 224, 225}};
  for (const Vertical& v : q) {
    EXPECT_EQ(view.Pixel(v.trace, 100), kGreen) << v.trace;
    EXPECT_EQ(view.Pixel(v.litLeft - 1, 100), kGrey) << v.trace;
    EXPECT_EQ(view.Pixel(v.trace + 2, 100), kGrey) << v.trace;
    if (v.litLeft < v.trace) {
      EXPECT_EQ(view.Pixel(v.litLeft, 100), kGrey) << v.trace;
    }
  }
  EXPECT_EQ(view.Pixel(62, 171), kGrey);

  for (const char* sw : {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn1"}) view.Click(sw);
  for (const Vertical& v : q) {
    for (int x = v.litLeft; x < v.litLeft + 3; ++x) EXPECT_EQ(view.Pixel(x, 100), kRed) << x;
    EXPECT_EQ(view.Pixel(v.litLeft + 3, 100), kGrey) << v.trace;
    EXPECT_EQ(view.Pixel(v.litLeft - 1, 100), kGrey) << v.trace;
    EXPECT_EQ(view.Pixel(v.litLeft, v.litEnd), kRed) << v.trace;
    EXPECT_EQ(view.Pixel(v.litLeft, v.litEnd + 1), kGrey) << v.trace;
  }
  EXPECT_EQ(view.Pixel(62, 171), kRed);
  EXPECT_EQ(view.Pixel(62, 172), kGrey);
}

}  // namespace
