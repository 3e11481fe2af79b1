// The three-to-eight decoder: three switches, three NAND inverters, eight three-input
// AND gates in a row, one lit output stub for the selected code.
#pragma once

#include <array>

#include "kit/logic.h"

namespace decoders {

class OctselWindow : public kit::CircuitLogic {
 public:
  // The window's layout and the pieces of its signals, built once.
  struct Design {
    kit::WindowLayout layout;
    std::array<kit::Signal, 3> in;     // by bit: In0, In1, In2; head = the switch wire
    std::array<kit::Signal, 3> notIn;  // by bit: NotIn0, NotIn1, NotIn2
    std::array<int, 8> out{};          // output stubs 0..7
  };
  static const Design& Designed();
  static const kit::WindowLayout& Layout() { return Designed().layout; }

  OctselWindow();

  void Button1Click() { SwitchClick(2); }
  void Button2Click() { SwitchClick(1); }
  void Button3Click() { SwitchClick(0); }

 private:
  void SwitchClick(int bit);

  const Design& design_;
  int switches_[3];              // by bit
  kit::WindowVariable in_[3]{};  // snapshot of In0, In1, In2
};

}  // namespace decoders
