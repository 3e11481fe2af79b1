// One section of register A's three-state block: data D, the read input ČTENÍ (active
// at 0) and the output Y, which follows D while ČTENÍ is 0 and is disconnected (Z)
// while it is 1; beside it the output stage of two transistors and its drive, and the
// function table.
#pragma once

#include "kit/core/logic.h"

namespace registers {

class FloatBufWindow : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout();
  // The ids of the pieces and controls the pass writes, made with the layout.
  struct Parts;

  FloatBufWindow();

  void SwitchDClick();
  void SwitchReadClick();

 private:
  void Pass();

  const Parts& parts_;
};

}  // namespace registers
