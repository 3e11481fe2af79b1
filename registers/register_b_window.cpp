/*
 * Lays out register B's window and computes its latch. The base class toggles a switch's head wire
 * and calls the pass, which reads the inputs and the stored word from the wires, works out the new
 * word and writes wires and captions back. The lit Q heads are therefore the register's memory,
 * and no other member holds the word. One wire table serves both the layout and the base
 * constructor, which finds the pieces by name.
 */
#include "registers/register_b_window.h"

namespace registers {

using namespace kit;

namespace {

// Where a piece has two extra numbers, its overlay differs from its trace: Image7 is traced to row
// 170 but lit to row 171.
constexpr LatchWires kLatch{
    .t = {VPiece("Image35", 136, 230, 281), HPiece("Image16", 228, 136, 153)},
    .d = {{HPiece("Image37", 112, 24, 153), VPiece("Image2", 24, 94, 113)},
          {HPiece("Image38", 140, 43, 153), VPiece("Image4", 43, 94, 142)},
          {HPiece("Image39", 168, 64, 153), VPiece("Image7", 62, 94, 170, 62, 171)},
          {HPiece("Image40", 194, 81, 153), VPiece("Image9", 81, 94, 196)}},
    // From the Q cells up to the read-outs.
    .q = {{HPiece("Image27", 112, 234, 273), VPiece("Image15", 272, 94, 114, 272, 115)},
          {HPiece("Image51", 148, 234, 293), VPiece("Image19", 291, 94, 149, 291, 151)},
          {HPiece("Image52", 184, 234, 313), VPiece("Image21", 312, 94, 186, 311, 187)},
          {HPiece("Image56", 222, 234, 334), VPiece("Image23", 332, 94, 224, 331, 225)}},
};

WindowLayout MakeLayout() {
  WindowLayout l;
  l.frame = {493, 153, 393, 394, kBorderGrey};

  // The block comes first: the wire ends that touch it cover its outline.
  l.Add(RegisterBlock(152, 96));
  for (const TwoPieceSignal& d : kLatch.d) AddSignal(l, d);
  AddSignal(l, kLatch.t);
  for (const TwoPieceSignal& q : kLatch.q) AddSignal(l, q);

  l.Add(Title("Label4", 160, 8, "Registr B"));
  l.Add(Heading("Label7", 8, 48, "VSTUP ZE SBĚRNICE"));
  l.Add(Heading("Label9", 235, 48, "VÝSTUP DO SČÍTAČKY"));
  l.Add(LsbMark("Label2", 96, 72));
  AddReadouts(l, kQReadouts, {269, 288, 308, 328}, 72, "Q", "výstup do sčítačky");
  l.Add(LsbMark("Label3", 344, 75));
  l.Add(Heading("Label1", 72, 320, "ZÁPIS DO REGISTRU"));

  AddRegisterSwitches(l, {{"BitBtn1", "T", {128, 288, 17, 17}, "0", "zápis do registru"}},
                      {{16, 72, 17, 17}, {36, 72, 17, 17}, {55, 72, 17, 17}, {75, 72, 17, 17}});
  l.accessibleName = "Registr B";
  for (const char* name : kQReadouts) l.Ask(name);
  LinkRegisterBlock(l, kLatch);
  return l;
}

}  // namespace

const WindowLayout& RegisterBWindow::Layout() {
  static const WindowLayout layout = MakeLayout();
  return layout;
}

// Layout() is static, so it can be called before the base class has been constructed.
RegisterBWindow::RegisterBWindow() : RegisterWindow(Layout(), kLatch) {}

void RegisterBWindow::Pass() {
  const auto [T, D] = TakeInputs();
  Word Q;  // Q1 .. Q4
  // Start from the word already shown. With T = 0, Q = 1010 and D = 0110, Q is written back as
  // 1010; once T is 1 it becomes 0110.
  for (int i = 0; i < 4; ++i) Q[i] = circuit_.IsLit(q_[i].head());

  // Transparent while T is 1, holding while it is 0.
  if (T) Q = D;

  // The bus wires are left as the trigger set them.
  circuit_.Drive(t_, T);
  // This also stores the word, since the next pass reads it back from these heads.
  ShowWord(q_, Q);

  circuit_.ShowBit(tSwitch_, T);
  ShowBits(busSwitches_, D);
  ShowBits(qReadouts_, Q);
}

}  // namespace registers
