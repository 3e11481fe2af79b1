// The counter's two heaviest events: the clock click that clears a full timing diagram
// (over two hundred flags) and the reset. Each is timed as a bare pass and as the window
// serves it, repaint included, on a fresh window with a full diagram every time; the
// counters compare the pixels repainted with the union of the boxes the pass really
// changed, and with the repaint's bounding rectangle.
#include <memory>

#include "bench/support/bench_support.h"
#include "counter/counter_window.h"

namespace {

using counter::CounterWindow;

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

void Served(benchmark::State& state, const char* control) {
  const int id = CounterWindow::Layout().Id(control);
  std::unique_ptr<ServedFullDiagram> stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage = std::make_unique<ServedFullDiagram>();
    state.ResumeTiming();
    stage->served.Serve(id);
  }
  ServedFullDiagram probe;
  probe.served.CountClicks(state, id, 1);
}

void BM_ClockClickClearingDiagram_Pass(benchmark::State& state) { Pass(state, &CounterWindow::BitBtn1Click); }
void BM_Reset_Pass(benchmark::State& state) { Pass(state, &CounterWindow::Button1Click); }
void BM_ClockClickClearingDiagram_Served(benchmark::State& state) { Served(state, "BitBtn1"); }
void BM_Reset_Served(benchmark::State& state) { Served(state, "Button1"); }

BENCHMARK(BM_ClockClickClearingDiagram_Pass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reset_Pass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockClickClearingDiagram_Served)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reset_Served)->Unit(benchmark::kMicrosecond);

}  // namespace
