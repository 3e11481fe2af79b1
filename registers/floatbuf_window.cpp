#include "registers/floatbuf_window.h"

#include "registers/register_symbols.h"
#include "kit/core/controls.h"
#include "kit/core/transistors.h"
#include "kit/core/truth_table.h"

namespace registers {

using namespace kit;

namespace {

// The symbol's inputs and output, by row.
constexpr int kRowD = 116, kRowRead = 180, kRowY = 147;

// The drive: the NAND gate (ČTENÍ inverted at its input) turns the P-channel transistor
// on for D = 1, the NOR gate the N-channel one for D = 0; ČTENÍ = 1 turns both off.
constexpr Box kNandBox{440, 108, 32, 48}, kNorBox{440, 238, 32, 48};
constexpr int kGateIn1 = 12, kGateIn2 = 36, kGateOut = 23;  // rows within a small gate
constexpr int kStubX = 396;                                   // where the input stubs start
constexpr int kSupplyY = 90, kGroundY = 334, kOutY = 196, kOutEndX = 650;
constexpr Transistor kP{530, kNandBox.top + kGateOut - 25, true};
constexpr Transistor kN{530, kNorBox.top + kGateOut - 25, false};

}  // namespace

struct FloatBufWindow::Parts {
  Signal d, read;  // head: the wire into the symbol; followers: the drive gates' inputs
  Signal pGate;    // NAND of D and not ČTENÍ: the P-channel transistor's gate
  Signal nGate;    // NOR of D and ČTENÍ: the N-channel transistor's gate
  TriNode y;       // the symbol's output wire first, then the stage's output node
  TransistorPictures p, n;
  int switchD, switchRead, readout;
  TruthTable table;
};

namespace {

struct Built {
  WindowLayout layout;
  FloatBufWindow::Parts parts;
};

Built Make() {
  Built built;
  WindowLayout& l = built.layout;
  FloatBufWindow::Parts& p = built.parts;
  l.frame = {78, 170, 868, 400, kBorderGrey};
  l.title = "třístavový obvod";
  l.accessibleName = "třístavový obvod";

  // The table lies under everything else: its bands are the lowest pictures.
  TruthTableShape table;
  table.title = "funkční tabulka";
  table.left = 706;
  table.top = 88;
  table.header = {"ČTENÍ", "D", "Y"};
  table.widths = {76, 32, 32};
  table.rows = {{"0", "0", "0"}, {"0", "1", "1"}, {"1", "0", "Z"}, {"1", "1", "Z"}};
  table.marked = 2;
  p.table = AddTruthTable(l, table);

  l.Add(Label("Title", 24, 14, "třístavový obvod", kBold16));
  l.Add(Label({}, 24, 60, "značka (jeden díl bloku registru A)", kBold11));
  l.Add(Label({}, 340, 60, "výstupní stupeň s tranzistory", kBold11));
  l.Add(Label({}, 694, 60, table.title, kBold11));

  // The symbol, ČTENÍ entering through a ring: it reads at 0.
  l.Add(SymbolPicture("Gate", {176, 88, 56, 120}, kThreeStateGate));
  l.Add(Label({}, 64, kRowD - 9, "D", kBold16));
  l.Add(Label({}, 20, kRowRead - 9, "ČTENÍ", kBold16));
  l.Add(Label({}, 20, kRowRead + 16, "čte se při 0"));
  l.Add(Label({}, 266, kRowY - 24, "Y", kBold16));
  p.d.pieces.push_back(AddHWire(l, kRowD, 113, 175, false, "WireD"));
  p.read.pieces.push_back(AddHWire(l, kRowRead, 113, 164, true, "WireRead"));
  l.Add(SymbolPicture("ReadRing", {165, kRowRead - 5, 11, 11}, kRing11));
  p.y.Add(AddHTriWire(l, kRowY, 232, 299, Level::Floating));

  // The output stage with ČTENÍ = 1: the NAND gives 1, the NOR 0, both transistors are
  // off and the output node floats.
  l.Add(SymbolPicture("Nand", kNandBox, kSmallAnd, "strokegate"));
  l.Add(SymbolPicture("Nor", kNorBox, kSmallOr));
  const auto in = [](const Box& g, int row) { return g.top + row; };
  p.d.pieces.push_back(AddNamedStub(l, "D", kStubX - 16, in(kNandBox, kGateIn1), kStubX, kNandBox.left - 1, false));
  p.read.pieces.push_back(
      AddNamedStub(l, "ČTENÍ", kStubX - 62, in(kNandBox, kGateIn2), kStubX, kNandBox.left - 7, true));
  l.Add(SymbolPicture({}, {kNandBox.left - 6, in(kNandBox, kGateIn2) - 3, 6, 8}, kBubble6x8));
  p.d.pieces.push_back(AddNamedStub(l, "D", kStubX - 16, in(kNorBox, kGateIn1), kStubX, kNorBox.left - 1, false));
  p.read.pieces.push_back(
      AddNamedStub(l, "ČTENÍ", kStubX - 62, in(kNorBox, kGateIn2), kStubX, kNorBox.left - 1, true));
  for (const Box& g : {kNandBox, kNorBox})
    l.Add(SymbolPicture({}, {g.left + g.width, g.top + kGateOut - 3, 6, 8}, kBubble6x8));

  l.Add(Label({}, 462, kSupplyY - 6, "+5 V", kBold11));
  l.Add(Label({}, 462, kGroundY - 6, "0 V", kBold11));
  AddHWire(l, kSupplyY, 500, 640, true);
  AddHWire(l, kGroundY, 500, 640, false);
  p.p = AddTransistor(l, "P", kP, false, true);
  p.n = AddTransistor(l, "N", kN, false, false);
  TriNode supply, ground;
  AddUpperTerminal(l, supply, kP, kSupplyY, Level::High);
  AddLowerTerminal(l, ground, kN, kGroundY, Level::Low);
  p.pGate.pieces.push_back(AddHWire(l, kP.gateY(), kNandBox.left + kNandBox.width + 6, kP.gateEndX(), true, "GateP"));
  p.nGate.pieces.push_back(AddHWire(l, kN.gateY(), kNorBox.left + kNorBox.width + 6, kN.gateEndX(), false, "GateN"));
  AddLowerTerminal(l, p.y, kP, kOutY, Level::Floating);
  p.y.Add(AddHTriWire(l, kOutY, kP.leadX(), kOutEndX, Level::Floating));
  AddUpperTerminal(l, p.y, kN, kOutY, Level::Floating);
  p.y.Add(AddTriDot(l, kP.leadX() - 1, kOutY - 1, Level::Floating));
  l.Add(Label({}, kOutEndX + 6, kOutY - 9, "Y", kBold16));
  AddConductsCaption(l, p.p, "P", kP, false);
  AddConductsCaption(l, p.n, "N", kN, false);

  AddWireLegend(l, 24, 250, true);

  p.readout = AddReadout(l, {"ReadoutY", "Y", {306, kRowY - 8, 0, 0}, "Z"});
  // The quiz asks Y, which may float; whether each transistor conducts would tell it.
  l.Ask("ReadoutY", true);
  l.HideWhileAsking(p.p.caption);
  l.HideWhileAsking(p.n.caption);
  const std::vector<int> switches =
      AddSwitches(l, {{"SwitchD", "D", {88, kRowD - 12, 25, 25}, "0"},
                      {"SwitchRead", "ČTENÍ", {88, kRowRead - 12, 25, 25}, "1", "čte se při 0"}});
  // The NAND gate opens `strokegate` with the levels its pins take: D, and ČTENÍ through
  // its ring.
  l.SetLinks("Nand", {NandGateLink("hradlo NAND", {p.d.head(), p.read.head()}, {false, true})});
  p.switchD = switches[0];
  p.switchRead = switches[1];
  return built;
}

const Built& Build() {
  static const Built built = Make();
  return built;
}

}  // namespace

const WindowLayout& FloatBufWindow::Layout() { return Build().layout; }

FloatBufWindow::FloatBufWindow() : CircuitLogic(Layout()), parts_(Build().parts) {
  OnClick("SwitchD", [this] { SwitchDClick(); });
  OnClick("SwitchRead", [this] { SwitchReadClick(); });
}

void FloatBufWindow::SwitchDClick() {
  circuit_.ToggleInput(parts_.d, parts_.switchD);
  Pass();
}

void FloatBufWindow::SwitchReadClick() {
  circuit_.ToggleInput(parts_.read, parts_.switchRead);
  Pass();
}

void FloatBufWindow::Pass() {
  Circuit& c = circuit_;
  const Parts& p = parts_;
  const bool d = c.IsLit(p.d.head()), read = c.IsLit(p.read.head());
  const bool pGate = !(d && !read), nGate = !(d || read);
  c.Drive(p.pGate, pGate);
  c.Drive(p.nGate, nGate);
  // A P-channel transistor conducts at 0 on its gate, an N-channel one at 1.
  const bool pOn = !pGate, nOn = nGate;
  const Level y = pOn ? Level::High : nOn ? Level::Low : Level::Floating;
  Drive(c, p.y, y);
  ShowChannel(c, p.p, pOn, true);
  ShowChannel(c, p.n, nOn, false);
  c.SetCaption(p.readout, y == Level::Floating ? "Z" : y == Level::High ? "1" : "0");
  p.table.Mark(c, (read ? 2 : 0) + (d ? 1 : 0));
}

}  // namespace registers
