// Gate and block symbols drawn by code into a surface of pixels, at any scale: a layout
// names a symbol by its SymbolId, and the drawing registered under that name draws it.
// Every front-end takes the same pixels and only puts them on the screen; text comes
// through the front-end's own font rasteriser (Glyphs).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/layout.h"
#include "kit/core/palette.h"
#include "kit/core/symbol.h"
#include "kit/core/text.h"

namespace kit {

namespace art {
class Surface;
}

// The drawing of a layout's symbol: the symbol's name (which lets the programs take it drawn
// at build time) and size, and the code that draws it.
struct SymbolArt {
  SymbolId id;
  void (*draw)(art::Surface& surface);  // paints the whole width x height bitmap
  // It draws through the art helpers below only, so it can be drawn at any scale; other
  // symbols are drawn at 1x and their pixels enlarged.
  bool scales = false;

  int width() const { return id.width; }
  int height() const { return id.height; }
  const char* name() const { return id.name; }
};

constexpr SymbolArt Art(const SymbolId& id, void (*draw)(art::Surface& surface), bool scales = true) {
  return {id, draw, scales};
}

// Makes these symbols drawn by their names; the drawings must outlive every window. The
// kit's own symbols (kit/core/symbol.h, schematic.h, truth_table.h, transistors.h) are
// always there.
void RegisterSymbolArt(std::span<const SymbolArt* const> arts);
// The drawing registered for a symbol, or null.
const SymbolArt* FindSymbolArt(const SymbolId& symbol);
// The same where there must be one: a layout naming a symbol that nothing draws stops the
// program with a message naming it.
const SymbolArt& ArtFor(const SymbolId& symbol);

// Symbols drawn at build time by the same code, so that a program need not render text
// at odd sizes while it starts: at 1x, and at 2x, the usual dense screen. The pixels are
// the ordinary palette's colours; what they stand for comes beside them.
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
  // What the pixels stand for: runs of them, each a count followed by a Meaning, row by
  // row; null where every pixel is ink, which no palette moves.
  const std::uint32_t* meanings = nullptr;
};
// Makes these the symbols' pixels where they are registered; the table must outlive every
// window.
void RegisterPrebuiltArt(const PrebuiltArt* table, int count);
// The registered copy of a symbol at a scale of 1 or 2 in language `code`, if any.
const PrebuiltArt* FindPrebuiltArt(const SymbolArt& art, std::string_view code, int scale = 1);
// The pixels of a copy stored as runs, row by row.
std::vector<std::uint32_t> UnpackRuns(const PrebuiltArt& prebuilt);

namespace art {

// Placement of text in a box; the values are those of the usual toolkit flags.
enum Align : int { kLeft = 0x1, kRight = 0x2, kHCentre = 0x4, kTop = 0x20, kBottom = 0x40, kVCentre = 0x80 };

// A font rasteriser, which the front-end provides.
class Glyphs {
 public:
  struct Scratch {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // 0 (none) to 255 (full ink), row by row
    Box ink{};                           // the box of the pixels it inks; empty for none
  };
  virtual ~Glyphs() = default;
  // `text` black on white in a scratch just large enough for it, `px` high, written bottom
  // to top where `upward`.
  virtual Scratch Ink(const std::string& text, int px, bool bold, bool upward) const = 0;
  // `text` in `font` within `area` (device pixels of the surface), placed by `align`
  // (Align flags), its ink blended over the surface's pixels.
  virtual void Write(Surface& surface, const Box& area, int align, const std::string& text,
                     const Font& font) const = 0;
};

// What a symbol's pixel stands for, and the own colour of ink and of the window's grey. A
// bare colour is ink: it keeps that colour in every palette.
struct Paint {
  constexpr Paint(Rgb ink) : own(ink) {}  // NOLINT(google-explicit-constructor)
  constexpr Paint(Meaning meaning, Rgb own) : meaning(meaning), own(own) {}
  Meaning meaning = Meaning::Ink;
  Rgb own = kBlack;
};
// The window's grey round a symbol's shape: white on paper.
inline constexpr Paint kWindowGrey{Meaning::Background, kBorderGrey};
// A wire inside a symbol that always carries 1.
inline constexpr Paint kWireAt1{Meaning::Lit, kBlack};

// What a symbol is drawn into: its device pixels, and how the symbol's own pixel
// coordinates (width x height) map onto them at a scale. Each pixel has what it stands for
// and its colour in the ordinary palette (0xffRRGGBB row by row); a front-end takes them in
// its palette (Colours). Its words are in the language of `texts`, its text rendered by
// `glyphs`.
class Surface {
 public:
  // The symbol at 1x.
  Surface(int width, int height, const Catalogue* texts, const Glyphs* glyphs);
  // The symbol at `scale`, placed at layout point `at`: its edges fall where the window
  // rounds the same layout points, so its size may be a pixel larger or smaller than
  // width x height times the scale.
  Surface(int width, int height, double scale, Point at, const Catalogue* texts, const Glyphs* glyphs);

  int width() const { return w_; }  // the symbol's own size
  int height() const { return h_; }
  int deviceWidth() const { return dw_; }
  int deviceHeight() const { return dh_; }
  double scale() const { return s_; }
  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * dw_; }
  const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * dw_; }
  // The colours in the ordinary palette; what each pixel stands for.
  std::vector<std::uint32_t>& pixels() { return pixels_; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  const std::vector<Meaning>& meanings() const { return meanings_; }
  Meaning* Meanings(int y) { return meanings_.data() + static_cast<std::ptrdiff_t>(y) * dw_; }
  // Every pixel in the colour `palette` gives what it stands for, 0xffRRGGBB row by row.
  std::vector<std::uint32_t> Colours(Palette palette) const;
  // Whether every pixel is ink, the same in every palette.
  bool AllInk() const;
  Box bounds() const { return {0, 0, dw_, dh_}; }
  const Glyphs* glyphs() const { return glyphs_; }
  // A Czech text in the symbol's language.
  std::string Words(std::string_view czech) const;

  // Every device pixel; the device pixels of `rect` (clipped).
  void FillAll(Paint paint);
  void FillDevice(const Box& rect, Paint paint);
  void SetPixel(int x, int y, Paint paint);

  // Rounded as the window rounds the same point, so edges inside a symbol meet the wires
  // that run up to them.
  int X(int x) const;
  int Y(int y) const;
  // A stroke `n` pixels thick: one fixed device thickness wherever it lies.
  int Thick(int n) const;
  // A filled run: thin strokes keep a fixed thickness (against the far edge when they touch
  // it), wider runs go from edge to edge.
  Box Run(const Box& r) const;
  // The device pixels a box of the symbol's own covers.
  Box Area(const Box& r) const;
  // Drawn at the symbol's own size, where its 1x pixels are the layouts'.
  bool Unscaled() const { return s_ == 1 && w_ == dw_ && h_ == dh_; }
  double offsetX() const { return ox_; }
  double offsetY() const { return oy_; }

 private:
  int w_, h_, dw_, dh_;
  double s_ = 1;
  double ox_ = 0, oy_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<Meaning> meanings_;
  const Catalogue* texts_;
  const Glyphs* glyphs_;
};

// The symbol drawn afresh by its code, white where it draws nothing: at 1x, or at `scale`
// for a symbol placed at `at` (layout pixels). A symbol that does not scale has its 1x
// pixels (the build's where registered) enlarged.
Surface Draw(const SymbolArt& art, const Catalogue& texts, const Glyphs& glyphs, double scale = 1, Point at = {});
// A copy drawn at build time, with what its pixels stand for.
Surface Unpack(const PrebuiltArt& prebuilt);
// What a surface's pixels stand for as runs, each a count followed by a Meaning, row by row.
std::vector<std::uint32_t> MeaningRuns(const Surface& surface);
// A 1x copy's ordinary pixels (0xffRRGGBB, width x height) with what `runs` say they stand
// for; pixels the runs do not reach, and a meaning no palette knows, stay ink.
Surface WithMeanings(std::span<const std::uint32_t> pixels, int width, int height, std::span<const std::uint32_t> runs);
// The symbol as a front-end shows it: the build's copy where one is registered for the
// language and scale, else drawn as Draw draws it.
Surface Shown(const SymbolArt& art, const Catalogue& texts, const Glyphs& glyphs, double scale = 1, Point at = {});

// The helpers take the symbol's own pixel coordinates and, while a symbol is drawn at a
// scale, map them onto device pixels: edges to the nearest device pixel, strokes up to five
// pixels thick to one fixed device thickness, so every outline keeps its thickness
// wherever it lies. Nothing is blended except the ink of text.

// The symbol's own size.
inline int Width(const Surface& s) { return s.width(); }
inline int Height(const Surface& s) { return s.height(); }
inline Box Whole(const Surface& s) { return {0, 0, s.width(), s.height()}; }

// Fills `rect` (clipped to the surface).
void Fill(Surface& s, const Box& rect, Paint paint);
// A frame inside `rect` with its own width on each side.
void Frame(Surface& s, const Box& rect, int top, int right, int bottom, int left, Paint paint = kBlack);
// A white box with a black frame of `width` on every side, filling the whole surface.
void WhiteBox(Surface& s, int width);

// Draws `text` so that its ink fits inside `area` and is centred in it, at the largest
// pixel size that fits (at most `maxPx`). `upward` writes it bottom to top. Edges are
// anti-aliased grey: the text's coverage mixed into what lies under it, all of it ink.
void InkText(Surface& s, const Box& area, const std::string& text, bool bold, int maxPx = 64, bool upward = false,
             Rgb colour = kBlack);
// A gate box: white, a black outline 2 px wide (`bottom` px at the bottom), and a bold
// "&" fitted into `sign`.
void GateBox(Surface& s, const Box& sign, int bottom = 2);

// Pixels from text rows, one character a pixel: '#' black, '.' white, ' ' the window's
// grey (kWindowGrey), from the top-left corner.
void Rows(Surface& s, std::initializer_list<const char*> rows);

// An ellipse outline of pen width 1 inside `rect`, `inside` within it: at a scale one
// thickness all round. Where the usual ellipse does not give the 1x pixels the layouts
// have, `oneX` gives them ('#' ink, '.' inside, ' ' left as it is) from the rect's corner.
void Ring(Surface& s, const Box& rect, Paint ink = kBlack, Paint inside = kWhite,
          std::initializer_list<const char*> oneX = {});
// A ring too small for any drawn ellipse to look round at 1x: there its pixels are
// `rows` (as Rows reads them); at a scale it is Ring inside `rect` (which may run past
// the surface) with `outside` around it.
void SmallRing(Surface& s, const Box& rect, Paint outside, std::initializer_list<const char*> rows);
// A 1 px line from `a` to `b`, both ends drawn.
void Line(Surface& s, Point a, Point b, Paint ink = kBlack);
// The closed outline through `points` with a 1 px pen; its 1x pixels are `oneX` ('#' ink,
// ' ' left as it is) from the corner of the points' bounds.
void Outline(Surface& s, std::initializer_list<Point> points, std::initializer_list<const char*> oneX,
             Paint ink = kBlack);
struct Corner {
  double x;
  double y;
};
// Fills the polygon through `points` (the symbol's own coordinates, pixel corners): every
// pixel whose centre lies inside.
void Polygon(Surface& s, std::initializer_list<Corner> points, Paint ink = kBlack);
// `text` in the face at `font` within `rect`, placed by `align` (Align flags); the pixels
// its ink touches become ink.
void Text(Surface& s, const Box& rect, int align, const std::string& text, const Font& font);

}  // namespace art

}  // namespace kit
