/*
 * Turns the symbols the core draws into QImages, and lends the core Qt's text drawing while it
 * draws them. A request goes to one of two caches, one for scale 1 and one for other scales; on a
 * miss the core paints the symbol, its text coming back through the glyph object here, and the
 * finished pixels are recoloured for the palette and copied into an image. At scale 1 some
 * prebuilt pixels are shown in place instead. Both caches keep their entries for the life of the
 * program and are keyed by the symbol's address, so a symbol has to stay where it is.
 */
#include "kit/view/symbol_art.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "kit/view/fonts.h"

namespace kit {

namespace art {
QRgb ToQRgb(Rgb colour) { return 0xFF000000u | colour; }
}  // namespace art

namespace {

// The core's placement flags are Qt's own.
constexpr bool Same(art::Align a, Qt::AlignmentFlag b) { return static_cast<int>(a) == static_cast<int>(b); }
// Write hands the core's alignment to drawText as a plain int, so a value that differed would
// misplace text without any error.
static_assert(Same(art::kLeft, Qt::AlignLeft) && Same(art::kRight, Qt::AlignRight) &&
              Same(art::kHCentre, Qt::AlignHCenter) && Same(art::kTop, Qt::AlignTop) &&
              Same(art::kBottom, Qt::AlignBottom) && Same(art::kVCentre, Qt::AlignVCenter));

class QtGlyphs final : public art::Glyphs {
 public:
  // Renders text black on white into a scratch image just large enough for it, with its
  // ink box.
  Scratch Ink(const std::string& utf8, int px, bool bold, bool upward) const override {
    const QString text = QString::fromStdString(utf8);
    const QFont font = UiFont({px, bold, kBlack});
    const QFontMetrics fm(font);
    // Room on each side for strokes that reach past the advance width or line height; 11 px text
    // gets 7 pixels.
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
        // After the turn the text runs up the image from its bottom margin, with its ascenders to
        // the left of the baseline.
        p.translate(margin + fm.ascent(), along - margin);
        p.rotate(-90);
        p.drawText(QPoint(0, 0), text);
      } else {
        p.drawText(QPoint(margin, margin + fm.ascent()), text);
      }
    }
    Scratch out;
    out.width = scratch.width();
    out.height = scratch.height();
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // An empty box: text that leaves no ink keeps maxX at -1, and `ink` is then left as it was
    // constructed.
    int minX = scratch.width(), minY = scratch.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < scratch.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
      for (int x = 0; x < scratch.width(); ++x) {
        out.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] =
            static_cast<std::uint8_t>(255 - qGray(line[x]));
        if ((line[x] & 0xFFFFFF) != 0xFFFFFF) {
          minX = std::min(minX, x);
          maxX = std::max(maxX, x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y);
        }
      }
    }
    // Both ends are inclusive, hence the 1: ink in columns 7 to 9 is 3 wide.
    if (maxX >= 0) out.ink = {minX, minY, maxX - minX + 1, maxY - minY + 1};
    return out;
  }

  void Write(art::Surface& surface, const Box& area, int align, const std::string& text,
             const Font& font) const override {
    // The image borrows the surface's memory, so the painter writes straight into it, in device
    // pixels.
    QImage image(reinterpret_cast<uchar*>(surface.pixels().data()), surface.deviceWidth(), surface.deviceHeight(),
                 surface.deviceWidth() * 4, QImage::Format_RGB32);
    QPainter p(&image);
    p.setFont(UiFont(font));
    p.setPen(QColor::fromRgb(art::ToQRgb(font.colour)));
    p.drawText(QRect(area.left, area.top, area.width, area.height), align, QString::fromStdString(text));
  }
};

QImage ToImage(const std::vector<std::uint32_t>& pixels, int width, int height) {
  const QImage view(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4, QImage::Format_RGB32);
  // The view only borrows `pixels`, which may be a temporary; the deep copy lets the image outlive
  // it.
  return view.copy();
}

// The surface's pixels in the palette's colours.
QImage ToImage(const art::Surface& surface, Palette palette) {
  return ToImage(palette == Palette::RedGreen ? surface.pixels() : surface.Colours(palette), surface.deviceWidth(),
                 surface.deviceHeight());
}

// Where the scale puts a placement's layout origin, less where the window rounds it to.
QPointF PlacementOffset(double scale, QPoint at) {
  // Halves round away from zero: at scale 1.5, x = 1 gives 1.5 - 2 and x = 3 gives 4.5 - 5, both
  // -0.5, while x = 2 gives 0.
  const auto device = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  return QPointF(at.x() * scale - device(at.x()), at.y() * scale - device(at.y()));
}

}  // namespace

const art::Glyphs& UiGlyphs() {
  static const QtGlyphs glyphs;
  return glyphs;
}

QImage UnpackedImage(const PrebuiltArt& prebuilt) {
  return ToImage(UnpackRuns(prebuilt), prebuilt.width * prebuilt.scale, prebuilt.height * prebuilt.scale);
}

const QImage& ArtImage(const SymbolArt& art, const Catalogue& texts, Palette palette) {
  // Symbols with words in them differ between languages.
  using Key = std::tuple<const SymbolArt*, Palette, std::string>;
  static std::map<Key, QImage> cache;
  const Key key{&art, palette, texts.code()};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  QImage image;
  const PrebuiltArt* p = FindPrebuiltArt(art, texts.code());
  if (p != nullptr && p->language == nullptr && (palette == Palette::RedGreen || p->meanings == nullptr)) {
    // The build's Czech copy is shown where it lies wherever no palette moves its pixels.
    image = QImage(reinterpret_cast<const uchar*>(p->pixels), p->width, p->height, QImage::Format_RGB32);
  } else {
    image = ToImage(art::Shown(art, texts, UiGlyphs()), palette);
  }
  // Map nodes don't move on later insertions, so the returned reference stays good.
  return cache.emplace(key, std::move(image)).first->second;
}

const QImage& ArtImage(const SymbolArt& art, const Catalogue& texts, Palette palette, double scale, QPoint at) {
  // Whole coordinates need no rounding at scale 1, so `at` makes no difference.
  if (scale == 1) return ArtImage(art, texts, palette);
  // The symbol's pixels depend on the offset of its placement only, so symbols placed
  // alike share one image.
  const QPointF offset = PlacementOffset(scale, at);
  using Key = std::tuple<const SymbolArt*, Palette, double, long, long, std::string>;
  static std::map<Key, QImage> cache;
  // Offsets are compared in whole millionths, so floating-point noise doesn't split equal
  // placements: -0.5 becomes -500000.
  const Key key{&art, palette, scale, std::lround(offset.x() * 1e6), std::lround(offset.y() * 1e6), texts.code()};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  QImage image = ToImage(art::Shown(art, texts, UiGlyphs(), scale, {at.x(), at.y()}), palette);
  return cache.emplace(key, std::move(image)).first->second;
}

QImage DrawArt(const SymbolArt& art, const Catalogue& texts, double scale, QPoint at) {
  return ToImage(art::Draw(art, texts, UiGlyphs(), scale, {at.x(), at.y()}), Palette::RedGreen);
}

}  // namespace kit
