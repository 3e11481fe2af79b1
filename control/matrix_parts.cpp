#include "control/matrix_parts.h"

#include <string>
#include <utility>
#include <vector>

#include "kit/core/link.h"

namespace control {

using namespace kit;

namespace {

struct ColumnRule {
  const char* lit;
  int x;
  int bottom;  // ends at the top of its label or of its decoder block
};
// In pass order (see Column).
constexpr ColumnRule kColumnRules[kMicrocodeColumns] = {
    {"Image77", 120, 488}, {"Image76", 80, 488},  {"Image78", 168, 424}, {"Image79", 200, 424},
    {"Image80", 232, 424}, {"Image81", 288, 424}, {"Image82", 320, 424}, {"Image83", 352, 424},
};
// Left to right, the order the columns are laid out in.
constexpr Column kColumnsByX[kMicrocodeColumns] = {Stop, PcInc, Src2, Src1, Src0, Dst2, Dst1, Dst0};
static_assert(AllDots() == 26, "26 dots in the standard matrix");

// A decoder's output stubs, outputs 0 to 7, each with its lit overlay; an output no label
// names lights only in a microprogram that gives its code.
struct OutputStub {
  int bottom;
  const char* lit;  // its name, where the standard lights it
};
using Stubs = std::array<OutputStub, 8>;
struct Decoder {
  const char* name;
  int left;
  const SymbolId* symbol;
  const char* title;        // written on the block: what its link calls the part
  const char* description;  // both open the same program; the title tells them apart
  Column firstCode;         // the most significant of its three code columns
  Stubs stubs;
};
constexpr int kDecoderTop = 424;
constexpr int kStubTop = 472;
constexpr Decoder kSource{"Image110", 152, &kSourceDecoder, "DEK.ZDROJE", "dekodér zdroje", Src2,
                          {{{488, "Image139"}, {504, "Image131"}, {520, "Image138"}, {488, nullptr},
                            {520, "Image137"}, {488, nullptr}, {488, nullptr}, {488, nullptr}}}};
constexpr Decoder kDestination{"Image111", 272, &kDestinationDecoder, "DEK.URČENÍ", "dekodér určení", Dst2,
                               {{{488, "Image143"}, {504, "Image135"}, {520, "Image142"}, {520, "Image134"},
                                 {504, "Image141"}, {488, nullptr}, {488, nullptr}, {488, nullptr}}}};

// Every signal leaves from a piece the pass writes: a column, or a decoder output up to 4
// that the standard lights.
static_assert([] {
  for (const SignalRow& s : kSignals) {
    if (s.origin == Origin::Column) continue;
    const Decoder& d = s.origin == Origin::Source ? kSource : kDestination;
    if (s.index < 1 || s.index > 4 || d.stubs[static_cast<std::size_t>(s.index)].lit == nullptr) return false;
  }
  return true;
}());

// The row decoder block and the address wires that enter it, Addr3 at the top.
void AddRowDecoder(WindowLayout& l, MatrixPieces& p) {
  l.Add(SymbolPicture("Image25", {440, kRowDecoderTop, kRowDecoder.width, kRowDecoder.height}, kRowDecoder, "rowsel"));
  for (int i = 0; i < 4; ++i)
    p.addressWires[static_cast<std::size_t>(i)] = AddHWire(l, 160 + 32 * i, 525, 564, false, "Image" + std::to_string(30 + i));
  // It opens with the four address bits.
  l.SetLinks("Image25", {WordLink("DEKODÉR PAMĚTI ROM", std::vector<int>(p.addressWires.begin(), p.addressWires.end()))});
}

// All idle traces of the matrix before any lit overlay, so a lit row or column is never
// crossed by a green one; the selected row is a read-out of its wire, described by the
// instruction beside it.
void AddRowsAndColumns(WindowLayout& l, MatrixPieces& p) {
  for (int r = 0; r < kMicrocodeRows; ++r) l.Add(IdleHSeg({}, HRun(RowY(r), 60, 440, 2)));
  for (Column c : kColumnsByX) l.Add(IdleVSeg({}, VRun(kColumnRules[c].x, 24, kColumnRules[c].bottom, 2)));
  for (int r = 0; r < kMicrocodeRows; ++r) {
    Component row = LitHSeg("Image" + std::to_string(60 + r), HRun(RowY(r), 60, 440, 3), r == 0);
    row.accessibleName = "řádek " + std::to_string(r);
    if (const char* instruction = kMicrocode[static_cast<std::size_t>(r)].name) row.accessibleDescription = instruction;
    p.rows[static_cast<std::size_t>(r)] = l.Add(std::move(row));
  }
  for (Column c : kColumnsByX)
    p.columns[c] = l.Add(LitVSeg(kColumnRules[c].lit, VRun(kColumnRules[c].x, 24, kColumnRules[c].bottom, 3), c == PcInc));
}

// The dots sit on their crossings above the wires; each lit dot right above its idle one.
// Every crossing has a pair; those the standard has no dot on start hidden.
void AddDots(WindowLayout& l, MatrixPieces& p) {
  for (int r = 0; r < kMicrocodeRows; ++r) {
    for (Column c : kColumnsByX) {
      const bool has = kMicrocode[static_cast<std::size_t>(r)].Has(c);
      const Box box{kColumnRules[c].x - 2, RowY(r) - 2, 25, 24};
      Component idle = MatrixDot({}, box, kit::Meaning::Idle, has);
      MatrixPieces::Dot& d = p.dots[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      d.idle = l.Add(std::move(idle));
      d.lit = l.Add(MatrixDot({}, box, kit::Meaning::Lit, has && r == 0));
    }
  }
}

// A three-to-eight decoder block, opening with the three code columns above it.
int AddDecoderBlock(WindowLayout& l, const MatrixPieces& p, const Decoder& d) {
  Component block = SymbolPicture(d.name, {d.left, kDecoderTop, d.symbol->width, d.symbol->height}, *d.symbol, "octsel");
  block.accessibleDescription = d.description;
  std::vector<int> codes;
  for (int i = 0; i < 3; ++i) codes.push_back(p.columns[d.firstCode + i]);
  block.links = {WordLink(d.title, codes)};
  return l.Add(std::move(block));
}

// The output stubs, output 7 first; returns their lit pieces by output.
std::array<int, 8> AddStubs(WindowLayout& l, const Decoder& d) {
  std::array<int, 8> lit{};
  for (int k = 7; k >= 0; --k) {
    const OutputStub& s = d.stubs[static_cast<std::size_t>(k)];
    const int x = d.left + kDecoderPinX[static_cast<std::size_t>(k)];
    lit[static_cast<std::size_t>(k)] = AddVWire(l, x, kStubTop, s.bottom, k == 0, s.lit != nullptr ? s.lit : "");
  }
  return lit;
}

const Decoder& DecoderOf(Origin origin) { return origin == Origin::Source ? kSource : kDestination; }

}  // namespace

SignalEnd EndOf(Signal signal) {
  const SignalRow& s = RowOf(signal);
  if (s.origin == Origin::Column) return {kColumnRules[s.index].x, kColumnRules[s.index].bottom};
  const Decoder& d = DecoderOf(s.origin);
  const auto k = static_cast<std::size_t>(s.index);
  return {d.left + kDecoderPinX[k], d.stubs[k].bottom};
}

MatrixPieces AddMatrix(WindowLayout& l) {
  MatrixPieces p;
  AddRowDecoder(l, p);
  AddRowsAndColumns(l, p);
  AddDots(l, p);
  AddDecoderBlock(l, p, kSource);
  AddDecoderBlock(l, p, kDestination);
  p.sourceOutputs = AddStubs(l, kSource);
  p.destinationOutputs = AddStubs(l, kDestination);
  // Each signal's piece, as a read-out of its wire.
  for (const SignalRow& s : kSignals) {
    const std::size_t k = static_cast<std::size_t>(s.index);
    const int id = s.origin == Origin::Column ? p.columns[k]
                   : s.origin == Origin::Source ? p.sourceOutputs[k]
                                                : p.destinationOutputs[k];
    p.signalPieces[static_cast<std::size_t>(s.signal)] = id;
    l.components[static_cast<std::size_t>(id)].accessibleName = s.name;
  }
  return p;
}

std::string CrossingName(int row, Column column) {
  return "mikroprogram: řádek " + std::to_string(row) + ", " + kColumnNames[column];
}

void ShowRow(Circuit& c, const MatrixPieces& p, const std::array<bool, 4>& address, const MicroRows& micro) {
  // Row r is selected when Addr3..Addr0 spell r.
  c.Select(p.rows, address[0] * 8 + address[1] * 4 + address[2] * 2 + address[3]);

  // Each column is the OR of the rows with a dot on it, read back from the row lines.
  for (int col = 0; col < kMicrocodeColumns; ++col) {
    bool any = false;
    for (int r = 0; r < kMicrocodeRows; ++r)
      if (micro[static_cast<std::size_t>(r)] & Bit(static_cast<Column>(col))) any = any || c.IsLit(p.rows[r]);
    c.SetLit(p.columns[col], any);
  }

  // A dot is there where the row has it, and carries its row's level.
  for (int r = 0; r < kMicrocodeRows; ++r) {
    const bool lit = c.IsLit(p.rows[r]);
    for (int col = 0; col < kMicrocodeColumns; ++col) {
      const MatrixPieces::Dot& d = p.dots[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
      const bool has = (micro[static_cast<std::size_t>(r)] & Bit(static_cast<Column>(col))) != 0;
      c.SetLit(d.idle, has);
      c.SetLit(d.lit, has && lit);
    }
  }

  // The decoders read the six code columns back.
  std::array<bool, 6> codes{};
  for (int i = 0; i < 6; ++i) codes[i] = c.IsLit(p.columns[Src2 + i]);
  // Output k is lit when its code spells k; only outputs with a lit piece are worked out.
  c.Select(p.sourceOutputs, codes[0] * 4 + codes[1] * 2 + codes[2]);
  c.Select(p.destinationOutputs, codes[3] * 4 + codes[4] * 2 + codes[5]);
}

}  // namespace control
