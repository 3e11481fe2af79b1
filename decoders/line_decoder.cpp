#include "decoders/line_decoder.h"

namespace decoders {

void AddSwitches(DecoderDesign& d, int left, int top, int dx, int dy) {
  const int bits = d.bits();
  d.switches.assign(static_cast<std::size_t>(bits), -1);
  for (int i = 0; i < bits; ++i) {
    d.switches[static_cast<std::size_t>(bits - 1 - i)] = d.layout.Add(kit::PushButton(
        "Button" + std::to_string(i + 1), {left + dx * i, top + dy * i, 17, 17}, "0", kit::kSwitchFont, i));
    d.layout.Name("Button" + std::to_string(i + 1), kit::InputName(i, bits));
  }
}

void NameOutputs(DecoderDesign& d, const std::string& what) {
  for (std::size_t k = 0; k < d.outputs.size(); ++k)
    d.layout.components[static_cast<std::size_t>(d.outputs[k])].accessibleName = what + std::to_string(k);
}

LineDecoder::LineDecoder(const DecoderDesign& design) : CircuitLogic(design.layout), design_(&design) {
  kit::CheckLayout(design.bits() <= kMaxBits && design.switches.size() == design.in.size(),
              "a decoder with more inputs than it can hold, or a switch missing");
}

void LineDecoder::SwitchClick(int bit) {
  kit::Circuit& c = circuit_;
  const DecoderDesign& d = *design_;
  const auto b = static_cast<std::size_t>(bit);
  const kit::Signal& own = d.in[b];
  c.Toggle(own.head());
  c.ShowBit(d.switches[b], c.IsLit(own.head()));
  std::array<kit::WindowVariable, kMaxBits> in{};  // snapshot of In0, In1, ...
  for (std::size_t j = 0; j < d.in.size(); ++j) in[j] = c.IsLit(d.in[j].head()) ? 1 : 0;
  for (std::size_t n = 1; n < own.pieces.size(); ++n) c.SetLit(own.pieces[n], in[b] != 0);
  for (int piece : d.notIn[b].pieces) c.SetLit(piece, in[b] == 0);
  for (std::size_t k = 0; k < d.outputs.size(); ++k) {
    bool select = true;
    for (std::size_t j = 0; j < d.in.size(); ++j) select = select && (in[j] != 0) == (((k >> j) & 1) != 0);
    c.SetLit(d.outputs[k], select);
  }
}

}  // namespace decoders
