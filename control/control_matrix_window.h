// The control unit as a microprogram matrix: four address bits select one of sixteen
// rows, every column with a dot on the selected row lights, and two three-to-eight
// decoders turn six of the columns into the computer's control signals.
#pragma once

#include <array>

#include "kit/logic.h"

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
  static constexpr int kRows = 16;
  static constexpr int kColumns = 8;
  static constexpr int kDots = 26;

  struct Dot {
    int piece;
    int row;
    int column;
    bool copiesColumn;  // single-dot columns: the dot copies the column line
  };

  void SwitchClick(int bit);

  std::array<int, 4> addressWires_{};
  std::array<int, 4> switches_{};
  std::array<int, kRows> rows_{};
  std::array<int, kColumns> columns_{};  // in pass order, PcIncLine first
  std::array<Dot, kDots> dots_{};
  std::array<int, 5> sourceOutputs_{};       // outputs 0 to 4; -1 where never lit
  std::array<int, 5> destinationOutputs_{};  // outputs 0 to 4

  // Snapshots taken during a pass.
  std::array<kit::WindowVariable, 4> address_{};  // Addr3 .. Addr0
  std::array<kit::WindowVariable, 6> codes_{};    // Src2, Src1, Src0, Dst2, Dst1, Dst0
};

}  // namespace control
