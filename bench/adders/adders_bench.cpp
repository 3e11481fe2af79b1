// The heaviest adder click: bit 0 of the four-bit adder with A = 15, so that every click
// ripples the carry through all four cells (20 gates) one way or the other. Measured as
// the pass alone, as a served click with its repaint, and as the pixels the window really
// repaints against the union of the boxes the click changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <cstdlib>

#include "adders/adder_window.h"
#include "kit/canvas.h"
#include "tests/support/offscreen.h"

namespace {

using adders::NibbleSumWindow;

void SetAllOnes(NibbleSumWindow& logic) {
  logic.Button1Click();
  logic.Button2Click();
  logic.Button3Click();
  logic.Button4Click();
  logic.circuit().TakeChanges();
}

double Area(const QRegion& region) {
  double px = 0;
  for (const QRect& r : region) px += static_cast<double>(r.width()) * r.height();
  return px;
}

void BM_NibbleSumBit0Pass(benchmark::State& state) {
  NibbleSumWindow logic;
  SetAllOnes(logic);
  std::size_t changed = 0;
  for (auto _ : state) {
    logic.Button8Click();
    const std::vector<int> c = logic.circuit().TakeChanges();
    changed += c.size();
    benchmark::DoNotOptimize(c.data());
  }
  state.counters["changed_components"] = benchmark::Counter(static_cast<double>(changed) / state.iterations());
}
BENCHMARK(BM_NibbleSumBit0Pass);

// The click as the window serves it: pass, repaint region, and painting that region.
void BM_NibbleSumBit0ServedClick(benchmark::State& state) {
  NibbleSumWindow logic;
  SetAllOnes(logic);
  testsupport::OffscreenWindow w(logic);
  const int id = logic.layout().Id("Button8");
  QImage target(logic.layout().clientWidth(), logic.layout().clientHeight(), QImage::Format_RGB32);
  double region = 0, bounding = 0;
  for (auto _ : state) {
    w.window().Serve(id);
    QPainter p(&target);
    for (const QRect& r : w.window().LastRepaint()) w.window().canvas().Paint(p, r);
    region += Area(w.window().LastRepaint());
    bounding += Area(w.window().LastRepaint().boundingRect());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["px_repaint_region"] = benchmark::Counter(region / n);
  state.counters["px_bounding_rect"] = benchmark::Counter(bounding / n);
  state.counters["px_client"] =
      benchmark::Counter(static_cast<double>(logic.layout().clientWidth() * logic.layout().clientHeight()));
}
BENCHMARK(BM_NibbleSumBit0ServedClick)->Unit(benchmark::kMicrosecond);

// A shown window that counts what its paint events cover.
class CountingWindow : public kit::CircuitWindow {
 public:
  using kit::CircuitWindow::CircuitWindow;
  double painted = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    painted += Area(event->region());
    kit::CircuitWindow::paintEvent(event);
  }
};

// What the toolkit really repaints after the click, against the union of the boxes of
// every component the pass changed (old and new box of a label whose text changed).
void BM_NibbleSumBit0PaintedPixels(benchmark::State& state) {
  NibbleSumWindow logic;
  SetAllOnes(logic);
  CountingWindow w(logic);
  w.show();
  QApplication::processEvents();
  const int id = logic.layout().Id("Button8");
  // A twin replays the clicks to learn what each one changed.
  NibbleSumWindow twin;
  SetAllOnes(twin);
  kit::Canvas twinCanvas(twin.circuit());
  double painted = 0, unionPx = 0;
  for (auto _ : state) {
    w.painted = 0;
    w.Serve(id);
    QApplication::processEvents();
    painted += w.painted;

    state.PauseTiming();
    QRegion boxes;
    const std::vector<int> changed = (twin.Button8Click(), twin.circuit().TakeChanges());
    for (int c : changed) boxes += twinCanvas.BoxOf(c);
    twinCanvas.Apply(changed);
    for (int c : changed) boxes += twinCanvas.BoxOf(c);
    unionPx += Area(boxes);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["px_painted"] = benchmark::Counter(painted / n);
  state.counters["px_union_changed_boxes"] = benchmark::Counter(unionPx / n);
}
BENCHMARK(BM_NibbleSumBit0PaintedPixels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testsupport::EnsureApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
