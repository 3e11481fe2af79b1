#include "kit/view/canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <QStaticText>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "kit/view/fonts.h"
#include "kit/view/symbol_art.h"

namespace kit {

QRect ToQRect(const Box& box) { return QRect(box.left, box.top, box.width, box.height); }
Box ToBox(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

namespace {
QColor ToQColor(Rgb colour) { return QColor::fromRgb(art::ToQRgb(colour)); }
QPoint ToQPoint(Point p) { return QPoint(p.x, p.y); }

struct Drawing {
  const Catalogue& texts;
  Palette palette;
  double scale;
  const std::vector<const SymbolArt*>& arts;
  // The painter's pen colour and face as the last text left them: runs of text in one
  // face and colour set them once.
  struct Pen {
    bool known = false;
    Rgb colour = kBlack;
    int px = 0;
    bool bold = false;
  };
  mutable Pen pen;
};

void Draw(QPainter& p, const FillOp& op, const Drawing&) {
  p.fillRect(ToQRect(op.box), ToQColor(op.colour));
}

void Draw(QPainter& p, const SymbolOp& op, const Drawing& d) {
  const SymbolArt& art = *d.arts[static_cast<std::size_t>(op.component)];
  const QImage& image = ArtImage(art, d.texts, d.palette, d.scale, ToQPoint(op.placed));
  p.drawImage(ToQPoint(op.at), image,
              QRect(0, 0, op.width >= 0 ? op.width : image.width(), op.height >= 0 ? op.height : image.height()));
}

// A text laid out once per face and text: shaping is what drawing text costs most, and
// the windows draw the same few captions over and over.
struct LaidOut {
  QFont font;
  QStaticText text;
  qreal ascent = 0;  // from the text's top to its baseline
};
// A face and text, kept and sought: sought without copying the text.
using TextKey = std::tuple<int, bool, std::string>;
using TextSeek = std::tuple<int, bool, std::string_view>;
struct TextLess {
  using is_transparent = void;
  static TextSeek View(const TextKey& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }
  static TextSeek View(const TextSeek& k) { return k; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return View(a) < View(b);
  }
};

const LaidOut& Layout(const Font& font, const std::string& text) {
  using Key = TextKey;
  using Seek = TextSeek;
  static std::map<Key, LaidOut, TextLess> laidOut;
  if (const auto found = laidOut.find(Seek{font.px, font.bold, text}); found != laidOut.end()) return found->second;
  // Texts that change with values (the computer's sentence) would grow it for ever.
  if (laidOut.size() >= 4096) laidOut.clear();
  LaidOut made{UiFont(font), QStaticText(QString::fromStdString(text)), 0};
  made.text.setTextFormat(Qt::PlainText);
  made.text.prepare(QTransform(), made.font);
  made.ascent = QFontMetricsF(made.font).ascent();
  return laidOut.emplace(Key{font.px, font.bold, text}, std::move(made)).first->second;
}

void Draw(QPainter& p, const TextOp& op, const Drawing& d) {
  Drawing::Pen& pen = d.pen;
  if (op.centred) {
    pen.known = false;
    p.setPen(ToQColor(op.font.colour));
    p.setFont(UiFont(op.font));
    p.drawText(ToQRect(op.box), Qt::AlignCenter | (op.spill ? Qt::TextDontClip : 0), QString::fromStdString(op.text));
    return;
  }
  const LaidOut& text = Layout(op.font, op.text);
  if (!pen.known || pen.colour != op.font.colour) p.setPen(ToQColor(op.font.colour));
  if (!pen.known || pen.px != op.font.px || pen.bold != op.font.bold) p.setFont(text.font);
  pen = {true, op.font.colour, op.font.px, op.font.bold};
  p.drawStaticText(QPointF(op.at.x, op.at.y - text.ascent), text.text);
}

void Draw(QPainter& p, const StrokeOp& op, const Drawing& d) {
  d.pen.known = false;
  QPen pen(ToQColor(op.colour), op.thickness);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pen);
  if (op.points.size() == 2) {
    p.drawLine(ToQPoint(op.points[0]), ToQPoint(op.points[1]));
  } else {
    std::vector<QPoint> points;
    for (Point at : op.points) points.push_back(ToQPoint(at));
    p.drawPolyline(points.data(), static_cast<int>(points.size()));
  }
  p.restore();
}
void Draw(QPainter& p, const FrameOp& op, const Drawing& d) {
  d.pen.known = false;
  QPen pen(ToQColor(op.colour), 1);
  pen.setCosmetic(true);
  if (op.dotted) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.drawRect(ToQRect(op.box).adjusted(0, 0, -1, -1));
}
}  // namespace

void Canvas::Execute(QPainter& painter, const DrawList& ops) const {
  const Drawing d{scene_.texts(), scene_.palette(), scene_.scale(), arts_, {}};
  for (const DrawOp& op : ops) std::visit([&](const auto& o) { Draw(painter, o, d); }, op);
}

Canvas::Canvas(const Circuit& circuit, const Catalogue& texts) : scene_(circuit, texts, UiTextMeter()) {
  // Each symbol's drawing is looked up once, not at every paint.
  const WindowLayout& layout = circuit.layout();
  arts_.assign(layout.components.size(), nullptr);
  for (int id = 0; id < layout.size(); ++id)
    if (layout[id].look == Look::Symbol) arts_[static_cast<std::size_t>(id)] = &ArtFor(layout[id].symbol);
}

void Canvas::Paint(QPainter& p, const QRegion& clip) const {
  clip_.clear();
  for (const QRect& r : clip) clip_.push_back(ToBox(r));
  if (clip_.size() <= 1) {
    scene_.Compose(clip_, ops_);
    p.setClipRegion(clip);
    Execute(p, ops_);
    return;
  }
  // Cut to a region of many parts, every line of a fill is clipped on its own (and
  // handed to other threads); cut to one rectangle at a time, a fill is one rectangle.
  // A region cuts its parts at every edge of the others: a tall wire comes in many pieces.
  clip_ = Stacked(clip_);
  scene_.ComposeEach(clip_, each_);
  for (std::size_t i = 0; i < clip_.size(); ++i) {
    p.setClipRect(ToQRect(clip_[i]));
    Execute(p, each_[i]);
  }
  p.setClipRegion(clip);
}

namespace {
// Halves joined, then their unions: adding boxes one by one to a region of many costs
// the square of their number.
QRegion RegionOf(std::span<const Box> boxes) {
  if (boxes.size() == 1) return QRegion(ToQRect(boxes.front()));
  if (boxes.empty()) return {};
  const std::size_t half = boxes.size() / 2;
  return RegionOf(boxes.first(half)).united(RegionOf(boxes.subspan(half)));
}
}  // namespace

QRegion Canvas::Apply(const std::vector<int>& changed) { return RegionOf(scene_.Apply(changed)); }

QRegion Canvas::QuizTurned() const { return RegionOf(scene_.QuizTurned()); }

QImage Canvas::Render() const {
  QImage image(DeviceSize(), QImage::Format_RGB32);
  QPainter p(&image);
  Paint(p, QRegion(image.rect()));
  return image;
}

}  // namespace kit
