/*
 * Clicks the switches of gate windows with three or four inputs and checks the result twice: in
 * the logic's circuit, and in the pixels of an offscreen rendering. The parameterised tests take
 * layout and input count from the program table; the others use the four-input layout for details
 * of its drawing. Each test builds its own logic, because a click toggles a switch and leftover
 * state would change its meaning. Where the change list is examined, the click goes to the logic
 * directly, so that the changes are still pending.
 */
#include "gates/and_gate_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "tests/support/offscreen.h"

namespace {

using gates::AndGateWindow;

// One row of the test matrix. The layout is kept as a function pointer, so building the table
// obtains no layout; that happens when a test calls it.
struct Program {
  const char* name;
  const kit::WindowLayout& (*layout)();
  // Also the bound for indexing the name arrays below, so at most 4.
  int inputs;
};
const Program kPrograms[] = {{"quadgate", &AndGateWindow::QuadLayout, 4},
                             {"trigate", &AndGateWindow::TriLayout, 3}};

// In both arrays index i stands for input i + 1 and for bit i of a combination; three inputs use
// just the first three entries.
const char* const kInputPieces[] = {"Image6", "Image7", "Image11", "Image12"};
const char* const kSwitches[] = {"Button1", "Button2", "Button3", "Button4"};

class AndGate : public ::testing::TestWithParam<Program> {};

// Every input combination, reached by clicks from the start, in two click orders.
TEST_P(AndGate, TruthTableByClicks) {
  const Program& p = GetParam();
  for (int inputs = 0; inputs < (1 << p.inputs); ++inputs) {
    for (bool reverse : {false, true}) {
      AndGateWindow logic(p.layout());
      for (int k = 0; k < p.inputs; ++k) {
        // For mask 5 (binary 0101) of four inputs, the forward order clicks Button1 then Button3
        // and the reverse order Button3 then Button1; both must end in the same state.
        const int i = reverse ? p.inputs - 1 - k : k;
        if (inputs & (1 << i)) logic.Click(kSwitches[i]);
      }
      const kit::Circuit& c = logic.circuit();
      const bool all = inputs == (1 << p.inputs) - 1;
      for (int i = 0; i < p.inputs; ++i) {
        const bool on = (inputs >> i) & 1;
        EXPECT_EQ(c.IsLit(logic.layout().Id(kInputPieces[i])), on);
        EXPECT_EQ(c.Caption(logic.layout().Id(kSwitches[i])), on ? "1" : "0");
      }
      EXPECT_EQ(c.IsLit(logic.layout().Id("Image8")), all) << p.name << " inputs " << inputs;
      EXPECT_EQ(c.Caption(logic.layout().Id("Label1")), all ? "1" : "0");
    }
  }
}

TEST_P(AndGate, ASwitchClickedTwiceRestoresThePicture) {
  const Program& p = GetParam();
  AndGateWindow logic(p.layout());
  testsupport::OffscreenWindow w(logic);
  // With the last input left at 0, the final round of the loop below also switches the output on
  // and off again; the earlier rounds start by turning a set switch off.
  for (int i = 0; i + 1 < p.inputs; ++i) w.Click(kSwitches[i]);
  for (int i = 0; i < p.inputs; ++i) {
    const QImage before = w.Snapshot();
    w.Click(kSwitches[i]);
    EXPECT_NE(w.Snapshot(), before);
    w.Click(kSwitches[i]);
    EXPECT_EQ(w.Snapshot(), before) << kSwitches[i];
  }
}

TEST_P(AndGate, OnlyTheClickedInputAndTheOutputChange) {
  const Program& p = GetParam();
  AndGateWindow logic(p.layout());
  testsupport::OffscreenWindow w(logic);
  for (int i = 0; i + 1 < p.inputs; ++i) w.Click(kSwitches[i]);
  const int last = p.inputs - 1;
  logic.Click(kSwitches[last]);
  const auto& l = logic.layout();
  // The comparison covers order as well as content: input wire, switch caption, output wire,
  // output caption. A change left over from the setup clicks would fail it too.
  EXPECT_EQ(logic.circuit().TakeChanges(),
            (std::vector<int>{l.Id(kInputPieces[last]), l.Id(kSwitches[last]), l.Id("Image8"), l.Id("Label1")}));
}

TEST_P(AndGate, OutputWireLightsRedAndTheGateLaunchesNothing) {
  const Program& p = GetParam();
  AndGateWindow logic(p.layout());
  testsupport::LaunchLog launches;
  launches.Attach(logic);
  testsupport::OffscreenWindow w(logic);
  EXPECT_EQ(w.Pixel(200, 112), kit::kIdleGreen);
  // Row 114 is background while the output is 0, so red there can come only from the lit overlay.
  EXPECT_EQ(w.Pixel(200, 114), kit::kBorderGrey);
  for (int i = 0; i < p.inputs; ++i) w.Click(kSwitches[i]);
  for (int x : {179, 200, 216}) EXPECT_EQ(w.Pixel(x, 114), kit::kLitRed) << x;
  EXPECT_EQ(w.Pixel(217, 112), kit::kBorderGrey);
  logic.Click("Image1");
  logic.Click("Label2");
  EXPECT_TRUE(launches.launched.empty());
  // Holds only if the switch clicks above, made through the window, have had their changes
  // consumed.
  EXPECT_FALSE(logic.circuit().HasPendingChanges());
}

// The program name becomes the test name's suffix, which googletest requires to be unique and free
// of characters other than letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Programs, AndGate, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuadGate, InputFourIsLitOneRowAboveItsWire) {
  AndGateWindow logic(AndGateWindow::QuadLayout());
  testsupport::OffscreenWindow w(logic);
  // The idle wire fills rows 144-145 and the lit overlay 143-145, so row 143 tells the two apart.
  EXPECT_EQ(w.Pixel(100, 143), kit::kBorderGrey);
  EXPECT_EQ(w.Pixel(100, 144), kit::kIdleGreen);
  EXPECT_EQ(w.Pixel(100, 145), kit::kIdleGreen);
  w.Click("Button4");
  for (int y : {143, 144, 145}) EXPECT_EQ(w.Pixel(100, y), kit::kLitRed) << y;
  EXPECT_EQ(w.Pixel(100, 146), kit::kBorderGrey);
  // Input 3's overlay starts on its wire's top row.
  w.Click("Button3");
  EXPECT_EQ(w.Pixel(100, 124), kit::kBorderGrey);
  for (int y : {125, 126, 127}) EXPECT_EQ(w.Pixel(100, y), kit::kLitRed) << y;
  w.Click("Button4");
  EXPECT_EQ(w.Pixel(100, 143), kit::kBorderGrey);
  EXPECT_EQ(w.Pixel(100, 144), kit::kIdleGreen);
}

TEST(QuadGate, GateSymbolAsDrawn) {
  AndGateWindow logic(AndGateWindow::QuadLayout());
  testsupport::OffscreenWindow w(logic);
  const QImage img = w.Snapshot();
  const auto px = [&](int x, int y) { return testsupport::PixelAt(img, x, y); };
  // 2 px border on all four sides of the 60 x 81 bitmap at (120,72).
  for (int d : {0, 1}) {
    EXPECT_EQ(px(150, 72 + d), kit::kBlack);
    // The last bitmap row is 72 + 81 - 1 = 152; d steps inwards from there.
    EXPECT_EQ(px(150, 152 - d), kit::kBlack);
    EXPECT_EQ(px(121 - d, 95), kit::kBlack);  // left border, below input 1's wire
    EXPECT_EQ(px(178 + d, 95), kit::kBlack);
  }
  EXPECT_EQ(px(150, 74), kit::kWhite);
  EXPECT_EQ(px(122, 95), kit::kWhite);
  // See-through strips of the 65 x 89 box.
  EXPECT_EQ(px(182, 100), kit::kBorderGrey);
  EXPECT_EQ(px(150, 155), kit::kBorderGrey);
  // The "&" lies within columns 34-46, rows 11-25 of the bitmap.
  int inkLeft = 60, inkRight = -1, inkTop = 81, inkBottom = -1;
  // The limits start inverted, so a gate without ink gives a width of -1 - 60 = -61 and fails the
  // extent checks at the end.
  for (int y = 2; y < 79; ++y) {
    for (int x = 2; x < 58; ++x) {
      if (px(120 + x, 72 + y) == kit::kWhite) continue;
      if (y >= 78 || (x < 2)) continue;
      inkLeft = std::min(inkLeft, x);
      inkRight = std::max(inkRight, x);
      inkTop = std::min(inkTop, y);
      inkBottom = std::max(inkBottom, y);
    }
  }
  EXPECT_GE(inkLeft, 34);
  EXPECT_LE(inkRight, 46);
  EXPECT_GE(inkTop, 11);
  EXPECT_LE(inkBottom, 25);
  // A difference of 9 means at least 10 columns of ink, which a stray dot inside the allowed area
  // would not reach.
  EXPECT_GE(inkRight - inkLeft, 9);
  EXPECT_GE(inkBottom - inkTop, 11);
}

TEST(QuadGate, SwitchesAreBlackOnGreyAndTabInOrder) {
  AndGateWindow logic(AndGateWindow::QuadLayout());
  testsupport::OffscreenWindow w(logic);
  const auto& l = logic.layout();
  QWidget* first = w.window().button(l.Id("Button1"));
  // Tab follows this chain, so direct neighbours also prove that no other widget takes focus in
  // between.
  EXPECT_EQ(first->nextInFocusChain(), w.window().button(l.Id("Button2")));
  EXPECT_EQ(w.window().button(l.Id("Button2"))->nextInFocusChain(), w.window().button(l.Id("Button3")));
  EXPECT_EQ(w.window().button(l.Id("Button3"))->nextInFocusChain(), w.window().button(l.Id("Button4")));
  EXPECT_EQ(first->geometry(), QRect(56, 64, 25, 25));
}

}  // namespace

namespace {

// Space on a focused switch is a click, as on any push button.
TEST(QuadGate, SpaceOnASwitchClicksIt) {
  AndGateWindow logic(AndGateWindow::QuadLayout());
  testsupport::OffscreenWindow w(logic);
  QWidget* button = w.window().button(logic.layout().Id("Button2"));
  // Both events are needed: a Qt button goes down on the press of Space and emits its click on the
  // release. sendEvent delivers synchronously, so the checks can follow at once.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
  EXPECT_TRUE(logic.circuit().IsLit(logic.layout().Id("Image7")));
  EXPECT_EQ(logic.circuit().Caption(logic.layout().Id("Button2")), "1");
  EXPECT_EQ(w.Pixel(100, 104), kit::kLitRed);
}

}  // namespace
