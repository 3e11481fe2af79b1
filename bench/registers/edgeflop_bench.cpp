// The gate-level D latch: building and first paint, and its D click while T is 1, which
// passes through the latch to both outputs, alone and as the window serves it.
#include "bench/support/bench_support.h"
#include "registers/edgeflop_window.h"

namespace {

using benchsupport::BM_ConstructAndFirstPaint;
using registers::EdgeflopWindow;

BENCHMARK(BM_ConstructAndFirstPaint<EdgeflopWindow>)->Unit(benchmark::kMicrosecond);

// With T 1 every D click passes through the latch to Q and back.
struct Transparent : EdgeflopWindow {
  Transparent() {
    Click("T");
    circuit().TakeChanges();
  }
};

void BM_LatchTransparentD_Pass(benchmark::State& state) {
  Transparent logic;
  const int d = logic.layout().Id("D");
  benchsupport::RunPasses(state, logic, [&logic, d] { logic.Click(d); });
}
BENCHMARK(BM_LatchTransparentD_Pass);

void BM_LatchTransparentD_Served(benchmark::State& state) {
  benchsupport::ServedSwitchClicks<Transparent>(state, "D");
}
BENCHMARK(BM_LatchTransparentD_Served)->Unit(benchmark::kMicrosecond);

}  // namespace
