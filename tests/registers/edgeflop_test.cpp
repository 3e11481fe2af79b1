// The D latch window: transparent while T is 1, holding while T is 0, its table row
// marked, its picture opening as the settled circuit stands.
#include "registers/edgeflop_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/truth_table.h"
#include "tests/support/offscreen.h"
#include "tests/support/window_checks.h"

namespace {

using registers::Dl;
using registers::EdgeflopWindow;

const std::string& Caption(const EdgeflopWindow& w, const char* name) {
  return w.circuit().Caption(w.layout().Id(name));
}

// `row` counts from 0: row 0 stands for T = 0 whatever D is, row 1 for T = 1 with D = 0, row 2 for
// T = 1 with D = 1.
void ExpectState(const EdgeflopWindow& w, bool q, int row) {
  testsupport::ExpectStoredBit(w, Dl::Q, Dl::NotQ, q, row, EdgeflopWindow::kTableRows);
}

TEST(Edgeflop, OpensAsTheSettledCircuitWithBothInputsZero) {
  EdgeflopWindow w;
  testsupport::ExpectOpensSettled(w, "klopný obvod D", {"D", "T"}, Dl::Q, Dl::NotQ, EdgeflopWindow::kTableRows);
}

// Each click and what Q and the table show after it.
TEST(Edgeflop, TransparentWhileTIsOneHoldingWhileZero) {
  // One click and the state expected once it has settled. A click toggles its switch, so the
  // inputs are the sum of all clicks so far.
  struct Step {
    const char* click;
    bool q;
    int row;
    const char* what;
  };
  const Step steps[] = {
      {"D", false, 0, "D without T changes nothing"},
      {"T", true, 2, "T opens the latch: Q takes D"},
      {"D", false, 1, "Q follows D down"},
      {"D", true, 2, "and up"},
      {"T", true, 0, "T closes the latch on 1"},
      {"D", true, 0, "D falls, Q holds 1"},
      {"D", true, 0, "D rises, Q holds 1"},
      {"D", true, 0, "D falls again"},
      {"T", false, 1, "T opens on D = 0"},
      {"T", false, 0, "closes on 0"},
      {"D", false, 0, "D rises, Q holds 0"},
  };
  EdgeflopWindow w;
  // The steps share one window and build on each other, so adding, dropping or moving one changes
  // what the later ones must expect.
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.click) + ": " + s.what);
    w.Click(s.click);
    ExpectState(w, s.q, s.row);
    // The caption is compared with the input's own net, so the switch just clicked must show the
    // value the circuit holds.
    EXPECT_EQ(Caption(w, s.click), w.Net(s.click[0] == 'D' ? Dl::D : Dl::T) ? "1" : "0");
  }
}

// Every row of the table from both stored values: store Q, close, set D, then T.
TEST(Edgeflop, EachTableRowFromBothStates) {
  struct Case {
    // `before` is the Q stored while both inputs are 0; `after` is D when `t` is set and `before`
    // otherwise.
    bool t, d, before, after;
  };
  const Case cases[] = {
      {false, false, false, false}, {false, true, false, false}, {false, false, true, true}, {false, true, true, true},
      {true, false, false, false},  {true, false, true, false},  {true, true, false, true},  {true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("T " + std::to_string(c.t) + " D " + std::to_string(c.d) + " Q " + std::to_string(c.before));
    EdgeflopWindow w;
    // Stores a 1 and returns both inputs to 0: D rises, T opens and Q takes 1, T closes, D falls
    // while Q holds. D must fall last, or Q would follow it down.
    if (c.before) {
      w.Click("D");
      w.Click("T");
      w.Click("T");
      w.Click("D");
    }
    ExpectState(w, c.before, 0);
    // D is set while the latch is still closed, so T alone lets it through: from Q = 0 with both
    // set, Q stays 0 after D, then turns 1 on row 2.
    if (c.d) w.Click("D");
    if (c.t) w.Click("T");
    ExpectState(w, c.after, c.t ? (c.d ? 2 : 1) : 0);
  }
}

TEST(Edgeflop, EveryGateStartsStrokegateAndChangesNothing) {
  EdgeflopWindow w;
  w.Click("T");
  // Takes the changes left by the click on T, so they are not mistaken for an effect of the gates.
  w.circuit().TakeChanges();
  testsupport::ExpectGatesStartStrokegate(w, 5);
}

TEST(EdgeflopRender, WiresAndTheMarkedRowShowTheState) {
  EdgeflopWindow logic;
  testsupport::OffscreenWindow w(logic);
  struct Probe {
    int x, y;
  };
  // The `q` and `notQ` points lie on a pixel row that only the thicker lit wire covers, so they
  // show background when idle. `notD` lies where the idle wire is drawn too, and turns green
  // instead.
  const Probe q{470, 137}, notQ{470, 231}, notD{190, 230}, row0{556, 130}, row2{556, 182};
  const auto at = [&w](const Probe& p) { return w.Pixel(p.x, p.y); };
  EXPECT_EQ(at(q), kit::kBorderGrey);
  // One pixel higher the idle wire itself shows, so the grey at `q` means an unlit wire and not a
  // missing one.
  EXPECT_EQ(w.Pixel(q.x, q.y - 1), kit::kIdleGreen);
  EXPECT_EQ(at(notQ), kit::kLitRed);
  EXPECT_EQ(at(notD), kit::kLitRed);
  EXPECT_EQ(at(row0), kit::kMarkBand);
  EXPECT_EQ(at(row2), kit::kBorderGrey);
  w.Click("D");
  EXPECT_EQ(at(notD), kit::kIdleGreen) << "the inverter follows D";
  EXPECT_EQ(at(q), kit::kBorderGrey) << "closed: Q holds";
  // T opens the latch with D already 1, so Q turns 1 and the mark moves from row 0 to row 2.
  w.Click("T");
  EXPECT_EQ(at(q), kit::kLitRed);
  EXPECT_EQ(at(notQ), kit::kBorderGrey);
  EXPECT_EQ(at(row2), kit::kMarkBand);
  EXPECT_EQ(at(row0), kit::kBorderGrey);
}

}  // namespace
