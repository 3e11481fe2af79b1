// The control unit as a microprogram matrix: four address bits select one of sixteen
// rows, every column with a dot on the selected row lights, and two three-to-eight
// decoders turn six of the columns into the computer's control signals.
#pragma once

#include <array>

#include "control/matrix_parts.h"
#include "kit/core/logic.h"

namespace control {

class ControlMatrixWindow : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout();

  ControlMatrixWindow();

  void Button1Click() { SwitchClick(0); }
  void Button2Click() { SwitchClick(1); }
  void Button3Click() { SwitchClick(2); }
  void Button4Click() { SwitchClick(3); }

 private:
  void SwitchClick(int bit);

  const MatrixPieces* matrix_;
  std::array<int, 4> switches_{};
};

}  // namespace control
