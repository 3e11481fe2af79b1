// The memory row decoder: four address switches, four NAND inverters, sixteen
// four-input AND gates in a column, one lit row output for the selected address.
#pragma once

#include <array>

#include "kit/logic.h"

namespace decoders {

class RowselWindow : public kit::CircuitLogic {
 public:
  // The window's layout and the pieces of its signals, built once from the drawing rules.
  struct Design {
    kit::WindowLayout layout;
    std::array<kit::Signal, 4> in;     // by bit: In0 .. In3; head = the switch wire
    std::array<kit::Signal, 4> notIn;  // by bit: NotIn0 .. NotIn3; head = the stub off the bubble
    std::array<int, 16> rows{};        // row output stubs 0..15
  };
  static const Design& Designed();
  static const kit::WindowLayout& Layout() { return Designed().layout; }

  // Top of the gate of row r.
  static constexpr int GateTop(int row) { return 8 + 32 * row; }

  RowselWindow();

  void Button1Click() { SwitchClick(3); }
  void Button2Click() { SwitchClick(2); }
  void Button3Click() { SwitchClick(1); }
  void Button4Click() { SwitchClick(0); }

 private:
  void SwitchClick(int bit);

  const Design& design_;
  int switches_[4];              // by bit
  kit::WindowVariable in_[4]{};  // snapshot of In0 .. In3
};

}  // namespace decoders
