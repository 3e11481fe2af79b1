// Building blocks for windows drawn gate by gate: wires routed along corner points, NAND
// gates of two or three inputs with their bubble, the input switches, the Q read-outs and
// labels with a bar over them. Each wire piece joins a net, whose pieces become the net's
// signal, the first piece its head.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "kit/core/circuit.h"
#include "kit/core/layout.h"
#include "kit/core/settle.h"
#include "kit/core/symbol.h"
#include "kit/core/truth_table.h"

namespace kit {

// A wire through the points, each the top-left pixel of a trace (a 2 px trace covers
// x..x+1 or y..y+1, its lit overlay one more) and each step horizontal or vertical, as
// idle traces with their lit overlays; segments reach past their end point by the trace's
// thickness, so corners close, and a step longer than a stock strip is laid in pieces. The
// overlays' ids in order, the first named `headName`.
std::vector<int> AddWirePath(WindowLayout& layout, std::initializer_list<Point> path, bool lit = false,
                             std::string headName = {});

// A NAND gate box: 31 x 41, "&" inside, its bubble (the kit's 6 x 8 ring) on the right.
inline constexpr int kGateWidth = 31;
inline constexpr int kGateHeight = 41;
inline constexpr SymbolId kNandBox{"nand-gate-31x41", kGateWidth, kGateHeight};

// A NAND gate of the picture: its symbol's name and place, its input nets top to bottom
// and the net it drives.
struct GatePlace {
  const char* name;
  int left, top;
  std::vector<int> inputs;
  int output;
};

class Schematic {
 public:
  // `startLit` gives every net's value in the picture the window opens with.
  Schematic(WindowLayout& layout, std::vector<bool> startLit);

  WindowLayout& layout() { return *layout_; }

  // A wire of `net` through the points, each step horizontal or vertical. Segments reach
  // past their end point by the trace's thickness, so corners close.
  void Wire(int net, std::initializer_list<Point> path, std::string headName = {});
  // The junction dot where a branch leaves the trace through `at`.
  void Dot(int net, Point at);
  // The gate box (its click starts `strokegate`) and its bubble; add them after the
  // wires that touch them, so the box covers the wire ends.
  int Gate(std::string name, int left, int top);
  // Every gate, in the order given, which is also the order a pass evaluates them. Each
  // opens `strokegate` following its inputs' nets, which must have their wires by then;
  // the gates are numbered in reading order.
  std::vector<NandGate> Gates(const std::vector<GatePlace>& gates);

  // The nets' signals, in net order.
  std::vector<Signal> Signals() const;

 private:
  WindowLayout* layout_;
  std::vector<bool> startLit_;
  std::vector<std::vector<int>> pieces_;
};

// The switches stand in one column at the left, each centred on its input wire's row,
// their names left of them and a word on what they do above the wire.
struct SwitchPlace {
  const char* name;  // the input's name: the switch's component and accessible name
  int net;
  int row;
  const char* note;  // may be null
};
inline constexpr int kSwitchLeft = 24;
inline constexpr int kSwitchSize = 25;
// Where an input wire leaves its switch.
inline constexpr int kSwitchWireStart = kSwitchLeft + kSwitchSize - 1;
std::vector<Input> AddSwitchColumn(WindowLayout& layout, const std::vector<SwitchPlace>& switches);

// What a flip-flop window ends with: its table under a heading 28 px above it, the
// marks of its rows into `parts`, then the switches.
void AddTableAndSwitches(SettlingParts& parts, const TruthTableShape& table, const std::vector<SwitchPlace>& switches);

// The window's bold title with a line under it on what the circuit is.
void AddTitle(WindowLayout& layout, const char* title, const char* subtitle);

// The read-outs "Q" and "NotQ" of the outputs Q and Q negated, at the ends of their wires
// (rows `qRow` and `notQRow`), each after its name, showing Q = 0 as every such window
// opens; returns them with their nets.
std::vector<Readout> AddQReadouts(WindowLayout& layout, int left, int qRow, int qNet, int notQRow, int notQNet);

// A one-letter label with a bar over it (a negated signal, "Q" barred): the transparent
// label and a 2 px line in its colour over the letter.
void AddBarredLabel(WindowLayout& layout, std::string name, int left, int top, std::string caption, Font font);

}  // namespace kit
