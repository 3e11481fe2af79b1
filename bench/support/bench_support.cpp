/*
 * Measures what a served click repaints against what it really changed. ServedWindow keeps a
 * picture that is rendered whole at first, then painted over by each click's repaint region.
 * CountClicks copies the boxes before each click, because afterwards the canvas knows only the new
 * ones, and averages the areas that follow.
 */
#include "bench/support/bench_support.h"

#include <QPaintEvent>
#include <QPainter>

namespace benchsupport {

double Area(const QRegion& region) {
  double area = 0;
  // A QRegion iterates as rectangles that do not overlap, so the sum counts no pixel twice.
  for (const QRect& r : region) area += double(r.width()) * r.height();
  return area;
}

void Repaint(kit::CircuitWindow& window, QImage& target) {
  QPainter p(&target);
  window.canvas().Paint(p, window.LastRepaint());
}

std::vector<QRect> Boxes(const kit::CircuitWindow& window) {
  const kit::Canvas& canvas = window.canvas();
  std::vector<QRect> boxes;
  boxes.reserve(static_cast<std::size_t>(canvas.layout().size()));
  // Pushed in id order, so a component's id is its index; ChangedBoxes relies on that.
  for (int id = 0; id < canvas.layout().size(); ++id) boxes.push_back(canvas.BoxOf(id));
  return boxes;
}

QRegion ChangedBoxes(const kit::CircuitWindow& window, const std::vector<QRect>& before) {
  QRegion boxes;
  const kit::Canvas& canvas = window.canvas();
  for (int id : window.LastChanges()) {
    if (canvas.layout()[id].isButton()) continue;
    const kit::Component& c = canvas.layout()[id];
    boxes += kit::ToQRect(kit::Reach(c, kit::ToBox(before[static_cast<std::size_t>(id)])));
    boxes += kit::ToQRect(kit::Reach(c, canvas.scene().BoxOf(id)));
  }
  return boxes;
}

ServedWindow::ServedWindow(kit::CircuitLogic& logic, double scale) : offscreen_(logic) { SetScale(scale); }

void ServedWindow::SetScale(double scale) {
  window().canvas().SetScale(scale);
  picture_ = window().canvas().Render();
}

void ServedWindow::CountClicks(benchmark::State& state, int component, int clicks) {
  double repainted = 0, changed = 0, bounding = 0;
  for (int i = 0; i < clicks; ++i) {
    const std::vector<QRect> before = Boxes(window());
    Serve(component);
    repainted += Area(window().LastRepaint());
    changed += Area(ChangedBoxes(window(), before));
    // Two 10 by 10 boxes in opposite corners of a 100 by 100 square repaint 200 pixels but bound
    // 10000.
    bounding += Area(window().LastRepaint().boundingRect());
  }
  // The sums are divided by clicks, which must therefore be above zero.
  state.counters["px_repainted"] = repainted / clicks;
  state.counters["px_changed_boxes"] = changed / clicks;
  state.counters["px_bounding_rect"] = bounding / clicks;
  const kit::WindowLayout& layout = window().logic().layout();
  state.counters["px_client"] = double(layout.clientWidth()) * layout.clientHeight();
}

void CountingWindow::paintEvent(QPaintEvent* event) {
  painted += Area(event->region());
  ++paints;
  kit::CircuitWindow::paintEvent(event);
}

}  // namespace benchsupport
