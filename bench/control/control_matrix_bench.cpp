// The cost of the control matrix's switch pass, and of opening and repainting its window.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cstdlib>

#include "control/control_matrix_window.h"
#include "kit/canvas.h"
#include "tests/support/offscreen.h"

namespace {

// One switch click's pass alone, alternating between addresses 0 and 8 (every row, column
// and decoder output it touches changes each time).
void BM_SwitchPass(benchmark::State& state) {
  control::ControlMatrixWindow logic;
  for (auto _ : state) {
    logic.Button1Click();
    benchmark::DoNotOptimize(logic.circuit().TakeChanges());
  }
}
BENCHMARK(BM_SwitchPass);

// A click as the user's: the pass, then the repaint of what it changed. The counter gives
// the pixels repainted per click.
void BM_ClickAndRepaint(benchmark::State& state) {
  control::ControlMatrixWindow logic;
  testsupport::OffscreenWindow w(logic);
  QImage target(logic.layout().clientWidth(), logic.layout().clientHeight(), QImage::Format_RGB32);
  const int button = logic.layout().Id("Button4");
  double pixels = 0;
  for (auto _ : state) {
    w.window().Serve(button);
    QPainter p(&target);
    for (const QRect& r : w.window().LastRepaint()) {
      w.window().canvas().Paint(p, r);
      pixels += static_cast<double>(r.width()) * r.height();
    }
  }
  state.counters["px_per_click"] = benchmark::Counter(pixels / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ClickAndRepaint);

// Building the window's state and painting it whole, as at program start.
void BM_OpenAndFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    control::ControlMatrixWindow logic;
    kit::Canvas canvas(logic.circuit());
    benchmark::DoNotOptimize(canvas.Render());
  }
}
BENCHMARK(BM_OpenAndFirstPaint);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testsupport::EnsureApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
