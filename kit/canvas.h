// Paints a window's pictures and labels from its layout and state. Used by the window
// and, without any widget, by tests and screenshots.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <vector>

#include "kit/circuit.h"
#include "kit/palette.h"

namespace kit {

QRect ToQRect(const Box& box);

class Canvas {
 public:
  explicit Canvas(const Circuit& circuit);

  const WindowLayout& layout() const { return circuit_->layout(); }

  // The colours wires are painted in; the caller repaints.
  void SetPalette(Palette palette) { palette_ = palette; }
  Palette palette() const { return palette_; }

  // Background, then pictures and labels in layout order, within `clip`, in one walk
  // over the layout. Buttons are widgets of their own and are not painted here.
  void Paint(QPainter& painter, const QRegion& clip) const;
  // The whole client area, as Paint draws it.
  QImage Render() const;

  // The box a component covers now: a label's follows its caption.
  QRect BoxOf(int id) const;
  // The region that the given changes make stale (old and new box of every changed
  // label, the box of every changed picture); label boxes follow their new captions.
  QRegion Apply(const std::vector<int>& changed);

  // The topmost shown picture or label under the point, or -1.
  int ComponentAt(QPoint point) const;

 private:
  QRect MeasureLabel(int id) const;
  QRect StartBox(int id) const;

  const Circuit* circuit_;
  std::vector<QRect> boxes_;
  Palette palette_ = Palette::RedGreen;
};

}  // namespace kit
