// The layout pieces both register windows are made of: wire pieces given by their idle
// and lit runs, the two-piece signals of the latch, and the stock labels, switches and
// register block. One table of pieces serves a window's layout and its logic alike.
#pragma once

#include <string>
#include <vector>

#include "kit/core/controls.h"
#include "kit/core/layout.h"

namespace registers {

// One wire piece: the 2 px idle trace and the 3 px overlay laid over it, which in places
// starts a pixel off or runs a little further than the trace.
struct WirePiece {
  const char* name;  // the overlay's
  bool vertical;
  kit::Box idle;
  kit::Box lit;
};

// Horizontal at row y over columns x1..x2, lit over litX1..litX2.
constexpr WirePiece HPiece(const char* name, int y, int x1, int x2, int litX1, int litX2) {
  return {name, false, kit::HRun(y, x1, x2, 2), kit::HRun(y, litX1, litX2, 3)};
}
constexpr WirePiece HPiece(const char* name, int y, int x1, int x2) { return HPiece(name, y, x1, x2, x1, x2); }
// Vertical at column x over rows y1..y2, lit at column litX over rows y1..litY2.
constexpr WirePiece VPiece(const char* name, int x, int y1, int y2, int litX, int litY2) {
  return {name, true, kit::VRun(x, y1, y2, 2), kit::VRun(litX, y1, litY2, 3)};
}
constexpr WirePiece VPiece(const char* name, int x, int y1, int y2) { return VPiece(name, x, y1, y2, x, y2); }

// A signal of two pieces: the head, which the trigger toggles or the pass writes, and
// the follower that copies it.
struct TwoPieceSignal {
  WirePiece head;
  WirePiece follower;
};

// The wires of the latch that both windows draw, bit 1 first.
struct LatchWires {
  TwoPieceSignal t;     // head: vertical from the switch; follower: into the T terminal
  TwoPieceSignal d[4];  // head: into the register; follower: vertical under the switch
  TwoPieceSignal q[4];  // head: from the Q cell; follower: up towards the read-outs
};

// Controls both windows name alike, bit 1 first.
inline constexpr const char* kBusSwitches[4] = {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"};
inline constexpr const char* kQReadouts[4] = {"Label10", "Label11", "Label12", "Label13"};

// The idle trace, then the overlay over it; returns the overlay's id.
int AddPiece(kit::WindowLayout& layout, const WirePiece& piece, bool lit = false);
// Head first, then follower, both dark.
void AddSignal(kit::WindowLayout& layout, const TwoPieceSignal& signal);

// `Image5`, the register block that launches the D flip-flop.
kit::Component RegisterBlock(int left, int top);
// Its links, one per bit, the nearest to the click taken: the D flip-flop of that bit
// with D from its bus wire and T from the write input, brought to the bit it stores by
// writing it (T = 1, D = the bit, T = 0).
void LinkRegisterBlock(kit::WindowLayout& layout, const LatchWires& wires);

kit::Component Title(const char* name, int left, int top, const char* caption);
kit::Component Heading(const char* name, int left, int top, const char* caption);
// A bit read-out, "0" at start.
kit::Component Readout(const char* name, int left, int top);
// The blue "LSB" beside the least significant bit of a word.
kit::Component LsbMark(const char* name, int left, int top);

// A word's four read-outs in one row, named `what` and the bit's number ("Q1".."Q4") and
// described by the heading over them.
void AddReadouts(kit::WindowLayout& layout, const char* const (&names)[4], const int (&lefts)[4], int top,
                 const std::string& what, const std::string& heading);
// The window's own switches (T, and in register A the read input), then D1..D4 in the
// boxes given, "0" at start; tab order in that order.
void AddRegisterSwitches(kit::WindowLayout& layout, const std::vector<kit::Control>& own,
                         const kit::Box (&busBoxes)[4]);

}  // namespace registers
