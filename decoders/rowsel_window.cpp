#include "decoders/rowsel_window.h"

#include "decoders/decoder_symbols.h"

namespace decoders {

using namespace kit;

namespace {

constexpr int T(int row) { return RowselWindow::GateTop(row); }
// Where the input of position i (0 = bit 3, at the top) enters the gate of row r.
constexpr int InputY(int row, int i) { return T(row) + 3 + 6 * i; }

// The true signal of the bit at position i: switch wire, inverter fork, a trunk down the
// right, the row-15 input line, and a distribution vertical with its input lines.
void AddTrue(WindowLayout& l, Signal& s, int i, const char* head) {
  const int bit = 3 - i;
  const int sw = 163 + 40 * i;
  SignalPieces p{l, s, false};
  p.H(sw, 270, 345, head);
  p.H(sw - 6, 261, 269);
  p.H(sw + 7, 261, 269);
  p.V(270, sw - 6, sw + 8);
  p.Dot(269, sw - 1);
  const int trunk = 280 + 8 * i, dist = 168 + 8 * i;
  const int last = InputY(15, i);
  p.Dot(trunk - 1, sw - 1);
  p.V(trunk, sw, last + 1);
  p.H(last, 117, trunk);
  std::vector<int> lines;  // rows other than 15 with the bit set, top down
  for (int r = 0; r < 15; ++r)
    if ((r >> bit) & 1) lines.push_back(InputY(r, i));
  p.V(dist, lines.front(), last + 1);
  for (int y : lines) p.H(y, 117, dist);
  // T-junctions only: the topmost line is the vertical's corner.
  for (std::size_t n = 1; n < lines.size(); ++n) p.Dot(dist - 1, lines[n] - 1);
  p.Dot(dist - 1, last - 1);
}

// The inverted signal: from the bubble left to a trunk up to the row-0 input line, and a
// distribution vertical down from it with its input lines.
void AddInverted(WindowLayout& l, Signal& s, int i) {
  const int bit = 3 - i;
  const int stubY = 163 + 40 * i;
  const int trunk = 232 - 8 * i, dist = 128 + 8 * i;
  const int first = InputY(0, i);
  SignalPieces p{l, s, true};
  p.H(stubY, trunk, 235);
  p.V(trunk, first, stubY + 1);
  p.H(first, 117, trunk - 1);
  std::vector<int> lines;  // rows other than 0 with the bit clear, top down
  for (int r = 1; r < 16; ++r)
    if (((r >> bit) & 1) == 0) lines.push_back(InputY(r, i));
  p.V(dist, first, lines.back() + 2);
  for (int y : lines) p.H(y, 117, dist);
  // T-junctions only: the bottom-most line is the vertical's corner.
  p.Dot(dist - 1, first - 1);
  for (std::size_t n = 0; n + 1 < lines.size(); ++n) p.Dot(dist - 1, lines[n] - 1);
}

DecoderDesign Build() {
  DecoderDesign d(4);
  WindowLayout& l = d.layout;
  l.frame = {166, 21, 439, 570, kBorderGrey};
  l.accessibleName = "dekodér 4/16";

  const char* const heads[4] = {"Image163", "Image164", "Image161", "Image162"};  // by position
  for (int i = 0; i < 4; ++i) {
    const auto bit = static_cast<std::size_t>(3 - i);
    AddTrue(l, d.in[bit], i, heads[i]);
    AddInverted(l, d.notIn[bit], i);
  }
  for (int r = 0; r < 16; ++r)
    d.outputs[static_cast<std::size_t>(r)] = AddHWire(l, T(r) + 11, 68, 95, r == 0, "Image" + std::to_string(257 + r));

  const char* const rowGates[16] = {"Image1",  "Image3",  "Image5",  "Image7",  "Image9",  "Image11",
                                    "Image13", "Image15", "Image17", "Image19", "Image21", "Image23",
                                    "Image25", "Image27", "Image37", "Image39"};
  // Each gate opens with the levels on its inputs: the gate of row r takes bit 3 at the
  // top, down to bit 0, each plain where r has the bit and inverted where not; the
  // inverter of position i takes input i from the top. The row's number names the gate.
  for (int r = 0; r < 16; ++r) {
    l.Add(SymbolPicture(rowGates[r], {96, T(r), 21, 25}, kRowGate, "quadgate"));
    std::vector<int> inputs;
    for (int i = 0; i < 4; ++i) {
      const auto bit = static_cast<std::size_t>(3 - i);
      inputs.push_back(((r >> (3 - i)) & 1) ? d.in[bit].head() : d.notIn[bit].head());
    }
    l.SetLinks(rowGates[r], {AndGateLink("hradlo " + std::to_string(r), inputs)});
  }
  const char* const inverters[4] = {"Image29", "Image31", "Image35", "Image33"};
  for (int i = 0; i < 4; ++i) {
    l.Add(SymbolPicture(inverters[i], {240, 152 + 40 * i, 21, 25}, kRowGate, "strokegate"));
    const int input = d.in[static_cast<std::size_t>(3 - i)].head();
    l.SetLinks(inverters[i], {NandGateLink("invertor " + std::to_string(i + 1), {input, input})});
  }
  for (int i = 0; i < 4; ++i)
    l.Add(SymbolPicture("Image" + std::to_string(32 + 2 * i), {236, 162 + 40 * i, 4, 15}, kRowBubble));

  l.Add(Label("Label5", 320, 288, "LSB", kBold11));
  for (int r = 0; r < 16; ++r) l.Add(Label("Label" + std::to_string(6 + r), 50, T(r) + 8, std::to_string(r), kBold11));
  AddSwitches(d, 352, 156, 0, 40);
  NameOutputs(d, "řádek ");
  return d;
}

}  // namespace

const DecoderDesign& RowselWindow::Designed() {
  static const DecoderDesign design = Build();
  return design;
}

RowselWindow::RowselWindow() : LineDecoder(Designed()) {}

}  // namespace decoders
