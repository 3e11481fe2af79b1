#include "control/control_matrix_window.h"

#include <string>

#include "control/microcode.h"
#include "kit/fonts.h"
#include "kit/symbol_art.h"

namespace control {

using namespace kit;

namespace {

constexpr Font kBold11{11, true, kBlack};

// Row r of the matrix lies at y 32 + 24 r; the row decoder block starts 20 px higher.
constexpr int RowY(int r) { return 32 + 24 * r; }
constexpr int kBlockTop = 12;

// Where each column runs, in the microprogram's column order.
struct ColumnSpec {
  const char* lit;
  int x;
  int bottom;  // ends at the top of its label or of its decoder block
};
constexpr ColumnSpec kColumnSpecs[8] = {
    {"Image77", 120, 488}, {"Image76", 80, 488},  {"Image78", 168, 424}, {"Image79", 200, 424},
    {"Image80", 232, 424}, {"Image81", 288, 424}, {"Image82", 320, 424}, {"Image83", 352, 424},
};
// Left to right, the order the columns are laid out in.
constexpr Column kColumnsByX[8] = {Stop, PcInc, Src2, Src1, Src0, Dst2, Dst1, Dst0};

// Decoder output stubs, outputs 0 to 7; the lit overlay only where a label names the output.
struct StubSpec {
  int x;
  int bottom;
  const char* lit;
};
constexpr StubSpec kSourceStubs[8] = {
    {242, 488, "Image139"}, {231, 504, "Image131"}, {218, 520, "Image138"}, {207, 488, nullptr},
    {195, 520, "Image137"}, {182, 488, nullptr},    {171, 488, nullptr},    {158, 488, nullptr},
};
constexpr StubSpec kDestinationStubs[8] = {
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
const SymbolArt kRowDecoder{86, 400, DrawRowDecoder, "row-decoder-block", true};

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
const SymbolArt kSourceDecoder{100, 50, DrawSourceDecoder, "source-decoder-block", true};
const SymbolArt kDestinationDecoder{100, 50, DrawDestinationDecoder, "destination-decoder-block", true};

void AddStubs(WindowLayout& l, const StubSpec (&stubs)[8]) {
  for (int k = 7; k >= 0; --k) {
    const StubSpec& s = stubs[k];
    if (s.lit != nullptr) {
      AddVWire(l, s.x, kStubTop, s.bottom, k == 0, s.lit);
    } else {
      l.Add(IdleVSeg({}, VRun(s.x, kStubTop, s.bottom, 2)));
    }
  }
}

WindowLayout MakeLayout() {
  WindowLayout l;
  l.frame = {106, -3, 628, 578, kBorderGrey};
  l.accessibleName = "řadič";

  l.Add(SymbolPicture("Image25", {440, kBlockTop, 86, 400}, kRowDecoder, "rowsel"));
  for (int i = 0; i < 4; ++i) AddHWire(l, 160 + 32 * i, 525, 564, false, "Image" + std::to_string(30 + i));

  // All idle traces of the matrix before any lit overlay, so a lit row or column is
  // never crossed by a green one.
  for (int r = 0; r < 16; ++r) l.Add(IdleHSeg({}, HRun(RowY(r), 60, 440, 2)));
  for (Column c : kColumnsByX) {
    const ColumnSpec& s = kColumnSpecs[c];
    l.Add(IdleVSeg({}, VRun(s.x, 24, s.bottom, 2)));
  }
  for (int r = 0; r < 16; ++r) l.Add(LitHSeg("Image" + std::to_string(60 + r), HRun(RowY(r), 60, 440, 3), r == 0));
  for (Column c : kColumnsByX) {
    const ColumnSpec& s = kColumnSpecs[c];
    l.Add(LitVSeg(s.lit, VRun(s.x, 24, s.bottom, 3), c == PcInc));
  }

  // The dots sit on their crossings above the wires; each lit dot right above its idle one.
  for (int r = 0; r < 16; ++r) {
    for (Column c : kColumnsByX) {
      if (!kMicrocode[r].Has(c)) continue;
      const Box box{kColumnSpecs[c].x - 2, RowY(r) - 2, 25, 24};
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

  // Labels after every wire: the opaque ones hide the last row of the wire they end.
  // Labels keep their designed boxes: each hides the last row of the stub or column that
  // ends at its top edge.
  l.Add(Label("Label5", {536, 264, 24, 13}, "LSB", kBold11));
  for (int r = 0; r < 16; ++r)
    l.Add(Label("Label" + std::to_string(6 + r), {420, 16 + 24 * r, r < 10 ? 8 : 15, 13}, std::to_string(r), kBold11));
  l.Add(Label("Label30", {64, 488, 29, 13}, "STOP"));
  l.Add(Label("Label29", {112, 488, 22, 13}, "PC/I"));
  l.Add(Label("Label22", {168, 520, 36, 13}, "ADD/R"));
  l.Add(Label("Label23", {216, 520, 20, 13}, "A/R"));
  l.Add(Label("Label24", {224, 504, 37, 13}, "RAM/R"));
  l.Add(Label("Label25", {288, 504, 30, 13}, "PC/W"));
  l.Add(Label("Label26", {304, 520, 23, 13}, "B/W"));
  l.Add(Label("Label27", {336, 519, 23, 13}, "A/W"));
  l.Add(Label("Label28", {352, 505, 27, 13}, "IR/W"));

  for (int i = 0; i < 4; ++i) {
    l.Add(PushButton("Button" + std::to_string(i + 1), {576, 154 + 32 * i, 17, 17}, "0", kSwitchFont, i));
    l.Name("Button" + std::to_string(i + 1), InputName(i, 4));
  }
  // The selected row, and every signal the window names, as read-outs of their wires.
  for (int r = 0; r < 16; ++r) {
    l.Name("Image" + std::to_string(60 + r), "řádek " + std::to_string(r));
    if (const char* instruction = kMicrocode[r].name) l.Describe("Image" + std::to_string(60 + r), instruction);
  }
  const std::pair<const char*, const char*> named[] = {
      {"Image76", "STOP"}, {"Image77", "PC/I"}, {"Image137", "ADD/R"}, {"Image138", "A/R"}, {"Image131", "RAM/R"},
      {"Image141", "PC/W"}, {"Image134", "B/W"}, {"Image142", "A/W"},  {"Image135", "IR/W"}};
  for (const auto& [piece, name] : named) l.Name(piece, name);
  return l;
}

}  // namespace

const WindowLayout& ControlMatrixWindow::Layout() {
  static const WindowLayout layout = MakeLayout();
  return layout;
}

ControlMatrixWindow::ControlMatrixWindow() : CircuitLogic(Layout()) {
  const WindowLayout& l = layout();
  for (int i = 0; i < 4; ++i) {
    addressWires_[i] = Id("Image" + std::to_string(30 + i));
    switches_[i] = Id("Button" + std::to_string(i + 1));
  }
  for (int r = 0; r < kRows; ++r) rows_[r] = Id("Image" + std::to_string(60 + r));
  for (int c = 0; c < kColumns; ++c) columns_[c] = Id(kColumnSpecs[c].lit);
  // The lit dots follow their idle twins in the layout, row by row, left to right.
  static_assert(kDots == AllDots(), "one dot per microcode bit");
  std::size_t next = 0;
  for (int id = 0; id < l.size(); ++id) {
    const Component& comp = l[id];
    if (comp.look != Look::MatrixDot || comp.colour != kLitRed) continue;
    const int r = (comp.box.top + 2 - 32) / 24;
    int c = 0;
    while (c < kColumns && kColumnSpecs[c].x != comp.box.left + 2) ++c;
    CheckLayout(r >= 0 && r < kRows && c < kColumns && next < dots_.size(), "a matrix dot off the rows and columns");
    dots_[next++] = {id, r, c, DotsOn(static_cast<Column>(c)) == 1};
  }
  CheckLayout(next == dots_.size(), "fewer matrix dots than microcode bits");
  for (int k = 0; k < 5; ++k) {
    sourceOutputs_[k] = kSourceStubs[k].lit ? Id(kSourceStubs[k].lit) : -1;
    destinationOutputs_[k] = kDestinationStubs[k].lit ? Id(kDestinationStubs[k].lit) : -1;
  }

  OnClick("Button1", [this] { Button1Click(); });
  OnClick("Button2", [this] { Button2Click(); });
  OnClick("Button3", [this] { Button3Click(); });
  OnClick("Button4", [this] { Button4Click(); });
}

void ControlMatrixWindow::SwitchClick(int bit) {
  Circuit& c = circuit_;
  c.Toggle(addressWires_[bit]);
  for (int i = 0; i < 4; ++i) address_[i] = c.IsLit(addressWires_[i]);
  for (int i = 0; i < 4; ++i) c.ShowBit(switches_[i], address_[i] != 0);

  // Row r is selected when Addr3..Addr0 spell r.
  for (int r = 0; r < kRows; ++r) {
    bool select = true;
    for (int i = 0; i < 4; ++i) select = select && (address_[i] != 0) == (((r >> (3 - i)) & 1) != 0);
    c.SetLit(rows_[r], select);
  }

  // Each column is the OR of the rows with a dot on it, read back from the row lines.
  for (int col = 0; col < kColumns; ++col) {
    bool any = false;
    for (int r = 0; r < kRows; ++r)
      if (kMicrocode[r].Has(static_cast<Column>(col))) any = any || c.IsLit(rows_[r]);
    c.SetLit(columns_[col], any);
  }

  for (const Dot& d : dots_) c.SetLit(d.piece, c.IsLit(d.copiesColumn ? columns_[d.column] : rows_[d.row]));

  for (int i = 0; i < 6; ++i) codes_[i] = c.IsLit(columns_[Src2 + i]);
  const int source = codes_[0] * 4 + codes_[1] * 2 + codes_[2];
  const int destination = codes_[3] * 4 + codes_[4] * 2 + codes_[5];
  // Only the outputs that have a lit overlay are worked out, output 0 first.
  for (int k = 0; k < 5; ++k)
    if (sourceOutputs_[k] >= 0) c.SetLit(sourceOutputs_[k], source == k);
  for (int k = 0; k < 5; ++k)
    if (destinationOutputs_[k] >= 0) c.SetLit(destinationOutputs_[k], destination == k);
}

}  // namespace control
