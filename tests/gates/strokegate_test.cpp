#include "gates/strokegate_window.h"

#include <gtest/gtest.h>

#include "kit/core/transistors.h"
#include "kit/core/truth_table.h"
#include "tests/support/offscreen.h"
#include "tests/support/window_checks.h"

namespace {

using gates::StrokeGateWindow;
using kit::Level;

constexpr kit::Rgb kGrey = kit::kBorderGrey;

// Every input pair, reached by clicks from the start, with what the circuit shows then.
struct Case {
  bool a, b;
  bool y;
  Level middle;            // the node between the two N-channel transistors
  bool conducts[4];        // P1, P2, N1, N2
};
const Case kCases[] = {
    {false, false, true, Level::Floating, {true, true, false, false}},
    {false, true, true, Level::Low, {true, false, false, true}},
    {true, false, true, Level::High, {false, true, true, false}},
    {true, true, false, Level::Low, {false, false, true, true}},
};
const char* const kStates[4] = {"StavP1", "StavP2", "StavN1", "StavN2"};

// Probes at the layout's coordinates.
constexpr int kSymbolOutX = 230, kSymbolOutY = 147;  // the symbol's output wire
constexpr int kMiddleX = 522, kMiddleY = 260;        // the lead between N1 and N2
// A row inside the middle gap of each channel: the channel column shows through it only
// while the transistor conducts.
constexpr int kChannelX[4] = {445, 575, 510, 510};
constexpr int kChannelGapY[4] = {122, 122, 214, 288};
constexpr int kTableBandX = 692, kTableArrowX = 794;
int TableRowTop(int row) { return 116 + 26 * row; }

kit::Rgb Expected(bool conducts, bool passes) { return !conducts ? kGrey : passes ? kit::kLitRed : kit::kIdleGreen; }

class StrokeGate : public ::testing::TestWithParam<Case> {};

TEST_P(StrokeGate, ClicksWalkTheTruthTable) {
  const Case& k = GetParam();
  for (bool bFirst : {false, true}) {
    StrokeGateWindow logic;
    const kit::Circuit& c = logic.circuit();
    if (bFirst && k.b) logic.Click("SwitchB");
    if (k.a) logic.Click("SwitchA");
    if (!bFirst && k.b) logic.Click("SwitchB");
    const auto& l = logic.layout();
    EXPECT_EQ(c.Caption(l.Id("SwitchA")), k.a ? "1" : "0");
    EXPECT_EQ(c.Caption(l.Id("SwitchB")), k.b ? "1" : "0");
    EXPECT_EQ(c.IsLit(l.Id("WireA")), k.a);
    EXPECT_EQ(c.IsLit(l.Id("WireB")), k.b);
    EXPECT_EQ(c.Caption(l.Id("ReadoutY")), k.y ? "1" : "0");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Caption(l.Id(kStates[i])), k.conducts[i] ? "vede" : "nevede") << i;
  }
}

TEST_P(StrokeGate, PictureShowsLevelsChannelsAndTheMarkedRow) {
  const Case& k = GetParam();
  StrokeGateWindow logic;
  testsupport::OffscreenWindow w(logic);
  if (k.a) w.Click("SwitchA");
  if (k.b) w.Click("SwitchB");
  const QImage img = w.Snapshot();
  const auto px = [&](int x, int y) { return testsupport::PixelAt(img, x, y); };

  EXPECT_EQ(px(kSymbolOutX, kSymbolOutY), k.y ? kit::kLitRed : kit::kIdleGreen);
  EXPECT_EQ(px(kSymbolOutX, kSymbolOutY + 2), k.y ? kit::kLitRed : kGrey);
  // The CMOS output node, right of the junction with P2.
  EXPECT_EQ(px(620, 182), k.y ? kit::kLitRed : kGrey);
  const kit::Rgb middleLook = k.middle == Level::High ? kit::kLitRed : k.middle == Level::Floating ? kit::kFloating : kGrey;
  EXPECT_EQ(px(kMiddleX, kMiddleY), k.middle == Level::Low ? kit::kIdleGreen : middleLook);
  EXPECT_EQ(px(kMiddleX + 2, kMiddleY), middleLook);

  const bool passes[4] = {true, true, k.y, false};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(px(kChannelX[i], kChannelGapY[i]), Expected(k.conducts[i], passes[i])) << kStates[i];
  // The dashes of an open channel show black.
  EXPECT_EQ(px(kChannelX[0], 128), k.conducts[0] ? kit::kLitRed : kit::kBlack);

  const int marked = (k.a ? 2 : 0) + (k.b ? 1 : 0);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(px(kTableBandX, TableRowTop(row) + 8), row == marked ? kit::kMarkBand : kGrey) << row;
    EXPECT_EQ(px(kTableArrowX, TableRowTop(row) + 10), row == marked ? kit::kBlack : kGrey) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, StrokeGate, ::testing::ValuesIn(kCases), [](const auto& info) {
  return std::string("A") + (info.param.a ? "1" : "0") + "B" + (info.param.b ? "1" : "0");
});

// The layout's start picture is what a pass computes for A = B = 0: a click on A and one
// back leave no component changed and the same pixels.
TEST(StrokeGateStart, LayoutMatchesThePassForZeroInputs) {
  StrokeGateWindow logic;
  testsupport::OffscreenWindow w(logic);
  const QImage start = w.Snapshot();
  logic.Click("SwitchA");
  logic.Click("SwitchA");
  EXPECT_TRUE(logic.circuit().TakeChanges().empty());
  w.Click("SwitchB");
  w.Click("SwitchB");
  EXPECT_EQ(w.Snapshot(), start);
  EXPECT_EQ(logic.circuit().Caption(logic.layout().Id("ReadoutY")), "1");
}

TEST(StrokeGateStart, LaunchesNothingFitsTheScreenAndNamesItsControls) {
  StrokeGateWindow logic;
  testsupport::ExpectEndOfTheWalk(logic, "dvouvstupové hradlo NAND",
                                  {{"SwitchA", "A"}, {"SwitchB", "B"}, {"ReadoutY", "Y"}});
}

// A click repaints what it changed and nothing far from it: the B switch from the start
// leaves the symbol's output and the P1 side untouched.
TEST(StrokeGateStart, AClickRepaintsOnlyWhatChanged) {
  StrokeGateWindow logic;
  testsupport::OffscreenWindow w(logic);
  w.Click("SwitchB");
  const QRegion& repainted = w.window().LastRepaint();
  EXPECT_TRUE(repainted.contains(QPoint(kChannelX[1], kChannelGapY[1])));
  EXPECT_TRUE(repainted.contains(QPoint(kMiddleX, kMiddleY)));
  EXPECT_FALSE(repainted.contains(QPoint(kSymbolOutX, kSymbolOutY)));
  EXPECT_FALSE(repainted.contains(QPoint(kChannelX[0], kChannelGapY[0])));
}

// The gate of three inputs, every input triple reached by clicks: the output, the two
// nodes between the N-channel transistors, the middle one's channel (which may join two
// nodes that nothing drives) and the marked row.
TEST(StrokeGateThree, EveryInputTripleShowsItsOutputNodesAndRow) {
  constexpr int kLeadX = 523, kUpperNodeY = 258, kLowerNodeY = 332;
  constexpr int kMiddleChannelX = 510, kMiddleChannelGapY = 288;
  const auto look = [](Level level) {
    return level == Level::High ? kit::kLitRed : level == Level::Floating ? kit::kFloating : kit::kIdleGreen;
  };
  for (int row = 0; row < 8; ++row) {
    const bool a = row & 4, b = row & 2, c = row & 1;
    SCOPED_TRACE(row);
    StrokeGateWindow logic(3);
    testsupport::OffscreenWindow w(logic);
    if (c) w.Click("SwitchC");
    if (a) w.Click("SwitchA");
    if (b) w.Click("SwitchB");
    const kit::Circuit& circuit = logic.circuit();
    const auto& l = logic.layout();
    const bool y = !(a && b && c);
    EXPECT_EQ(circuit.Caption(l.Id("ReadoutY")), y ? "1" : "0");
    const Level upper = b && c ? Level::Low : a ? Level::High : Level::Floating;
    const Level lower = c ? Level::Low : a && b ? Level::High : Level::Floating;
    const QImage img = w.Snapshot();
    EXPECT_EQ(testsupport::PixelAt(img, kLeadX, kUpperNodeY), look(upper));
    EXPECT_EQ(testsupport::PixelAt(img, kLeadX, kLowerNodeY), look(lower));
    // N2 conducts with B; what it passes is what reaches either end.
    const kit::Rgb channel = !b ? kGrey : look(c ? Level::Low : a ? Level::High : Level::Floating);
    EXPECT_EQ(testsupport::PixelAt(img, kMiddleChannelX, kMiddleChannelGapY), channel);
    const char* const states[6] = {"StavP1", "StavP2", "StavP3", "StavN1", "StavN2", "StavN3"};
    const bool conducts[6] = {!a, !b, !c, a, b, c};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(circuit.Caption(l.Id(states[t])), conducts[t] ? "vede" : "nevede") << states[t];
    for (int r = 0; r < 8; ++r)
      EXPECT_EQ(testsupport::PixelAt(img, 822, TableRowTop(r) + 8), r == row ? kit::kMarkBand : kGrey) << r;
  }
}

TEST(StrokeGateThree, OpensAsThePassLeavesZeroInputsAndNamesItsControls) {
  StrokeGateWindow logic(3);
  for (const char* sw : {"SwitchA", "SwitchB", "SwitchC"}) {
    logic.Click(sw);
    logic.Click(sw);
  }
  EXPECT_TRUE(logic.circuit().TakeChanges().empty());
  testsupport::ExpectEndOfTheWalk(logic, "třívstupové hradlo NAND",
                                  {{"SwitchA", "A"}, {"SwitchB", "B"}, {"SwitchC", "C"}, {"ReadoutY", "Y"}});
}

}  // namespace
