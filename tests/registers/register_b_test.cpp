// Register B: latching and holding, checked on every picture and caption.
#include "registers/register_b_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/offscreen.h"

namespace {

using registers::RegisterBWindow;
constexpr kit::Rgb kGreen = kit::kIdleGreen, kRed = kit::kLitRed, kGrey = kit::kBorderGrey;

// Per bit 1..4 (bit 1 the most significant).
const char* const kDSwitch[] = {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"};
const char* const kDHead[] = {"Image37", "Image38", "Image39", "Image40"};
const char* const kDFollower[] = {"Image2", "Image4", "Image7", "Image9"};
const char* const kQHead[] = {"Image27", "Image51", "Image52", "Image56"};
const char* const kQFollower[] = {"Image15", "Image19", "Image21", "Image23"};
const char* const kQReadout[] = {"Label10", "Label11", "Label12", "Label13"};

struct Step {
  const char* click;
  const char* d;
  bool t;
  const char* q;
};

void ExpectWindow(const RegisterBWindow& w, const Step& s) {
  const kit::Circuit& c = w.circuit();
  const auto lit = [&](const char* name) { return c.IsLit(w.layout().Id(name)); };
  const auto caption = [&](const char* name) { return c.Caption(w.layout().Id(name)); };
  const auto bit = [](bool b) { return std::string(b ? "1" : "0"); };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("bit " + std::to_string(i + 1));
    const bool d = s.d[i] == '1', q = s.q[i] == '1';
    EXPECT_EQ(lit(kDHead[i]), d);
    EXPECT_EQ(lit(kDFollower[i]), d);
    EXPECT_EQ(caption(kDSwitch[i]), bit(d));
    EXPECT_EQ(lit(kQHead[i]), q);
    EXPECT_EQ(lit(kQFollower[i]), q);
    EXPECT_EQ(caption(kQReadout[i]), bit(q));
  }
  EXPECT_EQ(lit("Image35"), s.t);
  EXPECT_EQ(lit("Image16"), s.t);
  EXPECT_EQ(caption("BitBtn1"), bit(s.t));
}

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
  for (const Step& s : steps) {
    if (s.click) w.Click(s.click);
    SCOPED_TRACE(std::string("after ") + (s.click ? s.click : "start") + ", bus word " + s.d);
    ExpectWindow(w, s);
  }
}

TEST(RegisterB, APassChangesOnlyWhatItMustInItsOrder) {
  RegisterBWindow w;
  const auto& l = w.layout();
  w.Click("BitBtn5");
  EXPECT_EQ(w.circuit().TakeChanges(), (std::vector<int>{l.Id("Image39"), l.Id("Image7"), l.Id("BitBtn5")}));
  w.Click("BitBtn1");
  EXPECT_EQ(w.circuit().TakeChanges(), (std::vector<int>{l.Id("Image35"), l.Id("Image16"), l.Id("Image52"),
                                                          l.Id("Image21"), l.Id("BitBtn1"), l.Id("Label12")}));
  w.Click("BitBtn3");
  EXPECT_EQ(w.circuit().TakeChanges(), (std::vector<int>{l.Id("Image37"), l.Id("Image2"), l.Id("Image27"),
                                                          l.Id("Image15"), l.Id("BitBtn3"), l.Id("Label10")}));
}

TEST(RegisterB, TheBlockLaunchesEdgeflopAndChangesNothing) {
  RegisterBWindow w;
  testsupport::LaunchLog log;
  log.Attach(w);
  w.Click("Image5");
  w.Click("Image5");
  w.Click("Label4");
  EXPECT_EQ(log.launched, (std::vector<std::string>{"edgeflop", "edgeflop"}));
  EXPECT_FALSE(w.circuit().HasPendingChanges());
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
