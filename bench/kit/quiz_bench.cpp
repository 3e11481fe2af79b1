// The quiz against the served-click goal: in every window that asks, a switch's click that
// hides a checked answer, served with its repaint, and "Ověřit", which reveals and marks
// it, with its repaint, beside the same switch's ordinary click with the quiz off. Each
// repaints only what changes look; px_repainted says how much of px_client that is, rects
// how many rectangles its region holds and pieces how many the canvas paints one by one.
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

// What the measured event repaints, on average over `rounds` more of it outside the timed
// loop (a switch's click and the one that takes it back are two).
template <class Round>
void CountRepaint(benchmark::State& state, const kit::CircuitWindow& window, Round round, int rounds = 2) {
  double px = 0, rects = 0, pieces = 0;
  for (int i = 0; i < rounds; ++i) {
    round();
    px += benchsupport::Area(window.LastRepaint());
    rects += window.LastRepaint().rectCount();
    // What the canvas paints one at a time: the region's pieces stacked edge to edge joined.
    std::vector<kit::Box> cut;
    for (const QRect& r : window.LastRepaint()) cut.push_back(kit::ToBox(r));
    pieces += static_cast<double>(kit::Stacked(cut).size());
  }
  state.counters["px_repainted"] = px / rounds;
  state.counters["rects"] = rects / rounds;
  state.counters["pieces"] = pieces / rounds;
  const kit::WindowLayout& layout = window.logic().layout();
  state.counters["px_client"] = double(layout.clientWidth()) * (layout.clientHeight() + window.canvas().StripHeight());
}

void OrdinaryClick(benchmark::State& state, const app::Program* program) {
  Quizzing q(*program, false);
  for (auto _ : state) q.served.Serve(q.switchId);
  CountRepaint(state, q.served.window(), [&q] { q.served.Serve(q.switchId); });
}

void HidingClick(benchmark::State& state, const app::Program* program) {
  Quizzing q(*program, true);
  for (auto _ : state) {
    state.PauseTiming();
    q.served.Check();
    state.ResumeTiming();
    q.served.Serve(q.switchId);
  }
  CountRepaint(state, q.served.window(), [&q] {
    q.served.Check();
    q.served.Serve(q.switchId);
  });
}

void Check(benchmark::State& state, const app::Program* program) {
  Quizzing q(*program, true);
  for (auto _ : state) {
    state.PauseTiming();
    q.served.Serve(q.switchId);
    state.ResumeTiming();
    q.served.Check();
  }
  CountRepaint(state, q.served.window(), [&q] {
    q.served.Serve(q.switchId);
    q.served.Check();
  });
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
