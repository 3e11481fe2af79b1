// The kit's costs on the AND gate window: building and first paint, one switch pass,
// and how much a click repaints against the boxes it really changed.
#include "bench/support/bench_support.h"
#include "gates/and_gate_window.h"

namespace {

using benchsupport::BM_ConstructAndFirstPaint;
using gates::AndGateWindow;

struct QuadGate : AndGateWindow {
  QuadGate() : AndGateWindow(AndGateWindow::QuadLayout()) {}
};

// The four-input gate with its first three inputs at 1, so that input 4 decides.
struct LastInputDecides : QuadGate {
  LastInputDecides() {
    Button1Click();
    Button2Click();
    Button3Click();
    circuit().TakeChanges();
  }
};

BENCHMARK(BM_ConstructAndFirstPaint<QuadGate>)->Name("BM_ConstructAndFirstPaint")->Unit(benchmark::kMicrosecond);

// The pass alone: toggle, caption, AND of four pieces, read-out.
void BM_SwitchPass(benchmark::State& state) {
  LastInputDecides logic;
  benchsupport::RunPasses(state, logic, [&logic] { logic.Button4Click(); });
}
BENCHMARK(BM_SwitchPass);

// The same click as the window serves it: pass, change list, repaint region, repaint.
void BM_ServedClickWithRepaint(benchmark::State& state) {
  benchsupport::ServedSwitchClicks<LastInputDecides>(state, "Button4");
}
BENCHMARK(BM_ServedClickWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
