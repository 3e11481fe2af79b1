/*
 * Turns a picture into the bytes of a file, as PNG or as SVG. For PNG, the pixels become rows of
 * RGB bytes, which are deflated, wrapped in a zlib header and checksum, and stored in chunks that
 * each carry a CRC. For SVG, each drawing operation is visited in turn and appends its own element
 * to one growing string. The two paths meet at symbols, whose pixels are cropped, written as a PNG
 * and embedded in the SVG as base64. Nothing but a constant CRC table is kept between calls, so
 * the result depends on the arguments alone.
 */
#include "kit/core/picture_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <variant>
#include <vector>

namespace kit {

namespace {

// Each format appears twice, so a format alone does not identify a row: only the print flag tells
// the two apart.
constexpr PictureType kTypes[] = {
    {"PNG (*.png)", PictureFormat::Png, false},
    {"SVG (*.svg)", PictureFormat::Svg, false},
    {"PNG – pro tisk (*.png)", PictureFormat::Png, true},
    {"SVG – pro tisk (*.svg)", PictureFormat::Svg, true},
};

// --- PNG: one zlib stream of fixed-code deflate over the rows, each led by filter 0.

std::uint32_t Crc(std::string_view bytes, std::uint32_t crc = 0) {
  // Built once, on the first call. Entry n is what eight single-bit steps make of the byte n, so
  // the loop below handles a whole byte with one lookup.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Inverting on the way in and again on the way out lets a call carry on from an earlier result:
  // Crc("b", Crc("a")) equals Crc("ab").
  crc = ~crc;
  for (const char b : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Highest byte first, as PNG and the zlib checksum both want it: 0x01020304 is written as 01 02 03
// 04.
void Put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(std::string& png, std::string_view type, std::string_view data) {
  Put32(png, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data, while the length written before them counts the data
  // alone.
  const std::string body = std::string(type) + std::string(data);
  png += body;
  Put32(png, Crc(body));
}

// Gathers bits into bytes, filling each byte from its lowest bit. Up to seven bits may be waiting
// here, so the writer must end with Flush. The string is held by reference and has to outlive this
// object.
class Bits {
 public:
  explicit Bits(std::string& out) : out_(out) {}
  // `count` bits of `value`, lowest first, as deflate packs its extra bits.
  void Put(std::uint32_t value, int count) {
    for (int k = 0; k < count; ++k) Bit((value >> k) & 1);
  }
  // A Huffman code: its highest bit first.
  void Code(std::uint32_t code, int length) {
    for (int k = length - 1; k >= 0; --k) Bit((code >> k) & 1);
  }
  // Pads the unfinished byte with zero bits. With no bits waiting it adds nothing, so a stream
  // that ends on a full byte gets no stray one.
  void Flush() {
    if (used_ > 0) out_.push_back(static_cast<char>(byte_));
    byte_ = used_ = 0;
  }

 private:
  void Bit(std::uint32_t bit) {
    byte_ |= bit << used_;
    if (++used_ == 8) Flush();
  }
  std::string& out_;
  std::uint32_t byte_ = 0;
  int used_ = 0;
};

// The fixed code of a literal or length symbol (0 to 287).
void Symbol(Bits& bits, int s) {
  // The four ranges have different lengths and starting codes: 'A' (65) becomes 0x71 in 8 bits,
  // 144 becomes 0x190 in 9 bits, and the end mark 256 becomes 0 in 7 bits.
  const auto u = static_cast<std::uint32_t>(s);
  if (s < 144) bits.Code(0x30 + u, 8);
  else if (s < 256) bits.Code(0x190 + u - 144, 9);
  else if (s < 280) bits.Code(u - 256, 7);
  else bits.Code(0xC0 + u - 280, 8);
}

// Entry i is the shortest length that code i covers; its extra bits add the rest. The base and
// extra tables are read with the same index and must stay in step.
constexpr int kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The index of the last base not above `value`. The bases must ascend and `value` must be at least
// the first, or the caller's remainder would be negative. Length 258 lands on its own last entry,
// not on 227 plus extra bits.
template <std::size_t N>
int CodeOf(const int (&base)[N], int value) {
  int code = 0;
  while (code + 1 < static_cast<int>(N) && base[code + 1] <= value) ++code;
  return code;
}

// Length 20 at distance 100 finds length base 19 (index 12), so symbol 269 and the remainder 1 in
// 2 bits, then distance base 97 (index 13), so code 13 and the remainder 3 in 5 bits.
void Match(Bits& bits, int length, int distance) {
  const int l = CodeOf(kLengthBase, length);
  Symbol(bits, 257 + l);
  bits.Put(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
  const int d = CodeOf(kDistanceBase, distance);
  bits.Code(static_cast<std::uint32_t>(d), 5);
  bits.Put(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// `data` deflated in one block of the fixed codes, each match the longest of the last few
// places its first three bytes were seen.
std::string Deflate(std::string_view data) {
  constexpr int kWindow = 32768, kMaxLength = 258, kTries = 16;
  constexpr std::size_t kHash = 1 << 15;
  // `head` holds the latest position for each hash, and `previous` links a position to the one
  // before it with the same hash; -1 ends the chain.
  std::vector<int> head(kHash, -1), previous(data.size(), -1);
  // Reads three bytes, so `at + 3` must not pass the end. Different bytes may share a hash, which
  // costs only a wasted try, since matches are compared byte by byte.
  const auto hash = [&data](std::size_t at) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[at + k])); };
    return ((b(0) << 10) ^ (b(1) << 5) ^ b(2)) & (kHash - 1);
  };
  const auto remember = [&](std::size_t at) {
    if (at + 3 > data.size()) return;
    const std::size_t h = hash(at);
    previous[at] = head[h];
    head[h] = static_cast<int>(at);
  };
  std::string out;
  Bits bits(out);
  bits.Put(1, 1);  // the last block
  bits.Put(1, 2);  // of the fixed codes
  for (std::size_t at = 0; at < data.size();) {
    int best = 0, distance = 0;
    if (at + 3 <= data.size()) {
      const int room = static_cast<int>(std::min<std::size_t>(kMaxLength, data.size() - at));
      int tries = kTries;
      // The chain runs from the newest position to the oldest, so distances only grow and the
      // first one outside the window ends the search. Of equally long matches the nearest wins.
      for (int from = head[hash(at)]; from >= 0 && tries-- > 0; from = previous[static_cast<std::size_t>(from)]) {
        if (static_cast<int>(at) - from > kWindow) break;
        // The match may run past `at` into the bytes it is describing: in "aaaaa" the second
        // letter finds a match of length 4 at distance 1. `room` keeps both reads inside the data.
        int n = 0;
        while (n < room && data[static_cast<std::size_t>(from + n)] == data[at + static_cast<std::size_t>(n)]) ++n;
        if (n > best) best = n, distance = static_cast<int>(at) - from;
        if (n == room) break;
      }
    }
    // Deflate has no code for a match shorter than 3. One can turn up here when two different
    // triples share a hash.
    if (best >= 3) {
      Match(bits, best, distance);
      // Positions inside the match are entered too, so later data can match from the middle of it.
      for (int k = 0; k < best; ++k) remember(at + static_cast<std::size_t>(k));
      at += static_cast<std::size_t>(best);
    } else {
      Symbol(bits, static_cast<std::uint8_t>(data[at]));
      remember(at++);
    }
  }
  // The end-of-block symbol, without which a reader would go on decoding the padding.
  Symbol(bits, 256);
  bits.Flush();
  return out;
}

// Both sums are reduced after every byte, so neither can overflow. For "a" both reach 98, giving
// 0x00620062.
std::uint32_t Adler(std::string_view data) {
  std::uint32_t a = 1, b = 0;
  for (const char c : data) {
    a = (a + static_cast<std::uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// --- SVG

std::string Hex(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xFFFFFF));
  return text;
}

// A length in halves of a pixel, as the shapes put their lines through pixels' centres.
std::string Half(int halves) {
  // Division drops the sign of -1, hence the "-0" case: -1 gives "-0.5", -3 gives "-1.5" and 7
  // gives "3.5".
  std::string text = std::to_string(halves / 2);
  if (halves % 2 != 0) text = (halves < 0 && halves / 2 == 0 ? "-0" : text) + ".5";
  return text;
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  return out;
}

// A group of n bytes yields n + 1 digits and is filled up with '=': the single byte "M" becomes
// "TQ==".
std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    std::uint32_t group = 0;
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - at);
    for (std::size_t k = 0; k < 3; ++k)
      group = (group << 8) | (k < n ? static_cast<std::uint8_t>(bytes[at + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) out.push_back(k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=');
  }
  return out;
}

struct SvgOp {
  std::string& out;
  const SymbolSource& symbols;

  void operator()(const FillOp& o) const {
    out += "<rect x=\"" + std::to_string(o.box.left) + "\" y=\"" + std::to_string(o.box.top) + "\" width=\"" +
           std::to_string(o.box.width) + "\" height=\"" + std::to_string(o.box.height) + "\" fill=\"" + Hex(o.colour) +
           "\"/>\n";
  }
  void operator()(const SymbolOp& o) const {
    const SymbolPixels given = symbols(o);
    // A negative size means the symbol's full size. Otherwise the size crops from the top left and
    // never stretches: 10 asked of 16 gives 10, and 20 asked of 16 gives 16.
    const int width = o.width >= 0 ? std::min(o.width, given.width) : given.width;
    const int height = o.height >= 0 ? std::min(o.height, given.height) : given.height;
    if (width <= 0 || height <= 0 || given.pixels.size() < static_cast<std::size_t>(given.width * given.height)) return;
    // PngFile expects rows with no gap between them, so the crop is copied out using the source's
    // own row width.
    std::vector<std::uint32_t> cut;
    cut.reserve(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) cut.push_back(given.pixels[static_cast<std::size_t>(y * given.width + x)]);
    out += "<image x=\"" + std::to_string(o.at.x) + "\" y=\"" + std::to_string(o.at.y) + "\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" image-rendering=\"pixelated\" xlink:href=\"data:image/png;base64," + Base64(PngFile(cut, width, height)) +
           "\"/>\n";
  }
  void operator()(const TextOp& o) const {
    if (o.text.empty()) return;
    out += "<text font-family=\"Liberation Sans\" font-size=\"" + std::to_string(o.font.px) + "\"";
    if (o.font.bold) out += " font-weight=\"bold\"";
    out += " fill=\"" + Hex(o.font.colour) + "\"";
    if (o.centred)
      out += " text-anchor=\"middle\" dominant-baseline=\"central\" x=\"" + Half(2 * o.box.left + o.box.width) +
             "\" y=\"" + Half(2 * o.box.top + o.box.height) + "\"";
    else
      out += " x=\"" + std::to_string(o.at.x) + "\" y=\"" + std::to_string(o.at.y) + "\"";
    out += ">" + Escaped(o.text) + "</text>\n";
  }
  void operator()(const StrokeOp& o) const {
    // A line of odd thickness covers the pixels round a point's centre.
    const int shift = o.thickness % 2;
    // With thickness 1, a point at x 4 is written as 4.5 and the stroke covers 4 to 5; with
    // thickness 2 it stays 4 and covers 3 to 5. Square caps carry the line half its thickness past
    // its end points.
    out += "<polyline fill=\"none\" stroke=\"" + Hex(o.colour) + "\" stroke-width=\"" + std::to_string(o.thickness) +
           "\" stroke-linecap=\"square\" stroke-linejoin=\"miter\" points=\"";
    for (std::size_t k = 0; k < o.points.size(); ++k)
      out += (k ? " " : "") + Half(2 * o.points[k].x + shift) + "," + Half(2 * o.points[k].y + shift);
    out += "\"/>\n";
  }
  void operator()(const FrameOp& o) const {
    if (o.box.width < 1 || o.box.height < 1) return;
    // A stroke straddles its outline, so the outline is inset by half a pixel and is one shorter:
    // left 10 and width 5 give x 10.5 and width 4, painting columns 10 to 14.
    out += "<rect x=\"" + Half(2 * o.box.left + 1) + "\" y=\"" + Half(2 * o.box.top + 1) + "\" width=\"" +
           std::to_string(o.box.width - 1) + "\" height=\"" + std::to_string(o.box.height - 1) +
           "\" fill=\"none\" stroke=\"" + Hex(o.colour) + "\" stroke-width=\"1\"" +
           (o.dotted ? " stroke-dasharray=\"1 1\"" : "") + "/>\n";
  }
};

}  // namespace

std::span<const PictureType> PictureTypes() { return kTypes; }

std::string_view PictureSuffix(PictureFormat format) { return format == PictureFormat::Png ? "png" : "svg"; }

// `pixels` must hold at least `width` x `height` entries; this is not checked here. The top byte
// of each pixel is dropped, so 0xff112233 is stored as 11 22 33.
std::string PngFile(std::span<const std::uint32_t> pixels, int width, int height) {
  std::string rows;
  rows.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
  for (int y = 0; y < height; ++y) {
    rows.push_back(0);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y * width + x)];
      for (const int shift : {16, 8, 0}) rows.push_back(static_cast<char>((p >> shift) & 0xFF));
    }
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(header, static_cast<std::uint32_t>(width));
  Put32(header, static_cast<std::uint32_t>(height));
  // The explicit length keeps the zero bytes, which would otherwise end the string early.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter choice, no interlace
  Chunk(png, "IHDR", header);
  // The zlib header for deflate with a 32 KiB window, which matches kWindow. The checksum that
  // closes the stream is taken over the rows before compression.
  std::string stream = "\x78\x01";
  stream += Deflate(rows);
  Put32(stream, Adler(rows));
  Chunk(png, "IDAT", stream);
  Chunk(png, "IEND", "");
  return png;
}

std::string SvgPicture(const DrawList& ops, int width, int height, std::string_view title, const SymbolSource& symbols) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\" shape-rendering=\"crispEdges\">\n";
  out += "<title>" + Escaped(title) + "</title>\n<desc>hradla</desc>\n";
  // Written in list order, because SVG paints later elements over earlier ones.
  for (const DrawOp& op : ops) std::visit(SvgOp{out, symbols}, op);
  out += "</svg>\n";
  return out;
}

}  // namespace kit
