// The quiz against the served-click goal: in every window that asks, a switch's click that
// hides a checked answer, served with its repaint, and "Ověřit", which reveals and marks
// it, with its repaint, beside the same switch's ordinary click with the quiz off. Each
// repaints only what changes look; px_repainted says how much of px_client that is, and
// rects how many rectangles its region holds.
#include <QApplication>
#include <cstdlib>
#include <string>

#include "app/programs.h"
#include "bench/support/bench_support.h"

namespace {

struct Quizzing {
  Quizzing(const app::Program& program, bool quiz) : logic(program.make()), served(*logic) {
    logic->SetLauncher([](std::string_view) {});
    served.window().SetQuiz(quiz);
    served.SetScale(1);  // the picture again, with the quiz's strip
    switchId = logic->SwitchNamed(logic->SwitchNames().front());
  }
  std::unique_ptr<kit::CircuitLogic> logic;
  benchsupport::ServedWindow served;
  int switchId = -1;
};

// What one more round of the measured event repaints, outside the timed loop.
void CountRepaint(benchmark::State& state, const kit::CircuitWindow& window) {
  const kit::WindowLayout& layout = window.logic().layout();
  state.counters["px_repainted"] = benchsupport::Area(window.LastRepaint());
  state.counters["rects"] = window.LastRepaint().rectCount();
  state.counters["px_client"] = double(layout.clientWidth()) * (layout.clientHeight() + window.canvas().StripHeight());
}

void OrdinaryClick(benchmark::State& state, const app::Program* program) {
  Quizzing q(*program, false);
  for (auto _ : state) q.served.Serve(q.switchId);
  q.served.Serve(q.switchId);
  CountRepaint(state, q.served.window());
}

void HidingClick(benchmark::State& state, const app::Program* program) {
  Quizzing q(*program, true);
  for (auto _ : state) {
    state.PauseTiming();
    q.served.Check();
    state.ResumeTiming();
    q.served.Serve(q.switchId);
  }
  q.served.Check();
  q.served.Serve(q.switchId);
  CountRepaint(state, q.served.window());
}

void Check(benchmark::State& state, const app::Program* program) {
  Quizzing q(*program, true);
  for (auto _ : state) {
    state.PauseTiming();
    q.served.Serve(q.switchId);
    state.ResumeTiming();
    q.served.Check();
  }
  q.served.Serve(q.switchId);
  q.served.Check();
  CountRepaint(state, q.served.window());
}

}  // namespace

// Its own main(): the benchmarks are made from the program list, which is whole only once
// main() runs.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testsupport::EnsureApp();
  for (const app::Program& program : app::Programs()) {
    if (!program.make()->quiz().offered()) continue;  // the computer predicts its own way
    const std::string name(program.name);
    benchmark::RegisterBenchmark(("BM_OrdinaryClick/" + name).c_str(), OrdinaryClick, &program)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_QuizHidingClick/" + name).c_str(), HidingClick, &program)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_QuizCheck/" + name).c_str(), Check, &program)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
