#include "counter/toggleflop_window.h"

#include "kit/core/schematic.h"
#include "kit/core/truth_table.h"

namespace counter {

using namespace kit;

namespace {

// The picture the window opens with: all inputs 0, Q = 0, as the gates settle.
const std::vector<bool> kStart = {
    false, false, false, false,  // J K C R
    true, true,                  // not R, not C
    true, true,                  // G1, G2
    false, true,                 // master, its negation
    true, false,                 // G6, G7
    false, true,                 // Q, not Q
};

// The gates in the order a pass evaluates them: the inverters of clear and clock first,
// then the master and the slave, each from its inputs on.
const std::vector<GatePlace> kGates = {
    {"G10", 140, 270, {Jk::R, Jk::R}, Jk::NotR},
    {"G5", 330, 160, {Jk::C, Jk::C}, Jk::NotC},
    {"G1", 140, 100, {Jk::NotQ, Jk::J, Jk::C}, Jk::SetGate},
    {"G2", 140, 220, {Jk::C, Jk::K, Jk::Q}, Jk::ResetGate},
    {"G3", 250, 108, {Jk::SetGate, Jk::NotMaster}, Jk::Master},
    {"G4", 250, 220, {Jk::Master, Jk::ResetGate, Jk::NotR}, Jk::NotMaster},
    {"G6", 410, 116, {Jk::Master, Jk::NotC}, Jk::SlaveSet},
    {"G7", 410, 210, {Jk::NotC, Jk::NotMaster}, Jk::SlaveReset},
    {"G8", 520, 124, {Jk::SlaveSet, Jk::NotQ}, Jk::Q},
    {"G9", 520, 210, {Jk::Q, Jk::SlaveReset, Jk::NotR}, Jk::NotQ},
};

const std::vector<SwitchPlace> kSwitches = {
    {"J", Jk::J, 119, nullptr}, {"C", Jk::C, 180, "hodiny"}, {"K", Jk::K, 239, nullptr}, {"R", Jk::R, 290, "nulování"}};

SettlingParts Build() {
  SettlingParts b;
  WindowLayout& l = b.layout;
  l.frame = {16, 60, 990, 417, kBorderGrey};
  l.title = "klopný obvod JK";
  l.accessibleName = "Klopný obvod JK";

  Schematic s(l, kStart);
  constexpr int x0 = kSwitchWireStart;
  // Inputs. C runs between J and K to the set and reset gates and on to its inverter.
  s.Wire(Jk::J, {{x0, 119}, {140, 119}}, "inJ");
  s.Wire(Jk::C, {{x0, 180}, {320, 180}}, "inC");
  s.Wire(Jk::C, {{140, 130}, {120, 130}, {120, 228}, {140, 228}});
  s.Dot(Jk::C, {120, 180});
  s.Wire(Jk::C, {{330, 171}, {320, 171}, {320, 189}, {330, 189}});
  s.Dot(Jk::C, {320, 180});
  s.Wire(Jk::K, {{x0, 239}, {140, 239}}, "inK");
  s.Wire(Jk::R, {{x0, 290}, {128, 290}}, "inR");
  s.Wire(Jk::R, {{140, 281}, {128, 281}, {128, 299}, {140, 299}});
  s.Dot(Jk::R, {128, 290});

  // Inverted clear, to both stages' lower latch gates.
  s.Wire(Jk::NotR, {{176, 289}, {500, 289}, {500, 240}, {520, 240}});
  s.Wire(Jk::NotR, {{240, 289}, {240, 250}, {250, 250}});
  s.Dot(Jk::NotR, {240, 289});
  // Inverted clock, between the slave's input gates.
  s.Wire(Jk::NotC, {{366, 179}, {390, 179}});
  s.Wire(Jk::NotC, {{410, 145}, {390, 145}, {390, 221}, {410, 221}});
  s.Dot(Jk::NotC, {390, 179});

  // The master: gated J and K into a latch whose outputs cross back.
  s.Wire(Jk::SetGate, {{176, 119}, {250, 119}});
  s.Wire(Jk::ResetGate, {{176, 239}, {250, 239}});
  s.Wire(Jk::Master, {{286, 127}, {410, 127}});
  s.Wire(Jk::Master, {{300, 127}, {300, 165}, {230, 165}, {230, 228}, {250, 228}});
  s.Dot(Jk::Master, {300, 127});
  s.Wire(Jk::NotMaster, {{286, 239}, {410, 239}});
  s.Wire(Jk::NotMaster, {{310, 239}, {310, 200}, {220, 200}, {220, 137}, {250, 137}});
  s.Dot(Jk::NotMaster, {310, 239});

  // The slave, and its outputs back to the master's input gates.
  s.Wire(Jk::SlaveSet, {{446, 135}, {520, 135}});
  s.Wire(Jk::SlaveReset, {{446, 229}, {520, 229}});
  s.Wire(Jk::Q, {{556, 143}, {640, 143}}, "outQ");
  s.Wire(Jk::Q, {{570, 143}, {570, 172}, {505, 172}, {505, 218}, {520, 218}});
  s.Dot(Jk::Q, {570, 143});
  s.Wire(Jk::Q, {{600, 143}, {600, 330}, {105, 330}, {105, 250}, {140, 250}});
  s.Dot(Jk::Q, {600, 143});
  s.Wire(Jk::NotQ, {{556, 229}, {640, 229}}, "outNotQ");
  s.Wire(Jk::NotQ, {{580, 229}, {580, 190}, {495, 190}, {495, 153}, {520, 153}});
  s.Dot(Jk::NotQ, {580, 229});
  s.Wire(Jk::NotQ, {{620, 229}, {620, 80}, {105, 80}, {105, 108}, {140, 108}});
  s.Dot(Jk::NotQ, {620, 229});

  b.gates = s.Gates(kGates);
  b.nets = s.Signals();
  b.readouts = AddQReadouts(l, 648, 143, Jk::Q, 229, Jk::NotQ);

  AddTitle(l, "Klopný obvod JK", "dvoustupňový (master-slave), z hradel NAND");
  l.Add(Label({}, 170, 340, "1. stupeň (master)", kBold11));
  l.Add(Label({}, 440, 340, "2. stupeň (slave)", kBold11));
  l.Add(Readable(Label(
      {}, 16, 368, "Q se mění jen při sestupné hraně hodin C (z 1 na 0). R = 1 nuluje Q ihned a drží ho v 0.", kDefaultFont)));
  // What the master holds is seen only on its wires: the slave takes it at the falling edge.
  l.quiz.spoken.push_back("1. stupeň (master)");
  l.Speak("1. stupeň (master)", {140, 80, 200, 260}, [master = b.nets[Jk::Master].head()](const Circuit& c, const Catalogue&) {
    return c.IsLit(master) ? "1" : "0";
  });

  TruthTableShape table;
  table.title = "charakteristická tabulka (Q po sestupné hraně C)";
  table.left = 712;
  table.top = 100;
  table.header = {"R", "J", "K", "Q", ""};
  table.widths = {28, 28, 34, 34, 118};
  table.rows = {{"0", "0", "0", "Q", "beze změny"},
                {"0", "0", "1", "0", "nulování"},
                {"0", "1", "0", "1", "nastavení"},
                {"0", "1", "1", "~Q", "překlopení"},
                {"1", "x", "x", "0", "nulování ihned"}};
  table.outputs = 2;
  AddTableAndSwitches(b, table, kSwitches);
  return b;
}

const SettlingParts& Parts() {
  static const SettlingParts parts = Build();
  return parts;
}

}  // namespace

const WindowLayout& ToggleflopWindow::Layout() { return Parts().layout; }

ToggleflopWindow::ToggleflopWindow() : SettlingLogic(Parts()) {}

int ToggleflopWindow::PresentRow() const {
  if (Net(Jk::R)) return 4;
  return (Net(Jk::J) ? 2 : 0) + (Net(Jk::K) ? 1 : 0);
}

}  // namespace counter
