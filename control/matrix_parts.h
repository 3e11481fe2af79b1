// The microprogram matrix as both the control unit window and the computer window draw
// it: the row decoder block with its address wires, the sixteen rows, the eight columns
// with their dots, and the source and destination decoder blocks with their output stubs.
#pragma once

#include <array>
#include <vector>

#include "control/control_symbols.h"
#include "control/microcode.h"
#include "kit/core/circuit.h"
#include "kit/core/layout.h"

namespace control {

// The lit pieces a pass writes.
struct MatrixPieces {
  std::array<int, 4> addressWires{};  // Addr3 .. Addr0
  std::array<int, kMicrocodeRows> rows{};
  std::array<int, kMicrocodeColumns> columns{};  // in pass order, PcInc first
  struct Dot {
    int piece;
    int row;
  };
  std::vector<Dot> dots;
  std::array<int, 5> sourceOutputs{};       // outputs 0 to 4; -1 where never lit
  std::array<int, 5> destinationOutputs{};  // outputs 0 to 4
  // Each control signal's piece (its column or output stub), by signal; named as the
  // control unit names the signal.
  std::array<int, kSignalCount> signalPieces{};
};

// Adds the matrix at its place in the control unit window, row numbers included, and
// returns its pieces; the labels at the ends of the columns and stubs are the caller's.
MatrixPieces AddMatrix(kit::WindowLayout& layout);

// The pass from the address onwards: rows from the address bits, columns from the rows
// read back, dots, and the decoder outputs from the columns read back.
void ShowRow(kit::Circuit& circuit, const MatrixPieces& pieces, const std::array<bool, 4>& address);

// Where a control signal's wire leaves the matrix: the x of its column or output stub,
// and the bottom row of that piece.
struct SignalEnd {
  int x;
  int bottom;
};
SignalEnd EndOf(Signal signal);

}  // namespace control
