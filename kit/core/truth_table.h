// A truth table drawn beside a circuit, with the row of the present inputs marked.
#pragma once

#include <string>
#include <vector>

#include "kit/core/circuit.h"
#include "kit/core/layout.h"
#include "kit/core/symbol.h"

namespace kit {

// 9 x 9: a black arrow pointing left at the marked row.
inline constexpr SymbolId kRowMarker{"row-marker-9x9", 9, 9};

struct TruthTableShape {
  std::string title;  // what assistive technology calls the whole table
  int left = 0;
  int top = 0;
  std::vector<std::string> header;              // column names, inputs first
  std::vector<int> widths;                      // per column; kTableColumn where not given
  std::vector<std::vector<std::string>> rows;   // one caption per column; "~Q" is Q barred
  int outputs = 1;                              // the last columns; a rule divides them off
  int marked = 0;                               // the row marked at start
};

// One signal per row: the band under the row and the arrow beside it, shown while the row
// holds the present inputs.
struct TruthTable {
  std::vector<Signal> rows;
  // Marks `row` and no other.
  void Mark(Circuit& circuit, int row) const;
  // The marked row, or -1.
  int Marked(const Circuit& circuit) const;
};

// Cells are bold 16 px, columns kTableColumn wide unless given, rows 26 px apart under the header and its rule.
TruthTable AddTruthTable(WindowLayout& layout, const TruthTableShape& shape);

inline constexpr int kTableColumn = 32;
inline constexpr int kTableRow = 26;
// The light band under the marked row.
inline constexpr Rgb kMarkBand = 0xFFF4A0;

}  // namespace kit
