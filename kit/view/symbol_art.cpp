#include "kit/view/symbol_art.h"

#include "kit/core/schematic.h"
#include "kit/core/text.h"
#include "kit/core/transistors.h"
#include "kit/core/truth_table.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kit/view/fonts.h"

namespace kit {

namespace {
const PrebuiltArt* prebuilt = nullptr;
int prebuiltCount = 0;

// The image a symbol is being drawn into at a scale, its own size, and how far its
// placement's device origin lies from where the scale puts its layout origin.
struct Scaled {
  const QImage* image = nullptr;
  double scale = 1;
  int width = 0;
  int height = 0;
  QPointF offset;
};
Scaled drawing;
// The language of the words a symbol is being drawn with.
const Catalogue* drawingTexts = nullptr;
QString Words(const QString& czech) {
  return drawingTexts ? QString::fromStdString(drawingTexts->Tr(czech.toStdString())) : czech;
}

// Maps a symbol's own coordinates onto the pixels of the image it is drawn into.
struct Map {
  double s = 1;
  int w = 0, h = 0;    // the symbol's own size
  int dw = 0, dh = 0;  // the image's size
  QPointF offset;

  explicit Map(const QImage& image) : w(image.width()), h(image.height()), dw(image.width()), dh(image.height()) {
    if (drawing.image == &image) {
      s = drawing.scale;
      w = drawing.width;
      h = drawing.height;
      offset = drawing.offset;
    }
  }
  // Rounded as the window rounds the same point, so edges inside a symbol meet the wires
  // that run up to them. (Rounding goes half away from zero, so the shift keeps every
  // value positive as the window's are.)
  static constexpr int kShift = 1 << 16;
  static int Round(double v) { return static_cast<int>(std::lround(kShift + v)) - kShift; }
  int X(int x) const { return x == w ? dw : Round(offset.x() + x * s); }
  int Y(int y) const { return y == h ? dh : Round(offset.y() + y * s); }
  int Thick(int n) const { return std::max(1, static_cast<int>(std::lround(n * s))); }
  // One axis of a filled run: thin strokes keep a fixed thickness (against the far edge
  // when they touch it), wider runs go from edge to edge.
  static void Axis(int from, int n, int size, int dsize, int (Map::*to)(int) const, const Map& m, int* d0, int* d1) {
    if (n <= 5) {
      const int t = m.Thick(n);
      *d0 = from + n == size ? dsize - t : (m.*to)(from);
      *d1 = *d0 + t;
    } else {
      *d0 = (m.*to)(from);
      *d1 = (m.*to)(from + n);
    }
  }
  QRect Run(const QRect& r) const {
    int x0, x1, y0, y1;
    Axis(r.left(), r.width(), w, dw, &Map::X, *this, &x0, &x1);
    Axis(r.top(), r.height(), h, dh, &Map::Y, *this, &y0, &y1);
    return QRect(x0, y0, x1 - x0, y1 - y0);
  }
  QRect Area(const QRect& r) const { return QRect(QPoint(X(r.left()), Y(r.top())), QPoint(X(r.right() + 1) - 1, Y(r.bottom() + 1) - 1)); }
  // Drawn at the symbol's own size, where Qt's aliased pens give the pixels of the
  // layouts.
  bool Unscaled() const { return s == 1 && w == dw && h == dh; }
  // The centre of a 1 px stroke through the pixel at `p`, as wide as Thick(1) and
  // starting where a filled run at `p` starts.
  QPointF Centre(QPoint p) const {
    const double half = Thick(1) / 2.0;
    return QPointF(X(p.x()) + half, Y(p.y()) + half);
  }
  QPointF Corner(QPointF p) const { return offset + p * s; }
  // The stroke from `a` to `b` starts where a run at `a` would and keeps its slope.
  std::pair<QPointF, QPointF> Stroke(QPoint a, QPoint b) const {
    const QPointF from = Centre(a);
    return {from, from + QPointF(b - a) * s};
  }
};

void FillDevice(QImage& image, const QRect& rect, Rgb colour) {
  const QRect r = rect.intersected(image.rect());
  const QRgb c = 0xFF000000u | colour;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line + r.left(), line + r.right() + 1, c);
  }
}

void SetPixel(QImage& image, int x, int y, Rgb colour) {
  reinterpret_cast<QRgb*>(image.scanLine(y))[x] = 0xFF000000u | colour;
}

// Device pixels whose centres lie in a band `t` wide centred on the segment from `a` to
// `b`, the band carried on by t/2 past either end. Half-open across and along, so a
// band of whole width covers exactly that many pixels wherever it lies.
void Band(QImage& image, QPointF a, QPointF b, int t, Rgb ink) {
  const double half = t / 2.0;
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  const QPointF u = length > 0 ? d / length : QPointF(1, 0);
  const QPointF n(-u.y(), u.x());
  const QRect bounds = QRectF(a, b)
                           .normalized()
                           .adjusted(-half - 1, -half - 1, half + 1, half + 1)
                           .toAlignedRect()
                           .intersected(image.rect());
  for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
      const QPointF c = QPointF(x + 0.5, y + 0.5) - a;
      const double along = QPointF::dotProduct(c, u), across = QPointF::dotProduct(c, n);
      if (along >= -half && along < length + half && across >= -half && across < half) SetPixel(image, x, y, ink);
    }
  }
}

// Signed distance from `p` (relative to the centre) to the ellipse of semi-axes `a` and
// `b`, negative inside: a few steps of walking the nearest point along the curve.
double EllipseDistance(QPointF p, double a, double b) {
  const double px = std::abs(p.x()), py = std::abs(p.y());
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

// Where the scale puts a placement's layout origin, less where the window rounds it to.
QPointF PlacementOffset(double scale, QPoint at) {
  const auto device = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  return QPointF(at.x() * scale - device(at.x()), at.y() * scale - device(at.y()));
}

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

QImage UnpackRuns(const PrebuiltArt& prebuilt) {
  QImage image(prebuilt.width * prebuilt.scale, prebuilt.height * prebuilt.scale, QImage::Format_RGB32);
  const std::uint32_t* run = prebuilt.pixels;
  std::uint32_t left = 0, pixel = 0;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width();) {
      if (left == 0) {
        left = run[0];
        pixel = run[1];
        run += 2;
      }
      const int n = static_cast<int>(std::min<std::uint32_t>(left, static_cast<std::uint32_t>(image.width() - x)));
      std::fill(line + x, line + x + n, pixel);
      x += n;
      left -= static_cast<std::uint32_t>(n);
    }
  }
  return image;
}

void RegisterPrebuiltArt(const PrebuiltArt* table, int count) {
  prebuilt = table;
  prebuiltCount = count;
}

const QImage& ArtImage(const SymbolArt& art, const Catalogue& texts, Palette palette) {
  // Symbols with words in them differ between languages.
  using Key = std::tuple<const SymbolArt*, Palette, std::string>;
  static std::map<Key, QImage> cache;
  const Key key{&art, palette, texts.code()};
  auto it = cache.find(key);
  if (it == cache.end()) {
    if (palette != Palette::RedGreen) {
      QImage image = ArtImage(art, texts).copy();
      Recolour(image, palette);
      return cache.emplace(key, std::move(image)).first->second;
    }
    QImage image;
    if (const PrebuiltArt* p = FindPrebuiltArt(art, texts.code())) {
      image = p->language == nullptr
                  ? QImage(reinterpret_cast<const uchar*>(p->pixels), p->width, p->height, QImage::Format_RGB32)
                  : UnpackRuns(*p);
    } else {
      image = DrawArt(art, texts);
    }
    it = cache.emplace(key, std::move(image)).first;
  }
  return it->second;
}

const QImage& ArtImage(const SymbolArt& art, const Catalogue& texts, Palette palette, double scale, QPoint at) {
  if (scale == 1) return ArtImage(art, texts, palette);
  // The symbol's pixels depend on the offset of its placement only, so symbols placed
  // alike share one image.
  const QPointF offset = PlacementOffset(scale, at);
  using Key = std::tuple<const SymbolArt*, Palette, double, long, long, std::string>;
  static std::map<Key, QImage> cache;
  const Key key{&art, palette, scale, std::lround(offset.x() * 1e6), std::lround(offset.y() * 1e6), texts.code()};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  const PrebuiltArt* two = scale == 2 && art.scales ? FindPrebuiltArt(art, texts.code(), 2) : nullptr;
  QImage image = two != nullptr ? UnpackRuns(*two) : DrawArt(art, texts, scale, at);
  Recolour(image, palette);
  return cache.emplace(key, std::move(image)).first->second;
}

QImage DrawArt(const SymbolArt& art, const Catalogue& texts, double scale, QPoint at) {
  const Catalogue* const outer = std::exchange(drawingTexts, &texts);
  struct Restore {
    const Catalogue* outer;
    ~Restore() { drawingTexts = outer; }
  } restore{outer};
  if (scale == 1) {
    QImage image(art.width(), art.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    art.draw(image);
    return image;
  }
  const auto device = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  const QSize size(device(at.x() + art.width()) - device(at.x()), device(at.y() + art.height()) - device(at.y()));
  QImage image(size, QImage::Format_RGB32);
  if (art.scales) {
    image.fill(Qt::white);
    drawing = {&image, scale, art.width(), art.height(), PlacementOffset(scale, at)};
    art.draw(image);
    drawing = {};
  } else {
    // Each of its pixels becomes the block of device pixels its edges map to.
    const QImage& one = ArtImage(art, texts);
    for (int y = 0; y < size.height(); ++y) {
      const int sy = std::min(art.height() - 1, static_cast<int>((y + 0.5) / scale));
      for (int x = 0; x < size.width(); ++x)
        image.setPixel(x, y, one.pixel(std::min(art.width() - 1, static_cast<int>((x + 0.5) / scale)), sy));
    }
  }
  return image;
}

namespace art {

QRgb ToQRgb(Rgb colour) { return 0xFF000000u | colour; }

int Width(const QImage& image) { return Map(image).w; }
int Height(const QImage& image) { return Map(image).h; }

void Fill(QImage& image, const QRect& rect, Rgb colour) { FillDevice(image, Map(image).Run(rect), colour); }

void Frame(QImage& image, const QRect& rect, int top, int right, int bottom, int left, Rgb colour) {
  const Map m(image);
  const QRect d = m.Area(rect);
  FillDevice(image, QRect(d.left(), d.top(), d.width(), m.Thick(top)), colour);
  FillDevice(image, QRect(d.left(), d.bottom() - m.Thick(bottom) + 1, d.width(), m.Thick(bottom)), colour);
  FillDevice(image, QRect(d.left(), d.top(), m.Thick(left), d.height()), colour);
  FillDevice(image, QRect(d.right() - m.Thick(right) + 1, d.top(), m.Thick(right), d.height()), colour);
}

void WhiteBox(QImage& image, int width) {
  image.fill(Qt::white);
  Frame(image, QRect(0, 0, Width(image), Height(image)), width, width, width, width);
}

namespace {
// Renders text black on white into a scratch image just large enough for it and returns
// it with its ink box.
QImage Scratch(const QString& text, int px, bool bold, bool upward, QRect* ink) {
  const QFont font = UiFont({px, bold, kBlack});
  const QFontMetrics fm(font);
  const int margin = px / 2 + 2;
  const int along = fm.horizontalAdvance(text) + 2 * margin;
  const int across = fm.height() + 2 * margin;
  QImage scratch(upward ? across : along, upward ? along : across, QImage::Format_RGB32);
  scratch.fill(Qt::white);
  {
    QPainter p(&scratch);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font);
    p.setPen(Qt::black);
    if (upward) {
      p.translate(margin + fm.ascent(), along - margin);
      p.rotate(-90);
      p.drawText(QPoint(0, 0), text);
    } else {
      p.drawText(QPoint(margin, margin + fm.ascent()), text);
    }
  }
  int minX = scratch.width(), minY = scratch.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x) {
      if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  *ink = maxX < 0 ? QRect() : QRect(QPoint(minX, minY), QPoint(maxX, maxY));
  return scratch;
}

// Copies the ink of `scratch` so that the ink box's top-left lands on `at`, mixing the
// grey levels into `colour`.
void Blit(QImage& image, const QImage& scratch, const QRect& ink, QPoint at, Rgb colour) {
  const int cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
  for (int y = 0; y < ink.height(); ++y) {
    for (int x = 0; x < ink.width(); ++x) {
      const QRgb s = scratch.pixel(ink.left() + x, ink.top() + y);
      const int coverage = 255 - qGray(s);
      if (coverage == 0) continue;
      const QPoint d(at.x() + x, at.y() + y);
      if (!image.rect().contains(d)) continue;
      const QRgb under = image.pixel(d);
      auto mix = [&](int c, int u) { return (c * coverage + u * (255 - coverage) + 127) / 255; };
      image.setPixel(d, qRgb(mix(cr, qRed(under)), mix(cg, qGreen(under)), mix(cb, qBlue(under))));
    }
  }
}
}  // namespace

void InkText(QImage& image, const QRect& logicalArea, const QString& czech, bool bold, int logicalMaxPx, bool upward,
             Rgb colour) {
  const QString text = Words(czech);
  const Map m(image);
  const QRect area = m.Area(logicalArea);
  // Sized by the scale alone, so the text is one size wherever the symbol lies; the area
  // it is centred in may come out a pixel larger or smaller.
  const QSize fit(static_cast<int>(std::lround(logicalArea.width() * m.s)),
                  static_cast<int>(std::lround(logicalArea.height() * m.s)));
  const int maxPx = static_cast<int>(std::lround(logicalMaxPx * m.s));
  // Every pixel size tried loads a font engine, which is what start-up pays for: guess
  // the size from one reference rendering, then step down until the ink fits.
  constexpr int kReferencePx = 32;
  QRect ink;
  QImage scratch = Scratch(text, kReferencePx, bold, upward, &ink);
  if (ink.isNull()) return;
  const double scale = std::min(double(fit.width()) / ink.width(), double(fit.height()) / ink.height());
  for (int px = std::min(maxPx, int(kReferencePx * scale) + 1); px >= 4; --px) {
    if (px != kReferencePx) scratch = Scratch(text, px, bold, upward, &ink);
    if (ink.width() > fit.width() || ink.height() > fit.height()) continue;
    const QPoint at(area.left() + (area.width() - ink.width()) / 2, area.top() + (area.height() - ink.height()) / 2);
    Blit(image, scratch, ink, at, colour);
    return;
  }
}

void GateBox(QImage& image, const QRect& sign, int bottom) {
  image.fill(Qt::white);
  Frame(image, QRect(0, 0, Width(image), Height(image)), 2, 2, bottom, 2);
  InkText(image, sign, QStringLiteral("&"), true);
}

void Rows(QImage& image, std::initializer_list<const char*> rows) {
  const Map m(image);
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x) {
      const char c = row[x];
      FillDevice(image, m.Area(QRect(x, y, 1, 1)), c == '#' ? kBlack : c == '.' ? kWhite : kBorderGrey);
    }
    ++y;
  }
}

void Ring(QImage& image, const QRect& rect, Rgb ink, Rgb inside) {
  const Map m(image);
  if (m.Unscaled()) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor::fromRgb(ToQRgb(ink)), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor::fromRgb(ToQRgb(inside)));
    p.drawEllipse(rect.adjusted(0, 0, -1, -1));
    return;
  }
  // The pen's centre line runs half a pen inside the box; a pixel is ink where its centre
  // lies within half a pen of that line, so the outline keeps one thickness all round.
  const QRect d = m.Area(rect);
  const double half = m.Thick(1) / 2.0;
  const QPointF centre = QRectF(d).center();
  const double a = d.width() / 2.0 - half, b = d.height() / 2.0 - half;
  const QRect area = d.intersected(image.rect());
  if (a <= 0 || b <= 0) {  // too small for a hole: all pen
    FillDevice(image, area, ink);
    return;
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const double distance = EllipseDistance(QPointF(x + 0.5, y + 0.5) - centre, a, b);
      if (distance < -half) SetPixel(image, x, y, inside);
      else if (distance < half) SetPixel(image, x, y, ink);
    }
  }
}

void SmallRing(QImage& image, const QRect& rect, Rgb outside, std::initializer_list<const char*> rows) {
  const Map m(image);
  if (m.Unscaled()) {
    Rows(image, rows);
    return;
  }
  image.fill(ToQRgb(outside));
  Ring(image, rect);
}

void Outline(QImage& image, std::initializer_list<QPoint> points, Rgb ink) {
  const Map m(image);
  if (m.Unscaled()) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor::fromRgb(ToQRgb(ink)), 1));
    p.drawPolygon(points.begin(), static_cast<int>(points.size()));
    return;
  }
  const QPoint* from = points.end() - 1;
  for (const QPoint* to = points.begin(); to != points.end(); from = to++) {
    const auto [a, b] = m.Stroke(*from, *to);
    Band(image, a, b, m.Thick(1), ink);
  }
}

void Polygon(QImage& image, std::initializer_list<QPointF> points, Rgb ink) {
  const Map m(image);
  std::vector<QPointF> corners;
  for (const QPointF& p : points) corners.push_back(m.Corner(p));
  double left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
  for (const QPointF& p : corners) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  const QRect area = QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect().intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const double cy = y + 0.5;
    for (int x = area.left(); x <= area.right(); ++x) {
      const double cx = x + 0.5;
      // Even-odd: count the edges a ray to the right crosses.
      bool in = false;
      for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const QPointF& p = corners[i];
        const QPointF& q = corners[j];
        if ((p.y() > cy) != (q.y() > cy) && cx < p.x() + (cy - p.y()) * (q.x() - p.x()) / (q.y() - p.y())) in = !in;
      }
      if (in) SetPixel(image, x, y, ink);
    }
  }
}

void Line(QImage& image, QPoint a, QPoint b, Rgb ink) {
  const Map m(image);
  const int t = m.Thick(1);
  if (!m.Unscaled()) {
    const auto [from, to] = m.Stroke(a, b);
    Band(image, from, to, t, ink);
    return;
  }
  const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
  const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
  int err = dx + dy;
  for (QPoint at = a;;) {
    FillDevice(image, QRect(m.X(at.x()), m.Y(at.y()), t, t), ink);
    if (at == b) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      at.rx() += sx;
    }
    if (e2 <= dx) {
      err += dx;
      at.ry() += sy;
    }
  }
}

void Text(QImage& image, const QRect& rect, int flags, const QString& czech, const Font& font) {
  const QString text = Words(czech);
  const Map m(image);
  QPainter p(&image);
  p.setFont(UiFont({static_cast<int>(std::lround(font.px * m.s)), font.bold, font.colour}));
  p.setPen(QColor::fromRgb(ToQRgb(font.colour)));
  // Its box sized by the scale alone, so the text lands alike wherever the symbol lies.
  const QRect area = m.Area(rect);
  p.drawText(QRect(area.topLeft(), QSize(static_cast<int>(std::lround(rect.width() * m.s)),
                                         static_cast<int>(std::lround(rect.height() * m.s)))),
             flags, text);
}

}  // namespace art

namespace {

// White in the corners at 1x, as the layouts have it; at a scale the window's grey, so
// that the larger ring reads round rather than as a ring on a white tile.
void DrawBubble(QImage& image) {
  art::SmallRing(image, QRect(0, 0, 6, 8), kBorderGrey,
                 {"..##..", ".#..#.", "#....#", "#....#", "#....#", "#....#", ".#..#.", "..##.."});
}

void DrawNandBox(QImage& image) { art::GateBox(image, QRect(9, 13, 13, 15)); }

// An arrow pointing left at the row, two pixels wider each row from its tip.
void DrawRowMarker(QImage& image) {
  image.fill(art::ToQRgb(kBorderGrey));
  art::Polygon(image, {{0, 4.5}, {9, 0}, {9, 9}});
}

// Rows of the channel's three dashes; the terminal stubs cover its ends.
constexpr int kDashes[3][2] = {{8, 15}, {22, 29}, {36, 43}};

void DrawTransistor(QImage& image, bool pChannel) {
  image.fill(art::ToQRgb(kBorderGrey));
  art::Fill(image, QRect(9, 12, 2, 28), kBlack);  // gate plate
  for (const auto& dash : kDashes) art::Fill(image, QRect(14, dash[0], 2, dash[1] - dash[0] + 1), kBlack);
  if (pChannel) art::Ring(image, QRect(1, 22, 8, 8), kBlack, kBorderGrey);
  art::InkText(image, QRect(18, 19, 9, 14), pChannel ? QStringLiteral("P") : QStringLiteral("N"), true, 14);
}

void DrawRing11(QImage& image) {
  image.fill(art::ToQRgb(kBorderGrey));
  art::Ring(image, QRect(0, 0, 11, 11));
}

constexpr SymbolArt kBubbleArt = Art(kBubble6x8, DrawBubble);
constexpr SymbolArt kNandBoxArt = Art(kNandBox, DrawNandBox);
constexpr SymbolArt kRowMarkerArt = Art(kRowMarker, DrawRowMarker);
constexpr SymbolArt kPTransistorArt = Art(kPTransistor, [](QImage& image) { DrawTransistor(image, true); });
constexpr SymbolArt kNTransistorArt = Art(kNTransistor, [](QImage& image) { DrawTransistor(image, false); });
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
