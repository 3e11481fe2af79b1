/*
 * Translates layout colours into those of a palette by exact value, so a blended shade at a
 * symbol's edge is left as it is. Recolour sends each pixel of an image through the same mapping
 * as single colours.
 */
#include "kit/view/palette.h"

namespace kit {

Rgb PaintColour(Palette palette, Rgb colour) {
  if (palette == Palette::RedGreen) return colour;
  if (palette == Palette::Print) {
    switch (colour) {
      case kIdleGreen: return kPrintIdle;
      case kLitRed: return kPrintLit;
      case kFloating: return kPrintFloating;
      case kBorderGrey: return kWhite;
      default: return colour;
    }
  }
  // Only ColourSafe gets this far.
  switch (colour) {
    case kIdleGreen: return kSafeIdle;
    case kLitRed: return kSafeLit;
    case kFloating: return kSafeFloating;
    default: return colour;
  }
}

// Grey beside red, green and blue; black beside the safe palette's grey and the print greys.
Rgb NeutralColour(Palette palette) { return palette == Palette::RedGreen ? kNeutralGrey : kBlack; }

Rgb BackgroundColour(Palette palette, Rgb layoutBackground) {
  return palette == Palette::Print ? kWhite : layoutBackground;
}

void Recolour(QImage& image, Palette palette) {
  if (palette == Palette::RedGreen) return;
  for (int y = 0; y < image.height(); ++y) {
    // Reads the row as 32-bit pixels, so the image must be in a 32-bit format. The lookup ignores
    // alpha, and each pixel comes out opaque.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = 0xFF000000u | PaintColour(palette, line[x] & 0xFFFFFFu);
  }
}

}  // namespace kit
