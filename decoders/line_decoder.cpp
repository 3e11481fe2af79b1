#include "decoders/line_decoder.h"

#include <algorithm>

#include "kit/core/controls.h"

namespace decoders {

void AddSwitches(DecoderDesign& d, int left, int top, int dx, int dy) {
  d.switches = kit::AddSwitchRow(d.layout, d.bits(), left, top, dx, dy);
  std::reverse(d.switches.begin(), d.switches.end());  // by bit
}

void NameOutputs(DecoderDesign& d, const std::string& what) {
  for (std::size_t k = 0; k < d.outputs.size(); ++k)
    d.layout.components[static_cast<std::size_t>(d.outputs[k])].accessibleName = what + std::to_string(k);
  // The quiz asks which output is lit: one pick among them.
  d.layout.AskWhichLit(d.outputs);
}

LineDecoder::LineDecoder(const DecoderDesign& design) : CircuitLogic(design.layout), design_(&design) {
  kit::CheckLayout(design.switches.size() == design.in.size(), "a decoder's switch missing");
  // Button1 sets the most significant bit.
  for (int bit = 0; bit < design.bits(); ++bit)
    OnClick("Button" + std::to_string(design.bits() - bit), [this, bit] { SwitchClick(bit); });
}

void LineDecoder::SwitchClick(int bit) {
  kit::Circuit& c = circuit_;
  const DecoderDesign& d = *design_;
  const auto b = static_cast<std::size_t>(bit);
  const kit::Signal& own = d.in[b];
  const bool value = c.ToggleInput(own, d.switches[b]);
  for (int piece : d.notIn[b].pieces) c.SetLit(piece, !value);
  // The output whose number the inputs spell, In0 the least significant.
  int spelled = 0;
  for (std::size_t j = 0; j < d.in.size(); ++j) spelled |= (c.IsLit(d.in[j].head()) ? 1 : 0) << j;
  c.Select(d.outputs, spelled);
}

}  // namespace decoders
