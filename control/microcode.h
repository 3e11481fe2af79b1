// The control unit's microprogram: which columns of the matrix each of the sixteen rows
// has a dot on, and the instruction that starts at a row. The control matrix window draws
// it and the computer runs it, so it is written down here once, with no Qt.
#pragma once

#include <array>

namespace control {

// The matrix columns in the order the control matrix works them out: the program
// counter's increment first, then the stop line, then the source and destination
// codes, most significant bit first.
enum Column : int { PcInc, Stop, Src2, Src1, Src0, Dst2, Dst1, Dst0 };
inline constexpr int kMicrocodeColumns = 8;
inline constexpr int kMicrocodeRows = 16;

constexpr unsigned Bit(Column c) { return 1u << c; }

struct MicrocodeRow {
  unsigned dots;     // Bit(column) for every column with a dot on this row
  const char* name;  // the instruction that starts at this row, else null

  constexpr bool Has(Column c) const { return (dots & Bit(c)) != 0; }
  // The three-bit codes the source and destination decoders get.
  constexpr int SourceCode() const { return (Has(Src2) ? 4 : 0) + (Has(Src1) ? 2 : 0) + (Has(Src0) ? 1 : 0); }
  constexpr int DestinationCode() const { return (Has(Dst2) ? 4 : 0) + (Has(Dst1) ? 2 : 0) + (Has(Dst0) ? 1 : 0); }
};

inline constexpr std::array<MicrocodeRow, kMicrocodeRows> kMicrocode = {{
    {Bit(PcInc), "NOP"},
    {Bit(Src0) | Bit(Dst0), nullptr},
    {Bit(PcInc), "LDA"},
    {Bit(Src0) | Bit(Dst1), nullptr},
    {Bit(PcInc), nullptr},
    {Bit(Src0) | Bit(Dst0), nullptr},
    {Bit(Src2) | Bit(Dst1), "ADD"},
    {Bit(PcInc), nullptr},
    {Bit(Src0) | Bit(Dst0), nullptr},
    {Bit(PcInc), "JMP"},
    {Bit(Src0) | Bit(Dst2), nullptr},
    {Bit(Src0) | Bit(Dst0), nullptr},
    {Bit(Src1) | Bit(Dst1) | Bit(Dst0), "MOV"},
    {Bit(PcInc), nullptr},
    {Bit(Src0) | Bit(Dst0), nullptr},
    {Bit(Stop), "HLT"},
}};

// How many rows have a dot on column c.
constexpr int DotsOn(Column c) {
  int n = 0;
  for (const MicrocodeRow& row : kMicrocode) n += row.Has(c) ? 1 : 0;
  return n;
}

constexpr int AllDots() {
  int n = 0;
  for (int c = 0; c < kMicrocodeColumns; ++c) n += DotsOn(static_cast<Column>(c));
  return n;
}

}  // namespace control
