// What windows add to their layouts beside wires and symbols: switches, read-outs, the
// named stubs of inputs and a key to the wire looks.
#pragma once

#include <string>
#include <vector>

#include "kit/core/layout.h"

namespace kit {

// A switch or a read-out: its layout name, what it is called (the input a switch sets, by
// which links and --set know it too; what a read-out shows), its box, its caption at start and, for a switch,
// a note that is read as its description.
struct Control {
  std::string name;
  std::string signal;
  Box box;
  std::string caption = "0";
  std::string note = {};
};

// Adds switches in the order given, tab order from `firstTab`; returns their ids.
std::vector<int> AddSwitches(WindowLayout& layout, const std::vector<Control>& switches, int firstTab = 0,
                             Font font = kBold16, Kind kind = Kind::PushButton);
// `count` 17 x 17 switches "Button1" to "Button<count>" in a row from (left, top), each
// (dx, dy) on from the one before, the most significant bit first, named as InputName
// names them; returns their ids in that order.
std::vector<int> AddSwitchRow(WindowLayout& layout, int count, int left, int top, int dx, int dy);
// Adds a bold 16 px read-out at the box's top-left; returns its id.
int AddReadout(WindowLayout& layout, const Control& readout);

// A wire from x1 to x2 at row y that an input's name, in bold 16 px from column
// `labelLeft`, stands for; returns the lit overlay's id.
int AddNamedStub(WindowLayout& layout, const char* name, int labelLeft, int y, int x1, int x2, bool lit);

// A key to the wire looks: a short run of each with its meaning ("log. 1", "log. 0" and,
// where `floating`, "odpojeno (Z)"), one under another from (left, top), and, where
// `transistors`, two lines on the transistors: how their channels show, and when each
// kind conducts.
void AddWireLegend(WindowLayout& layout, int left, int top, bool floating, bool transistors = true);

}  // namespace kit
