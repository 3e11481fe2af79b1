// The counter's two heaviest events, and the heaviest of its JK flip-flop at gate level
// (further below). The counter's: the clock click that clears a full timing diagram
// (over two hundred flags) and the reset. Each is timed as a bare pass and as the window
// serves it, repaint included, on a fresh window with a full diagram every time; the
// counters compare the pixels repainted with the union of the boxes the pass really
// changed, and with the repaint's bounding rectangle.
#include <memory>

#include "bench/support/bench_support.h"
#include "counter/counter_window.h"
#include "counter/toggleflop_window.h"

namespace {

using counter::CounterWindow;
using counter::ToggleflopWindow;

// A counter brought to a full diagram: 31 clicks, columns 0 to 31 shown.
struct FullDiagram : CounterWindow {
  FullDiagram() {
    for (int i = 0; i < 31; ++i) BitBtn1Click();
    circuit().TakeChanges();
  }
};

struct ServedFullDiagram {
  FullDiagram logic;
  benchsupport::ServedWindow served{logic};
};

// Each stage is made, and the one before it dropped, while the clock is stopped.
void Pass(benchmark::State& state, void (CounterWindow::*handler)()) {
  std::unique_ptr<FullDiagram> logic;
  std::size_t changes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    logic = std::make_unique<FullDiagram>();
    state.ResumeTiming();
    ((*logic).*handler)();
    const std::vector<int> changed = logic->circuit().TakeChanges();
    changes += changed.size();
    benchmark::DoNotOptimize(changed.data());
  }
  state.counters["changes"] = benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
}

// A click on `id` served by a fresh Stage (a logic and its served window) each time, at
// `scale` device pixels a layout pixel.
template <class Stage>
void Served(benchmark::State& state, int id, double scale = 1) {
  std::unique_ptr<Stage> stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage = std::make_unique<Stage>();
    stage->served.SetScale(scale);
    state.ResumeTiming();
    stage->served.Serve(id);
  }
  Stage probe;
  probe.served.SetScale(scale);
  probe.served.CountClicks(state, id, 1);
}

// At 100, 200 and 300 % (dense screen or zoom).
void Served(benchmark::State& state, const char* control) {
  Served<ServedFullDiagram>(state, CounterWindow::Layout().Id(control), double(state.range(0)) / 100);
}

void BM_ClockClickClearingDiagram_Pass(benchmark::State& state) { Pass(state, &CounterWindow::BitBtn1Click); }
void BM_Reset_Pass(benchmark::State& state) { Pass(state, &CounterWindow::Button1Click); }
void BM_ClockClickClearingDiagram_Served(benchmark::State& state) { Served(state, "BitBtn1"); }
void BM_Reset_Served(benchmark::State& state) { Served(state, "Button1"); }

BENCHMARK(BM_ClockClickClearingDiagram_Pass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reset_Pass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockClickClearingDiagram_Served)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reset_Served)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

// The gate-level JK flip-flop: building and first paint, and its heaviest pass, the
// falling clock edge with J = K = 1, which toggles Q through master and slave, both alone
// and as the window serves it.

BENCHMARK(benchsupport::BM_ConstructAndFirstPaint<ToggleflopWindow>)->Unit(benchmark::kMicrosecond);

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
  Served<ServedReadyToToggle>(state, ToggleflopWindow::Layout().Id("C"));
}
BENCHMARK(BM_FallingEdgeToggle_Served)->Unit(benchmark::kMicrosecond);

}  // namespace
