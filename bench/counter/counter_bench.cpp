// The counter's two heaviest events: the clock click that clears a full timing diagram
// (over two hundred flags) and the reset. Each is timed as a bare pass and as the window
// serves it, repaint included; the counters compare the pixels repainted with the union
// of the boxes the pass really changed, and with that union's bounding rectangle.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cstdlib>
#include <functional>

#include "counter/counter_window.h"
#include "kit/canvas.h"
#include "tests/support/offscreen.h"

namespace {

using counter::CounterWindow;

long Area(const QRegion& region) {
  long px = 0;
  for (const QRect& r : region) px += static_cast<long>(r.width()) * r.height();
  return px;
}

// Brings a window to a full diagram: 31 clicks, columns 0 to 31 shown.
void Fill(CounterWindow& logic) {
  for (int i = 0; i < 31; ++i) logic.BitBtn1Click();
  logic.circuit().TakeChanges();
}

// The union of the boxes that `event` changes from a full diagram, label boxes old and new.
QRegion ChangedBoxes(const std::function<void(CounterWindow&)>& event) {
  CounterWindow logic;
  Fill(logic);
  kit::Canvas canvas(logic.circuit());
  QRegion boxes;
  event(logic);
  const std::vector<int> changed = logic.circuit().TakeChanges();
  for (int id : changed)
    if (!logic.layout()[id].isButton()) boxes += canvas.BoxOf(id);
  canvas.Apply(changed);
  for (int id : changed)
    if (logic.layout()[id].kind == kit::Kind::Label) boxes += canvas.BoxOf(id);
  return boxes;
}

void Pass(benchmark::State& state, void (CounterWindow::*handler)()) {
  std::size_t flags = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CounterWindow fresh;
    Fill(fresh);
    state.ResumeTiming();
    (fresh.*handler)();
    const std::vector<int> changed = fresh.circuit().TakeChanges();
    flags = changed.size();
    benchmark::DoNotOptimize(changed.data());
  }
  state.counters["changes"] = benchmark::Counter(static_cast<double>(flags));
}

void Served(benchmark::State& state, const char* control, void (CounterWindow::*handler)()) {
  long repainted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CounterWindow logic;
    Fill(logic);
    testsupport::OffscreenWindow w(logic);
    QImage target(logic.layout().clientWidth(), logic.layout().clientHeight(), QImage::Format_RGB32);
    const int id = logic.layout().Id(control);
    state.ResumeTiming();
    w.window().Serve(id);
    QPainter p(&target);
    for (const QRect& r : w.window().LastRepaint()) w.window().canvas().Paint(p, r);
    p.end();
    state.PauseTiming();
    repainted = Area(w.window().LastRepaint());
    state.ResumeTiming();
  }
  const QRegion boxes = ChangedBoxes([handler](CounterWindow& l) { (l.*handler)(); });
  state.counters["px_repainted"] = benchmark::Counter(static_cast<double>(repainted));
  state.counters["px_changed_boxes"] = benchmark::Counter(static_cast<double>(Area(boxes)));
  state.counters["px_bounding_rect"] =
      benchmark::Counter(static_cast<double>(boxes.boundingRect().width()) * boxes.boundingRect().height());
}

void BM_ClockClickClearingDiagram_Pass(benchmark::State& state) { Pass(state, &CounterWindow::BitBtn1Click); }
void BM_Reset_Pass(benchmark::State& state) { Pass(state, &CounterWindow::Button1Click); }
void BM_ClockClickClearingDiagram_Served(benchmark::State& state) {
  Served(state, "BitBtn1", &CounterWindow::BitBtn1Click);
}
void BM_Reset_Served(benchmark::State& state) { Served(state, "Button1", &CounterWindow::Button1Click); }

BENCHMARK(BM_ClockClickClearingDiagram_Pass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reset_Pass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClockClickClearingDiagram_Served)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reset_Served)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  testsupport::EnsureApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
