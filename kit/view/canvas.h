// Carries out a window's picture (kit/core/picture.h) with QPainter. Used by the window
// and, without any widget, by tests, saved pictures and screenshots.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <vector>

#include "kit/core/circuit.h"
#include "kit/core/picture.h"
#include "kit/core/quiz.h"
#include "kit/core/palette.h"

namespace kit {

struct SymbolArt;

QRect ToQRect(const Box& box);
Box ToBox(const QRect& rect);

class Canvas {
 public:
  // Draws `circuit` with its texts in the language of `texts`; both must outlive it.
  Canvas(const Circuit& circuit, const Catalogue& texts);

  const Scene& scene() const { return scene_; }
  const WindowLayout& layout() const { return scene_.layout(); }

  // The colours wires are painted in; the caller repaints.
  void SetPalette(Palette palette) { scene_.SetPalette(palette); }
  Palette palette() const { return scene_.palette(); }

  // The quiz whose hidden answer, predictions and marks the canvas draws (null for none).
  void SetQuiz(const Quiz* quiz) { scene_.SetQuiz(quiz); }
  const Quiz* quiz() const { return scene_.quiz(); }
  int StripHeight() const { return scene_.StripHeight(); }
  // The scene's quiz boxes, in layout pixels.
  QRect QuizItemRect(int index) const { return ToQRect(scene_.QuizItemBox(index)); }
  QRect QuizMarkRect(int index) const { return ToQRect(scene_.QuizMarkBox(index)); }
  QRect CheckButtonRect() const { return ToQRect(scene_.CheckButtonBox()); }
  QRect TallyRect() const { return ToQRect(scene_.TallyBox()); }

  // Device pixels per layout pixel; the caller repaints.
  void SetScale(double scale) { scene_.SetScale(scale); }
  double scale() const { return scene_.scale(); }
  int Device(int v) const { return scene_.Device(v); }
  QSize DeviceSize() const { return QSize(scene_.DeviceWidth(), scene_.DeviceHeight()); }
  QRect Scaled(const QRect& r) const { return ToQRect(scene_.Scaled(ToBox(r))); }

  // The picture within `clip` (device pixels, painter untransformed).
  void Paint(QPainter& painter, const QRegion& clip) const;
  // Draws operations of the scene in order (device pixels, painter untransformed).
  void Execute(QPainter& painter, const DrawList& ops) const;
  // The whole client area, as Paint draws it, in device pixels.
  QImage Render() const;

  QRect BoxOf(int id) const { return ToQRect(scene_.BoxOf(id)); }
  QRect DeviceBoxOf(int id) const { return ToQRect(scene_.DeviceBoxOf(id)); }
  // The device region that the given changes make stale.
  QRegion Apply(const std::vector<int>& changed);
  // The device region whose look the quiz's last hiding or showing of the answer changed.
  QRegion QuizTurned() const;
  void Relayout() { scene_.Relayout(); }
  std::string Shown(int id) const { return scene_.Shown(id); }
  int ComponentAt(QPoint point) const { return scene_.ComponentAt({point.x(), point.y()}); }

 private:
  Scene scene_;
  std::vector<const SymbolArt*> arts_;  // each symbol's drawing, by component
  mutable std::vector<Box> clip_;  // reused from paint to paint
  mutable DrawList ops_;
  mutable std::vector<DrawList> each_;
};

}  // namespace kit
