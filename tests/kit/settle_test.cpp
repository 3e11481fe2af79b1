// Settling a circuit with feedback: a pass stops at the first quiet round, a glitch
// inside a pass never reaches the screen, and a circuit that circulates is reported at
// the bound instead of running forever.
#include "kit/core/settle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kit::Circuit;
using kit::NandGate;
using kit::Signal;

// One net per lit piece, each piece a two-piece signal so Drive's followers show too.
struct Nets {
  kit::WindowLayout layout;
  std::vector<Signal> nets;
  explicit Nets(const std::vector<bool>& start) {
    for (std::size_t n = 0; n < start.size(); ++n) {
      const int y = 10 + 10 * static_cast<int>(n);
      const int head = kit::AddHWire(layout, y, 10, 40, start[n], "net" + std::to_string(n));
      const int follower = kit::AddVWire(layout, 50 + 10 * static_cast<int>(n), 10, 40, start[n]);
      nets.push_back(Signal{head, follower});
    }
  }
  std::vector<int> Changes(Circuit& c) const {
    std::vector<int> changed = c.TakeChanges();
    std::sort(changed.begin(), changed.end());
    return changed;
  }
};

// A ring of inverters (NANDs with joined inputs): net k feeds gate k, which drives k + 1.
std::vector<NandGate> Ring(int length) {
  std::vector<NandGate> gates;
  for (int k = 0; k < length; ++k) gates.push_back({{k, k}, (k + 1) % length, -1});
  return gates;
}

struct RingCase {
  int length;
  std::vector<bool> start;
  bool settles;
};

TEST(Settle, EvenRingsSettleOddRingsAreReportedAtTheBound) {
  const RingCase cases[] = {
      {2, {false, true}, true},                 // a latch at rest
      {2, {false, false}, true},                // a latch pushed out of rest falls into one state
      {4, {true, false, true, false}, true},
      {1, {false}, false},                      // a gate on its own output
      {3, {false, true, false}, false},
      {5, {false, true, false, true, false}, false},
  };
  for (const RingCase& rc : cases) {
    SCOPED_TRACE("ring of " + std::to_string(rc.length));
    Nets n(rc.start);
    Circuit c(n.layout);
    const std::vector<NandGate> gates = Ring(rc.length);
    const kit::Settling s = kit::Settle(c, n.nets, gates, kit::SettleBound(gates));
    EXPECT_EQ(s.settled, rc.settles);
    if (rc.settles) {
      EXPECT_LT(s.rounds, kit::SettleBound(gates));
      // Settled means stable: one more round changes nothing.
      c.TakeChanges();
      EXPECT_EQ(kit::Settle(c, n.nets, gates, 1).rounds, 1);
      EXPECT_FALSE(c.HasPendingChanges());
      for (const NandGate& g : gates) EXPECT_NE(c.IsLit(n.nets[g.inputs[0]].head()), c.IsLit(n.nets[g.output].head()));
    } else {
      EXPECT_EQ(s.rounds, kit::SettleBound(gates));
    }
    // Whatever the outcome, every net's pieces agree.
    for (const Signal& s2 : n.nets) EXPECT_EQ(c.IsLit(s2.pieces[0]), c.IsLit(s2.pieces[1]));
  }
}

// x = NAND(a, y) is evaluated before y = NOT a: raising a drops x in the first round
// and brings it back in the second. The pass settles with x as it was, and x's pieces
// are no change.
TEST(Settle, AGlitchInsideAPassIsNoChange) {
  enum { A, Y, X };
  Nets n({false, true, true});
  Circuit c(n.layout);
  const std::vector<NandGate> gates = {{{A, Y}, X, -1}, {{A, A}, Y, -1}};
  ASSERT_TRUE(kit::Settle(c, n.nets, gates, kit::SettleBound(gates)).settled);
  EXPECT_FALSE(c.HasPendingChanges());

  c.Drive(n.nets[A], true);
  const kit::Settling s = kit::Settle(c, n.nets, gates, kit::SettleBound(gates));
  EXPECT_TRUE(s.settled);
  EXPECT_EQ(s.rounds, 3);
  EXPECT_TRUE(c.IsLit(n.nets[X].head()));
  std::vector<int> expected = {n.nets[A].pieces[0], n.nets[A].pieces[1], n.nets[Y].pieces[0], n.nets[Y].pieces[1]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(n.Changes(c), expected);
}

// Three-input gates read every input; an input named twice counts once.
TEST(Settle, GatesNandAllTheirInputs) {
  for (int bits = 0; bits < 8; ++bits) {
    Nets n({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, false});
    Circuit c(n.layout);
    const bool changed = kit::Evaluate(c, n.nets, {{0, 1, 2}, 3, -1});
    EXPECT_EQ(c.IsLit(n.nets[3].head()), bits != 7) << bits;
    EXPECT_EQ(changed, bits != 7) << bits;
    EXPECT_EQ(c.IsLit(n.nets[3].pieces[1]), bits != 7) << bits;
  }
}

}  // namespace
