// The large AND gate with three or four inputs: one switch per input, one output.
#pragma once

#include "kit/core/logic.h"

namespace gates {

class AndGateWindow : public kit::CircuitLogic {
 public:
  // Layouts of the four-input and the three-input program.
  static const kit::WindowLayout& QuadLayout();
  static const kit::WindowLayout& TriLayout();

  explicit AndGateWindow(const kit::WindowLayout& layout);

  void Button1Click() { SwitchClick(0); }
  void Button2Click() { SwitchClick(1); }
  void Button3Click() { SwitchClick(2); }
  void Button4Click() { SwitchClick(3); }

 private:
  void SwitchClick(int input);

  int inputCount_;
  kit::Signal inputs_[4];  // one piece each
  int switches_[4];
  int output_;
  int readout_;
};

}  // namespace gates
