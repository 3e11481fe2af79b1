// The decoders' costs: building and first paint, one switch pass, and a served click
// with its repaint against the boxes the pass really changed.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "decoders/octsel_window.h"
#include "decoders/rowsel_window.h"
#include "kit/canvas.h"
#include "tests/support/offscreen.h"

namespace {

using decoders::OctselWindow;
using decoders::RowselWindow;

template <class W>
void BM_ConstructAndFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    W logic;
    testsupport::OffscreenWindow w(logic);
    benchmark::DoNotOptimize(w.Snapshot());
  }
}
BENCHMARK(BM_ConstructAndFirstPaint<OctselWindow>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstructAndFirstPaint<RowselWindow>)->Unit(benchmark::kMicrosecond);

// The top switch, clicked on and off: every click rewrites all pieces of its bit, both
// polarities, and moves the lit output.
template <class W>
void BM_SwitchPass(benchmark::State& state) {
  W logic;
  long changes = 0;
  for (auto _ : state) {
    logic.Button1Click();
    changes += static_cast<long>(logic.circuit().TakeChanges().size());
  }
  state.counters["changes_per_click"] = benchmark::Counter(static_cast<double>(changes) / state.iterations());
}
BENCHMARK(BM_SwitchPass<OctselWindow>);
BENCHMARK(BM_SwitchPass<RowselWindow>);

// A click as the window serves it: pass, change list, repaint region and the repaint.
// On and off change the same boxes, so one probe click measures what a click must redraw.
template <class W>
void BM_ServedClickWithRepaint(benchmark::State& state) {
  W logic;
  testsupport::OffscreenWindow w(logic);
  const int id = logic.layout().Id("Button1");
  const kit::Canvas& canvas = w.window().canvas();
  QImage target(logic.layout().clientWidth(), logic.layout().clientHeight(), QImage::Format_RGB32);
  double repainted = 0;
  for (auto _ : state) {
    w.window().Serve(id);
    QPainter p(&target);
    for (const QRect& r : w.window().LastRepaint()) canvas.Paint(p, r);
    for (const QRect& r : w.window().LastRepaint()) repainted += r.width() * r.height();
  }
  W probe;
  probe.Click(id);
  QRegion boxes;
  for (int c : probe.circuit().TakeChanges())
    if (!probe.layout()[c].isButton()) boxes += kit::ToQRect(probe.layout()[c].box);
  double changedBoxes = 0;
  for (const QRect& r : boxes) changedBoxes += r.width() * r.height();
  state.counters["px_repainted_per_click"] = benchmark::Counter(repainted / state.iterations());
  state.counters["px_in_changed_boxes"] = benchmark::Counter(changedBoxes);
}
BENCHMARK(BM_ServedClickWithRepaint<OctselWindow>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServedClickWithRepaint<RowselWindow>)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testsupport::EnsureApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
