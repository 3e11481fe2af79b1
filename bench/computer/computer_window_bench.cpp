// The computer window: a step as the user's "Takt" click serves it (the model's step, the
// pass that draws it, the repaint), at 100 % and 200 % and in English, a dot clicked in
// the microprogram, a run's frame at "max", and the window switched to English and back.
#include "bench/support/bench_support.h"
#include "computer/computer_window.h"
#include "control/matrix_parts.h"
#include "kit/view/language.h"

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

// "Takt" while every step is predicted: the step, its prediction marked item by item, the
// tally and the sentence that explains it, and the repaint.
void BM_ServedStepWithPrediction(benchmark::State& state) {
  ComputerWindow logic;
  logic.LoadProgram(kLoop);
  logic.SetPredicting(true);
  benchsupport::ServedWindow window(logic, static_cast<double>(state.range(0)) / 100);
  const int id = window.Id("Takt");
  for (auto _ : state) window.Serve(id);
  window.CountClicks(state, id, 2);
  state.counters["predicted"] = logic.Predicted();
}
BENCHMARK(BM_ServedStepWithPrediction)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// A click on a crossing while the microprogram is edited: the dot comes or goes (one
// entry of the history), the row is worked out again and its words and mark redrawn,
// served and repainted; the next click takes it back. The fetch row is lit, so its
// column lights and the whole computer follows.
void BM_ServedDotClick(benchmark::State& state) {
  ComputerWindow logic;
  logic.LoadProgram(kLoop);
  logic.SetEditingMicroprogram(true);
  benchsupport::ServedWindow window(logic, static_cast<double>(state.range(0)) / 100);
  const kit::WindowLayout& l = logic.layout();
  int crossing = -1;
  for (int id = 0; id < l.size(); ++id)
    if (l[id].accessibleName == control::CrossingName(1, control::PcInc)) crossing = id;
  for (auto _ : state) window.Serve(crossing);
  window.CountClicks(state, crossing, 2);
  state.counters["row_1"] = logic.machine().microprogram().rows[1];
}
BENCHMARK(BM_ServedDotClick)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same step with every text translated as it is shown.
void BM_ServedStepInEnglish(benchmark::State& state) {
  ComputerWindow logic;
  kit::UseLanguage(logic.catalogue(), "en");
  logic.LoadProgram(kLoop);
  benchsupport::ServedWindow window(logic);
  const int id = window.Id("Takt");
  for (auto _ : state) window.Serve(id);
  window.CountClicks(state, id, 2);
}
BENCHMARK(BM_ServedStepInEnglish)->Unit(benchmark::kMicrosecond);

// The menu's language choice in an open window: every text, label box, menu and symbol
// again, and the whole window painted; there and back per iteration.
void BM_SwitchLanguage(benchmark::State& state) {
  ComputerWindow logic;
  logic.LoadProgram(kLoop);
  benchsupport::ServedWindow window(logic);
  for (auto _ : state) {
    for (const char* language : {"en", "cs"}) {
      kit::UseLanguage(logic.catalogue(), language);
      window.window().Retranslate();
      benchmark::DoNotOptimize(window.window().canvas().Render());
    }
  }
}
BENCHMARK(BM_SwitchLanguage)->Unit(benchmark::kMillisecond);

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
    kit::Canvas canvas(logic.circuit(), logic.texts());
    benchmark::DoNotOptimize(canvas.Render());
  }
}
BENCHMARK(BM_OpenAndFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
