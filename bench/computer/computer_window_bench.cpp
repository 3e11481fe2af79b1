// The computer window: a step as the user's "Takt" click serves it (the model's step, the
// pass that draws it, the repaint), at 100 % and 200 %, and a run's frame at "max".
#include "bench/support/bench_support.h"
#include "computer/computer_window.h"

namespace {

using computer::ComputerWindow;

// A loop that never stops: JMP 0. Every step changes the row, the bus and a register.
constexpr computer::Memory kLoop = {9, 0};

void BM_ServedStep(benchmark::State& state) {
  ComputerWindow logic;
  logic.LoadProgram(kLoop);
  benchsupport::ServedWindow window(logic, static_cast<double>(state.range(0)) / 100);
  const int id = window.Id("Takt");
  for (auto _ : state) window.Serve(id);
  window.CountClicks(state, id, 2);
}
BENCHMARK(BM_ServedStep)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// One tick of a run at "max": the model steps for a frame's budget, then the pass draws
// the last state once. Counter "steps_per_second": the model's rate inside the run.
void BM_MaxSpeedFrame(benchmark::State& state) {
  ComputerWindow logic;
  logic.LoadProgram(kLoop);
  for (int i = 0; i < 6; ++i) logic.FasterClick();
  logic.BehClick();
  std::uint64_t steps = 0;
  for (auto _ : state) {
    const std::uint64_t before = logic.machine().steps();
    logic.Timer1Timer();
    steps += logic.machine().steps() - before;
    benchmark::DoNotOptimize(logic.circuit().TakeChanges());
  }
  state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MaxSpeedFrame)->Unit(benchmark::kMillisecond);

void BM_OpenAndFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    ComputerWindow logic;
    kit::Canvas canvas(logic.circuit());
    benchmark::DoNotOptimize(canvas.Render());
  }
}
BENCHMARK(BM_OpenAndFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
