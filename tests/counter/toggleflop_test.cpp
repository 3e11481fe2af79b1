// The JK flip-flop window: its passes settle the ten gates, Q moves only on a falling
// clock edge or a clear, the table marks the present row, and the picture opens as the
// settled circuit stands.
#include "counter/toggleflop_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/truth_table.h"
#include "tests/support/offscreen.h"
#include "tests/support/window_checks.h"

namespace {

using counter::Jk;
using counter::ToggleflopWindow;

constexpr kit::Rgb kGrey = kit::kBorderGrey;

void ExpectState(const ToggleflopWindow& w, bool q, int row) {
  testsupport::ExpectStoredBit(w, Jk::Q, Jk::NotQ, q, row, ToggleflopWindow::kTableRows);
}

TEST(Toggleflop, OpensAsTheSettledCircuitWithAllInputsZero) {
  ToggleflopWindow w;
  testsupport::ExpectOpensSettled(w, "klopný obvod JK", {"J", "K", "C", "R"}, Jk::Q, Jk::NotQ,
                                  ToggleflopWindow::kTableRows);
}

struct Step {
  const char* click;
  bool q;
  int row;
  const char* what;
};

TEST(Toggleflop, QMovesOnlyOnAFallingClockEdgeOrAClear) {
  const Step steps[] = {
      {"J", false, 2, "J set while the clock is low"},
      {"C", false, 2, "a rising edge changes nothing"},
      {"C", true, 2, "falling edge: set"},
      {"J", true, 0, "J back to 0"},
      {"C", true, 0, "hold, rising"},
      {"C", true, 0, "hold, falling"},
      {"K", true, 1, "K set"},
      {"C", true, 1, "rising"},
      {"C", false, 1, "falling edge: reset"},
      {"J", false, 3, "J and K both 1"},
      {"C", false, 3, "rising"},
      {"C", true, 3, "falling edge: toggle to 1"},
      {"C", true, 3, "rising"},
      {"C", false, 3, "falling edge: toggle to 0"},
      {"C", false, 3, "rising"},
      {"C", true, 3, "falling edge: toggle to 1"},
      {"C", true, 3, "rising, Q stays 1"},
      {"R", false, 4, "clear during C = 1 acts at once"},
      {"C", false, 4, "a falling edge under clear"},
      {"C", false, 4, "a rising edge under clear"},
      {"K", false, 4, "inputs change under clear"},
      {"R", false, 2, "clear released while C = 1"},
      {"C", true, 2, "falling edge: set, from the master filled while C was 1"},
  };
  ToggleflopWindow w;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.click) + ": " + s.what);
    w.Click(s.click);
    ExpectState(w, s.q, s.row);
  }
}

// Every row of the characteristic table from both values of Q: clear, set Q if the case
// needs it, set J and K with the clock low, then one clock pulse.
TEST(Toggleflop, EachTableRowFromBothStates) {
  struct Case {
    bool j, k, before, after;
  };
  const Case cases[] = {
      {false, false, false, false}, {false, false, true, true},  // hold
      {false, true, false, false},  {false, true, true, false},  // reset
      {true, false, false, true},   {true, false, true, true},   // set
      {true, true, false, true},    {true, true, true, false},   // toggle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("J " + std::to_string(c.j) + " K " + std::to_string(c.k) + " Q " + std::to_string(c.before));
    ToggleflopWindow w;
    const auto pulse = [&w] {
      w.Click("C");
      w.Click("C");
    };
    if (c.before) {
      w.Click("J");
      pulse();
      w.Click("J");
    }
    ExpectState(w, c.before, 0);
    if (c.j) w.Click("J");
    if (c.k) w.Click("K");
    const int row = (c.j ? 2 : 0) + (c.k ? 1 : 0);
    ExpectState(w, c.before, row);
    pulse();
    ExpectState(w, c.after, row);
  }
}

TEST(Toggleflop, EveryGateStartsStrokegateAndChangesNothing) {
  ToggleflopWindow w;
  w.Click("J");
  w.circuit().TakeChanges();
  testsupport::ExpectGatesStartStrokegate(w, 10);
}

// Probes on the drawn window: the output wires beside the read-outs, the clock wire,
// and the band under the marked row left of its text, at start and after a set.
TEST(ToggleflopRender, WiresAndTheMarkedRowShowTheState) {
  ToggleflopWindow logic;
  testsupport::OffscreenWindow w(logic);
  struct Probe {
    int x, y;
    const char* what;
  };
  const Probe q{630, 145, "Q wire, third row"}, notQ{630, 231, "not Q wire, third row"},
      clock{80, 181, "C wire"}, row0{708, 130, "band of row 0"}, row2{708, 182, "band of row 2"},
      qTrace{630, 144, "Q wire, trace row"};
  const auto at = [&w](const Probe& p) { return w.Pixel(p.x, p.y); };
  QImage start = w.Snapshot();
  EXPECT_EQ(testsupport::PixelAt(start, q.x, q.y), kGrey) << q.what;
  EXPECT_EQ(testsupport::PixelAt(start, qTrace.x, qTrace.y), kit::kIdleGreen) << qTrace.what;
  EXPECT_EQ(testsupport::PixelAt(start, notQ.x, notQ.y), kit::kLitRed) << notQ.what;
  EXPECT_EQ(testsupport::PixelAt(start, clock.x, clock.y), kit::kIdleGreen) << clock.what;
  EXPECT_EQ(testsupport::PixelAt(start, row0.x, row0.y), kit::kMarkBand) << row0.what;
  EXPECT_EQ(testsupport::PixelAt(start, row2.x, row2.y), kGrey) << row2.what;

  w.Click("J");
  w.Click("C");
  EXPECT_EQ(at(clock), kit::kLitRed) << clock.what;
  EXPECT_EQ(at(q), kGrey) << "a rising edge leaves Q";
  EXPECT_EQ(at(row2), kit::kMarkBand) << row2.what;
  EXPECT_EQ(at(row0), kGrey) << row0.what;
  w.Click("C");
  EXPECT_EQ(at(q), kit::kLitRed) << q.what;
  EXPECT_EQ(at(notQ), kGrey) << notQ.what;
  EXPECT_EQ(at(clock), kit::kIdleGreen) << clock.what;
}

}  // namespace
