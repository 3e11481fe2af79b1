#include "gates/strokegate_window.h"

#include "kit/transistor_art.h"
#include "kit/truth_table.h"

namespace gates {

using namespace kit;

namespace {

constexpr Font kBold16{16, true, kBlack};
constexpr Font kHeading{11, true, kBlack};

// White with a 2 px black border and a bold "&" in the upper right, as the AND gates.
void DrawNandBox(QImage& image) { art::GateBox(image, QRect(34, 9, 13, 15)); }
const SymbolArt kNandBox{56, 120, DrawNandBox, "nand-gate-56x120", true};

// The symbol's inputs and output, by row.
constexpr int kRowA = 116, kRowB = 180, kRowY = 147;

// The CMOS stage: two P-channel transistors in parallel from the supply rail, two
// N-channel ones in series down to the ground rail.
constexpr int kSupplyY = 92, kGroundY = 340, kOutY = 180, kOutEndX = 640;
constexpr Transistor kP1{430, 104, true}, kP2{560, 104, true}, kN1{495, 196, false}, kN2{495, 270, false};
constexpr int kInputWireX = 456;  // where the N gate wires start


}  // namespace

struct StrokeGateWindow::Parts {
  Signal a, b;  // head: the wire into the symbol; followers: the transistor gates
  TriNode y;    // the symbol's output wire first, then the CMOS output node
  TriNode middle;  // between the two N-channel transistors
  TransistorPictures p1, p2, n1, n2;
  int switchA, switchB, readout;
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

Built Make() {
  Built built;
  WindowLayout& l = built.layout;
  StrokeGateWindow::Parts& p = built.parts;
  l.frame = {98, 186, 828, 400, kBorderGrey};
  l.title = "dvouvstupové hradlo NAND";
  l.accessibleName = "dvouvstupové hradlo NAND";

  // The truth table lies under everything else: its bands are the lowest pictures.
  TruthTableShape table;
  table.title = "pravdivostní tabulka";
  table.left = 696;
  table.top = 88;
  table.header = {"A", "B", "Y"};
  table.rows = {{"0", "0", "1"}, {"0", "1", "1"}, {"1", "0", "1"}, {"1", "1", "0"}};
  p.table = AddTruthTable(l, table);

  l.Add(Label("Title", 24, 14, "dvouvstupové hradlo NAND", kBold16));
  l.Add(Label({}, 24, 60, "značka hradla", kHeading));
  l.Add(Label({}, 336, 60, "zapojení CMOS", kHeading));
  l.Add(Label({}, 684, 60, table.title, kHeading));

  // The symbol. Wires come after it so their ends cover its outline.
  l.Add(SymbolPicture("Gate", {136, 88, 56, 120}, kNandBox));
  l.Add(SymbolPicture("Bubble", {192, kRowY - 5, 11, 11}, kRing11));
  l.Add(Label({}, 28, kRowA - 9, "A", kBold16));
  l.Add(Label({}, 28, kRowB - 9, "B", kBold16));
  l.Add(Label({}, 226, kRowY - 24, "Y", kBold16));
  p.a.pieces.push_back(AddHWire(l, kRowA, 73, 135, false, "WireA"));
  p.b.pieces.push_back(AddHWire(l, kRowB, 73, 135, false, "WireB"));
  p.y.Add(AddHTriWire(l, kRowY, 203, 259, Level::High));

  // The CMOS stage, A = B = 0: both P-channel transistors conduct and pull Y up; the
  // node between the N-channel ones is driven by neither.
  l.Add(Label({}, 336, kSupplyY - 6, "+5 V", kHeading));
  l.Add(Label({}, 336, kGroundY - 6, "0 V", kHeading));
  AddHWire(l, kSupplyY, 376, 620, true);
  AddHWire(l, kGroundY, 376, 620, false);
  p.p1 = AddTransistor(l, "P1", kP1, true, true);
  p.p2 = AddTransistor(l, "P2", kP2, true, true);
  p.n1 = AddTransistor(l, "N1", kN1, false, false);
  p.n2 = AddTransistor(l, "N2", kN2, false, false);
  TriNode supply, ground;
  AddUpperTerminal(l, supply, kP1, kSupplyY, Level::High);
  AddUpperTerminal(l, supply, kP2, kSupplyY, Level::High);
  AddLowerTerminal(l, ground, kN2, kGroundY, Level::Low);
  AddLowerTerminal(l, p.y, kP1, kOutY, Level::High);
  AddLowerTerminal(l, p.y, kP2, kOutY, Level::High);
  p.y.Add(AddHTriWire(l, kOutY, kP1.leadX(), kOutEndX, Level::High));
  AddUpperTerminal(l, p.y, kN1, kOutY, Level::High);
  p.y.Add(AddTriDot(l, kN1.leadX() - 1, kOutY - 1, Level::High));
  p.y.Add(AddTriDot(l, kP2.leadX() - 1, kOutY - 1, Level::High));
  AddLowerTerminal(l, p.middle, kN1, kN2.upperY(), Level::Floating);
  p.middle.Add(AddHTriWire(l, kN2.upperY(), kN2.channel().left, kN2.leadX() + 1, Level::Floating));
  l.Add(Label({}, kOutEndX + 6, kOutY - 9, "Y", kBold16));

  p.a.pieces.push_back(AddGateWire(l, kP1, 400, "A"));
  p.b.pieces.push_back(AddGateWire(l, kP2, 530, "B"));
  p.a.pieces.push_back(AddGateWire(l, kN1, kInputWireX, "A"));
  p.b.pieces.push_back(AddGateWire(l, kN2, kInputWireX, "B"));
  AddConductsCaption(l, p.p1, "P1", kP1, true);
  AddConductsCaption(l, p.p2, "P2", kP2, true);
  AddConductsCaption(l, p.n1, "N1", kN1, false);
  AddConductsCaption(l, p.n2, "N2", kN2, false);

  AddWireLegend(l, 24, 240, true);

  p.readout = AddReadout(l, {"ReadoutY", "Y", {266, kRowY - 8, 0, 0}, "1"});
  const std::vector<int> switches = AddSwitches(
      l, {{"SwitchA", "A", {48, kRowA - 12, 25, 25}, "0"}, {"SwitchB", "B", {48, kRowB - 12, 25, 25}, "0"}});
  p.switchA = switches[0];
  p.switchB = switches[1];
  return built;
}

const Built& Build() {
  static const Built built = Make();
  return built;
}

}  // namespace

const WindowLayout& StrokeGateWindow::Layout() { return Build().layout; }

StrokeGateWindow::StrokeGateWindow() : CircuitLogic(Layout()), parts_(Build().parts) {
  OnClick("SwitchA", [this] { SwitchAClick(); });
  OnClick("SwitchB", [this] { SwitchBClick(); });
}

void StrokeGateWindow::SwitchAClick() {
  ToggleInput(circuit_, parts_.a, parts_.switchA);
  Pass();
}

void StrokeGateWindow::SwitchBClick() {
  ToggleInput(circuit_, parts_.b, parts_.switchB);
  Pass();
}

void StrokeGateWindow::Pass() {
  Circuit& c = circuit_;
  const Parts& p = parts_;
  const bool a = c.IsLit(p.a.head()), b = c.IsLit(p.b.head());
  const bool y = !(a && b);
  Drive(c, p.y, y ? Level::High : Level::Low);
  // N2 ties the middle node to ground; failing that, N1 ties it to the output.
  Drive(c, p.middle, b ? Level::Low : a ? Level::High : Level::Floating);
  ShowChannel(c, p.p1, !a, true);
  ShowChannel(c, p.p2, !b, true);
  ShowChannel(c, p.n1, a, y);
  ShowChannel(c, p.n2, b, false);
  c.ShowBit(p.readout, y);
  p.table.Mark(c, (a ? 2 : 0) + (b ? 1 : 0));
}

}  // namespace gates
