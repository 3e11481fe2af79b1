#include "bench/support/bench_support.h"

#include <QPainter>
#include <cstdlib>

#include "tests/support/offscreen.h"

namespace benchsupport {

double Area(const QRegion& region) {
  double area = 0;
  for (const QRect& r : region) area += double(r.width()) * r.height();
  return area;
}

void Repaint(kit::CircuitWindow& window, QImage& target) {
  QPainter p(&target);
  window.canvas().Paint(p, window.LastRepaint());
}

QRegion ChangedBoxes(const kit::CircuitWindow& window) {
  QRegion boxes;
  const kit::WindowLayout& layout = window.canvas().layout();
  for (int id : window.LastChanges())
    if (!layout[id].isButton()) boxes += window.canvas().BoxOf(id);
  return boxes;
}

void CountRepaint(benchmark::State& state, const kit::CircuitWindow& window) {
  state.counters["px_repainted"] = Area(window.LastRepaint());
  state.counters["px_changed_boxes"] = Area(ChangedBoxes(window));
  state.counters["px_bounding_rect"] = Area(window.LastRepaint().boundingRect());
}

}  // namespace benchsupport

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testsupport::EnsureApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
