// The memory row decoder: four address switches, four NAND inverters, sixteen
// four-input AND gates in a column, one lit row output for the selected address.
#pragma once

#include "decoders/line_decoder.h"

namespace decoders {

class RowselWindow : public LineDecoder {
 public:
  static const DecoderDesign& Designed();
  static const kit::WindowLayout& Layout() { return Designed().layout; }

  // Top of the gate of row r.
  static constexpr int GateTop(int row) { return 8 + 32 * row; }

  RowselWindow();

  void Button1Click() { SwitchClick(3); }
  void Button2Click() { SwitchClick(2); }
  void Button3Click() { SwitchClick(1); }
  void Button4Click() { SwitchClick(0); }
};

}  // namespace decoders
