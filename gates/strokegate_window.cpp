#include "gates/strokegate_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "gates/gate_symbols.h"
#include "kit/core/controls.h"
#include "kit/core/transistors.h"
#include "kit/core/truth_table.h"

namespace gates {

using namespace kit;

namespace {

// The CMOS stage: the P-channel transistors in parallel from the supply rail, the
// N-channel ones in series down to the ground rail; each input drives one of each.
constexpr int kSupplyY = 92, kOutY = 180;
constexpr int kInputWireX = 456;  // where the N gate wires start
constexpr int kNLeft = 495, kNTop = 196, kNStep = 74;
constexpr int kPTop = 104, kPFirst = 430, kPStep = 130;

// What differs between the gate of two and of three inputs.
struct Shape {
  int inputs;
  const char* name;
  WindowFrame frame;
  std::array<int, 3> rows;  // the symbol's inputs, by row
  int rowY;                 // its output
  int outEndX;              // where the output row ends
  int railEndX;
  int tableLeft;
};
constexpr Shape kTwo{2, "dvouvstupové hradlo NAND", {98, 186, 828, 400, kBorderGrey}, {116, 180, 0}, 147, 640, 620,
                     696};
constexpr Shape kThree{3, "třívstupové hradlo NAND", {60, 150, 958, 480, kBorderGrey}, {104, 148, 192}, 148, 770,
                       750, 826};

constexpr const char* kLetters[3] = {"A", "B", "C"};
constexpr const char* kSwitchNames[3] = {"SwitchA", "SwitchB", "SwitchC"};

Transistor P(int i) { return {kPFirst + kPStep * i, kPTop, true}; }
Transistor N(int i) { return {kNLeft, kNTop + kNStep * i, false}; }

}  // namespace

struct StrokeGateWindow::Parts {
  int inputs = 2;
  // Head: the wire into the symbol; followers: the transistor gates.
  std::array<Signal, 3> in;
  TriNode y;  // the symbol's output wire first, then the CMOS output node
  // Between the N-channel transistors, from the top: one for two inputs, two for three.
  std::array<TriNode, 2> middle;
  std::array<TransistorPictures, 3> p, n;
  std::array<int, 3> switches{-1, -1, -1};
  int readout = -1;
  TruthTable table;
};

namespace {

struct Built {
  WindowLayout layout;
  StrokeGateWindow::Parts parts;
};

// A transistor's gate wire from `fromX`, with the input's letter at its start.
int AddGateWire(WindowLayout& l, const Transistor& t, int fromX, const char* letter) {
  return AddNamedStub(l, letter, fromX - 16, t.gateY(), fromX, t.gateEndX(), false);
}

Built Make(const Shape& shape) {
  Built built;
  WindowLayout& l = built.layout;
  StrokeGateWindow::Parts& p = built.parts;
  const auto count = static_cast<std::size_t>(shape.inputs);
  p.inputs = shape.inputs;
  l.frame = shape.frame;
  l.title = shape.name;
  l.accessibleName = shape.name;
  const int groundY = N(shape.inputs - 1).lowerY() + 28;

  // The truth table lies under everything else: its bands are the lowest pictures.
  TruthTableShape table;
  table.title = "pravdivostní tabulka";
  table.left = shape.tableLeft;
  table.top = 88;
  table.header.assign(kLetters, kLetters + count);
  table.header.push_back("Y");
  for (int row = 0; row < 1 << shape.inputs; ++row) {
    std::vector<std::string> cells;
    for (int i = shape.inputs - 1; i >= 0; --i) cells.push_back((row >> i) & 1 ? "1" : "0");
    cells.push_back(row == (1 << shape.inputs) - 1 ? "0" : "1");
    table.rows.push_back(std::move(cells));
  }
  p.table = AddTruthTable(l, table);

  l.Add(Label("Title", 24, 14, shape.name, kBold16));
  l.Add(Label({}, 24, 60, "značka hradla", kBold11));
  l.Add(Label({}, 336, 60, "zapojení CMOS", kBold11));
  l.Add(Label({}, shape.tableLeft - 12, 60, table.title, kBold11));

  // The symbol. Wires come after it so their ends cover its outline.
  l.Add(SymbolPicture("Gate", {136, 88, 56, 120}, kLargeNand));
  l.Add(SymbolPicture("Bubble", {192, shape.rowY - 5, 11, 11}, kRing11));
  for (std::size_t i = 0; i < count; ++i) l.Add(Label({}, 28, shape.rows[i] - 9, kLetters[i], kBold16));
  l.Add(Label({}, 226, shape.rowY - 24, "Y", kBold16));
  for (std::size_t i = 0; i < count; ++i)
    p.in[i].pieces.push_back(AddHWire(l, shape.rows[i], 73, 135, false, std::string("Wire") + kLetters[i]));
  p.y.Add(AddHTriWire(l, shape.rowY, 203, 259, Level::High));

  // The CMOS stage with every input 0: the P-channel transistors conduct and pull Y up;
  // the nodes between the N-channel ones are driven by none.
  l.Add(Label({}, 336, kSupplyY - 6, "+5 V", kBold11));
  l.Add(Label({}, 336, groundY - 6, "0 V", kBold11));
  AddHWire(l, kSupplyY, 376, shape.railEndX, true);
  AddHWire(l, groundY, 376, shape.railEndX, false);
  for (std::size_t i = 0; i < count; ++i)
    p.p[i] = AddTransistor(l, std::string("P") + std::to_string(i + 1), P(static_cast<int>(i)), true, true);
  for (std::size_t i = 0; i < count; ++i)
    p.n[i] = AddTransistor(l, std::string("N") + std::to_string(i + 1), N(static_cast<int>(i)), false, false);
  // The middle N-channel transistor of three may join two nodes that nothing drives.
  if (count == 3) AddFloatingChannel(l, p.n[1], N(1));
  TriNode supply, ground;
  for (std::size_t i = 0; i < count; ++i) AddUpperTerminal(l, supply, P(static_cast<int>(i)), kSupplyY, Level::High);
  AddLowerTerminal(l, ground, N(shape.inputs - 1), groundY, Level::Low);
  for (std::size_t i = 0; i < count; ++i) AddLowerTerminal(l, p.y, P(static_cast<int>(i)), kOutY, Level::High);
  p.y.Add(AddHTriWire(l, kOutY, P(0).leadX(), shape.outEndX, Level::High));
  AddUpperTerminal(l, p.y, N(0), kOutY, Level::High);
  p.y.Add(AddTriDot(l, N(0).leadX() - 1, kOutY - 1, Level::High));
  for (std::size_t i = 1; i < count; ++i) p.y.Add(AddTriDot(l, P(static_cast<int>(i)).leadX() - 1, kOutY - 1, Level::High));
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const Transistor below = N(static_cast<int>(i + 1));
    AddLowerTerminal(l, p.middle[i], N(static_cast<int>(i)), below.upperY(), Level::Floating);
    p.middle[i].Add(AddHTriWire(l, below.upperY(), below.channel().left, below.leadX() + 1, Level::Floating));
  }
  l.Add(Label({}, shape.outEndX + 6, kOutY - 9, "Y", kBold16));

  for (std::size_t i = 0; i < count; ++i)
    p.in[i].pieces.push_back(AddGateWire(l, P(static_cast<int>(i)), P(static_cast<int>(i)).left - 30, kLetters[i]));
  for (std::size_t i = 0; i < count; ++i)
    p.in[i].pieces.push_back(AddGateWire(l, N(static_cast<int>(i)), kInputWireX, kLetters[i]));
  for (std::size_t i = 0; i < count; ++i)
    AddConductsCaption(l, p.p[i], "P" + std::to_string(i + 1), P(static_cast<int>(i)), true);
  for (std::size_t i = 0; i < count; ++i)
    AddConductsCaption(l, p.n[i], "N" + std::to_string(i + 1), N(static_cast<int>(i)), false);

  AddWireLegend(l, 24, 240, true);

  p.readout = AddReadout(l, {"ReadoutY", "Y", {266, shape.rowY - 8, 0, 0}, "1"});
  // The quiz asks Y and, as outputs too, which transistors conduct.
  l.Ask("ReadoutY");
  for (std::size_t i = 0; i < count; ++i) l.AskWords("StavP" + std::to_string(i + 1), {"nevede", "vede"});
  for (std::size_t i = 0; i < count; ++i) l.AskWords("StavN" + std::to_string(i + 1), {"nevede", "vede"});
  std::vector<Control> inputs;
  for (std::size_t i = 0; i < count; ++i) inputs.push_back({kSwitchNames[i], kLetters[i], {48, shape.rows[i] - 12, 25, 25}});
  const std::vector<int> switches = AddSwitches(l, inputs);
  std::copy(switches.begin(), switches.end(), p.switches.begin());
  return built;
}

const Built& Build(int inputs) {
  static const Built two = Make(kTwo);
  static const Built three = Make(kThree);
  return inputs == 3 ? three : two;
}

}  // namespace

const WindowLayout& StrokeGateWindow::Layout(int inputs) { return Build(inputs).layout; }

StrokeGateWindow::StrokeGateWindow(int inputs) : CircuitLogic(Layout(inputs)), parts_(Build(inputs).parts) {
  OnClick("SwitchA", [this] { SwitchAClick(); });
  OnClick("SwitchB", [this] { SwitchBClick(); });
  if (parts_.inputs == 3) OnClick("SwitchC", [this] { SwitchCClick(); });
}

void StrokeGateWindow::SwitchAClick() {
  circuit_.ToggleInput(parts_.in[0], parts_.switches[0]);
  Pass();
}

void StrokeGateWindow::SwitchBClick() {
  circuit_.ToggleInput(parts_.in[1], parts_.switches[1]);
  Pass();
}

void StrokeGateWindow::SwitchCClick() {
  circuit_.ToggleInput(parts_.in[2], parts_.switches[2]);
  Pass();
}

void StrokeGateWindow::Pass() {
  Circuit& c = circuit_;
  const Parts& p = parts_;
  const bool three = p.inputs == 3;
  const bool a = c.IsLit(p.in[0].head()), b = c.IsLit(p.in[1].head());
  // Two inputs are three with the last one tied to 1.
  const bool last = three ? c.IsLit(p.in[2].head()) : true;
  const bool y = !(a && b && last);
  Drive(c, p.y, y ? Level::High : Level::Low);
  // A node between N-channel transistors is tied to ground through those below it that
  // all conduct; failing that, to the output through those above.
  Drive(c, p.middle[0], b && last ? Level::Low : a ? Level::High : Level::Floating);
  if (three) Drive(c, p.middle[1], last ? Level::Low : a && b ? Level::High : Level::Floating);
  ShowChannel(c, p.p[0], !a, true);
  ShowChannel(c, p.p[1], !b, true);
  if (three) ShowChannel(c, p.p[2], !last, true);
  ShowChannel(c, p.n[0], a, y);
  if (three) {
    // The middle one passes what reaches either of its ends, if anything does.
    ShowChannel(c, p.n[1], b, last ? Level::Low : a ? Level::High : Level::Floating);
    ShowChannel(c, p.n[2], last, false);
  } else {
    ShowChannel(c, p.n[1], b, false);
  }
  c.ShowBit(p.readout, y);
  int row = 0;
  for (int i = 0; i < p.inputs; ++i) row = 2 * row + (c.IsLit(p.in[static_cast<std::size_t>(i)].head()) ? 1 : 0);
  p.table.Mark(c, row);
}

}  // namespace gates
