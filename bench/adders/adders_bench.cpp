// The heaviest adder click: bit 0 of the four-bit adder with A = 15, so that every click
// ripples the carry through all four cells (20 gates) one way or the other. Measured as
// the pass alone, as a served click with its repaint, and as the pixels the toolkit
// really paints against the union of the boxes the click changed.
#include <QApplication>

#include "adders/adder_window.h"
#include "bench/support/bench_support.h"

namespace {

using adders::NibbleSumWindow;

// The four-bit adder with A = 15 and B = 0.
struct AllOnesA : NibbleSumWindow {
  AllOnesA() {
    Button1Click();
    Button2Click();
    Button3Click();
    Button4Click();
    circuit().TakeChanges();
  }
};

void BM_NibbleSumBit0Pass(benchmark::State& state) {
  AllOnesA logic;
  benchsupport::RunPasses(state, logic, [&logic] { logic.Button8Click(); });
}
BENCHMARK(BM_NibbleSumBit0Pass);

// At 100, 200 and 300 % (dense screen or zoom).
void BM_NibbleSumBit0ServedClick(benchmark::State& state) {
  benchsupport::ServedSwitchClicks<AllOnesA>(state, "Button8", double(state.range(0)) / 100);
}
BENCHMARK(BM_NibbleSumBit0ServedClick)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

// What the toolkit really paints after the click, against the union of the boxes of
// the pictures and labels the pass changed. The window also paints beneath the switch
// whose caption changed, so px_painted exceeds px_changed_boxes by about that box.
void BM_NibbleSumBit0PaintedPixels(benchmark::State& state) {
  AllOnesA logic;
  benchsupport::CountingWindow w(logic);
  w.show();
  QApplication::processEvents();
  const int id = logic.layout().Id("Button8");
  std::vector<QRect> before = benchsupport::Boxes(w);
  double painted = 0, changedBoxes = 0;
  for (auto _ : state) {
    w.painted = 0;
    w.Serve(id);
    QApplication::processEvents();
    painted += w.painted;

    state.PauseTiming();
    changedBoxes += benchsupport::Area(benchsupport::ChangedBoxes(w, before));
    before = benchsupport::Boxes(w);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["px_painted"] = painted / n;
  state.counters["px_changed_boxes"] = changedBoxes / n;
}
BENCHMARK(BM_NibbleSumBit0PaintedPixels)->Unit(benchmark::kMicrosecond);

}  // namespace
