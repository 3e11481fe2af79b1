#include "registers/edgeflop_window.h"

#include "kit/core/schematic.h"
#include "kit/core/truth_table.h"

namespace registers {

using namespace kit;

namespace {

// The picture the window opens with: D and T 0, Q 0, as the gates settle.
const std::vector<bool> kStart = {
    false, false,  // D T
    true,          // not D
    true, true,    // G2, G3
    false, true,   // Q, not Q
};

// The gates in the order a pass evaluates them.
const std::vector<GatePlace> kGates = {
    {"G1", 140, 210, {Dl::D, Dl::D}, Dl::NotD},
    {"G2", 250, 108, {Dl::D, Dl::T}, Dl::SetGate},
    {"G3", 250, 220, {Dl::T, Dl::NotD}, Dl::ResetGate},
    {"G4", 360, 116, {Dl::SetGate, Dl::NotQ}, Dl::Q},
    {"G5", 360, 210, {Dl::Q, Dl::ResetGate}, Dl::NotQ},
};

const std::vector<SwitchPlace> kSwitches = {{"D", Dl::D, 119, "data"}, {"T", Dl::T, 180, "zápis"}};

SettlingParts Build() {
  SettlingParts b;
  WindowLayout& l = b.layout;
  l.frame = {120, 160, 784, 357, kBorderGrey};
  l.title = "klopný obvod D";
  l.accessibleName = "Klopný obvod D";

  Schematic s(l, kStart);
  constexpr int x0 = kSwitchWireStart;
  // D into the upper input gate, and down to its inverter.
  s.Wire(Dl::D, {{x0, 119}, {250, 119}}, "inD");
  s.Wire(Dl::D, {{100, 119}, {100, 230}, {128, 230}});
  s.Dot(Dl::D, {100, 119});
  s.Wire(Dl::D, {{140, 221}, {128, 221}, {128, 239}, {140, 239}});
  s.Dot(Dl::D, {128, 230});
  // T between the two input gates.
  s.Wire(Dl::T, {{x0, 180}, {225, 180}}, "inT");
  s.Wire(Dl::T, {{250, 137}, {225, 137}, {225, 231}, {250, 231}});
  s.Dot(Dl::T, {225, 180});
  s.Wire(Dl::NotD, {{176, 229}, {200, 229}, {200, 249}, {250, 249}});

  // The latch: both outputs cross back into the other gate.
  s.Wire(Dl::SetGate, {{286, 127}, {360, 127}});
  s.Wire(Dl::ResetGate, {{286, 239}, {360, 239}});
  s.Wire(Dl::Q, {{396, 135}, {480, 135}}, "outQ");
  s.Wire(Dl::Q, {{410, 135}, {410, 165}, {345, 165}, {345, 221}, {360, 221}});
  s.Dot(Dl::Q, {410, 135});
  s.Wire(Dl::NotQ, {{396, 229}, {480, 229}}, "outNotQ");
  s.Wire(Dl::NotQ, {{420, 229}, {420, 195}, {335, 195}, {335, 145}, {360, 145}});
  s.Dot(Dl::NotQ, {420, 229});

  b.gates = s.Gates(kGates);
  b.nets = s.Signals();
  b.readouts = AddQReadouts(l, 488, 135, Dl::Q, 229, Dl::NotQ);

  AddTitle(l, "Klopný obvod D", "paměťová buňka registru, z hradel NAND");
  l.Add(Label({}, 236, 272, "hradla zápisu", kBold11));
  l.Add(Label({}, 350, 272, "paměť", kBold11));
  l.Add(Readable(Label({}, 16, 304, "Při T = 1 Q sleduje D; při T = 0 si obvod Q pamatuje.", kDefaultFont)));

  TruthTableShape table;
  table.title = "charakteristická tabulka";
  table.left = 560;
  table.top = 100;
  table.header = {"T", "D", "Q", ""};
  table.widths = {28, 34, 34, 100};
  table.rows = {{"0", "x", "Q", "beze změny"}, {"1", "0", "0", "zápis 0"}, {"1", "1", "1", "zápis 1"}};
  table.outputs = 2;
  AddTableAndSwitches(b, table, kSwitches);
  return b;
}

const SettlingParts& Parts() {
  static const SettlingParts parts = Build();
  return parts;
}

}  // namespace

const WindowLayout& EdgeflopWindow::Layout() { return Parts().layout; }

EdgeflopWindow::EdgeflopWindow() : SettlingLogic(Parts()) {}

int EdgeflopWindow::PresentRow() const {
  if (!Net(Dl::T)) return 0;
  return Net(Dl::D) ? 2 : 1;
}

}  // namespace registers
