#include "adders/adder_art.h"

namespace adders {

namespace {

void DrawGateBox(QImage& image) {
  image.fill(Qt::white);
  kit::art::Frame(image, image.rect(), 2, 2, 3, 2);
  kit::art::InkText(image, QRect(9, 11, 8, 10), QStringLiteral("&"), true);
}

void DrawBubble(QImage& image) {
  static const char* const kRows[] = {
      "..##..",
      ".#..#.",
      "#....#",
      "#....#",
      "#....#",
      "#....#",
      ".#..#.",
      "..##..",
  };
  image.fill(Qt::white);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 6; ++x)
      if (kRows[y][x] == '#') image.setPixel(x, y, kit::art::ToQRgb(kit::kBlack));
}

}  // namespace

const kit::SymbolArt kGateBox{25, 33, DrawGateBox};
const kit::SymbolArt kBubble{6, 8, DrawBubble};

}  // namespace adders
