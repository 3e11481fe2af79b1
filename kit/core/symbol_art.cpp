#include "kit/core/symbol_art.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "kit/core/picture.h"
#include "kit/core/schematic.h"
#include "kit/core/transistors.h"
#include "kit/core/truth_table.h"

namespace kit {

namespace {
const PrebuiltArt* prebuilt = nullptr;
int prebuiltCount = 0;

// How far a placement's device origin lies from where the scale puts its layout origin.
double PlacementOffset(double scale, int v) { return v * scale - static_cast<double>(std::lround(v * scale)); }
int DeviceAt(double scale, int v) { return static_cast<int>(std::lround(v * scale)); }
}  // namespace

const PrebuiltArt* FindPrebuiltArt(const SymbolArt& art, std::string_view code, int scale) {
  if (art.name() == nullptr) return nullptr;
  const PrebuiltArt* czech = nullptr;
  for (int i = 0; i < prebuiltCount; ++i) {
    const PrebuiltArt& p = prebuilt[i];
    if (p.scale != scale || std::strcmp(p.name, art.name()) != 0 || p.width != art.width() || p.height != art.height())
      continue;
    if (p.language == nullptr) czech = &p;
    else if (code == p.language) return &p;
  }
  return czech;
}

std::vector<std::uint32_t> UnpackRuns(const PrebuiltArt& prebuilt) {
  const int width = prebuilt.width * prebuilt.scale, height = prebuilt.height * prebuilt.scale;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const std::uint32_t* run = prebuilt.pixels;
  std::uint32_t left = 0, pixel = 0;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* line = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width;) {
      if (left == 0) {
        left = run[0];
        pixel = run[1];
        run += 2;
      }
      const int n = static_cast<int>(std::min<std::uint32_t>(left, static_cast<std::uint32_t>(width - x)));
      std::fill(line + x, line + x + n, pixel);
      x += n;
      left -= static_cast<std::uint32_t>(n);
    }
  }
  return pixels;
}

void RegisterPrebuiltArt(const PrebuiltArt* table, int count) {
  prebuilt = table;
  prebuiltCount = count;
}

namespace art {

Surface::Surface(int width, int height, const Catalogue* texts, const Glyphs* glyphs)
    : w_(width), h_(height), dw_(width), dh_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFFFu),
      meanings_(pixels_.size(), Meaning::Ink), texts_(texts), glyphs_(glyphs) {}

Surface::Surface(int width, int height, double scale, Point at, const Catalogue* texts, const Glyphs* glyphs)
    : w_(width), h_(height),
      dw_(DeviceAt(scale, at.x + width) - DeviceAt(scale, at.x)),
      dh_(DeviceAt(scale, at.y + height) - DeviceAt(scale, at.y)),
      s_(scale), ox_(PlacementOffset(scale, at.x)), oy_(PlacementOffset(scale, at.y)),
      pixels_(static_cast<std::size_t>(dw_) * static_cast<std::size_t>(dh_), 0xFFFFFFFFu),
      meanings_(pixels_.size(), Meaning::Ink), texts_(texts), glyphs_(glyphs) {}

std::string Surface::Words(std::string_view czech) const { return texts_ ? texts_->Tr(czech) : std::string(czech); }

namespace {
// A paint's colour in the ordinary palette, which the surface keeps beside its meaning.
std::uint32_t Ordinary(Paint paint) { return 0xFF000000u | Colour(Palette::RedGreen, paint.meaning, paint.own); }
}  // namespace

void Surface::FillAll(Paint paint) {
  std::fill(pixels_.begin(), pixels_.end(), Ordinary(paint));
  std::fill(meanings_.begin(), meanings_.end(), paint.meaning);
}

void Surface::FillDevice(const Box& rect, Paint paint) {
  const Box r = Intersection(rect, bounds());
  const std::uint32_t c = Ordinary(paint);
  for (int y = r.top; y <= r.bottom(); ++y) {
    std::fill(Row(y) + r.left, Row(y) + r.right() + 1, c);
    std::fill(Meanings(y) + r.left, Meanings(y) + r.right() + 1, paint.meaning);
  }
}

void Surface::SetPixel(int x, int y, Paint paint) {
  Row(y)[x] = Ordinary(paint);
  Meanings(y)[x] = paint.meaning;
}

std::vector<std::uint32_t> Surface::Colours(Palette palette) const {
  std::vector<std::uint32_t> out = pixels_;
  // The colours kept are the ordinary palette's already.
  if (palette == Palette::RedGreen) return out;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (meanings_[i] != Meaning::Ink) out[i] = 0xFF000000u | Colour(palette, meanings_[i], out[i] & 0xFFFFFFu);
  return out;
}

bool Surface::AllInk() const {
  return std::all_of(meanings_.begin(), meanings_.end(), [](Meaning m) { return m == Meaning::Ink; });
}

namespace {
// Rounding goes half away from zero, so the shift keeps every value positive as the
// window's are.
constexpr int kShift = 1 << 16;
int Round(double v) { return static_cast<int>(std::lround(kShift + v)) - kShift; }
}  // namespace

int Surface::X(int x) const { return x == w_ ? dw_ : Round(ox_ + x * s_); }
int Surface::Y(int y) const { return y == h_ ? dh_ : Round(oy_ + y * s_); }
int Surface::Thick(int n) const { return std::max(1, static_cast<int>(std::lround(n * s_))); }

Box Surface::Run(const Box& r) const {
  const auto axis = [this](int from, int n, int size, int dsize, bool across, int* d0, int* d1) {
    if (n <= 5) {
      const int t = Thick(n);
      *d0 = from + n == size ? dsize - t : (across ? X(from) : Y(from));
      *d1 = *d0 + t;
    } else {
      *d0 = across ? X(from) : Y(from);
      *d1 = across ? X(from + n) : Y(from + n);
    }
  };
  int x0, x1, y0, y1;
  axis(r.left, r.width, w_, dw_, true, &x0, &x1);
  axis(r.top, r.height, h_, dh_, false, &y0, &y1);
  return {x0, y0, x1 - x0, y1 - y0};
}

Box Surface::Area(const Box& r) const {
  const int left = X(r.left), top = Y(r.top);
  return {left, top, X(r.right() + 1) - left, Y(r.bottom() + 1) - top};
}

namespace {
struct Vec {
  double x, y;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// The pixels whose centres a box of real coordinates holds any part of, clipped.
Box Aligned(double left, double top, double right, double bottom, const Box& bounds) {
  const int x0 = static_cast<int>(std::floor(left)), y0 = static_cast<int>(std::floor(top));
  const int x1 = static_cast<int>(std::ceil(right)), y1 = static_cast<int>(std::ceil(bottom));
  return Intersection({x0, y0, x1 - x0, y1 - y0}, bounds);
}

// The centre of a 1 px stroke through the pixel at `p`, as wide as Thick(1) and starting
// where a filled run at `p` starts.
Vec Centre(const Surface& s, Point p) {
  const double half = s.Thick(1) / 2.0;
  return {s.X(p.x) + half, s.Y(p.y) + half};
}

// Device pixels whose centres lie in a band `t` wide centred on the segment from `a` to
// `b`, the band carried on by t/2 past either end. Half-open across and along, so a
// band of whole width covers exactly that many pixels wherever it lies.
void Band(Surface& s, Vec a, Vec b, int t, Paint ink) {
  const double half = t / 2.0;
  const Vec d = b - a;
  const double length = std::hypot(d.x, d.y);
  const Vec u = length > 0 ? d * (1 / length) : Vec{1, 0};
  const Vec n{-u.y, u.x};
  const Box bounds = Aligned(std::min(a.x, b.x) - half - 1, std::min(a.y, b.y) - half - 1,
                             std::max(a.x, b.x) + half + 1, std::max(a.y, b.y) + half + 1, s.bounds());
  for (int y = bounds.top; y <= bounds.bottom(); ++y) {
    for (int x = bounds.left; x <= bounds.right(); ++x) {
      const Vec c = Vec{x + 0.5, y + 0.5} - a;
      const double along = Dot(c, u), across = Dot(c, n);
      if (along >= -half && along < length + half && across >= -half && across < half) s.SetPixel(x, y, ink);
    }
  }
}

// The stroke from `a` to `b` starts where a run at `a` would and keeps its slope.
void Stroke(Surface& s, Point a, Point b, Paint ink) {
  const Vec from = Centre(s, a);
  Band(s, from, from + Vec{static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y)} * s.scale(), s.Thick(1), ink);
}

// Signed distance from `p` (relative to the centre) to the ellipse of semi-axes `a` and
// `b`, negative inside: a few steps of walking the nearest point along the curve.
double EllipseDistance(Vec p, double a, double b) {
  const double px = std::abs(p.x), py = std::abs(p.y);
  const bool inside = (px * px) / (a * a) + (py * py) / (b * b) < 1;
  double tx = std::sqrt(0.5), ty = std::sqrt(0.5);
  for (int i = 0; i < 4; ++i) {
    const double x = a * tx, y = b * ty;
    const double ex = (a * a - b * b) * tx * tx * tx / a, ey = (b * b - a * a) * ty * ty * ty / b;
    const double rx = x - ex, ry = y - ey, qx = px - ex, qy = py - ey;
    const double r = std::hypot(rx, ry), q = std::hypot(qx, qy);
    if (q == 0) break;
    tx = std::clamp((qx * r / q + ex) / a, 0.0, 1.0);
    ty = std::clamp((qy * r / q + ey) / b, 0.0, 1.0);
    const double t = std::hypot(tx, ty);
    tx /= t;
    ty /= t;
  }
  const double distance = std::hypot(px - a * tx, py - b * ty);
  return inside ? -distance : distance;
}

// 1x pixels from rows at `at`: '#' ink, '.' `inside`, anything else left as it is.
void Pixels(Surface& s, Point at, std::initializer_list<const char*> rows, Paint ink, Paint inside) {
  int y = at.y;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x) {
      if (row[x] == '#') s.FillDevice({at.x + x, y, 1, 1}, ink);
      else if (row[x] == '.') s.FillDevice({at.x + x, y, 1, 1}, inside);
    }
    ++y;
  }
}

// Copies the ink of `scratch` so that the ink box's top-left lands on `at`, mixing its
// coverage into `colour`; what it touches is ink.
void Blit(Surface& s, const Glyphs::Scratch& scratch, Point at, Rgb colour) {
  const int cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
  const Box& ink = scratch.ink;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      const int coverage =
          scratch.coverage[static_cast<std::size_t>(ink.top + y) * static_cast<std::size_t>(scratch.width) +
                           static_cast<std::size_t>(ink.left + x)];
      if (coverage == 0) continue;
      const int dx = at.x + x, dy = at.y + y;
      if (!s.bounds().contains(dx, dy)) continue;
      const std::uint32_t under = s.Row(dy)[dx];
      const auto mix = [&](int c, int u) { return (c * coverage + u * (255 - coverage) + 127) / 255; };
      s.SetPixel(dx, dy,
                 static_cast<Rgb>(mix(cr, (under >> 16) & 0xFF) << 16) |
                     static_cast<Rgb>(mix(cg, (under >> 8) & 0xFF) << 8) | static_cast<Rgb>(mix(cb, under & 0xFF)));
    }
  }
}
}  // namespace

void Fill(Surface& s, const Box& rect, Paint paint) { s.FillDevice(s.Run(rect), paint); }

void Frame(Surface& s, const Box& rect, int top, int right, int bottom, int left, Paint paint) {
  const Box d = s.Area(rect);
  s.FillDevice({d.left, d.top, d.width, s.Thick(top)}, paint);
  s.FillDevice({d.left, d.bottom() - s.Thick(bottom) + 1, d.width, s.Thick(bottom)}, paint);
  s.FillDevice({d.left, d.top, s.Thick(left), d.height}, paint);
  s.FillDevice({d.right() - s.Thick(right) + 1, d.top, s.Thick(right), d.height}, paint);
}

void WhiteBox(Surface& s, int width) {
  s.FillAll(kWhite);
  Frame(s, Whole(s), width, width, width, width);
}

void InkText(Surface& s, const Box& logicalArea, const std::string& czech, bool bold, int logicalMaxPx, bool upward,
             Rgb colour) {
  const std::string text = s.Words(czech);
  const Box area = s.Area(logicalArea);
  // Sized by the scale alone, so the text is one size wherever the symbol lies; the area
  // it is centred in may come out a pixel larger or smaller.
  const int fitWidth = static_cast<int>(std::lround(logicalArea.width * s.scale()));
  const int fitHeight = static_cast<int>(std::lround(logicalArea.height * s.scale()));
  const int maxPx = static_cast<int>(std::lround(logicalMaxPx * s.scale()));
  // Every pixel size tried loads a font engine, which is what start-up pays for: guess
  // the size from one reference rendering, then step down until the ink fits.
  constexpr int kReferencePx = 32;
  Glyphs::Scratch scratch = s.glyphs()->Ink(text, kReferencePx, bold, upward);
  if (scratch.ink.width <= 0) return;
  const double scale =
      std::min(double(fitWidth) / scratch.ink.width, double(fitHeight) / scratch.ink.height);
  for (int px = std::min(maxPx, int(kReferencePx * scale) + 1); px >= 4; --px) {
    if (px != kReferencePx) scratch = s.glyphs()->Ink(text, px, bold, upward);
    if (scratch.ink.width > fitWidth || scratch.ink.height > fitHeight) continue;
    const Point at{area.left + (area.width - scratch.ink.width) / 2, area.top + (area.height - scratch.ink.height) / 2};
    Blit(s, scratch, at, colour);
    return;
  }
}

void GateBox(Surface& s, const Box& sign, int bottom) {
  s.FillAll(kWhite);
  Frame(s, Whole(s), 2, 2, bottom, 2);
  InkText(s, sign, "&", true);
}

void Rows(Surface& s, std::initializer_list<const char*> rows) {
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x) {
      const char c = row[x];
      s.FillDevice(s.Area({x, y, 1, 1}), c == '#' ? Paint(kBlack) : c == '.' ? Paint(kWhite) : kWindowGrey);
    }
    ++y;
  }
}

void Ring(Surface& s, const Box& rect, Paint ink, Paint inside, std::initializer_list<const char*> oneX) {
  if (s.Unscaled() && oneX.size() > 0) {
    Pixels(s, {rect.left, rect.top}, oneX, ink, inside);
    return;
  }
  // The pen's centre line runs half a pen inside the box; a pixel is ink where its centre
  // lies within half a pen of that line, so the outline keeps one thickness all round.
  const Box d = s.Area(rect);
  const double half = s.Thick(1) / 2.0;
  const Vec centre{d.left + d.width / 2.0, d.top + d.height / 2.0};
  const double a = d.width / 2.0 - half, b = d.height / 2.0 - half;
  const Box area = Intersection(d, s.bounds());
  if (a <= 0 || b <= 0) {  // too small for a hole: all pen
    s.FillDevice(area, ink);
    return;
  }
  for (int y = area.top; y <= area.bottom(); ++y) {
    for (int x = area.left; x <= area.right(); ++x) {
      const double distance = EllipseDistance(Vec{x + 0.5, y + 0.5} - centre, a, b);
      if (distance < -half) s.SetPixel(x, y, inside);
      else if (distance < half) s.SetPixel(x, y, ink);
    }
  }
}

void SmallRing(Surface& s, const Box& rect, Paint outside, std::initializer_list<const char*> rows) {
  if (s.Unscaled()) {
    Rows(s, rows);
    return;
  }
  s.FillAll(outside);
  Ring(s, rect);
}

void Outline(Surface& s, std::initializer_list<Point> points, std::initializer_list<const char*> oneX, Paint ink) {
  if (s.Unscaled()) {
    Point corner = *points.begin();
    for (Point p : points) corner = {std::min(corner.x, p.x), std::min(corner.y, p.y)};
    Pixels(s, corner, oneX, ink, ink);
    return;
  }
  const Point* from = points.end() - 1;
  for (const Point* to = points.begin(); to != points.end(); from = to++) Stroke(s, *from, *to, ink);
}

void Polygon(Surface& s, std::initializer_list<Corner> points, Paint ink) {
  std::vector<Vec> corners;
  for (const Corner& p : points) corners.push_back(Vec{s.offsetX(), s.offsetY()} + Vec{p.x, p.y} * s.scale());
  double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const Vec& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const Box area = Aligned(left, top, right, bottom, s.bounds());
  for (int y = area.top; y <= area.bottom(); ++y) {
    const double cy = y + 0.5;
    for (int x = area.left; x <= area.right(); ++x) {
      const double cx = x + 0.5;
      // Even-odd: count the edges a ray to the right crosses.
      bool in = false;
      for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec& p = corners[i];
        const Vec& q = corners[j];
        if ((p.y > cy) != (q.y > cy) && cx < p.x + (cy - p.y) * (q.x - p.x) / (q.y - p.y)) in = !in;
      }
      if (in) s.SetPixel(x, y, ink);
    }
  }
}

void Line(Surface& s, Point a, Point b, Paint ink) {
  const int t = s.Thick(1);
  if (!s.Unscaled()) {
    Stroke(s, a, b, ink);
    return;
  }
  const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  for (Point at = a;;) {
    s.FillDevice({s.X(at.x), s.Y(at.y), t, t}, ink);
    if (at.x == b.x && at.y == b.y) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      at.x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      at.y += sy;
    }
  }
}

void Text(Surface& s, const Box& rect, int align, const std::string& czech, const Font& font) {
  // Its box sized by the scale alone, so the text lands alike wherever the symbol lies.
  const Box area = s.Area(rect);
  const Font scaled{static_cast<int>(std::lround(font.px * s.scale())), font.bold, font.colour};
  // The front-end writes into the colours alone; the pixels its ink touched are ink.
  const std::vector<std::uint32_t> before = s.pixels();
  s.glyphs()->Write(s,
                    {area.left, area.top, static_cast<int>(std::lround(rect.width * s.scale())),
                     static_cast<int>(std::lround(rect.height * s.scale()))},
                    align, s.Words(czech), scaled);
  for (int y = 0; y < s.deviceHeight(); ++y) {
    const std::uint32_t* was = before.data() + static_cast<std::ptrdiff_t>(y) * s.deviceWidth();
    for (int x = 0; x < s.deviceWidth(); ++x)
      if (s.Row(y)[x] != was[x]) s.Meanings(y)[x] = Meaning::Ink;
  }
}

Surface Draw(const SymbolArt& art, const Catalogue& texts, const Glyphs& glyphs, double scale, Point at) {
  if (scale == 1) {
    Surface surface(art.width(), art.height(), &texts, &glyphs);
    art.draw(surface);
    return surface;
  }
  Surface surface(art.width(), art.height(), scale, at, &texts, &glyphs);
  if (art.scales) {
    art.draw(surface);
    return surface;
  }
  // Each of its pixels becomes the block of device pixels its edges map to.
  const PrebuiltArt* p = FindPrebuiltArt(art, texts.code());
  const Surface one = p != nullptr ? Unpack(*p) : Draw(art, texts, glyphs);
  for (int y = 0; y < surface.deviceHeight(); ++y) {
    const int sy = std::min(art.height() - 1, static_cast<int>((y + 0.5) / scale));
    for (int x = 0; x < surface.deviceWidth(); ++x) {
      const int sx = std::min(art.width() - 1, static_cast<int>((x + 0.5) / scale));
      surface.Row(y)[x] = one.Row(sy)[sx];
      surface.Meanings(y)[x] = one.meanings()[static_cast<std::size_t>(sy) * static_cast<std::size_t>(art.width()) +
                                              static_cast<std::size_t>(sx)];
    }
  }
  return surface;
}

namespace {
// Fills the surface's meanings from runs (count, meaning), stopping where either ends.
void TakeMeanings(Surface& surface, std::span<const std::uint32_t> runs) {
  Meaning* out = surface.Meanings(0);
  std::size_t left = surface.pixels().size();
  for (std::size_t k = 0; k + 1 < runs.size() && left > 0; k += 2) {
    const std::size_t n = std::min<std::size_t>(left, runs[k]);
    const Meaning m = runs[k + 1] <= static_cast<std::uint32_t>(kLastMeaning) ? static_cast<Meaning>(runs[k + 1]) : Meaning::Ink;
    std::fill(out, out + n, m);
    out += n;
    left -= n;
  }
}
}  // namespace

Surface Unpack(const PrebuiltArt& prebuilt) {
  Surface surface(prebuilt.width, prebuilt.height, prebuilt.scale, {}, nullptr, nullptr);
  if (prebuilt.scale == 1 && prebuilt.language == nullptr)
    std::copy(prebuilt.pixels, prebuilt.pixels + surface.pixels().size(), surface.pixels().begin());
  else
    surface.pixels() = UnpackRuns(prebuilt);
  if (prebuilt.meanings != nullptr) TakeMeanings(surface, {prebuilt.meanings, 2 * surface.pixels().size()});
  return surface;
}

std::vector<std::uint32_t> MeaningRuns(const Surface& surface) {
  std::vector<std::uint32_t> runs;
  for (const Meaning m : surface.meanings()) {
    if (!runs.empty() && runs.back() == static_cast<std::uint32_t>(m)) ++runs[runs.size() - 2];
    else runs.insert(runs.end(), {1, static_cast<std::uint32_t>(m)});
  }
  return runs;
}

Surface WithMeanings(std::span<const std::uint32_t> pixels, int width, int height, std::span<const std::uint32_t> runs) {
  Surface surface(width, height, nullptr, nullptr);
  std::copy_n(pixels.begin(), std::min(pixels.size(), surface.pixels().size()), surface.pixels().begin());
  TakeMeanings(surface, runs);
  return surface;
}

Surface Shown(const SymbolArt& art, const Catalogue& texts, const Glyphs& glyphs, double scale, Point at) {
  if (scale == 1 || (scale == 2 && art.scales)) {
    if (const PrebuiltArt* p = FindPrebuiltArt(art, texts.code(), static_cast<int>(scale))) return Unpack(*p);
  }
  return Draw(art, texts, glyphs, scale, at);
}

}  // namespace art

namespace {

// White in the corners at 1x, as the layouts have it; at a scale the window's grey, so
// that the larger ring reads round rather than as a ring on a white tile.
void DrawBubble(art::Surface& s) {
  art::SmallRing(s, {0, 0, 6, 8}, art::kWindowGrey,
                 {"..##..", ".#..#.", "#....#", "#....#", "#....#", "#....#", ".#..#.", "..##.."});
}

void DrawNandBox(art::Surface& s) { art::GateBox(s, {9, 13, 13, 15}); }

// An arrow pointing left at the row, two pixels wider each row from its tip.
void DrawRowMarker(art::Surface& s) {
  s.FillAll(art::kWindowGrey);
  art::Polygon(s, {{0, 4.5}, {9, 0}, {9, 9}});
}

// Rows of the channel's three dashes; the terminal stubs cover its ends.
constexpr int kDashes[3][2] = {{8, 15}, {22, 29}, {36, 43}};

void DrawTransistor(art::Surface& s, bool pChannel) {
  s.FillAll(art::kWindowGrey);
  art::Fill(s, {9, 12, 2, 28}, kBlack);  // gate plate
  for (const auto& dash : kDashes) art::Fill(s, {14, dash[0], 2, dash[1] - dash[0] + 1}, kBlack);
  if (pChannel) art::Ring(s, {1, 22, 8, 8}, kBlack, art::kWindowGrey);
  art::InkText(s, {18, 19, 9, 14}, pChannel ? "P" : "N", true, 14);
}

void DrawRing11(art::Surface& s) {
  s.FillAll(art::kWindowGrey);
  art::Ring(s, {0, 0, 11, 11});
}

constexpr SymbolArt kBubbleArt = Art(kBubble6x8, DrawBubble);
constexpr SymbolArt kNandBoxArt = Art(kNandBox, DrawNandBox);
constexpr SymbolArt kRowMarkerArt = Art(kRowMarker, DrawRowMarker);
constexpr SymbolArt kPTransistorArt = Art(kPTransistor, [](art::Surface& s) { DrawTransistor(s, true); });
constexpr SymbolArt kNTransistorArt = Art(kNTransistor, [](art::Surface& s) { DrawTransistor(s, false); });
constexpr SymbolArt kRing11Art = Art(kRing11, DrawRing11);
constexpr const SymbolArt* kKitArt[] = {&kBubbleArt,      &kNandBoxArt,      &kRowMarkerArt,
                                        &kPTransistorArt, &kNTransistorArt, &kRing11Art};

std::map<std::string, const SymbolArt*, std::less<>>& Registered() {
  static std::map<std::string, const SymbolArt*, std::less<>> registered = [] {
    std::map<std::string, const SymbolArt*, std::less<>> kit;
    for (const SymbolArt* art : kKitArt) kit.emplace(art->name(), art);
    return kit;
  }();
  return registered;
}

}  // namespace

void RegisterSymbolArt(std::span<const SymbolArt* const> arts) {
  for (const SymbolArt* art : arts) {
    const auto [at, added] = Registered().emplace(art->name(), art);
    if (!added && at->second != art) CheckLayout(false, std::string("two drawings of symbol ") + art->name());
  }
}

const SymbolArt* FindSymbolArt(const SymbolId& symbol) {
  if (symbol.name == nullptr) return nullptr;
  const auto found = Registered().find(std::string_view(symbol.name));
  if (found == Registered().end()) return nullptr;
  const SymbolArt* art = found->second;
  return art->width() == symbol.width && art->height() == symbol.height ? art : nullptr;
}

const SymbolArt& ArtFor(const SymbolId& symbol) {
  const SymbolArt* art = FindSymbolArt(symbol);
  if (art == nullptr)
    CheckLayout(false, std::string("no drawing of symbol ") + (symbol.name ? symbol.name : "(unnamed)") + " at " +
                           std::to_string(symbol.width) + " x " + std::to_string(symbol.height));
  return *art;
}

}  // namespace kit
