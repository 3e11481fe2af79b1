// Gate and block symbols: bitmaps drawn by code once, on first use, then shared.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "kit/layout.h"
#include "kit/palette.h"

namespace kit {

struct SymbolArt {
  int width;
  int height;
  void (*draw)(QImage& image);  // paints the whole width x height bitmap
  const char* name = nullptr;   // unique; lets the programs take it drawn at build time
};

// The bitmap of a symbol: the build's prebuilt copy where one is registered, else drawn
// on the first call; cached either way. Wire colours in it follow the palette.
const QImage& ArtImage(const SymbolArt& art, Palette palette = Palette::RedGreen);

// Symbols drawn at build time by the same code, so that a program need not render text
// at odd sizes while it starts.
struct PrebuiltArt {
  const char* name;
  int width;
  int height;
  const std::uint32_t* pixels;  // 0xffRRGGBB, row by row
};
// Makes ArtImage take these; the table must outlive every window.
void RegisterPrebuiltArt(const PrebuiltArt* table, int count);
// The registered copy of a symbol, if any.
const PrebuiltArt* FindPrebuiltArt(const SymbolArt& art);

namespace art {

QRgb ToQRgb(Rgb colour);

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

// An ellipse outline of pen width 1 inside `rect`, white inside, no anti-aliasing.
void Ring(QImage& image, const QRect& rect, Rgb ink = kBlack, Rgb inside = kWhite);

}  // namespace art

// The small output ring of a NAND gate or an inverted block output, 6 x 8.
extern const SymbolArt kBubble6x8;

}  // namespace kit
