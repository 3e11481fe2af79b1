#include "decoders/octsel_window.h"

#include "decoders/decoder_symbols.h"

namespace decoders {

using namespace kit;

namespace {

// Gate of output k: left edge, and the column where the input of bit j enters.
constexpr int GateLeft(int k) { return 40 + 56 * (7 - k); }
constexpr int InputX(int k, int bit) { return GateLeft(k) + 8 + 16 * (2 - bit); }

// The gates that take bit j true (inverted = false) or inverted, from left to right.
std::vector<int> Columns(int bit, bool inverted) {
  std::vector<int> xs;
  for (int k = 7; k >= 0; --k)
    if (((k >> bit) & 1) != (inverted ? 1 : 0)) xs.push_back(InputX(k, bit));
  return xs;
}

DecoderDesign Build() {
  DecoderDesign d(3);
  WindowLayout& l = d.layout;
  l.frame = {192, 116, 531, 453, kBorderGrey};
  l.accessibleName = "dekodér 3/8";

  const char* const heads[3] = {"Image118", "Image117", "Image116"};
  // True signals: switch wire, inverter fork, then the bus down the left side.
  for (int bit = 2; bit >= 0; --bit) {
    const int i = 2 - bit;  // position from the left
    const int sw = 200 + 56 * i;
    Signal& s = d.in[static_cast<std::size_t>(bit)];
    s.pieces.push_back(AddVWire(l, sw, 56, 104, false, heads[bit]));
    SignalPieces p{l, s, false};
    p.V(sw - 8, 104, 120);
    p.V(sw + 8, 104, 120);
    p.H(104, sw - 8, sw + 8);
    p.Dot(sw - 1, 103);
    // Bus: off the switch wire, across to the left, down to output 7's gate.
    const std::vector<int> xs = Columns(bit, false);  // xs[0] is output 7's input
    const int busX = xs[0], busY = 72 + 8 * i, rowY = 280 + 8 * i;
    p.Dot(sw - 1, busY - 1);
    p.H(busY, busX, sw);
    p.V(busX, busY, 312);
    p.Dot(busX - 1, rowY - 1);
    p.H(rowY, busX, xs.back());
    for (std::size_t n = 1; n + 1 < xs.size(); ++n) p.Dot(xs[n] - 1, rowY - 1);
    for (std::size_t n = 1; n < xs.size(); ++n) p.V(xs[n], rowY, 312);
  }
  // Inverted signals: from the bubble down, across to output 0's gate on the right,
  // then the row of drops into the other gates with the bit clear.
  for (int bit = 2; bit >= 0; --bit) {
    const int i = 2 - bit;
    const int sw = 200 + 56 * i;
    Signal& s = d.notIn[static_cast<std::size_t>(bit)];
    SignalPieces p{l, s, true};
    const std::vector<int> xs = Columns(bit, true);  // left to right; back() is output 0's input
    const int busX = xs.back(), busY = 176 - 8 * i, rowY = 232 + 8 * i;
    p.V(sw, 147, busY);
    p.H(busY, sw, busX);
    p.V(busX, busY, 312);
    p.Dot(busX - 1, rowY - 1);
    p.H(rowY, xs.front(), busX);
    for (std::size_t n = xs.size() - 2; n > 0; --n) p.Dot(xs[n] - 1, rowY - 1);
    for (std::size_t n = xs.size() - 1; n-- > 0;) p.V(xs[n], rowY, 312);
  }
  for (int k = 0; k < 8; ++k) {
    const int x = GateLeft(k) + 24;
    d.outputs[static_cast<std::size_t>(k)] = AddVWire(l, x, 339, 360, k == 0, "Image" + std::to_string(137 + k));
  }

  // Gates over the wire ends, bubbles over the inverter outputs.
  // Each gate opens with the levels on its inputs: the gate of output k takes bit 2 on
  // the left, down to bit 0, each plain where k has the bit and inverted where not; the
  // inverter of position i takes input i from the left. The output's number names the gate.
  for (int n = 1; n <= 8; ++n) {
    const int k = 8 - n;
    const std::string name = "Image" + std::to_string(n);
    l.Add(SymbolPicture(name, {GateLeft(k), 312, 48, 28}, kOctGate, "trigate"));
    std::vector<int> inputs;
    for (int bit = 2; bit >= 0; --bit) {
      const auto b = static_cast<std::size_t>(bit);
      inputs.push_back(((k >> bit) & 1) ? d.in[b].head() : d.notIn[b].head());
    }
    l.SetLinks(name, {AndGateLink("hradlo " + std::to_string(k), inputs)});
  }
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Image" + std::to_string(9 + i);
    l.Add(SymbolPicture(name, {176 + 56 * i, 120, 48, 28}, kOctGate, "strokegate"));
    const int input = d.in[static_cast<std::size_t>(2 - i)].head();
    l.SetLinks(name, {NandGateLink("invertor " + std::to_string(i + 1), {input, input})});
  }
  for (int i = 0; i < 3; ++i)
    l.Add(SymbolPicture("Image" + std::to_string(178 + i), {197 + 56 * i, 146, 25, 25}, kOctBubble));

  l.Add(Label("Label9", 320, 56, "LSB", kBold11));
  const char* const outputLabels[8] = {"Label5", "Label4", "Label3", "Label8", "Label7", "Label6", "Label2", "Label1"};
  for (int k = 7; k >= 0; --k)
    l.Add(Label(outputLabels[k], GateLeft(k) + 24, 368, std::to_string(k), kBold16));

  AddSwitches(d, 192, 32, 56, 0);
  NameOutputs(d, "výstup ");
  return d;
}

}  // namespace

const DecoderDesign& OctselWindow::Designed() {
  static const DecoderDesign design = Build();
  return design;
}

OctselWindow::OctselWindow() : LineDecoder(Designed()) {}

}  // namespace decoders
