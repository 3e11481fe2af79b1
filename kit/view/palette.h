// The colours wires are painted in. The layouts hold the red and green of the design;
// the canvas maps them at paint time, so the 100 % red/green picture never changes.
#pragma once

#include <QImage>

#include "kit/core/layout.h"
#include "kit/core/palette.h"

namespace kit {

// Orange for 0 and blue for 1: they stay far apart for the common colour-vision
// deficiencies (red/green blindness of either kind and blue/yellow blindness).
inline constexpr Rgb kSafeIdle = 0xEE7700;
inline constexpr Rgb kSafeLit = 0x0044CC;
// A floating wire is grey beside them: it carries neither.
inline constexpr Rgb kSafeFloating = 0x7A7A7A;

// For a monochrome printer: a 1 thick black over a 0 thin grey, a floating wire paler
// still, and white where the window is grey.
inline constexpr Rgb kPrintIdle = 0x999999;
inline constexpr Rgb kPrintLit = 0x000000;
inline constexpr Rgb kPrintFloating = 0xCCCCCC;

// A wire whose level the quiz hides: neither 0 nor 1 nor floating in any palette.
inline constexpr Rgb kNeutralGrey = 0x606060;
Rgb NeutralColour(Palette palette);
// The student's predictions while the answer is hidden (black for print).
inline constexpr Rgb kPredictionPurple = 0x7000A0;

// The colour a layout colour is painted in: wire colours follow the palette, every
// other colour stays.
Rgb PaintColour(Palette palette, Rgb layoutColour);
// The window's background under the palette.
Rgb BackgroundColour(Palette palette, Rgb layoutBackground);
// The same mapping over every pixel of an image (symbols that hold a wire colour).
void Recolour(QImage& image, Palette palette);

}  // namespace kit
