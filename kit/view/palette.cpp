/*
 * Recolours a symbol's image in place for a palette.
 */
#include "kit/view/palette.h"

namespace kit {

void Recolour(QImage& image, Palette palette) {
  if (palette == Palette::RedGreen) return;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The lookup gets the colour without its alpha byte; the result is made fully opaque.
    for (int x = 0; x < image.width(); ++x) line[x] = 0xFF000000u | SymbolPixel(palette, line[x] & 0xFFFFFFu);
  }
}

}  // namespace kit
