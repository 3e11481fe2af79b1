// The microprogram matrix as both the control unit window and the computer window draw
// it: the row decoder block with its address wires, the sixteen rows, the eight columns
// with their dots, and the source and destination decoder blocks with their output stubs.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "kit/core/circuit.h"
#include "kit/core/layout.h"

namespace kit {
struct SymbolArt;
}

namespace control {

// The drawings of the matrix's blocks.
std::span<const kit::SymbolArt* const> Art();

// Row r of the matrix lies at y 32 + 24 r; the row decoder block starts 20 px higher.
constexpr int RowY(int r) { return 32 + 24 * r; }

// The lit pieces a pass writes.
struct MatrixPieces {
  std::array<int, 4> addressWires{};  // Addr3 .. Addr0
  std::array<int, 16> rows{};
  std::array<int, 8> columns{};  // in pass order, PcIncLine first
  struct Dot {
    int piece;
    int row;
  };
  std::vector<Dot> dots;
  std::array<int, 5> sourceOutputs{};       // outputs 0 to 4; -1 where never lit
  std::array<int, 5> destinationOutputs{};  // outputs 0 to 4
};

// Adds the matrix at its place in the control unit window, row numbers included; the
// labels at the ends of the columns and stubs are the caller's.
void AddMatrix(kit::WindowLayout& layout);
// Finds the matrix's pieces in a layout that AddMatrix built.
MatrixPieces FindMatrix(const kit::WindowLayout& layout);

// The pass from the address onwards: rows from the address bits, columns from the rows
// read back, dots, and the decoder outputs from the columns read back.
void ShowRow(kit::Circuit& circuit, const MatrixPieces& pieces, const std::array<bool, 4>& address);

// Where each control signal's wire leaves the matrix: its column or output stub, the
// bottom of that piece, and the lit piece's layout name. In the order STOP, PC/I, ADD/R,
// A/R, RAM/R, PC/W, B/W, A/W, IR/W.
struct SignalEnd {
  const char* name;
  int x;
  int bottom;
  const char* piece;
};
extern const std::array<SignalEnd, 9> kSignalEnds;

}  // namespace control
