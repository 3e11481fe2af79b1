// Register A: latching, holding and reading, checked on every picture and caption.
#include "registers/register_a_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/registers/register_checks.h"
#include "tests/support/offscreen.h"

namespace {

using registers::RegisterAWindow;
using namespace registertest;

// Per bit 1..4 (bit 1 the most significant).
const char* const kDFollower[] = {"Image66", "Image68", "Image70", "Image72"};
const char* const kNotQ[] = {"Image41", "Image47", "Image43", "Image44"};
const char* const kQFollower[] = {"Image61", "Image62", "Image63", "Image64"};
const char* const kBusHead[] = {"Image45", "Image46", "Image42", "Image48"};
const char* const kBusFollower[] = {"Image74", "Image76", "Image78", "Image80"};
const char* const kBusReadout[] = {"Label3", "Label4", "Label5", "Label6"};

// The whole window after a click: bus word, T, read input, stored word, bus outputs.
struct Step {
  const char* click;
  const char* d;
  bool t;
  bool read;
  const char* q;
  const char* bus;
};

void ExpectWindow(const RegisterAWindow& w, const Step& s) {
  ExpectLatch(w, kDFollower, kQFollower, s.d, s.t, s.q);
  for (int i = 0; i < 4; ++i) ExpectSignal(w, {kNotQ[i]}, nullptr, s.q[i] != '1');
  ExpectWord(w, kBusHead, kBusFollower, kBusReadout, s.bus);
  ExpectSignal(w, {"Image36", "Image53", "Image54", "Image55", "Image15", "Image84", "Image85", "Image86"}, "BitBtn2",
               s.read);
}

TEST(RegisterA, LatchesWhileTIsOneHoldsWhileZeroAndReadsWhileReadIsZero) {
  const Step steps[] = {
      // click      bus word  T      read   stored  bus out
      {nullptr, "0000", false, true, "0000", "0000"},    // as laid out
      {"BitBtn3", "1000", false, true, "0000", "0000"},  // holding: the bus word stays outside
      {"BitBtn5", "1010", false, true, "0000", "0000"},
      {"BitBtn1", "1010", true, true, "1010", "0000"},   // transparent; not read, bus outputs stay
      {"BitBtn3", "0010", true, true, "0010", "0000"},   // follows the bus at once
      {"BitBtn1", "0010", false, true, "0010", "0000"},  // the word at this click stays stored
      {"BitBtn4", "0110", false, true, "0010", "0000"},
      {"BitBtn6", "0111", false, true, "0010", "0000"},
      {"BitBtn2", "0111", false, false, "0010", "0010"},  // reading puts the stored word out
      {"BitBtn1", "0111", true, false, "0111", "0111"},   // write and read in one pass
      {"BitBtn5", "0101", true, false, "0101", "0101"},
      {"BitBtn2", "0101", true, true, "0101", "0101"},    // read ends: the bus outputs hold
      {"BitBtn3", "1101", true, true, "1101", "0101"},
      {"BitBtn1", "1101", false, true, "1101", "0101"},
      {"BitBtn6", "1100", false, true, "1101", "0101"},
      {"BitBtn2", "1100", false, false, "1101", "1101"},
      {"BitBtn2", "1100", false, true, "1101", "1101"},
  };
  RegisterAWindow w;
  Walk(w, steps, [&](const Step& s) { ExpectWindow(w, s); });
}

// A pass writes its pieces and captions in a fixed order and nothing it need not.
TEST(RegisterA, APassChangesOnlyWhatItMustInItsOrder) {
  RegisterAWindow w;
  w.Click("BitBtn3");
  EXPECT_EQ(Changes(w), (Names{"Image37", "Image66", "BitBtn3"}));

  w.Click("BitBtn2");
  w.Click("BitBtn1");
  Changes(w);
  w.Click("BitBtn4");  // written and read out in the same pass
  EXPECT_EQ(Changes(w), (Names{"Image38", "Image68", "Image47", "Image51", "Image62", "Image46", "Image76", "BitBtn4",
                               "Label4", "Label11"}));

  w.Click("BitBtn2");  // the read line, stubs first, then its dots
  EXPECT_EQ(Changes(w), (Names{"Image36", "Image53", "Image54", "Image55", "Image15", "Image84", "Image85", "Image86",
                               "BitBtn2"}));
}

// Overlays that do not lie exactly on their traces.
TEST(RegisterARender, OverlaysOffTheirTracesShowWhereTheyAreLaidOut) {
  RegisterAWindow w;
  testsupport::OffscreenWindow view(w);
  // The D4 vertical: trace in columns 94-95 down to row 220, overlay in 93-95 to 221.
  EXPECT_EQ(view.Pixel(93, 150), kGrey);
  EXPECT_EQ(view.Pixel(94, 150), kGreen);
  EXPECT_EQ(view.Pixel(95, 220), kGreen);
  EXPECT_EQ(view.Pixel(94, 221), kGrey);
  // The Q heads: traces end at 249, 257, 265, 273; overlays two columns further.
  const int qRow[] = {128, 164, 200, 238};
  const int qTraceEnd[] = {249, 257, 265, 273};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(view.Pixel(qTraceEnd[i] + 1, qRow[i]), kGrey) << i;
    EXPECT_EQ(view.Pixel(qTraceEnd[i] - 4, qRow[i] + 2), kGrey) << i;
  }

  view.Click("BitBtn6");
  for (int x : {93, 94, 95}) EXPECT_EQ(view.Pixel(x, 150), kRed) << x;
  EXPECT_EQ(view.Pixel(96, 150), kGrey);
  EXPECT_EQ(view.Pixel(94, 221), kRed);
  EXPECT_EQ(view.Pixel(94, 222), kGrey);
  // The D4 run into the register is lit from column 96; 95 is the vertical's.
  EXPECT_EQ(view.Pixel(96, 220), kRed);

  for (const char* sw : {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn1"}) view.Click(sw);
  for (int i = 0; i < 4; ++i) {
    for (int x : {qTraceEnd[i] + 1, qTraceEnd[i] + 2}) EXPECT_EQ(view.Pixel(x, qRow[i]), kRed) << i << "," << x;
    EXPECT_EQ(view.Pixel(qTraceEnd[i] + 2, qRow[i] + 2), kRed) << i;
    EXPECT_EQ(view.Pixel(qTraceEnd[i] + 3, qRow[i]), kGrey) << i;
  }
}

TEST(RegisterARender, ReadLineDotsLightAndDarkenWithTheReadSwitch) {
  RegisterAWindow w;
  testsupport::OffscreenWindow view(w);
  // The 5 x 5 lit dots reach a row and a column beyond the line and its stubs.
  const int dotTop[] = {159, 199, 235};
  for (int top : dotTop) EXPECT_EQ(view.Pixel(315, top + 4), kRed) << top;
  EXPECT_EQ(view.Pixel(313, 200), kRed);
  view.Click("BitBtn2");
  for (int top : dotTop) {
    EXPECT_EQ(view.Pixel(314, top + 3), kGreen) << top;
    EXPECT_EQ(view.Pixel(315, top + 4), kGrey) << top;
  }
  EXPECT_EQ(view.Pixel(314, 280), kGrey);
  EXPECT_EQ(view.Pixel(312, 280), kGreen);
}

TEST(RegisterARender, BlocksAndBubblesAsDrawn) {
  RegisterAWindow w;
  testsupport::OffscreenWindow view(w);
  const QImage img = view.Snapshot();
  const auto px = [&](int x, int y) { return testsupport::PixelAt(img, x, y); };
  // Register block at (152,120): outline, the input column's divider and cell borders.
  EXPECT_EQ(px(160, 120), kit::kBlack);
  EXPECT_EQ(px(160, 121), kit::kBlack);
  EXPECT_EQ(px(160, 122), kit::kWhite);
  for (int row : {28, 29, 57, 58, 86, 87, 115, 116}) EXPECT_EQ(px(162, 120 + row), kit::kBlack) << row;
  EXPECT_EQ(px(162, 120 + 30), kit::kWhite);
  // Right of the 83-column bitmap its 89-column box is see-through.
  EXPECT_EQ(px(237, 125), kGrey);
  // Three-state block at (328,120): section lines right of the text strip.
  for (int row : {35, 36, 72, 73, 109, 110}) EXPECT_EQ(px(328 + 30, 120 + row), kit::kBlack) << row;
  EXPECT_EQ(px(328 + 30, 120 + 37), kit::kWhite);
  EXPECT_EQ(px(383, 200), kit::kBlack);  // its right outline
  EXPECT_EQ(px(384, 200), kGrey);
  // A bubble: black ring, white inside, on the register's right edge where NotQ1 leaves.
  EXPECT_EQ(px(236, 142), kit::kBlack);
  EXPECT_EQ(px(236, 145), kit::kWhite);
  EXPECT_EQ(px(236, 149), kit::kBlack);
  EXPECT_EQ(px(236, 152), kGrey);

  // The letters are black with grey edges.
  int black = 0, grey = 0;
  for (int y = 122; y < 264; ++y) {
    for (int x = 174; x < 211; ++x) {
      const kit::Rgb p = px(x, y);
      if (p == kit::kBlack) ++black;
      else if (p != kit::kWhite && (p >> 16) == (p & 0xFF)) ++grey;
    }
  }
  EXPECT_GT(black, 100);
  EXPECT_GT(grey, 20);
}

}  // namespace
