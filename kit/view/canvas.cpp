#include "kit/view/canvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "kit/core/access.h"
#include "kit/core/text.h"
#include "kit/view/fonts.h"
#include "kit/view/language.h"
#include "kit/view/symbol_art.h"

namespace kit {

QRect ToQRect(const Box& box) { return QRect(box.left, box.top, box.width, box.height); }

Canvas::Canvas(const Circuit& circuit, const Catalogue& texts) : circuit_(&circuit), texts_(&texts) {
  const WindowLayout& layout = circuit.layout();
  boxes_.reserve(layout.components.size());
  // Each symbol's drawing is looked up once, not at every paint.
  arts_.assign(layout.components.size(), nullptr);
  for (int id = 0; id < layout.size(); ++id) {
    boxes_.push_back(layout[id].kind == Kind::Label ? StartBox(id) : ToQRect(layout[id].box));
    if (layout[id].look == Look::Symbol) arts_[static_cast<std::size_t>(id)] = &ArtFor(layout[id].symbol);
  }
  deviceBoxes_ = boxes_;
}

void Canvas::Relayout() {
  const WindowLayout& layout = circuit_->layout();
  for (int id = 0; id < layout.size(); ++id) {
    if (layout[id].kind != Kind::Label) continue;
    // A label still showing its first caption keeps its designed box.
    const std::size_t i = static_cast<std::size_t>(id);
    boxes_[i] = circuit_->Caption(id) == layout[id].caption ? StartBox(id) : MeasureLabel(id);
    deviceBoxes_[i] = DeviceBox(id);
  }
}

void Canvas::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  for (int id = 0; id < layout().size(); ++id) deviceBoxes_[static_cast<std::size_t>(id)] = DeviceBox(id);
}

int Canvas::Device(int v) const { return scale_ == 1 ? v : static_cast<int>(std::lround(v * scale_)); }

QSize Canvas::DeviceSize() const {
  return QSize(Device(layout().clientWidth()), Device(layout().clientHeight() + StripHeight()));
}

namespace {
// The quiz's strip under the circuit: "Ověřit" at its left, the tally beside it.
constexpr int kStrip = 34;
constexpr int kMark = 9;  // a right or wrong mark under a read-out, square
}  // namespace

int Canvas::StripHeight() const { return quiz_ != nullptr && quiz_->on() ? kStrip : 0; }

QRect Canvas::CheckButtonRect() const { return QRect(8, layout().clientHeight() + 5, 72, 25); }

QRect Canvas::TallyRect() const {
  return QRect(92, layout().clientHeight() + 10, std::max(0, layout().clientWidth() - 100), 16);
}

QRect Canvas::Scaled(const QRect& r) const {
  return QRect(QPoint(Device(r.left()), Device(r.top())), QPoint(Device(r.right() + 1) - 1, Device(r.bottom() + 1) - 1));
}

namespace {
// Label heights as the layouts were designed: the text cell of the original face at the
// character heights the suite uses. Our face is a little shorter and fits inside them.
int CellHeight(const Font& font, const QFontMetrics& fm) {
  switch (font.px) {
    case 11: return std::max(13, fm.height());
    case 16: return std::max(20, fm.height());
    case 19: return std::max(24, fm.height());
    default: return fm.height();
  }
}
}  // namespace

namespace {
Font ScaledFont(const Font& font, double scale) {
  return scale == 1 ? font : Font{static_cast<int>(std::lround(font.px * scale)), font.bold, font.colour};
}
}  // namespace

// Text is measured once per face and caption: windows repeat the same few captions ("0",
// "1", the numbers) many times over, and shaping text is what opening a window costs most.
namespace {
QSize TextSize(const Font& font, const std::string& caption) {
  using Key = std::tuple<int, bool, std::string>;
  static std::map<Key, QSize> measured;
  Key key{font.px, font.bold, caption};
  if (const auto found = measured.find(key); found != measured.end()) return found->second;
  // Captions that change with values (the computer's sentence) would grow it for ever.
  if (measured.size() >= 4096) measured.clear();
  const QFontMetrics fm(UiFont(font));
  const QSize size(fm.horizontalAdvance(QString::fromStdString(caption)), CellHeight(font, fm));
  measured.emplace(std::move(key), size);
  return size;
}
}  // namespace

QRect Canvas::MeasureLabel(int id) const {
  const Component& c = circuit_->layout()[id];
  return QRect(QPoint(c.box.left, c.box.top), TextSize(c.font, Shown(id)));
}

// Our face runs a little narrower than the one the layouts were drawn with; a label with a
// designed box covers all of it as well as its text.
QRect Canvas::StartBox(int id) const {
  const QRect text = MeasureLabel(id);
  const Box& designed = circuit_->layout()[id].box;
  return QRect(text.topLeft(), QSize(std::max(text.width(), designed.width), std::max(text.height(), designed.height)));
}

std::string Canvas::Shown(int id) const {
  return ShownCaption(layout()[id], circuit_->Caption(id), *texts_);
}

QRect Canvas::BoxOf(int id) const { return boxes_[static_cast<std::size_t>(id)]; }

// A label covers its scaled box and its text at the scaled face, which may run a pixel
// wider.
QRect Canvas::DeviceBox(int id) const {
  const QRect box = boxes_[static_cast<std::size_t>(id)];
  if (scale_ == 1) return box;
  const Component& c = layout()[id];
  QRect device = Scaled(box);
  if (c.kind == Kind::Label) {
    const QFontMetrics fm(UiFont(ScaledFont(c.font, scale_)));
    device |= QRect(device.topLeft(), QSize(fm.horizontalAdvance(QString::fromStdString(Shown(id))),
                                            fm.height()));
  }
  return device;
}

namespace {
// Past this many boxes a region costs more to build and to clip against than the
// extra pixels of painting the bands that hold them.
constexpr int kExactBoxes = 24;
// How many pixels a merge may paint beyond the boxes it joins.
constexpr long long kBandSlack = 4096;

// The boxes merged into a few rectangles: boxes sorted by top, each joining the first
// rectangle it overlaps vertically whose bounds grow by little more than the box itself,
// else starting one of its own. Boxes of one row merge into a band, and a long wire does
// not draw a band across the whole window.
QRegion Bands(std::vector<QRect>& boxes) {
  std::sort(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
  const auto area = [](const QRect& r) { return static_cast<long long>(r.width()) * r.height(); };
  std::vector<QRect> bands;
  for (const QRect& box : boxes) {
    bool joined = false;
    for (QRect& band : bands) {
      if (box.top() > band.bottom() + 1) continue;
      const QRect both = band | box;
      if (area(both) <= area(band) + area(box) + kBandSlack) {
        band = both;
        joined = true;
        break;
      }
    }
    if (!joined) bands.push_back(box);
  }
  QRegion region;
  for (const QRect& band : bands) region += band;
  return region;
}
}  // namespace

QRegion Canvas::Apply(const std::vector<int>& changed) {
  std::vector<QRect> boxes;
  boxes.reserve(changed.size() * 2);
  const WindowLayout& layout = circuit_->layout();
  for (int id : changed) {
    const Component& c = layout[id];
    if (c.isButton()) continue;
    const std::size_t i = static_cast<std::size_t>(id);
    boxes.push_back(deviceBoxes_[i]);
    if (c.kind == Kind::Label) {
      boxes_[i] = MeasureLabel(id);
      deviceBoxes_[i] = DeviceBox(id);
      boxes.push_back(deviceBoxes_[i]);
    }
  }
  if (static_cast<int>(boxes.size()) > kExactBoxes) return Bands(boxes);
  QRegion region;
  for (const QRect& box : boxes) region += box;
  return region;
}

namespace {
// Thickness in device pixels of a stroke `n` layout pixels thick. Lit overlays round up
// and everything else down, so an overlay laid one pixel off its trace still covers it.
int Thickness(int n, bool lit, double scale) {
  if (scale == 1) return n;
  const double t = n * scale;
  return std::max(1, static_cast<int>(lit ? std::ceil(t - 1e-9) : std::floor(t + 1e-9)));
}
}  // namespace

void Canvas::PaintPicture(QPainter& p, int id, const Component& c, const QColor& colour) const {
  const QRect box = ToQRect(c.box);
  const QRect device = Scaled(box);
  const bool lit = c.colour == kLitRed;
  // A bitmap the box cuts (a stock strip) runs from edge to edge of the box; one the box
  // holds keeps its own size, as one thickness wherever it lies.
  const auto along = [&](int bitmap, int boxSize, int deviceBox) {
    return bitmap >= boxSize ? deviceBox : Thickness(bitmap, lit, scale_);
  };
  switch (c.look) {
    case Look::Solid:
      p.fillRect(QRect(device.left(), device.top(), along(c.bitmapWidth, box.width(), device.width()),
                       along(c.bitmapHeight, box.height(), device.height())),
                 colour);
      break;
    case Look::MatrixDot: {
      const int size = Thickness(6, false, scale_), corner = Thickness(1, false, scale_);
      const QRect dot(device.left(), device.top(), along(6, box.width(), device.width()),
                      along(6, box.height(), device.height()));
      p.fillRect(dot, colour);
      const QColor white(Qt::white);
      for (QPoint at : {QPoint(0, 0), QPoint(size - corner, 0), QPoint(0, size - corner),
                        QPoint(size - corner, size - corner)})
        p.fillRect(QRect(device.topLeft() + at, QSize(corner, corner)).intersected(dot), white);
      break;
    }
    case Look::Symbol: {
      const SymbolArt& art = *arts_[static_cast<std::size_t>(id)];
      const QImage& image = ArtImage(art, *texts_, palette_, scale_, box.topLeft());
      // Cut to the box where the box is smaller than the bitmap.
      p.drawImage(device.topLeft(), image,
                  QRect(0, 0, art.width() > box.width() ? device.width() : image.width(),
                        art.height() > box.height() ? device.height() : image.height()));
      break;
    }
  }
}

void Canvas::Paint(QPainter& p, const QRegion& clip) const {
  const WindowLayout& layout = circuit_->layout();
  const QColor background = QColor::fromRgb(art::ToQRgb(BackgroundColour(palette_, layout.frame.background)));
  const QRect bounds = clip.boundingRect();
  const bool veiled = quiz_ != nullptr && quiz_->hidden();
  p.setClipRegion(clip);
  for (const QRect& r : clip) p.fillRect(r, background);
  for (int id = 0; id < layout.size(); ++id) {
    const Component& c = layout[id];
    const QRect& box = deviceBoxes_[static_cast<std::size_t>(id)];
    if (!box.intersects(bounds) || !clip.intersects(box)) {
      // A prediction may run past its read-out's box.
      if (!veiled || c.kind != Kind::Label || quiz_->IndexOf(id) < 0) continue;
    }
    if (c.kind == Kind::Picture) {
      if (!circuit_->IsLit(id)) continue;
      if (veiled) PaintVeiled(p, id, c);
      else PaintPicture(p, id, c, QColor::fromRgb(art::ToQRgb(PaintColour(palette_, c.colour))));
    } else if (c.kind == Kind::Label) {
      PaintLabel(p, id, c, background);
    }
  }
  if (quiz_ != nullptr && quiz_->on()) PaintQuiz(p);
}

void Canvas::PaintLabel(QPainter& p, int id, const Component& c, const QColor& background) const {
  QRect box = deviceBoxes_[static_cast<std::size_t>(id)];
  const bool veiled = quiz_ != nullptr && quiz_->hidden();
  if (veiled && quiz_->Veils(id)) {
    if (!c.transparent) p.fillRect(box, background);
    return;
  }
  const QFont font = UiFont(ScaledFont(c.font, scale_));
  const int asked = veiled ? quiz_->IndexOf(id) : -1;
  const QString text = QString::fromStdString(asked >= 0 ? texts_->Tr(quiz_->Prediction(asked)) : Shown(id));
  if (asked >= 0) box |= QRect(box.topLeft(), QSize(QFontMetrics(font).horizontalAdvance(text), box.height()));
  if (!c.transparent) p.fillRect(box, background);
  p.setFont(font);
  const QFontMetrics fm(font);
  const int baseline = box.top() + fm.ascent();
  if (asked < 0) {
    p.setPen(QColor::fromRgb(art::ToQRgb(c.font.colour)));
    p.drawText(QPoint(box.left(), baseline), text);
    return;
  }
  // A prediction is the student's, not the circuit's: in its own colour, underlined.
  const QColor own = QColor::fromRgb(art::ToQRgb(palette_ == Palette::Print ? kBlack : kPredictionPurple));
  p.setPen(own);
  p.drawText(QPoint(box.left(), baseline), text);
  const int t = std::max(1, static_cast<int>(std::lround(scale_)));
  p.fillRect(QRect(box.left(), baseline + 2 * t, fm.horizontalAdvance(text), t), own);
}

void Canvas::PaintVeiled(QPainter& p, int id, const Component& c) const {
  if (quiz_->Veils(id)) return;
  const bool wire = c.look != Look::Symbol && c.veil != Component::Veil::Keep &&
                    (c.colour == kIdleGreen || c.colour == kLitRed || c.colour == kFloating);
  if (!wire) {
    PaintPicture(p, id, c, QColor::fromRgb(art::ToQRgb(PaintColour(palette_, c.colour))));
    return;
  }
  // Every trace in one look whatever its level; what shows a level is left out.
  if (c.colour != kIdleGreen || c.veil == Component::Veil::Hide) return;
  PaintPicture(p, id, c, QColor::fromRgb(art::ToQRgb(NeutralColour(palette_))));
}

QRect Canvas::QuizItemRect(int index) const {
  const AskedOutput& a = quiz_->asked(index);
  if (circuit_->layout()[a.component].kind != Kind::Label) return ToQRect(a.tag);
  const QRect box = boxes_[static_cast<std::size_t>(a.component)];
  int width = box.width();
  for (const std::string& value : a.values)
    width = std::max(width, TextSize(circuit_->layout()[a.component].font, texts_->Tr(value)).width());
  width = std::max(width, TextSize(circuit_->layout()[a.component].font, "?").width());
  return QRect(box.left(), box.top(), width, box.height());
}

// Under the read-out's text, over the foot of its cell: read-outs stand closer side by
// side than any mark beside them would fit.
QRect Canvas::QuizMarkRect(int index) const {
  const AskedOutput& a = quiz_->asked(index);
  if (a.mark.width > 0) return ToQRect(a.mark);
  if (circuit_->layout()[a.component].kind != Kind::Label) return ToQRect(a.tag);
  const QRect box = boxes_[static_cast<std::size_t>(a.component)];
  return QRect(box.left() + (box.width() - kMark) / 2, box.bottom() - 2, kMark, kMark);
}

void Canvas::PaintMark(QPainter& p, const QRect& r, Quiz::Mark mark) const {
  if (mark == Quiz::Mark::None) return;
  const bool print = palette_ == Palette::Print;
  const int t = std::max(1, static_cast<int>(std::lround(2 * scale_)));
  QPen pen(mark == Quiz::Mark::Right || print ? QColor(Qt::black) : QColor(0xC0, 0, 0), t);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pen);
  const auto at = [&r](double x, double y) {
    return QPoint(r.left() + static_cast<int>(std::lround(x * (r.width() - 1))),
                  r.top() + static_cast<int>(std::lround(y * (r.height() - 1))));
  };
  // A tick for right, a cross for wrong: the shape tells, whatever the colours.
  if (mark == Quiz::Mark::Right) {
    const QPoint tick[3] = {at(0.1, 0.55), at(0.4, 0.85), at(0.9, 0.15)};
    p.drawPolyline(tick, 3);
  } else {
    p.drawLine(at(0.15, 0.15), at(0.85, 0.85));
    p.drawLine(at(0.85, 0.15), at(0.15, 0.85));
  }
  p.restore();
}

void Canvas::PaintQuiz(QPainter& p) const {
  const WindowLayout& layout = circuit_->layout();
  const int t = std::max(1, static_cast<int>(std::lround(scale_)));
  for (int i = 0; i < quiz_->count(); ++i) {
    const AskedOutput& a = quiz_->asked(i);
    const Quiz::Mark mark = quiz_->MarkOf(i);
    if (layout[a.component].kind == Kind::Label) {
      PaintMark(p, Scaled(QuizMarkRect(i)), mark);
      continue;
    }
    // A lamp's tag: a white box with its prediction while hidden, its mark once checked; of
    // a decoder's lines only the one picked and the one lit.
    if (!quiz_->hidden() && mark == Quiz::Mark::None) continue;
    if (!quiz_->hidden() && a.group >= 0 && quiz_->Prediction(i) != "1" && !circuit_->IsLit(a.component)) continue;
    if (!quiz_->hidden() && a.mark.width > 0) {
      PaintMark(p, Scaled(QuizMarkRect(i)), mark);
      continue;
    }
    const QRect tag = Scaled(ToQRect(a.tag));
    p.fillRect(tag, Qt::black);
    p.fillRect(tag.adjusted(t, t, -t, -t), Qt::white);
    if (quiz_->hidden()) {
      p.setFont(UiFont(ScaledFont(kBold11, scale_)));
      p.setPen(Qt::black);
      p.drawText(tag, Qt::AlignCenter, QString::fromStdString(texts_->Tr(quiz_->Prediction(i))));
    } else {
      PaintMark(p, tag.adjusted(2 * t, 2 * t, -2 * t, -2 * t), mark);
    }
  }
  p.setFont(UiFont(ScaledFont(kBold11, scale_)));
  p.setPen(Qt::black);
  const QRect tally = Scaled(TallyRect());
  p.drawText(QPoint(tally.left(), tally.top() + QFontMetrics(p.font()).ascent()),
             QString::fromStdString(texts_->Tr(quiz_->Tally())));
}

QImage Canvas::Render() const {
  QImage image(DeviceSize(), QImage::Format_RGB32);
  QPainter p(&image);
  Paint(p, QRegion(image.rect()));
  return image;
}

int Canvas::ComponentAt(QPoint point) const {
  const WindowLayout& layout = circuit_->layout();
  for (int id = layout.size() - 1; id >= 0; --id) {
    const Component& c = layout[id];
    if (c.isButton()) continue;
    if (c.kind == Kind::Picture && !circuit_->IsLit(id)) continue;
    if (boxes_[static_cast<std::size_t>(id)].contains(point)) return id;
  }
  return -1;
}

}  // namespace kit
