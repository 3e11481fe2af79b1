#include "counter/counter_art.h"

#include "counter/counter_symbols.h"

namespace counter {

namespace {

void DrawFlipFlop(QImage& image) {
  image.fill(kit::art::ToQRgb(kit::kBorderGrey));
  const QRect box(17, 0, 55, 79);
  kit::art::Fill(image, box, kit::kWhite);
  kit::art::Frame(image, box, 2, 2, 2, 2);
  kit::art::InkText(image, QRect(21, 11, 11, 12), QStringLiteral("J"), true);
  kit::art::InkText(image, QRect(21, 58, 11, 12), QStringLiteral("K"), true);
  kit::art::Line(image, {19, 32}, {26, 39});
  kit::art::Line(image, {26, 40}, {19, 47});
  kit::art::Ring(image, QRect(71, 54, 11, 10));
  // The tie line: J stub, K stub, the 3 px line down the left margin, the dot at K.
  kit::art::Fill(image, QRect(2, 10, 15, 3), kit::kLitRed);
  kit::art::Fill(image, QRect(2, 63, 15, 3), kit::kLitRed);
  kit::art::Fill(image, QRect(2, 10, 3, 82), kit::kLitRed);
  kit::art::Fill(image, QRect(1, 62, 5, 5), kit::kLitRed);
}

constexpr kit::SymbolArt kFlipFlopArt = kit::Art(kFlipFlop, DrawFlipFlop);
constexpr const kit::SymbolArt* kArt[] = {&kFlipFlopArt};

}  // namespace

std::span<const kit::SymbolArt* const> Art() { return kArt; }

}  // namespace counter
