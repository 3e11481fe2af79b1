// What the two line decoders share: n switches, an inverter per bit, one AND gate per
// output, and one pass that lights the output whose number the switches spell.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/core/layout.h"
#include "kit/core/logic.h"

namespace decoders {

// A decoder window's layout and the pieces its pass writes, built once.
struct DecoderDesign {
  explicit DecoderDesign(int bits)
      : in(static_cast<std::size_t>(bits)), notIn(in.size()), outputs(std::size_t{1} << bits) {}

  kit::WindowLayout layout;
  std::vector<kit::Signal> in;     // by bit; head = the switch wire, read back at every click
  std::vector<kit::Signal> notIn;  // by bit
  std::vector<int> outputs;        // output stubs by number
  std::vector<int> switches;       // switch buttons by bit

  int bits() const { return static_cast<int>(in.size()); }
};

// Appends the pieces of one signal: each an idle trace with its lit overlay.
struct SignalPieces {
  kit::WindowLayout& layout;
  kit::Signal& signal;
  bool lit;

  void H(int y, int x1, int x2, std::string name = {}) {
    signal.pieces.push_back(kit::AddHWire(layout, y, x1, x2, lit, std::move(name)));
  }
  void V(int x, int y1, int y2) { signal.pieces.push_back(kit::AddVWire(layout, x, y1, y2, lit)); }
  void Dot(int x, int y) { signal.pieces.push_back(kit::AddDot(layout, x, y, lit)); }
};

// Adds the switches in a row from (left, top), the most significant bit first.
void AddSwitches(DecoderDesign& design, int left, int top, int dx, int dy);

// Names the output stubs for assistive technology: `what` and the output's number.
void NameOutputs(DecoderDesign& design, const std::string& what);

class LineDecoder : public kit::CircuitLogic {
 public:
  const DecoderDesign& design() const { return *design_; }

 protected:
  // Binds every switch to its bit.
  explicit LineDecoder(const DecoderDesign& design);

  // Toggle the bit's input, caption its switch, rewrite the bit's true and inverted
  // pieces, then select the outputs in ascending order from the number the inputs spell.
  // The other bits' pieces already hold their values.
  void SwitchClick(int bit);

 private:
  const DecoderDesign* design_;
};

}  // namespace decoders
