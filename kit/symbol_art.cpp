/*
 * Supplies symbol bitmaps and the drawing tools they are made with. ArtImage is the way in: it
 * looks in its cache, then among the registered prebuilt copies, and only then runs the symbol's
 * draw function. The draw functions build on the art helpers, which write straight into the
 * image's pixels. Text takes a longer path: it is rendered on a scratch image, measured by its ink
 * and blended into place.
 */
#include "kit/symbol_art.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <map>

#include "kit/fonts.h"

namespace kit {

namespace {
const PrebuiltArt* prebuilt = nullptr;
int prebuiltCount = 0;

}  // namespace

const PrebuiltArt* FindPrebuiltArt(const SymbolArt& art) {
  if (art.name == nullptr) return nullptr;
  for (int i = 0; i < prebuiltCount; ++i) {
    const PrebuiltArt& p = prebuilt[i];
    // The size must match as well as the name, so a prebuilt copy of other dimensions is passed
    // over and the symbol is drawn instead.
    if (std::strcmp(p.name, art.name) == 0 && p.width == art.width && p.height == art.height) return &p;
  }
  return nullptr;
}

// Images already cached are not replaced, so the table has to be registered before the first
// ArtImage call for it to serve every symbol.
void RegisterPrebuiltArt(const PrebuiltArt* table, int count) {
  prebuilt = table;
  prebuiltCount = count;
}

const QImage& ArtImage(const SymbolArt& art, Palette palette) {
  // The key is the symbol's address, not its name, so a SymbolArt has to stay where it is. Map
  // entries do not move on insertion, which keeps the references handed out earlier valid.
  static std::map<std::pair<const SymbolArt*, Palette>, QImage> cache;
  auto it = cache.find({&art, palette});
  if (it == cache.end()) {
    if (palette != Palette::RedGreen) {
      // Other palettes start from the red-green image, which this call also caches; the deep copy
      // keeps Recolour away from the shared pixels.
      QImage image = ArtImage(art).copy();
      Recolour(image, palette);
      return cache.emplace(std::make_pair(&art, palette), std::move(image)).first->second;
    }
    QImage image;
    if (const PrebuiltArt* p = FindPrebuiltArt(art)) {
      // QImage wraps these pixels without copying them, so the cached image goes on reading the
      // registered table.
      image = QImage(reinterpret_cast<const uchar*>(p->pixels), p->width, p->height, QImage::Format_RGB32);
    } else {
      image = QImage(art.width, art.height, QImage::Format_RGB32);
      image.fill(Qt::white);
      art.draw(image);
    }
    it = cache.emplace(std::make_pair(&art, palette), std::move(image)).first;
  }
  return it->second;
}

namespace art {

QRgb ToQRgb(Rgb colour) { return 0xFF000000u | colour; }

void Fill(QImage& image, const QRect& rect, Rgb colour) {
  // setPixel needs coordinates inside the image; a rectangle wholly outside gives an empty
  // intersection and the loops do not run.
  const QRect r = rect.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) image.setPixel(x, y, ToQRgb(colour));
}

void Frame(QImage& image, const QRect& rect, int top, int right, int bottom, int left, Rgb colour) {
  Fill(image, QRect(rect.left(), rect.top(), rect.width(), top), colour);
  // QRect::bottom() is the last row inside, hence the + 1: with rows 0 to 9 and a bottom width of
  // 2, the bar starts at row 8 and covers 8 and 9.
  Fill(image, QRect(rect.left(), rect.bottom() - bottom + 1, rect.width(), bottom), colour);
  Fill(image, QRect(rect.left(), rect.top(), left, rect.height()), colour);
  Fill(image, QRect(rect.right() - right + 1, rect.top(), right, rect.height()), colour);
}

void WhiteBox(QImage& image, int width) {
  image.fill(Qt::white);
  Frame(image, image.rect(), width, width, width, width);
}

namespace {
// Renders text black on white into a scratch image just large enough for it and returns
// it with its ink box.
QImage Scratch(const QString& text, int px, bool bold, bool upward, QRect* ink) {
  const QFont font = UiFont({px, bold, kBlack});
  const QFontMetrics fm(font);
  // Glyphs can reach beyond their advance and height; the margin keeps such ink on the scratch
  // image, where the scan below can find it.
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
      // After the turn the text runs upwards from this origin, so the origin lies near the bottom
      // edge, and the ascent is measured from the left margin.
      p.translate(margin + fm.ascent(), along - margin);
      p.rotate(-90);
      p.drawText(QPoint(0, 0), text);
    } else {
      p.drawText(QPoint(margin, margin + fm.ascent()), text);
    }
  }
  // The minima start past the far edge and the maxima at -1, so the first ink pixel sets all four;
  // a maxX still at -1 means there was no ink and yields a null rectangle.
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
      // Black text on white makes darkness the coverage: white gives 0 and is skipped, black gives
      // 255 and replaces the pixel below entirely.
      const int coverage = 255 - qGray(s);
      if (coverage == 0) continue;
      const QPoint d(at.x() + x, at.y() + y);
      if (!image.rect().contains(d)) continue;
      const QRgb under = image.pixel(d);
      // Adding 127 rounds the division to the nearest value. Black over white at coverage 128
      // gives (0 + 255 * 127 + 127) / 255 = 127.
      auto mix = [&](int c, int u) { return (c * coverage + u * (255 - coverage) + 127) / 255; };
      image.setPixel(d, qRgb(mix(cr, qRed(under)), mix(cg, qGreen(under)), mix(cb, qBlue(under))));
    }
  }
}
}  // namespace

void InkText(QImage& image, const QRect& area, const QString& text, bool bold, int maxPx, bool upward,
             Rgb colour) {
  // Every pixel size tried loads a font engine, which is what start-up pays for: guess
  // the size from one reference rendering, then step down until the ink fits.
  constexpr int kReferencePx = 32;
  QRect ink;
  QImage scratch = Scratch(text, kReferencePx, bold, upward, &ink);
  // Text without ink, such as spaces, leaves nothing to draw and would make the scale below divide
  // by zero.
  if (ink.isNull()) return;
  const double scale = std::min(double(area.width()) / ink.width(), double(area.height()) / ink.height());
  // Ink of 20 x 24 at 32 px going into 18 x 14 gives a scale of 0.583, so the search starts at
  // int(18.67) + 1 = 19 and steps down. If nothing fits down to 4 px, the image is left without
  // the text.
  for (int px = std::min(maxPx, int(kReferencePx * scale) + 1); px >= 4; --px) {
    if (px != kReferencePx) scratch = Scratch(text, px, bold, upward, &ink);
    if (ink.width() > area.width() || ink.height() > area.height()) continue;
    const QPoint at(area.left() + (area.width() - ink.width()) / 2, area.top() + (area.height() - ink.height()) / 2);
    Blit(image, scratch, ink, at, colour);
    return;
  }
}

void GateBox(QImage& image, const QRect& sign, int bottom) {
  image.fill(Qt::white);
  Frame(image, image.rect(), 2, 2, bottom, 2);
  InkText(image, sign, QStringLiteral("&"), true);
}

void Rows(QImage& image, std::initializer_list<const char*> rows) {
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; row[x] != '\0'; ++x) {
      const char c = row[x];
      image.setPixel(x, y, ToQRgb(c == '#' ? kBlack : c == '.' ? kWhite : kBorderGrey));
    }
    ++y;
  }
}

void Ring(QImage& image, const QRect& rect, Rgb ink, Rgb inside) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor::fromRgb(ToQRgb(ink)), 1));
  p.setBrush(QColor::fromRgb(ToQRgb(inside)));
  // Without anti-aliasing, a pen 1 px wide reaches one pixel past the rectangle's width and
  // height; taking one off both keeps the outline inside `rect`.
  p.drawEllipse(rect.adjusted(0, 0, -1, -1));
}

}  // namespace art

const SymbolArt kBubble6x8{6, 8,
                           [](QImage& image) {
                             art::Rows(image, {"..##..", ".#..#.", "#....#", "#....#", "#....#", "#....#", ".#..#.", "..##.."});
                           },
                           "bubble-6x8"};

}  // namespace kit
