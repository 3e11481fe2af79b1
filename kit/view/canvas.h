// Paints a window's pictures and labels from its layout and state. Used by the window
// and, without any widget, by tests and screenshots.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <vector>

#include "kit/core/circuit.h"
#include "kit/core/quiz.h"
#include "kit/view/palette.h"

namespace kit {

struct SymbolArt;

QRect ToQRect(const Box& box);

class Canvas {
 public:
  // Draws `circuit` with its texts in the language of `texts`; both must outlive it.
  Canvas(const Circuit& circuit, const Catalogue& texts);

  const WindowLayout& layout() const { return circuit_->layout(); }

  // The colours wires are painted in; the caller repaints.
  void SetPalette(Palette palette) { palette_ = palette; }
  Palette palette() const { return palette_; }

  // The quiz whose hidden answer, predictions and marks the canvas draws (null for none).
  // While it is on, a strip below the circuit holds its button and its tally.
  void SetQuiz(const Quiz* quiz) { quiz_ = quiz; }
  const Quiz* quiz() const { return quiz_; }
  // The strip's height in layout pixels: 0 while the quiz is off.
  int StripHeight() const;
  // Layout rectangles: what an asked output's prediction takes (its read-out or tag),
  // which a click on it hits; where its mark goes once checked; the check button; the tally.
  QRect QuizItemRect(int index) const;
  QRect QuizMarkRect(int index) const;
  QRect CheckButtonRect() const;
  QRect TallyRect() const;

  // Device pixels per layout pixel. The canvas paints in device pixels itself: every
  // edge goes to the nearest device pixel and every piece of one kind gets one
  // thickness, so nothing is blended at any scale. The caller repaints.
  void SetScale(double scale);
  double scale() const { return scale_; }
  // A layout coordinate in device pixels.
  int Device(int v) const;
  // The client area in device pixels.
  QSize DeviceSize() const;
  // A rectangle of layout pixels in device pixels: its edges go where the canvas puts them.
  QRect Scaled(const QRect& r) const;

  // Background, then pictures and labels in layout order, within `clip` (device
  // pixels, painter untransformed), in one walk over the layout. Buttons are widgets of
  // their own and are not painted here.
  void Paint(QPainter& painter, const QRegion& clip) const;
  // The whole client area, as Paint draws it, in device pixels.
  QImage Render() const;

  // The box a component covers now, in layout pixels: a label's follows its caption.
  QRect BoxOf(int id) const;
  // The same in device pixels (a label's text may run a pixel beyond its scaled box).
  QRect DeviceBoxOf(int id) const { return deviceBoxes_[static_cast<std::size_t>(id)]; }
  // The device region that the given changes make stale (old and new box of every
  // changed label, the box of every changed picture); label boxes follow their new
  // captions. Many small boxes are merged into a few bands, which cost less to paint.
  QRegion Apply(const std::vector<int>& changed);

  // Measures every label again, after the language changed; the caller repaints.
  void Relayout();

  // A label's caption as it shows in the window's language.
  std::string Shown(int id) const;

  // The topmost shown picture or label under the point, or -1.
  int ComponentAt(QPoint point) const;

 private:
  QRect MeasureLabel(int id) const;
  QRect StartBox(int id) const;
  QRect DeviceBox(int id) const;
  void PaintPicture(QPainter& p, int id, const Component& c, const QColor& colour) const;
  // While the answer is hidden: wires in the neutral look, what tells the answer left out.
  void PaintVeiled(QPainter& p, int id, const Component& c) const;
  void PaintLabel(QPainter& p, int id, const Component& c, const QColor& background) const;
  // The tags of asked lamps, the marks and the strip's tally.
  void PaintQuiz(QPainter& p) const;
  void PaintMark(QPainter& p, const QRect& device, Quiz::Mark mark) const;

  const Circuit* circuit_;
  const Catalogue* texts_;
  std::vector<const SymbolArt*> arts_;  // each symbol's drawing, by component
  const Quiz* quiz_ = nullptr;
  std::vector<QRect> boxes_;
  std::vector<QRect> deviceBoxes_;
  Palette palette_ = Palette::RedGreen;
  double scale_ = 1;
};

}  // namespace kit
