// The one window of every program: paints its layout, hosts its buttons above all
// pictures, routes clicks and the timer to the logic, and repaints what a pass changed.
#pragma once

#include <QImage>
#include <QAbstractButton>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "kit/canvas.h"
#include "kit/logic.h"

namespace kit {

// A push button or bit button drawn in the classic raised style, caption centred. It
// paints itself, so no widget style is ever loaded.
class SwitchButton : public QAbstractButton {
 public:
  SwitchButton(const Component& component, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor captionColour_;
};

class CircuitWindow : public QWidget {
 public:
  explicit CircuitWindow(CircuitLogic& logic, QWidget* parent = nullptr);

  CircuitLogic& logic() { return *logic_; }
  const Canvas& canvas() const { return canvas_; }
  QAbstractButton* button(int id) const;

  // Paints the wires in the palette's colours from now on; buttons keep theirs.
  void SetPalette(Palette palette);

  // Runs a click on a component as the user's click would, then repaints.
  void Serve(int component);
  void ServeTimer(int timer);

  // The client area as the user sees it, buttons included.
  QImage Snapshot();
  // What the last served event repainted, and the components it changed.
  const QRegion& LastRepaint() const { return lastRepaint_; }
  const std::vector<int>& LastChanges() const { return lastChanges_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Flush();

  CircuitLogic* logic_;
  Canvas canvas_;
  std::vector<QAbstractButton*> buttons_;  // by component id; null for the rest
  std::vector<QTimer*> timers_;
  std::vector<std::uint32_t> timerStarts_;
  QRegion lastRepaint_;
  std::vector<int> lastChanges_;
  int pressed_ = -1;
};

}  // namespace kit
