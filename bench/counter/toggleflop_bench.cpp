// The gate-level JK flip-flop: building and first paint, and its heaviest pass, the
// falling clock edge with J = K = 1, which toggles Q through master and slave, both alone
// and as the window serves it.
#include <memory>

#include "bench/support/bench_support.h"
#include "counter/toggleflop_window.h"

namespace {

using benchsupport::BM_ConstructAndFirstPaint;
using counter::ToggleflopWindow;

BENCHMARK(BM_ConstructAndFirstPaint<ToggleflopWindow>)->Unit(benchmark::kMicrosecond);

// J and K 1 with the clock high: the master already holds the toggled value, so the next
// C click lets the slave take it.
struct ReadyToToggle : ToggleflopWindow {
  ReadyToToggle() {
    for (const char* s : {"J", "K", "C"}) Click(s);
    circuit().TakeChanges();
  }
};

struct ServedReadyToToggle {
  ReadyToToggle logic;
  benchsupport::ServedWindow served{logic};
};

// Each stage is made while the clock is stopped.
void BM_FallingEdgeToggle_Pass(benchmark::State& state) {
  const int clock = ToggleflopWindow::Layout().Id("C");
  std::unique_ptr<ReadyToToggle> logic;
  std::size_t changes = 0, rounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    logic = std::make_unique<ReadyToToggle>();
    state.ResumeTiming();
    logic->Click(clock);
    const std::vector<int> changed = logic->circuit().TakeChanges();
    changes += changed.size();
    rounds += static_cast<std::size_t>(logic->LastSettling().rounds);
    benchmark::DoNotOptimize(changed.data());
  }
  state.counters["changes"] = benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
  state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FallingEdgeToggle_Pass)->Unit(benchmark::kMicrosecond);

void BM_FallingEdgeToggle_Served(benchmark::State& state) {
  const int clock = ToggleflopWindow::Layout().Id("C");
  std::unique_ptr<ServedReadyToToggle> stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage = std::make_unique<ServedReadyToToggle>();
    state.ResumeTiming();
    stage->served.Serve(clock);
  }
  ServedReadyToToggle probe;
  probe.served.CountClicks(state, clock, 1);
}
BENCHMARK(BM_FallingEdgeToggle_Served)->Unit(benchmark::kMicrosecond);

}  // namespace
