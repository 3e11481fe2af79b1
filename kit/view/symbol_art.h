// Gate and block symbols: bitmaps drawn by code once, on first use, then shared. A layout
// names a symbol by its SymbolId; the drawing registered under that name draws it.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "kit/core/layout.h"
#include "kit/core/symbol.h"
#include "kit/core/text.h"
#include "kit/view/palette.h"

namespace kit {

// The drawing of a layout's symbol: the symbol's name (which lets the programs take it drawn
// at build time) and size, and the code that draws it.
struct SymbolArt {
  SymbolId id;
  void (*draw)(QImage& image);  // paints the whole width x height bitmap
  // It draws through the art helpers below only, so it can be drawn at any scale; other
  // symbols are drawn at 1x and their pixels enlarged.
  bool scales = false;

  int width() const { return id.width; }
  int height() const { return id.height; }
  const char* name() const { return id.name; }
};

constexpr SymbolArt Art(const SymbolId& id, void (*draw)(QImage& image), bool scales = true) {
  return {id, draw, scales};
}

// Makes the view draw these symbols by their names; the drawings must outlive every window.
// The kit's own symbols (kit/core/symbol.h, schematic.h, truth_table.h, transistors.h) are
// always there.
void RegisterSymbolArt(std::span<const SymbolArt* const> arts);
// The drawing registered for a symbol, or null.
const SymbolArt* FindSymbolArt(const SymbolId& symbol);
// The same where there must be one: a layout naming a symbol that nothing draws stops the
// program with a message naming it.
const SymbolArt& ArtFor(const SymbolId& symbol);

// The bitmap of a symbol with its words in the language of `texts`: the build's prebuilt
// copy where one is registered, else drawn on the first call; cached either way. Wire
// colours in it follow the palette.
const QImage& ArtImage(const SymbolArt& art, const Catalogue& texts, Palette palette = Palette::RedGreen);
// The bitmap drawn for a scale factor, for a symbol placed at `at` (layout pixels): its
// edges fall where the window rounds the same layout points, so its size may be a pixel
// larger or smaller than width x height times the scale.
const QImage& ArtImage(const SymbolArt& art, const Catalogue& texts, Palette palette, double scale, QPoint at);
// The symbol drawn afresh by its code in the default palette, as ArtImage would draw it;
// neither cached nor taken from the prebuilt table.
QImage DrawArt(const SymbolArt& art, const Catalogue& texts, double scale = 1, QPoint at = {});

// Symbols drawn at build time by the same code, so that a program need not render text
// at odd sizes while it starts: at 1x, and at 2x, the usual dense screen.
struct PrebuiltArt {
  const char* name;
  int width;  // the symbol's own size
  int height;
  // The Czech copy at 1x: the pixels, 0xffRRGGBB row by row. At 2x, and another language's
  // copy at 1x too: runs of them, each a count followed by the pixel, which keeps the
  // mostly white and black symbols small.
  const std::uint32_t* pixels;
  int scale = 1;
  // The language whose words it shows, where they differ from the Czech copy's; null for
  // the Czech copy, which serves every language where its symbol has no words of its own.
  const char* language = nullptr;
};
// Makes ArtImage take these; the table must outlive every window.
void RegisterPrebuiltArt(const PrebuiltArt* table, int count);
// The registered copy of a symbol at a scale of 1 or 2 in language `code`, if any.
const PrebuiltArt* FindPrebuiltArt(const SymbolArt& art, std::string_view code, int scale = 1);
// The image of a 2x copy: runs of pixels unpacked.
QImage UnpackRuns(const PrebuiltArt& prebuilt);

namespace art {

// The helpers take the symbol's own pixel coordinates (width x height) and, while a
// symbol is drawn at a scale, map them onto device pixels: edges to the nearest device
// pixel, strokes up to five pixels thick to one fixed device thickness, so every outline
// keeps its thickness wherever it lies. Nothing is blended except the ink of text.

QRgb ToQRgb(Rgb colour);
// The symbol's own size while it is being drawn (the image's size at 1x).
int Width(const QImage& image);
int Height(const QImage& image);

// Fills `rect` (clipped to the image).
void Fill(QImage& image, const QRect& rect, Rgb colour);
// A frame inside `rect` with its own width on each side.
void Frame(QImage& image, const QRect& rect, int top, int right, int bottom, int left, Rgb colour = kBlack);
// A white box with a black frame of `width` on every side, filling the whole image.
void WhiteBox(QImage& image, int width);

// Draws `text` so that its ink fits inside `area` and is centred in it, at the largest
// pixel size that fits (at most `maxPx`). `upward` writes it bottom to top. Edges are
// anti-aliased grey.
void InkText(QImage& image, const QRect& area, const QString& text, bool bold, int maxPx = 64,
             bool upward = false, Rgb colour = kBlack);
// A gate box: white, a black outline 2 px wide (`bottom` px at the bottom), and a bold
// "&" fitted into `sign`.
void GateBox(QImage& image, const QRect& sign, int bottom = 2);

// Pixels from text rows, one character a pixel: '#' black, '.' white, ' ' the window's
// grey, from the top-left corner.
void Rows(QImage& image, std::initializer_list<const char*> rows);

// An ellipse outline of pen width 1 inside `rect`, `inside` within it, no anti-aliasing.
// At a scale the outline is one thickness all round.
void Ring(QImage& image, const QRect& rect, Rgb ink = kBlack, Rgb inside = kWhite);
// A ring too small for any drawn ellipse to look round at 1x: there its pixels are
// `rows` (as Rows reads them); at a scale it is Ring inside `rect` (which may run past
// the image) with `outside` around it.
void SmallRing(QImage& image, const QRect& rect, Rgb outside, std::initializer_list<const char*> rows);
// A 1 px line from `a` to `b`, both ends drawn, no anti-aliasing.
void Line(QImage& image, QPoint a, QPoint b, Rgb ink = kBlack);
// The closed outline through `points` with a 1 px pen, no anti-aliasing.
void Outline(QImage& image, std::initializer_list<QPoint> points, Rgb ink = kBlack);
// Fills the polygon through `points` (the symbol's own coordinates, pixel corners): every
// pixel whose centre lies inside.
void Polygon(QImage& image, std::initializer_list<QPointF> points, Rgb ink = kBlack);
// `text` in the face at `font` within `rect`, placed by Qt alignment `flags`.
void Text(QImage& image, const QRect& rect, int flags, const QString& text, const Font& font);

}  // namespace art

}  // namespace kit
