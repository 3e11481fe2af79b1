// Pictures of a window for slides and worksheets, as files: the file types a save offers,
// and the SVG text and PNG bytes written from the picture's drawing operations, so that
// every front-end writes the same file for the same picture.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "kit/core/picture.h"

namespace kit {

enum class PictureFormat { Png, Svg };

// A file type of the save: its filter text (a Czech text of the catalogue), its format, and
// whether it is drawn for print (black on white).
struct PictureType {
  const char* filter;
  PictureFormat format;
  bool print;
};
std::span<const PictureType> PictureTypes();
// The suffix of a format's files, without its dot.
std::string_view PictureSuffix(PictureFormat format);

// `pixels` (0xffRRGGBB row by row, `width` x `height`) as the bytes of a PNG file: always
// the same bytes for the same pixels.
std::string PngFile(std::span<const std::uint32_t> pixels, int width, int height);

// A symbol's pixels as a front-end holds them, 0xffRRGGBB row by row, in the palette of
// the picture.
struct SymbolPixels {
  std::span<const std::uint32_t> pixels;
  int width = 0;
  int height = 0;
};
// The pixels a symbol operation puts down; none (empty) where there are none to put.
using SymbolSource = std::function<SymbolPixels(const SymbolOp&)>;

// The picture `ops` draw (device pixels, `width` x `height`) as an SVG document titled
// `title`: boxes and lines as shapes, texts as text, symbols as PNG images of their
// pixels.
std::string SvgPicture(const DrawList& ops, int width, int height, std::string_view title, const SymbolSource& symbols);

}  // namespace kit
