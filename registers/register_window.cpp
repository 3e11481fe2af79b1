/*
 * Builds the layout parts the register windows share and handles their switches. The layout
 * functions add components under fixed names, and the constructor later resolves those names to
 * ids, so it must get the wire table the layout was built from. A click flips the lit flag of a
 * wire's head, then the derived window's Pass reads the flags through TakeInputs and writes its
 * results with ShowWord and ShowBits. The lit flags are the state a pass starts from.
 */
#include "registers/register_window.h"

#include "registers/register_symbols.h"

namespace registers {

using namespace kit;

int AddPiece(WindowLayout& layout, const WirePiece& piece, bool lit) {
  return piece.vertical ? AddVWirePair(layout, piece.idle, piece.lit, lit, piece.name)
                        : AddHWirePair(layout, piece.idle, piece.lit, lit, piece.name);
}

void AddSignal(WindowLayout& layout, const TwoPieceSignal& signal) {
  AddPiece(layout, signal.head);
  AddPiece(layout, signal.follower);
}

Component RegisterBlock(int left, int top) {
  return SymbolPicture("Image5", {left, top, 89, 153}, kRegisterBlock, "edgeflop");
}

// Looks everything up by name, so the block and the latch wires must already be in the layout.
void LinkRegisterBlock(WindowLayout& layout, const LatchWires& wires) {
  const Box& block = layout[layout.Id("Image5")].box;
  const int write = layout.Id(wires.t.head.name);
  std::vector<Link> links;
  for (int i = 0; i < 4; ++i) {
    const int stored = layout.Id(wires.q[i].head.name);
    Link link;
    link.part = "bit " + std::to_string(i + 1);
    // T has to fall before D moves on to the live wire: with 1 stored, the bus wire at 0 and T at
    // 0, the flip-flop must still hold 1.
    link.restore = {{"T", ConstantProbe(true)}, {"D", LitProbe(stored)}, {"T", ConstantProbe(false)}};
    link.inputs = {{"D", LitProbe(layout.Id(wires.d[i].head.name))}, {"T", LitProbe(write)}};
    // The same for all four links (152 + 89 / 2 = 196 in register A), so only the row tells the
    // bits apart.
    link.anchorX = block.left + block.width / 2;
    link.anchorY = wires.d[i].head.lit.top;
    links.push_back(std::move(link));
  }
  layout.SetLinks("Image5", std::move(links));
}

Component Title(const char* name, int left, int top, const char* caption) {
  return Label(name, left, top, caption, kBold19);
}
Component Heading(const char* name, int left, int top, const char* caption) {
  return Label(name, left, top, caption, kBold11);
}
Component Readout(const char* name, int left, int top) { return Label(name, left, top, "0", kBold16); }
Component LsbMark(const char* name, int left, int top) { return Label(name, left, top, "LSB", kBlue11); }

void AddReadouts(WindowLayout& layout, const char* const (&names)[4], const int (&lefts)[4], int top,
                 const std::string& what, const std::string& heading) {
  for (int i = 0; i < 4; ++i) {
    layout.Add(Readout(names[i], lefts[i], top));
    layout.Name(names[i], what + std::to_string(i + 1));
    layout.Describe(names[i], heading);
  }
}

void AddRegisterSwitches(WindowLayout& layout, const std::vector<Control>& own, const Box (&busBoxes)[4]) {
  std::vector<Control> switches = own;
  for (int i = 0; i < 4; ++i)
    switches.push_back({kBusSwitches[i], "D" + std::to_string(i + 1), busBoxes[i], "0", "vstup ze sběrnice"});
  kit::AddSwitches(layout, switches, 0, kBold16, Kind::BitButton);
}

// No pass runs here, because Pass is still pure virtual during base construction; the first
// picture is the one the layout stores.
RegisterWindow::RegisterWindow(const WindowLayout& layout, const LatchWires& wires)
    : CircuitLogic(layout),
      t_(SignalOf(wires.t)),
      tSwitch_(Id("BitBtn1")) {
  for (int i = 0; i < 4; ++i) {
    d_[i] = SignalOf(wires.d[i]);
    q_[i] = SignalOf(wires.q[i]);
    busSwitches_[i] = Id(kBusSwitches[i]);
    qReadouts_[i] = Id(kQReadouts[i]);
  }
  OnClick("BitBtn1", [this] { BitBtn1Click(); });
  OnClick("BitBtn3", [this] { BitBtn3Click(); });
  OnClick("BitBtn4", [this] { BitBtn4Click(); });
  OnClick("BitBtn5", [this] { BitBtn5Click(); });
  OnClick("BitBtn6", [this] { BitBtn6Click(); });
}

// Head first: BusSwitchClick and ShowWord rely on the follower being pieces[1].
Signal RegisterWindow::SignalOf(const TwoPieceSignal& signal) const {
  return {Id(signal.head.name), Id(signal.follower.name)};
}

RegisterWindow::Word RegisterWindow::Not(const Word& word) {
  Word inverse;
  for (int i = 0; i < 4; ++i) inverse[i] = !word[i];
  return inverse;
}

// Flips only the head; the follower is left to the pass.
void RegisterWindow::BitBtn1Click() {
  circuit_.Toggle(t_.head());
  Pass();
}

// The bus switch's vertical copies the new flag at once; the pass reads only the head.
void RegisterWindow::BusSwitchClick(int bit) {
  Circuit& c = circuit_;
  c.Toggle(d_[bit].head());
  // Register A's pass rewrites only the D heads, so without this the vertical would keep its old
  // flag.
  c.SetLit(d_[bit].pieces[1], c.IsLit(d_[bit].head()));
  Pass();
}

RegisterWindow::Inputs RegisterWindow::TakeInputs() const {
  Inputs in;
  in.T = circuit_.IsLit(t_.head());
  for (int i = 0; i < 4; ++i) in.D[i] = circuit_.IsLit(d_[i].head());
  return in;
}

// Each signal needs a second piece, as SignalOf builds it.
void RegisterWindow::ShowWord(const Signal (&wires)[4], const Word& word) {
  for (int i = 0; i < 4; ++i) circuit_.SetLit(wires[i].head(), word[i]);
  for (int i = 0; i < 4; ++i) circuit_.SetLit(wires[i].pieces[1], word[i]);
}

// Takes ids of switches and read-outs alike, since both show their bit as a caption.
void RegisterWindow::ShowBits(const int (&captions)[4], const Word& word) {
  for (int i = 0; i < 4; ++i) circuit_.ShowBit(captions[i], word[i]);
}

}  // namespace registers
