// The kit's costs on the AND gate window: building and first paint, one switch pass,
// and how much a click repaints against the boxes it really changed.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "gates/and_gate_window.h"
#include "kit/canvas.h"
#include "tests/support/offscreen.h"

namespace {

using gates::AndGateWindow;

void BM_ConstructAndFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    AndGateWindow logic(AndGateWindow::QuadLayout());
    testsupport::OffscreenWindow w(logic);
    benchmark::DoNotOptimize(w.Snapshot());
  }
}
BENCHMARK(BM_ConstructAndFirstPaint)->Unit(benchmark::kMicrosecond);

// The pass alone: toggle, caption, AND of four pieces, read-out.
void BM_SwitchPass(benchmark::State& state) {
  AndGateWindow logic(AndGateWindow::QuadLayout());
  for (const char* s : {"Button1", "Button2", "Button3"}) logic.Click(s);
  for (auto _ : state) {
    logic.Button4Click();
    benchmark::DoNotOptimize(logic.circuit().TakeChanges());
  }
}
BENCHMARK(BM_SwitchPass);

// A click as the window serves it: pass, change list, repaint region, and the repaint.
void BM_ServedClickWithRepaint(benchmark::State& state) {
  AndGateWindow logic(AndGateWindow::QuadLayout());
  testsupport::OffscreenWindow w(logic);
  for (const char* s : {"Button1", "Button2", "Button3"}) w.Click(s);
  const int id = logic.layout().Id("Button4");
  QImage target(logic.layout().clientWidth(), logic.layout().clientHeight(), QImage::Format_RGB32);
  long repainted = 0, changedBoxes = 0;
  for (auto _ : state) {
    w.window().Serve(id);
    QPainter p(&target);
    for (const QRect& r : w.window().LastRepaint()) w.window().canvas().Paint(p, r);
    for (const QRect& r : w.window().LastRepaint()) repainted += r.width() * r.height();
  }
  // The union of the boxes the pass changed, for comparison: Image12, Image8, Label1.
  const auto& canvas = w.window().canvas();
  QRegion boxes;
  for (const char* n : {"Image12", "Image8", "Label1"}) boxes += canvas.BoxOf(logic.layout().Id(n));
  for (const QRect& r : boxes) changedBoxes += r.width() * r.height();
  state.counters["px_repainted_per_click"] = benchmark::Counter(static_cast<double>(repainted) / state.iterations());
  state.counters["px_in_changed_boxes_max"] = benchmark::Counter(static_cast<double>(changedBoxes));
}
BENCHMARK(BM_ServedClickWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testsupport::EnsureApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
