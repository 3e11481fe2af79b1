// Checks the windows that end the walk share: the title bar text, a frame that fits a
// 1024 x 768 screen, named controls, and pictures whose clicks launch and change nothing;
// and the gate-level windows whose NAND gates open the single gate, and the flip-flop
// windows' stored bit.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "kit/core/logic.h"
#include "kit/core/settle.h"
#include "tests/support/offscreen.h"

namespace testsupport {

// `names`: each control's layout name with its accessible name.
inline void ExpectEndOfTheWalk(kit::CircuitLogic& logic, const std::string& title,
                               std::initializer_list<std::pair<const char*, const char*>> names) {
  LaunchLog launches;
  launches.Attach(logic);
  const kit::WindowLayout& l = logic.layout();
  for (int id = 0; id < l.size(); ++id) {
    EXPECT_TRUE(l[id].launches.empty()) << l[id].name;
    if (!l[id].isButton()) logic.Click(id);
  }
  EXPECT_TRUE(launches.launched.empty());
  EXPECT_FALSE(logic.circuit().HasPendingChanges());
  EXPECT_LE(l.frame.left + l.frame.outerWidth, 1024);
  EXPECT_LE(l.frame.top + l.frame.outerHeight, 768);
  EXPECT_EQ(l.title, title);
  for (const auto& [component, accessible] : names) EXPECT_EQ(l[l.Id(component)].accessibleName, accessible);
}

// Every picture named G<n> is a NAND gate that starts `strokegate`; no other picture is
// clickable, and no click changes the window. `gates`: how many there are.
inline void ExpectGatesStartStrokegate(kit::CircuitLogic& logic, int gates) {
  LaunchLog log;
  log.Attach(logic);
  int found = 0;
  for (int id = 0; id < logic.layout().size(); ++id) {
    const kit::Component& c = logic.layout()[id];
    if (c.kind != kit::Kind::Picture) continue;
    const bool gate = c.name.size() > 1 && c.name[0] == 'G';
    EXPECT_EQ(logic.Clickable(id), gate) << id << " " << c.name;
    logic.Click(id);
    found += gate;
  }
  EXPECT_EQ(found, gates);
  EXPECT_EQ(log.launched, std::vector<std::string>(static_cast<std::size_t>(gates), "strokegate"));
  EXPECT_FALSE(logic.circuit().HasPendingChanges());
}

// A flip-flop window after a pass: the stored bit `q` on every piece of the nets `qNet`
// and `notQNet` (its negation) and on the read-outs "Q" and "NotQ", exactly the table
// row `row` of `rows` marked, and a pass that settled within its bound.
inline void ExpectStoredBit(const kit::SettlingLogic& w, int qNet, int notQNet, bool q, int row, int rows) {
  const auto caption = [&w](const char* name) { return w.circuit().Caption(w.layout().Id(name)); };
  EXPECT_TRUE(w.LastSettling().settled);
  EXPECT_LT(w.LastSettling().rounds, kit::SettleBound(w.gates()));
  for (int piece : w.nets()[static_cast<std::size_t>(qNet)].pieces) EXPECT_EQ(w.circuit().IsLit(piece), q);
  for (int piece : w.nets()[static_cast<std::size_t>(notQNet)].pieces) EXPECT_EQ(w.circuit().IsLit(piece), !q);
  EXPECT_EQ(caption("Q"), q ? "1" : "0");
  EXPECT_EQ(caption("NotQ"), q ? "0" : "1");
  EXPECT_EQ(w.PresentRow(), row);
  ASSERT_EQ(w.tableRows().size(), static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r)
    for (int piece : w.tableRows()[static_cast<std::size_t>(r)].pieces)
      EXPECT_EQ(w.circuit().IsLit(piece), r == row) << "row " << r;
}

// A flip-flop window as it opens: its title, a 1024 x 768 screen holds it, each input's
// switch at "0" and named after the input, the read-outs named, Q = 0 with table row 0
// marked, and the circuit the layout shows already settled: settling it once more is one
// quiet round that changes nothing.
inline void ExpectOpensSettled(kit::SettlingLogic& w, const std::string& title,
                               std::initializer_list<const char*> inputs, int qNet, int notQNet, int rows) {
  const kit::WindowLayout& l = w.layout();
  EXPECT_EQ(l.title, title);
  EXPECT_LE(l.frame.outerWidth, 1024);
  EXPECT_LE(l.frame.outerHeight, 768);
  for (const char* s : inputs) {
    EXPECT_EQ(w.circuit().Caption(l.Id(s)), "0") << s;
    EXPECT_EQ(l[l.Id(s)].accessibleName, s);
  }
  EXPECT_EQ(l[l.Id("Q")].accessibleName, "Q");
  EXPECT_EQ(l[l.Id("NotQ")].accessibleName, "Q negované");
  ExpectStoredBit(w, qNet, notQNet, false, 0, rows);
  const kit::Settling s = w.SettleNow();
  EXPECT_TRUE(s.settled);
  EXPECT_EQ(s.rounds, 1);
  EXPECT_FALSE(w.circuit().HasPendingChanges());
}

}  // namespace testsupport
