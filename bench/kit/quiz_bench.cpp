// The quiz against the served-click goal (100 µs at 100 %): in every window that asks, a
// switch's click that hides a checked answer, served with its repaint, and "Ověřit", which
// reveals and marks it, with its repaint. Both repaint the whole client area, so the
// window of most components is the heaviest.
#include <QApplication>
#include <cstdlib>
#include <string>

#include "app/programs.h"
#include "bench/support/bench_support.h"

namespace {

struct Quizzing {
  explicit Quizzing(const app::Program& program) : logic(program.make()), served(*logic) {
    logic->SetLauncher([](std::string_view) {});
    served.window().SetQuiz(true);
    served.SetScale(1);  // the picture again, with the quiz's strip
    picture = served.picture();
    switchId = logic->SwitchNamed(logic->SwitchNames().front());
  }
  std::unique_ptr<kit::CircuitLogic> logic;
  benchsupport::ServedWindow served;
  QImage picture;
  int switchId = -1;

  void Check() {
    served.window().CheckQuiz();
    benchsupport::Repaint(served.window(), picture);
  }
};

void HidingClick(benchmark::State& state, const app::Program* program) {
  Quizzing q(*program);
  for (auto _ : state) {
    state.PauseTiming();
    q.Check();
    state.ResumeTiming();
    q.served.Serve(q.switchId);
  }
  state.counters["components"] = q.logic->layout().size();
}

void Check(benchmark::State& state, const app::Program* program) {
  Quizzing q(*program);
  for (auto _ : state) {
    state.PauseTiming();
    q.served.Serve(q.switchId);
    state.ResumeTiming();
    q.Check();
  }
  state.counters["components"] = q.logic->layout().size();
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
