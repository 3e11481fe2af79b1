// The register windows' costs: building and first paint, their heaviest switch passes,
// and how much a served click repaints against the boxes it really changed.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cstdlib>

#include "registers/register_a_window.h"
#include "registers/register_b_window.h"
#include "tests/support/offscreen.h"

namespace {

using registers::RegisterAWindow;
using registers::RegisterBWindow;

template <class Window>
void BM_ConstructAndFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    Window logic;
    testsupport::OffscreenWindow w(logic);
    benchmark::DoNotOptimize(w.Snapshot());
  }
}
BENCHMARK(BM_ConstructAndFirstPaint<RegisterAWindow>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstructAndFirstPaint<RegisterBWindow>)->Unit(benchmark::kMicrosecond);

// Register A transparent and read: each D1 click rewrites the bus wire, the register,
// both Q pieces, both bus output pieces and three captions.
void BM_RegisterA_WriteAndReadPass(benchmark::State& state) {
  RegisterAWindow logic;
  logic.BitBtn1Click();
  logic.BitBtn2Click();
  for (auto _ : state) {
    logic.BitBtn3Click();
    benchmark::DoNotOptimize(logic.circuit().TakeChanges());
  }
}
BENCHMARK(BM_RegisterA_WriteAndReadPass);

// Register A's widest pass: with the bus word the complement of the stored word and the
// read input 0, setting T rewrites T, all four NotQ runs, eight Q pieces, eight bus
// output pieces and nine captions. Each iteration is that click plus the clicks that
// set the stage again (T back to 0 and four bus switches, all holding).
void BM_RegisterA_StoreAndReadCycle(benchmark::State& state) {
  RegisterAWindow logic;
  logic.BitBtn2Click();
  for (auto _ : state) {
    logic.BitBtn1Click();
    logic.BitBtn1Click();
    logic.BitBtn3Click();
    logic.BitBtn4Click();
    logic.BitBtn5Click();
    logic.BitBtn6Click();
    benchmark::DoNotOptimize(logic.circuit().TakeChanges());
  }
}
BENCHMARK(BM_RegisterA_StoreAndReadCycle);

void BM_RegisterB_WritePass(benchmark::State& state) {
  RegisterBWindow logic;
  logic.BitBtn1Click();
  for (auto _ : state) {
    logic.BitBtn3Click();
    benchmark::DoNotOptimize(logic.circuit().TakeChanges());
  }
}
BENCHMARK(BM_RegisterB_WritePass);

// A D1 click in Register A as the window serves it (T 1, read 0): pass, change list,
// repaint region and the repaint itself.
void BM_RegisterA_ServedClickWithRepaint(benchmark::State& state) {
  RegisterAWindow logic;
  testsupport::OffscreenWindow w(logic);
  w.Click("BitBtn1");
  w.Click("BitBtn2");
  const int id = logic.layout().Id("BitBtn3");
  QImage target(logic.layout().clientWidth(), logic.layout().clientHeight(), QImage::Format_RGB32);
  long repainted = 0, changedBoxes = 0;
  for (auto _ : state) {
    w.window().Serve(id);
    QPainter p(&target);
    for (const QRect& r : w.window().LastRepaint()) w.window().canvas().Paint(p, r);
    for (const QRect& r : w.window().LastRepaint()) repainted += r.width() * r.height();
  }
  // The union of the boxes the pass changes (the switch paints itself).
  const auto& canvas = w.window().canvas();
  QRegion boxes;
  for (const char* n : {"Image37", "Image66", "Image41", "Image27", "Image61", "Image45", "Image74", "Label3", "Label10"})
    boxes += canvas.BoxOf(logic.layout().Id(n));
  for (const QRect& r : boxes) changedBoxes += r.width() * r.height();
  state.counters["px_repainted_per_click"] = benchmark::Counter(static_cast<double>(repainted) / state.iterations());
  state.counters["px_in_changed_boxes"] = benchmark::Counter(static_cast<double>(changedBoxes));
}
BENCHMARK(BM_RegisterA_ServedClickWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testsupport::EnsureApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
