#include "control/matrix_parts.h"

#include <string>
#include <vector>

#include "control/microcode.h"
#include "kit/view/symbol_art.h"

namespace control {

using namespace kit;

namespace {

constexpr int kBlockTop = 12;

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
static_assert(AllDots() == 26, "26 dots in the matrix");

// Decoder output stubs, outputs 0 to 7; the lit overlay only where a label names the output.
struct OutputStub {
  int x;
  int bottom;
  const char* lit;
};
constexpr OutputStub kSourceStubs[8] = {
    {242, 488, "Image139"}, {231, 504, "Image131"}, {218, 520, "Image138"}, {207, 488, nullptr},
    {195, 520, "Image137"}, {182, 488, nullptr},    {171, 488, nullptr},    {158, 488, nullptr},
};
constexpr OutputStub kDestinationStubs[8] = {
    {362, 488, "Image143"}, {351, 504, "Image135"}, {338, 520, "Image142"}, {327, 520, "Image134"},
    {315, 504, "Image141"}, {302, 488, nullptr},    {291, 488, nullptr},    {278, 488, nullptr},
};
constexpr int kStubTop = 472;

// The memory row decoder: a white box with a 3 px outline, the title written upwards in
// its right half and the instruction names at its left edge, level with their rows.
void DrawRowDecoder(QImage& image) {
  art::WhiteBox(image, 3);
  art::InkText(image, QRect(50, 20, 26, 360), QStringLiteral("DEKODÉR PAMĚTI ROM"), true, 18, true);
  for (int r = 0; r < 16; ++r) {
    if (kMicrocode[r].name == nullptr) continue;
    art::InkText(image, QRect(6, RowY(r) - kBlockTop - 4, 30, 9), QString::fromLatin1(kMicrocode[r].name), true, 11);
  }
}
constexpr SymbolId kRowDecoder{"row-decoder-block", 86, 400};
constexpr SymbolArt kRowDecoderArt = Art(kRowDecoder, DrawRowDecoder);

// A three-to-eight decoder: title across the top, output pin numbers along the bottom,
// each above its stub (the stubs leave the block 6, 19, 30, ... px from its left edge).
void DrawDecoder(QImage& image, const QString& title) {
  art::WhiteBox(image, 2);
  // Both titles in one size on one baseline, whatever their accents.
  art::Text(image, QRect(2, 3, 96, 16), Qt::AlignHCenter | Qt::AlignTop, title, {12, true, kBlack});
  for (int k = 0; k < 8; ++k) {
    const int x = kSourceStubs[k].x - 152;
    art::InkText(image, QRect(x - 3, 35, 8, 9), QString::number(k), false, 11);
  }
}
void DrawSourceDecoder(QImage& image) { DrawDecoder(image, QStringLiteral("DEK.ZDROJE")); }
void DrawDestinationDecoder(QImage& image) { DrawDecoder(image, QStringLiteral("DEK.URČENÍ")); }
constexpr SymbolId kSourceDecoder{"source-decoder-block", 100, 50};
constexpr SymbolId kDestinationDecoder{"destination-decoder-block", 100, 50};
constexpr SymbolArt kSourceDecoderArt = Art(kSourceDecoder, DrawSourceDecoder);
constexpr SymbolArt kDestinationDecoderArt = Art(kDestinationDecoder, DrawDestinationDecoder);
constexpr const SymbolArt* kArt[] = {&kRowDecoderArt, &kSourceDecoderArt, &kDestinationDecoderArt};

void AddStubs(WindowLayout& l, const OutputStub (&stubs)[8]) {
  for (int k = 7; k >= 0; --k) {
    const OutputStub& s = stubs[k];
    if (s.lit != nullptr) {
      AddVWire(l, s.x, kStubTop, s.bottom, k == 0, s.lit);
    } else {
      l.Add(IdleVSeg({}, VRun(s.x, kStubTop, s.bottom, 2)));
    }
  }
}

}  // namespace

std::span<const SymbolArt* const> Art() { return kArt; }

const std::array<SignalEnd, 9> kSignalEnds = {{
    {"STOP", 80, 488, "Image76"},
    {"PC/I", 120, 488, "Image77"},
    {"ADD/R", 195, 520, "Image137"},
    {"A/R", 218, 520, "Image138"},
    {"RAM/R", 231, 504, "Image131"},
    {"PC/W", 315, 504, "Image141"},
    {"B/W", 327, 520, "Image134"},
    {"A/W", 338, 520, "Image142"},
    {"IR/W", 351, 504, "Image135"},
}};

void AddMatrix(WindowLayout& l) {
  l.Add(SymbolPicture("Image25", {440, kBlockTop, 86, 400}, kRowDecoder, "rowsel"));
  for (int i = 0; i < 4; ++i) AddHWire(l, 160 + 32 * i, 525, 564, false, "Image" + std::to_string(30 + i));

  // All idle traces of the matrix before any lit overlay, so a lit row or column is
  // never crossed by a green one.
  for (int r = 0; r < 16; ++r) l.Add(IdleHSeg({}, HRun(RowY(r), 60, 440, 2)));
  for (Column c : kColumnsByX) {
    const ColumnRule& s = kColumnRules[c];
    l.Add(IdleVSeg({}, VRun(s.x, 24, s.bottom, 2)));
  }
  for (int r = 0; r < 16; ++r) l.Add(LitHSeg("Image" + std::to_string(60 + r), HRun(RowY(r), 60, 440, 3), r == 0));
  for (Column c : kColumnsByX) {
    const ColumnRule& s = kColumnRules[c];
    l.Add(LitVSeg(s.lit, VRun(s.x, 24, s.bottom, 3), c == PcInc));
  }

  // The dots sit on their crossings above the wires; each lit dot right above its idle one.
  for (int r = 0; r < 16; ++r) {
    for (Column c : kColumnsByX) {
      if (!kMicrocode[r].Has(c)) continue;
      const Box box{kColumnRules[c].x - 2, RowY(r) - 2, 25, 24};
      l.Add(MatrixDot({}, box, kIdleGreen));
      l.Add(MatrixDot({}, box, kLitRed, r == 0));
    }
  }

  l.Add(SymbolPicture("Image110", {152, 424, 100, 50}, kSourceDecoder, "octsel"));
  l.Add(SymbolPicture("Image111", {272, 424, 100, 50}, kDestinationDecoder, "octsel"));
  // Both open the same program; what tells them apart is the title written on each.
  l.Describe("Image110", "dekodér zdroje");
  l.Describe("Image111", "dekodér určení");
  AddStubs(l, kSourceStubs);
  AddStubs(l, kDestinationStubs);

  // Each block opens with the levels that enter it: the row decoder the four address
  // bits, each three-to-eight decoder the three code columns above it.
  std::vector<int> address, source, destination;
  for (int i = 0; i < 4; ++i) address.push_back(l.Id("Image" + std::to_string(30 + i)));
  for (int i = 0; i < 3; ++i) {
    source.push_back(l.Id(kColumnRules[Src2 + i].lit));
    destination.push_back(l.Id(kColumnRules[Dst2 + i].lit));
  }
  l.SetLinks("Image25", {WordLink("DEKODÉR PAMĚTI ROM", address)});
  l.SetLinks("Image110", {WordLink("DEK.ZDROJE", source)});
  l.SetLinks("Image111", {WordLink("DEK.URČENÍ", destination)});

  // The selected row as a read-out of its wire, described by the instruction beside it.
  for (int r = 0; r < 16; ++r) {
    l.Name("Image" + std::to_string(60 + r), "řádek " + std::to_string(r));
    if (const char* instruction = kMicrocode[r].name) l.Describe("Image" + std::to_string(60 + r), instruction);
  }
}

MatrixPieces FindMatrix(const WindowLayout& l) {
  MatrixPieces p;
  for (int i = 0; i < 4; ++i) p.addressWires[i] = l.Id("Image" + std::to_string(30 + i));
  for (int r = 0; r < 16; ++r) p.rows[r] = l.Id("Image" + std::to_string(60 + r));
  for (int c = 0; c < 8; ++c) p.columns[c] = l.Id(kColumnRules[c].lit);
  // The lit dots follow their idle twins in the layout, row by row.
  for (int id = 0; id < l.size(); ++id) {
    const Component& comp = l[id];
    if (comp.look != Look::MatrixDot || comp.colour != kLitRed) continue;
    const int r = (comp.box.top + 2 - RowY(0)) / 24;
    CheckLayout(r >= 0 && r < 16, "a matrix dot off the rows");
    p.dots.push_back({id, r});
  }
  CheckLayout(static_cast<int>(p.dots.size()) == AllDots(), "one matrix dot per microcode bit");
  for (int k = 0; k < 5; ++k) {
    p.sourceOutputs[k] = kSourceStubs[k].lit ? l.Id(kSourceStubs[k].lit) : -1;
    p.destinationOutputs[k] = kDestinationStubs[k].lit ? l.Id(kDestinationStubs[k].lit) : -1;
  }
  return p;
}

void ShowRow(Circuit& c, const MatrixPieces& p, const std::array<bool, 4>& address) {
  // Row r is selected when Addr3..Addr0 spell r.
  c.Select(p.rows, address[0] * 8 + address[1] * 4 + address[2] * 2 + address[3]);

  // Each column is the OR of the rows with a dot on it, read back from the row lines.
  for (int col = 0; col < 8; ++col) {
    bool any = false;
    for (int r = 0; r < 16; ++r)
      if (kMicrocode[r].Has(static_cast<Column>(col))) any = any || c.IsLit(p.rows[r]);
    c.SetLit(p.columns[col], any);
  }

  // A dot carries its row's level (a single-dot column carries the same).
  for (const MatrixPieces::Dot& d : p.dots) c.SetLit(d.piece, c.IsLit(p.rows[d.row]));

  // The decoders read the six code columns back.
  std::array<bool, 6> codes{};
  for (int i = 0; i < 6; ++i) codes[i] = c.IsLit(p.columns[Src2 + i]);
  // Output k is lit when its code spells k; only outputs with a lit piece are worked out.
  c.Select(p.sourceOutputs, codes[0] * 4 + codes[1] * 2 + codes[2]);
  c.Select(p.destinationOutputs, codes[3] * 4 + codes[4] * 2 + codes[5]);
}

}  // namespace control
