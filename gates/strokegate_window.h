// One NAND gate of two or three inputs: its symbol with switches A, B (and C) and output
// Y, the same gate as CMOS transistors (as many P-channel ones in parallel as it has
// inputs, and N-channel ones in series), and its truth table. The bottom of the walk:
// launches nothing.
#pragma once

#include "kit/core/logic.h"

namespace gates {

class StrokeGateWindow : public kit::CircuitLogic {
 public:
  // The layout of the gate of two or of three inputs.
  static const kit::WindowLayout& Layout(int inputs = 2);
  // The ids of the pieces and controls the pass writes, made with the layout.
  struct Parts;

  explicit StrokeGateWindow(int inputs = 2);

  void SwitchAClick();
  void SwitchBClick();
  void SwitchCClick();

 private:
  void Pass();

  const Parts& parts_;
};

}  // namespace gates
