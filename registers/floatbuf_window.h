// One section of register A's three-state block: data D, the read input ČTENÍ (active
// at 0) and the output Y, which follows D while ČTENÍ is 0 and is disconnected (Z)
// while it is 1; beside it the output stage of two transistors and its drive, and the
// function table.
#pragma once

#include "kit/logic.h"
#include "kit/transistor_art.h"
#include "kit/truth_table.h"

namespace registers {

class FloatBufWindow : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout();

  FloatBufWindow();

  void SwitchDClick() { SwitchClick(d_, switchD_); }
  void SwitchReadClick() { SwitchClick(read_, switchRead_); }

 private:
  void SwitchClick(const kit::Signal& input, int button);

  kit::Signal d_, read_;  // head: the wire into the symbol; followers: the drive gates' inputs
  kit::Signal pGate_;     // NAND of D and not ČTENÍ: the P-channel transistor's gate
  kit::Signal nGate_;     // NOR of D and ČTENÍ: the N-channel transistor's gate
  kit::TriNode y_;        // the symbol's output wire first, then the stage's output node
  kit::TransistorPictures p_, n_;
  int stateP_, stateN_, switchD_, switchRead_, readout_;
  kit::TruthTable table_;
};

}  // namespace registers
