// The decoders' costs: building and first paint, one switch pass, and a served click
// with its repaint against the boxes the pass really changed.
#include "bench/support/bench_support.h"
#include "decoders/octsel_window.h"
#include "decoders/rowsel_window.h"

namespace {

using benchsupport::BM_ConstructAndFirstPaint;
using decoders::OctselWindow;
using decoders::RowselWindow;

BENCHMARK(BM_ConstructAndFirstPaint<OctselWindow>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstructAndFirstPaint<RowselWindow>)->Unit(benchmark::kMicrosecond);

// The top switch, clicked on and off: every click rewrites all pieces of its bit, both
// polarities, and moves the lit output.
template <class W>
void BM_SwitchPass(benchmark::State& state) {
  W logic;
  benchsupport::RunPasses(state, logic, [&logic] { logic.Button1Click(); });
}
BENCHMARK(BM_SwitchPass<OctselWindow>);
BENCHMARK(BM_SwitchPass<RowselWindow>);

// The same click as the window serves it: pass, change list, repaint region, repaint.
template <class W>
void BM_ServedClickWithRepaint(benchmark::State& state) {
  benchsupport::ServedSwitchClicks<W>(state, "Button1");
}
BENCHMARK(BM_ServedClickWithRepaint<OctselWindow>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServedClickWithRepaint<RowselWindow>)->Unit(benchmark::kMicrosecond);

}  // namespace
