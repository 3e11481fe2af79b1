#include "computer/computer_art.h"

#include "computer/computer_symbols.h"

namespace computer {

using namespace kit;

namespace {

// A white box with a black outline and its title: at the top left, or upwards down the
// middle of a tall block.
void Block(QImage& image, const char* title, bool upward = false) {
  art::WhiteBox(image, 2);
  const int w = art::Width(image), h = art::Height(image);
  if (upward) {
    art::InkText(image, QRect(8, 10, w - 16, h - 20), QString::fromUtf8(title), true, 16, true);
  } else {
    art::Text(image, QRect(6, 4, w - 12, 16), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(title), {13, true, kBlack});
  }
}
void DrawPc(QImage& i) { Block(i, "PC"); }
void DrawIr(QImage& i) { Block(i, "IR"); }
void DrawA(QImage& i) { Block(i, "A"); }
void DrawB(QImage& i) { Block(i, "B"); }
void DrawAdder(QImage& i) { Block(i, "SČÍTAČKA"); }
void DrawRam(QImage& i) { Block(i, "RAM"); }
void DrawClock(QImage& i) { Block(i, "HODINY"); }
void DrawRamDecoder(QImage& i) { Block(i, "DEKODÉR ADRESY", true); }
void DrawControlUnit(QImage& i) { Block(i, "ŘADIČ", true); }

constexpr SymbolArt kPcArt = Art(kPcBlock, DrawPc);
constexpr SymbolArt kIrArt = Art(kIrBlock, DrawIr);
constexpr SymbolArt kAArt = Art(kABlock, DrawA);
constexpr SymbolArt kBArt = Art(kBBlock, DrawB);
constexpr SymbolArt kAdderArt = Art(kAdderBlock, DrawAdder);
constexpr SymbolArt kRamArt = Art(kRamBlock, DrawRam);
constexpr SymbolArt kClockArt = Art(kClockBlock, DrawClock);
constexpr SymbolArt kRamDecoderArt = Art(kRamDecoderBlock, DrawRamDecoder);
constexpr SymbolArt kControlUnitArt = Art(kControlUnitBlock, DrawControlUnit);
constexpr const SymbolArt* kArt[] = {&kPcArt,    &kIrArt,    &kAArt,          &kBArt,          &kAdderArt,
                                     &kRamArt,   &kClockArt, &kRamDecoderArt, &kControlUnitArt};

}  // namespace

std::span<const SymbolArt* const> Art() { return kArt; }

}  // namespace computer
