#include "registers/register_art.h"

#include "registers/register_symbols.h"

namespace registers {

using namespace kit;

namespace {

// Rows of the 2 px lines between the cells of each column.
constexpr int kInputBorders[] = {28, 57, 86, 115};
constexpr int kOutputBorders[] = {35, 72, 108};

void DrawRegisterBlock(QImage& image) {
  art::WhiteBox(image, 2);
  const int h = art::Height(image);
  // Column dividers: inputs end at column 21, outputs start at column 59.
  art::Fill(image, QRect(20, 0, 2, h), kBlack);
  art::Fill(image, QRect(59, 0, 2, h), kBlack);
  for (int row : kInputBorders) art::Fill(image, QRect(0, row, 22, 2), kBlack);
  for (int row : kOutputBorders) art::Fill(image, QRect(59, row, 24, 2), kBlack);

  const char* const inputs[] = {"D1", "D2", "D3", "D4", "T"};
  int top = 2;
  for (int i = 0; i < 5; ++i) {
    const int bottom = i < 4 ? kInputBorders[i] : h - 2;
    art::InkText(image, QRect(4, top, 14, bottom - top), QString::fromLatin1(inputs[i]), true, 11);
    top = bottom + 2;
  }
  top = 2;
  for (int i = 0; i < 4; ++i) {
    const int bottom = i < 3 ? kOutputBorders[i] : h - 2;
    art::InkText(image, QRect(63, top, 16, bottom - top), QStringLiteral("Q%1").arg(i + 1), true, 11);
    top = bottom + 2;
  }
  art::InkText(image, QRect(26, 6, 29, h - 12), QStringLiteral("REGISTR"), true, 22, true);
}

// Rows of the lines between the four gate sections; they leave the text strip free.
constexpr int kSectionBorders[] = {35, 72, 109};

void DrawThreeStateBlock(QImage& image) {
  art::WhiteBox(image, 2);
  const int w = art::Width(image), h = art::Height(image);
  for (int row : kSectionBorders) {
    art::Fill(image, QRect(0, row, 5, 2), kBlack);
    art::Fill(image, QRect(20, row, w - 20, 2), kBlack);
  }
  art::InkText(image, QRect(6, 3, 13, h - 6), QStringLiteral("TŘÍSTAVOVÝ OBVOD"), true, 14, true);
  int top = 2;
  for (int i = 0; i < 4; ++i) {
    art::InkText(image, QRect(39, top + 3, 11, 12), QStringLiteral("&"), true, 14);
    top = (i < 3 ? kSectionBorders[i] : h) + 2;
  }
}

// White with a 2 px black border, a bold "&" in the upper right and, by the output, the
// downward triangle that marks an output which can be disconnected.
void DrawThreeStateGate(QImage& image) {
  art::GateBox(image, QRect(34, 9, 13, 15));
  art::Outline(image, {{36, 54}, {48, 54}, {42, 64}});
}

// The two small gates that drive the output transistors.
void DrawSmallAnd(QImage& image) { art::GateBox(image, QRect(12, 6, 12, 14)); }
void DrawSmallOr(QImage& image) {
  art::WhiteBox(image, 2);
  art::InkText(image, QRect(8, 6, 18, 14), QStringLiteral("≥1"), true);
}

constexpr SymbolArt kRegisterBlockArt = Art(kRegisterBlock, DrawRegisterBlock);
constexpr SymbolArt kThreeStateBlockArt = Art(kThreeStateBlock, DrawThreeStateBlock);
constexpr SymbolArt kThreeStateGateArt = Art(kThreeStateGate, DrawThreeStateGate);
constexpr SymbolArt kSmallAndArt = Art(kSmallAnd, DrawSmallAnd);
constexpr SymbolArt kSmallOrArt = Art(kSmallOr, DrawSmallOr);
constexpr const SymbolArt* kArt[] = {&kRegisterBlockArt, &kThreeStateBlockArt, &kThreeStateGateArt, &kSmallAndArt,
                                     &kSmallOrArt};

}  // namespace

std::span<const SymbolArt* const> Art() { return kArt; }

}  // namespace registers
