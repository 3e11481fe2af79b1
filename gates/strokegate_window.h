// One two-input NAND gate: its symbol with switches A and B and output Y, the same gate
// as four CMOS transistors, and its truth table. The bottom of the walk: launches nothing.
#pragma once

#include "kit/logic.h"
#include "kit/transistor_art.h"
#include "kit/truth_table.h"

namespace gates {

class StrokeGateWindow : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout();

  StrokeGateWindow();

  void SwitchAClick() { SwitchClick(a_, switchA_); }
  void SwitchBClick() { SwitchClick(b_, switchB_); }

 private:
  void SwitchClick(const kit::Signal& input, int button);

  kit::Signal a_, b_;  // head: the wire into the gate symbol; followers: the transistor gates
  kit::TriNode y_;     // the symbol's output wire first, then the CMOS output node
  kit::TriNode middle_;  // between the two N-channel transistors
  kit::TransistorPictures p1_, p2_, n1_, n2_;
  int states_[4];      // "vede" / "nevede" under P1, P2, N1, N2
  int switchA_, switchB_, readout_;
  kit::TruthTable table_;
};

}  // namespace gates
