// The control unit's microprogram: which columns of the matrix each of the sixteen rows
// has a dot on, and the instruction that starts at a row. The control matrix window draws
// it and the computer runs it, so it is written down here once, with no Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// A microprogram's dots, row by row (Bit(column) for each dot): the table above, or one
// a student has edited.
using MicroRows = std::array<std::uint8_t, kMicrocodeRows>;
constexpr MicroRows StandardRows() {
  MicroRows rows{};
  for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<std::uint8_t>(kMicrocode[r].dots);
  return rows;
}

// What a screen reader and the link call the crossing of a row and a column.
inline constexpr const char* kColumnNames[kMicrocodeColumns] = {"PC/I",    "STOP",     "zdroj 2",  "zdroj 1",
                                                                "zdroj 0", "určení 2", "určení 1", "určení 0"};

// The control signals, as the control unit writes their names at its wires' ends.
enum class Signal : int { Stop, PcInc, AddR, AR, RamR, PcW, BW, AW, IrW };

// Where a signal leaves the matrix: a column of its own, or an output of the source or
// the destination decoder.
enum class Origin { Column, Source, Destination };

struct SignalRow {
  Signal signal;
  const char* name;
  Origin origin;
  int index;  // the column, or the decoder's output (the code that lights it)
};

// One row a signal, in the enum's order.
inline constexpr std::array<SignalRow, 9> kSignals = {{
    {Signal::Stop, "STOP", Origin::Column, Stop},
    {Signal::PcInc, "PC/I", Origin::Column, PcInc},
    {Signal::AddR, "ADD/R", Origin::Source, 4},
    {Signal::AR, "A/R", Origin::Source, 2},
    {Signal::RamR, "RAM/R", Origin::Source, 1},
    {Signal::PcW, "PC/W", Origin::Destination, 4},
    {Signal::BW, "B/W", Origin::Destination, 3},
    {Signal::AW, "A/W", Origin::Destination, 2},
    {Signal::IrW, "IR/W", Origin::Destination, 1},
}};
inline constexpr int kSignalCount = static_cast<int>(kSignals.size());

// A table keyed by the signal lists every signal once, in the enum's order: its row k is
// signal k and IrW, the last, has the last row. Tables that must agree with kSignals
// static_assert this, so a reordered, a missing or a doubled row does not compile.
template <typename Rows>
constexpr bool EverySignalInOrder(const Rows& rows) {
  int k = 0;
  for (const auto& row : rows)
    if (static_cast<int>(row.signal) != k++) return false;
  return k == static_cast<int>(Signal::IrW) + 1;
}
static_assert(EverySignalInOrder(kSignals));

constexpr const SignalRow& RowOf(Signal s) { return kSignals[static_cast<std::size_t>(s)]; }
constexpr const char* NameOf(Signal s) { return RowOf(s).name; }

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
