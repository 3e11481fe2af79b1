// The microprogram matrix as both the control unit window and the computer window draw
// it: the row decoder block with its address wires, the sixteen rows, the eight columns
// with their dots, and the source and destination decoder blocks with their output stubs.
#pragma once

#include <array>
#include <string>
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
  // Every crossing can carry a dot: its idle picture, shown while the row has the dot,
  // and its lit one over it, by row and column.
  struct Dot {
    int idle;
    int lit;
  };
  std::array<std::array<Dot, kMicrocodeColumns>, kMicrocodeRows> dots{};
  std::array<int, 8> sourceOutputs{};       // outputs 0 to 7
  std::array<int, 8> destinationOutputs{};  // outputs 0 to 7
  // Each control signal's piece (its column or output stub), by signal; named as the
  // control unit names the signal.
  std::array<int, kSignalCount> signalPieces{};
};

// Adds the matrix at its place in the control unit window, row numbers included, and
// returns its pieces; the labels at the ends of the columns and stubs are the caller's.
MatrixPieces AddMatrix(kit::WindowLayout& layout);

// The pass from the address onwards: rows from the address bits, columns from the rows
// read back over the dots of `micro`, the dots, and the decoder outputs from the columns
// read back.
void ShowRow(kit::Circuit& circuit, const MatrixPieces& pieces, const std::array<bool, 4>& address,
             const MicroRows& micro = StandardRows());
// What the crossing of row r and column c is called: "mikroprogram: řádek 4, PC/I".
std::string CrossingName(int row, Column column);

// Where a control signal's wire leaves the matrix: the x of its column or output stub,
// and the bottom row of that piece.
struct SignalEnd {
  int x;
  int bottom;
};
SignalEnd EndOf(Signal signal);

}  // namespace control
