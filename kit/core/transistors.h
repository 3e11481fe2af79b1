// The pieces of the windows that go down to transistors: the P- and N-channel MOS
// transistor symbols, their channels that show whether they conduct, and wires that may
// also be left undriven (floating) besides carrying 0 or 1.
#pragma once

#include <string>
#include <vector>

#include "kit/core/circuit.h"
#include "kit/core/layout.h"
#include "kit/core/symbol.h"

namespace kit {

// 30 x 52, black on the window's grey: the gate plate, the channel as three dashes (an
// open channel: the transistor does not conduct) and the letter "P" or "N"; the P-channel
// transistor has a ring at its gate. The wires to its gate and terminals are the layout's.
inline constexpr SymbolId kPTransistor{"p-transistor-30x52", 30, 52};
inline constexpr SymbolId kNTransistor{"n-transistor-30x52", 30, 52};

// 11 x 11: the output ring of the large gate symbols of these windows, white inside.
inline constexpr SymbolId kRing11{"ring-11x11", 11, 11};

// The level of a node that transistors drive: 0, 1, or driven by nothing.
enum class Level : unsigned char { Low, High, Floating };

// A wire piece that can show all three levels: the idle trace, the lit overlay over it
// (shown at 1) and the floating overlay (shown while nothing drives it).
struct TriPiece {
  int lit;
  int floating;
};

// The pieces of one node, in write order; `lit` and `floating` list the same pieces' two
// overlays.
struct TriNode {
  Signal lit;
  Signal floating;
  void Add(TriPiece piece) {
    lit.pieces.push_back(piece.lit);
    floating.pieces.push_back(piece.floating);
  }
};

TriPiece AddHTriWire(WindowLayout& layout, int y, int x1, int x2, Level start);
TriPiece AddVTriWire(WindowLayout& layout, int x, int y1, int y2, Level start);
TriPiece AddTriDot(WindowLayout& layout, int x, int y, Level start);
// Shows the node at `level`: the lit overlays first, then the floating ones.
void Drive(Circuit& circuit, const TriNode& node, Level level);

// One transistor in a layout. Its channel, while it conducts, is a solid piece of wire in
// the colour of the level it passes; the open channel of the symbol shows otherwise.
struct Transistor {
  int left = 0;
  int top = 0;
  bool pChannel = false;

  // Layout coordinates where its wires meet it.
  int gateY() const { return top + 25; }
  // The last column of the gate wire (it ends at the ring of a P-channel transistor).
  int gateEndX() const { return left + (pChannel ? 0 : 8); }
  // The column of the wires that lead up from the upper and down from the lower terminal.
  int leadX() const { return left + 27; }
  int upperY() const { return top + 8; }
  int lowerY() const { return top + 42; }
  Box channel() const { return {left + 14, top + 8, 3, 37}; }
};

// The ids of a placed transistor's pictures.
struct TransistorPictures {
  int symbol;
  int conductsHigh;  // the channel as a wire at 1
  int conductsLow;   // the channel as a wire at 0
  int caption = -1;  // "vede" / "nevede" beside it, once AddConductsCaption has added it
  int conductsFloating = -1;  // the channel as a wire nothing drives, once AddFloatingChannel has added it
};

// Adds the symbol and its two channel pieces, as ShowChannel would show them; `name`
// names the symbol and, suffixed, the pieces.
TransistorPictures AddTransistor(WindowLayout& layout, const std::string& name, const Transistor& t,
                                 bool conducts, bool passes);
// Adds the caption that says in words whether the transistor `name` conducts: "vede" or
// "nevede", right of its lead column, a read-out "tranzistor <name>" for assistive
// technology. Added after the wires, so that it covers them.
void AddConductsCaption(WindowLayout& layout, TransistorPictures& pictures, const std::string& name,
                        const Transistor& t, bool conducts);
// Shows the channel closed in the colour of `passes` while `conducts`, else open, and
// captions it so.
void ShowChannel(Circuit& circuit, const TransistorPictures& t, bool conducts, bool passes);
// For a transistor between two nodes that may both be left undriven: its channel, while
// it conducts, in the colour of a wire nothing drives. Added after the transistor.
void AddFloatingChannel(WindowLayout& layout, TransistorPictures& pictures, const Transistor& t);
// ShowChannel for such a transistor: it passes 0, 1 or nothing.
void ShowChannel(Circuit& circuit, const TransistorPictures& t, bool conducts, Level passes);

// The terminal wires of a transistor: from the channel's upper end across to the lead
// column and up to row `toY`, or from its lower end down to `toY`. They join the node
// the terminal connects to.
void AddUpperTerminal(WindowLayout& layout, TriNode& node, const Transistor& t, int toY, Level start);
void AddLowerTerminal(WindowLayout& layout, TriNode& node, const Transistor& t, int toY, Level start);

}  // namespace kit
