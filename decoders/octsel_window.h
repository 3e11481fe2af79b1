// The three-to-eight decoder: three switches, three NAND inverters, eight three-input
// AND gates in a row, one lit output stub for the selected code.
#pragma once

#include "decoders/line_decoder.h"

namespace decoders {

class OctselWindow : public LineDecoder {
 public:
  static const DecoderDesign& Designed();
  static const kit::WindowLayout& Layout() { return Designed().layout; }

  OctselWindow();

  void Button1Click() { SwitchClick(2); }
  void Button2Click() { SwitchClick(1); }
  void Button3Click() { SwitchClick(0); }
};

}  // namespace decoders
