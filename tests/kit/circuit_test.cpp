/*
 * Checks how a circuit keeps the state of a window's pieces, captions and timers, which it takes
 * from a layout, and how it lists what has changed since. Each test builds its own Fixture and a
 * circuit or logic on it, writes through calls such as SetLit, Toggle or Drive, then reads the
 * state back or empties the list with TakeChanges. The last test goes one level up, to a
 * CircuitLogic whose named controls run a handler or ask the launcher for another program.
 */
#include "kit/core/circuit.h"

#include <gtest/gtest.h>

#include "kit/core/logic.h"
#include "kit/view/symbol_art.h"

namespace {

using kit::Circuit;
using kit::WindowLayout;

// Four lit pieces, one label and one timer; pieces 0 and 3 start lit.
struct Fixture {
  WindowLayout layout;
  int a, b, c, d, label;
  Fixture() {
    a = kit::AddHWire(layout, 10, 10, 40, true, "a");
    b = kit::AddHWire(layout, 20, 10, 40, false, "b");
    c = kit::AddVWire(layout, 50, 10, 40, false, "c");
    d = kit::AddDot(layout, 60, 10, true, "d");
    label = layout.Add(kit::Label("Label1", 5, 5, "0"));
    layout.AddTimer("Timer1", 500);
  }
};

TEST(Circuit, StartsFromTheLayout) {
  Fixture f;
  Circuit circuit(f.layout);
  EXPECT_TRUE(circuit.IsLit(f.a));
  EXPECT_FALSE(circuit.IsLit(f.b));
  EXPECT_TRUE(circuit.IsLit(f.d));
  EXPECT_EQ(circuit.Caption(f.label), "0");
  EXPECT_FALSE(circuit.TimerEnabled(0));
  EXPECT_FALSE(circuit.HasPendingChanges());
}

TEST(Circuit, WritingThePresentValueRecordsNothing) {
  Fixture f;
  Circuit circuit(f.layout);
  circuit.SetLit(f.a, true);
  circuit.SetLit(f.b, false);
  circuit.SetCaption(f.label, "0");
  // ShowBit(false) writes the caption "0", which the label already has from the fixture.
  circuit.ShowBit(f.label, false);
  EXPECT_FALSE(circuit.HasPendingChanges());
  EXPECT_TRUE(circuit.TakeChanges().empty());
}

TEST(Circuit, ChangesAreListedOnceInFirstWriteOrder) {
  Fixture f;
  Circuit circuit(f.layout);
  // c goes from dark to lit, to dark and to lit again. It ends different from its start, so it is
  // listed once, in the place of its first write, ahead of the label and a.
  circuit.SetLit(f.c, true);
  circuit.ShowBit(f.label, true);
  circuit.Toggle(f.a);
  circuit.SetLit(f.c, false);
  circuit.SetLit(f.c, true);
  EXPECT_EQ(circuit.TakeChanges(), (std::vector<int>{f.c, f.label, f.a}));
  EXPECT_TRUE(circuit.TakeChanges().empty());
}

TEST(Circuit, APieceWrittenAndWrittenBackIsNoChange) {
  Fixture f;
  Circuit circuit(f.layout);
  circuit.Toggle(f.b);
  circuit.Toggle(f.b);
  circuit.ShowNumber(f.label, 10);
  circuit.ShowNumber(f.label, 0);
  EXPECT_TRUE(circuit.TakeChanges().empty());
}

TEST(Circuit, DriveWritesTheHeadFirstThenFollowersInOrder) {
  Fixture f;
  Circuit circuit(f.layout);
  const kit::Signal s{f.b, f.d, f.c, f.a};
  circuit.Drive(s, true);
  // d and a were lit already, so only b and c change, head first.
  EXPECT_EQ(circuit.TakeChanges(), (std::vector<int>{f.b, f.c}));
  // The first Drive left all four lit, so now each of them changes and the list shows the full
  // order: the head b, then d, c and a as the Signal names them.
  circuit.Drive(s, false);
  EXPECT_EQ(circuit.TakeChanges(), (std::vector<int>{f.b, f.d, f.c, f.a}));
  for (int p : s.pieces) EXPECT_FALSE(circuit.IsLit(p));
}

TEST(Circuit, AStepSeesTheValueThePassHasNotWrittenYet) {
  Fixture f;
  Circuit circuit(f.layout);
  // Step 1 copies b into c; step 2 drives b. Step 1 sees b as the previous pass left it.
  const auto pass = [&] {
    circuit.SetLit(f.c, circuit.IsLit(f.b));
    circuit.Drive(kit::Signal{f.b}, !circuit.IsLit(f.b));
  };
  // b starts dark, so this pass copies dark into c and then lights b; the next pass copies lit
  // into c and darkens b. With the two steps swapped, c would get the new value one pass too
  // early.
  pass();
  EXPECT_TRUE(circuit.IsLit(f.b));
  EXPECT_FALSE(circuit.IsLit(f.c));
  pass();
  EXPECT_FALSE(circuit.IsLit(f.b));
  EXPECT_TRUE(circuit.IsLit(f.c));
}

TEST(Circuit, NumbersArePlainDecimal) {
  Fixture f;
  Circuit circuit(f.layout);
  const std::pair<int, const char*> cases[] = {{0, "0"}, {7, "7"}, {15, "15"}, {30, "30"}, {-4, "-4"}, {2147483647, "2147483647"}};
  for (const auto& [n, text] : cases) {
    circuit.ShowNumber(f.label, n);
    EXPECT_EQ(circuit.Caption(f.label), text);
  }
}

TEST(Circuit, EnablingARunningTimerChangesNothing) {
  Fixture f;
  Circuit circuit(f.layout);
  circuit.EnableTimer(0, true);
  EXPECT_TRUE(circuit.TimerEnabled(0));
  // The count goes up when a stopped timer is started: the repeated enable leaves it at 1, and the
  // enable after a stop brings it to 2.
  EXPECT_EQ(circuit.TimerStarts(0), 1u);
  circuit.EnableTimer(0, true);
  EXPECT_EQ(circuit.TimerStarts(0), 1u);
  circuit.EnableTimer(0, false);
  circuit.EnableTimer(0, false);
  EXPECT_FALSE(circuit.TimerEnabled(0));
  circuit.EnableTimer(0, true);
  EXPECT_EQ(circuit.TimerStarts(0), 2u);
}

constexpr kit::SymbolId kBlank{"test-blank-10x10", 10, 10};

class Recorder : public kit::CircuitLogic {
 public:
  explicit Recorder(const WindowLayout& layout) : CircuitLogic(layout) {
    OnClick("a", [this] { ++clicks; });
    OnTimer("Timer1", [this] { ++ticks; });
  }
  int clicks = 0, ticks = 0;
};

TEST(CircuitLogic, ClicksReachTheirHandlerOrLaunchTheSibling) {
  Fixture f;
  f.layout.Add(kit::SymbolPicture("Image1", {0, 0, 10, 10}, kBlank, "strokegate"));
  Recorder logic(f.layout);
  std::vector<std::string> launched;
  logic.SetLauncher([&](std::string_view p) { launched.emplace_back(p); });
  logic.Click("a");
  logic.Click("b");  // no handler: ignored
  logic.Click("Image1");
  logic.Click("Image1");
  // Nothing in this test enables Timer1; Tick(0) runs its handler all the same.
  logic.Tick(0);
  EXPECT_EQ(logic.clicks, 1);
  EXPECT_EQ(logic.ticks, 1);
  EXPECT_EQ(launched, (std::vector<std::string>{"strokegate", "strokegate"}));
  EXPECT_TRUE(logic.Clickable(f.layout.Id("Image1")));
  EXPECT_FALSE(logic.Clickable(f.b));
  EXPECT_FALSE(logic.circuit().HasPendingChanges());
}

}  // namespace
