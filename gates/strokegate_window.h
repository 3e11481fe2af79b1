// One two-input NAND gate: its symbol with switches A and B and output Y, the same gate
// as four CMOS transistors, and its truth table. The bottom of the walk: launches nothing.
#pragma once

#include "kit/logic.h"

namespace gates {

class StrokeGateWindow : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout();
  // The ids of the pieces and controls the pass writes, made with the layout.
  struct Parts;

  StrokeGateWindow();

  void SwitchAClick();
  void SwitchBClick();

 private:
  void Pass();

  const Parts& parts_;
};

}  // namespace gates
