// Symbols as images: the pixels the core draws (kit/core/symbol_art.h), with the face the
// window writes in as their font rasteriser, cached once drawn.
#pragma once

#include <QImage>
#include <QPoint>

#include "kit/core/symbol_art.h"
#include "kit/core/text.h"
#include "kit/core/palette.h"

namespace kit {

// The font rasteriser the symbols' text comes through: the window's own face.
const art::Glyphs& UiGlyphs();

// The bitmap of a symbol with its words in the language of `texts`: the build's prebuilt
// copy where one is registered, else drawn on the first call; cached either way. Its
// pixels take the colours the palette gives what they stand for.
const QImage& ArtImage(const SymbolArt& art, const Catalogue& texts, Palette palette = Palette::RedGreen);
// The bitmap drawn for a scale factor, for a symbol placed at `at` (layout pixels): its
// edges fall where the window rounds the same layout points, so its size may be a pixel
// larger or smaller than width x height times the scale.
const QImage& ArtImage(const SymbolArt& art, const Catalogue& texts, Palette palette, double scale, QPoint at);
// The symbol drawn afresh by its code in the ordinary palette, as ArtImage would draw it;
// neither cached nor taken from the prebuilt table.
QImage DrawArt(const SymbolArt& art, const Catalogue& texts, double scale = 1, QPoint at = {});
// The image of a copy stored as runs.
QImage UnpackedImage(const PrebuiltArt& prebuilt);

namespace art {
QRgb ToQRgb(Rgb colour);
}  // namespace art

}  // namespace kit
