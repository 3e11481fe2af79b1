// The cost of the control matrix's switch pass, and of opening and repainting its window.
#include "bench/support/bench_support.h"
#include "control/control_matrix_window.h"

namespace {

using control::ControlMatrixWindow;

// One switch click's pass alone, alternating between addresses 0 and 8 (every row, column
// and decoder output it touches changes each time).
void BM_SwitchPass(benchmark::State& state) {
  ControlMatrixWindow logic;
  benchsupport::RunPasses(state, logic, [&logic] { logic.Button1Click(); });
}
BENCHMARK(BM_SwitchPass);

// A click as the user's: the pass, then the repaint of what it changed.
void BM_ClickAndRepaint(benchmark::State& state) {
  benchsupport::ServedSwitchClicks<ControlMatrixWindow>(state, "Button4");
}
BENCHMARK(BM_ClickAndRepaint);

// Building the window's state and painting its pictures and labels whole, as at program
// start; the buttons, widgets of their own, are left out.
void BM_OpenAndFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    ControlMatrixWindow logic;
    kit::Canvas canvas(logic.circuit(), logic.texts());
    benchmark::DoNotOptimize(canvas.Render());
  }
}
BENCHMARK(BM_OpenAndFirstPaint);

}  // namespace
