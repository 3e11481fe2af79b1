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

  // The microprogram the matrix shows: the standard, until a link sets its dots (the
  // computer's edited one, followed).
  const MicroRows& microprogram() const { return micro_; }
  void SetDot(int row, Column column, bool on);

 private:
  void SwitchClick(int bit);
  void Pass();

  MicroRows micro_ = StandardRows();

  const MatrixPieces* matrix_;
  std::array<int, 4> switches_{};
};

}  // namespace control
