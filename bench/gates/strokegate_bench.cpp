// The NAND gate window's costs: building and first paint, its pass, and a served click
// with its repaint against the boxes it really changed.
#include "bench/support/bench_support.h"
#include "gates/strokegate_window.h"

namespace {

using gates::StrokeGateWindow;

BENCHMARK(benchsupport::BM_ConstructAndFirstPaint<StrokeGateWindow>)->Unit(benchmark::kMicrosecond);

// With B at 1, each A click flips Y: the symbol's output, the whole CMOS output node,
// the middle node, all four channels and their captions, the read-out and the table.
struct BAtOne : StrokeGateWindow {
  BAtOne() {
    SwitchBClick();
    circuit().TakeChanges();
  }
};

void BM_StrokeGate_OutputFlippingPass(benchmark::State& state) {
  BAtOne logic;
  benchsupport::RunPasses(state, logic, [&logic] { logic.SwitchAClick(); });
}
BENCHMARK(BM_StrokeGate_OutputFlippingPass);

void BM_StrokeGate_ServedClickWithRepaint(benchmark::State& state) {
  benchsupport::ServedSwitchClicks<BAtOne>(state, "SwitchA");
}
BENCHMARK(BM_StrokeGate_ServedClickWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
