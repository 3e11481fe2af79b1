#include "kit/view/canvas.h"

#include <QPen>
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

void Draw(QPainter& p, const TextOp& op, const Drawing&) {
  p.setFont(UiFont(op.font));
  p.setPen(ToQColor(op.font.colour));
  const QString text = QString::fromStdString(op.text);
  if (op.centred) p.drawText(ToQRect(op.box), Qt::AlignCenter | (op.spill ? Qt::TextDontClip : 0), text);
  else p.drawText(ToQPoint(op.at), text);
}

void Draw(QPainter& p, const StrokeOp& op, const Drawing&) {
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
void Draw(QPainter& p, const FrameOp& op, const Drawing&) {
  QPen pen(ToQColor(op.colour), 1);
  pen.setCosmetic(true);
  if (op.dotted) pen.setStyle(Qt::DotLine);
  p.setPen(pen);
  p.drawRect(ToQRect(op.box).adjusted(0, 0, -1, -1));
}
}  // namespace

void Canvas::Execute(QPainter& painter, const DrawList& ops) const {
  const Drawing d{scene_.texts(), scene_.palette(), scene_.scale(), arts_};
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
  scene_.Compose(clip_, ops_);
  p.setClipRegion(clip);
  Execute(p, ops_);
}

QRegion Canvas::Apply(const std::vector<int>& changed) {
  QRegion region;
  for (const Box& box : scene_.Apply(changed)) region += ToQRect(box);
  return region;
}

QImage Canvas::Render() const {
  QImage image(DeviceSize(), QImage::Format_RGB32);
  QPainter p(&image);
  Paint(p, QRegion(image.rect()));
  return image;
}

}  // namespace kit
