/*
 * Paints pictures and labels from a layout and the circuit's live state, and finds which one lies
 * under a point. boxes_ holds one rectangle per component id: the constructor fills it, Apply
 * refreshes it for labels, and Paint and ComponentAt rely on it. After captions change, pass their
 * ids to Apply before painting, or labels are cleared and found by their old extent.
 */
#include "kit/canvas.h"

#include <QFontMetrics>
#include <algorithm>

#include "kit/fonts.h"
#include "kit/symbol_art.h"

namespace kit {

QRect ToQRect(const Box& box) { return QRect(box.left, box.top, box.width, box.height); }

// Only a pointer to the circuit is kept, so the circuit must outlive the canvas.
Canvas::Canvas(const Circuit& circuit) : circuit_(&circuit) {
  const WindowLayout& layout = circuit.layout();
  boxes_.reserve(layout.components.size());
  for (int id = 0; id < layout.size(); ++id)
    boxes_.push_back(layout[id].kind == Kind::Label ? StartBox(id) : ToQRect(layout[id].box));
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

QRect Canvas::MeasureLabel(int id) const {
  const Component& c = circuit_->layout()[id];
  const QFontMetrics fm(UiFont(c.font));
  const QString text = QString::fromStdString(circuit_->Caption(id));
  return QRect(c.box.left, c.box.top, fm.horizontalAdvance(text), CellHeight(c.font, fm));
}

// Our face runs a little narrower than the one the layouts were drawn with; a label with a
// designed box covers all of it as well as its text.
QRect Canvas::StartBox(int id) const {
  // This is just the starting box: once Apply is told of the label, the box follows the text
  // alone, so a designed width of 40 gives way to a measured 30.
  const QRect text = MeasureLabel(id);
  const Box& designed = circuit_->layout()[id].box;
  return QRect(text.topLeft(), QSize(std::max(text.width(), designed.width), std::max(text.height(), designed.height)));
}

QRect Canvas::BoxOf(int id) const { return boxes_[static_cast<std::size_t>(id)]; }

QRegion Canvas::Apply(const std::vector<int>& changed) {
  QRegion region;
  const WindowLayout& layout = circuit_->layout();
  for (int id : changed) {
    const Component& c = layout[id];
    if (c.isButton()) continue;
    QRect& box = boxes_[static_cast<std::size_t>(id)];
    // The old box goes in before it is overwritten, so a caption shrinking from "1000" to "1" also
    // clears the digits it no longer covers.
    region += box;
    if (c.kind == Kind::Label) {
      box = MeasureLabel(id);
      region += box;
    }
  }
  return region;
}

namespace {
void PaintPicture(QPainter& p, const Component& c, Palette palette) {
  const QColor colour = QColor::fromRgb(art::ToQRgb(PaintColour(palette, c.colour)));
  const QRect box = ToQRect(c.box);
  switch (c.look) {
    case Look::Solid:
      p.fillRect(QRect(box.left(), box.top(), std::min(c.bitmapWidth, box.width()),
                       std::min(c.bitmapHeight, box.height())),
                 colour);
      break;
    case Look::MatrixDot: {
      const QRect dot(box.left(), box.top(), std::min(6, box.width()), std::min(6, box.height()));
      p.fillRect(dot, colour);
      const QColor white(Qt::white);
      for (QPoint corner : {QPoint(0, 0), QPoint(5, 0), QPoint(0, 5), QPoint(5, 5)}) {
        const QPoint at = box.topLeft() + corner;
        // A box narrower than 6 has already cut the dot, so a corner outside it is skipped rather
        // than painted over a neighbour.
        if (dot.contains(at)) p.fillRect(QRect(at, QSize(1, 1)), white);
      }
      break;
    }
    case Look::Symbol: {
      const QImage& image = ArtImage(*c.art, palette);
      p.drawImage(box.topLeft(), image,
                  QRect(0, 0, std::min(image.width(), box.width()), std::min(image.height(), box.height())));
      break;
    }
  }
}
}  // namespace

void Canvas::Paint(QPainter& p, const QRegion& clip) const {
  const WindowLayout& layout = circuit_->layout();
  const QColor background = QColor::fromRgb(art::ToQRgb(layout.frame.background));
  const QRect bounds = clip.boundingRect();
  p.setClipRegion(clip);
  // The fill wipes everything inside the clip, so the walk below redraws the shown pieces that
  // touch it, changed or not.
  for (const QRect& r : clip) p.fillRect(r, background);
  for (int id = 0; id < layout.size(); ++id) {
    const Component& c = layout[id];
    const QRect& box = boxes_[static_cast<std::size_t>(id)];
    // The bounding test is the cheap one; a piece lying between two distant clip rectangles passes
    // it and fails the exact one.
    if (!box.intersects(bounds) || !clip.intersects(box)) continue;
    if (c.kind == Kind::Picture) {
      if (circuit_->IsLit(id)) PaintPicture(p, c, palette_);
    } else if (c.kind == Kind::Label) {
      if (!c.transparent) p.fillRect(box, background);
      const QFont font = UiFont(c.font);
      p.setFont(font);
      p.setPen(QColor::fromRgb(art::ToQRgb(c.font.colour)));
      // drawText takes the baseline, not the top: a box at 104 with an ascent of 15 is written at
      // 119.
      p.drawText(QPoint(box.left(), box.top() + QFontMetrics(font).ascent()),
                 QString::fromStdString(circuit_->Caption(id)));
    }
  }
}

QImage Canvas::Render() const {
  const WindowLayout& layout = circuit_->layout();
  QImage image(layout.clientWidth(), layout.clientHeight(), QImage::Format_RGB32);
  QPainter p(&image);
  // A new QImage holds undefined pixels; a clip over the whole image lets the background fill in
  // Paint set them all.
  Paint(p, QRegion(image.rect()));
  return image;
}

int Canvas::ComponentAt(QPoint point) const {
  const WindowLayout& layout = circuit_->layout();
  // Runs backwards through the paint order, so the first hit is the piece drawn last. Unlit
  // pictures are passed over, which lets the point reach what shows beneath them.
  for (int id = layout.size() - 1; id >= 0; --id) {
    const Component& c = layout[id];
    if (c.isButton()) continue;
    if (c.kind == Kind::Picture && !circuit_->IsLit(id)) continue;
    if (boxes_[static_cast<std::size_t>(id)].contains(point)) return id;
  }
  return -1;
}

}  // namespace kit
