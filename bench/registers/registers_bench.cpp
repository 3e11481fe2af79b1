// The register windows' costs: building and first paint, their heaviest switch passes,
// and how much a served click repaints against the boxes it really changed.
#include "bench/support/bench_support.h"
#include "registers/edgeflop_window.h"
#include "registers/floatbuf_window.h"
#include "registers/register_a_window.h"
#include "registers/register_b_window.h"

namespace {

using benchsupport::BM_ConstructAndFirstPaint;
using registers::EdgeflopWindow;
using registers::FloatBufWindow;
using registers::RegisterAWindow;
using registers::RegisterBWindow;

BENCHMARK(BM_ConstructAndFirstPaint<RegisterAWindow>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstructAndFirstPaint<RegisterBWindow>)->Unit(benchmark::kMicrosecond);

// Register A with T 1 and read 0, transparent and read: each D1 click rewrites the bus
// wire, the register, both Q pieces, both bus output pieces and three captions.
struct WritingAndRead : RegisterAWindow {
  WritingAndRead() {
    BitBtn1Click();
    BitBtn2Click();
    circuit().TakeChanges();
  }
};

void BM_RegisterA_WriteAndReadPass(benchmark::State& state) {
  WritingAndRead logic;
  benchsupport::RunPasses(state, logic, [&logic] { logic.BitBtn3Click(); });
}
BENCHMARK(BM_RegisterA_WriteAndReadPass);

// Register A's widest pass: with the bus word the complement of the stored word and the
// read input 0, setting T rewrites T, all four NotQ runs, eight Q pieces, eight bus
// output pieces and nine captions. Each iteration is that click plus the clicks that
// set the stage again (T back to 0 and four bus switches, all holding).
void BM_RegisterA_StoreAndReadCycle(benchmark::State& state) {
  RegisterAWindow logic;
  logic.BitBtn2Click();
  benchsupport::RunPasses(state, logic, [&logic] {
    logic.BitBtn1Click();
    logic.BitBtn1Click();
    logic.BitBtn3Click();
    logic.BitBtn4Click();
    logic.BitBtn5Click();
    logic.BitBtn6Click();
  });
}
BENCHMARK(BM_RegisterA_StoreAndReadCycle);

void BM_RegisterB_WritePass(benchmark::State& state) {
  RegisterBWindow logic;
  logic.BitBtn1Click();
  benchsupport::RunPasses(state, logic, [&logic] { logic.BitBtn3Click(); });
}
BENCHMARK(BM_RegisterB_WritePass);

// The D1 click of the write-and-read pass as the window serves it: pass, change list,
// repaint region and the repaint itself.
void BM_RegisterA_ServedClickWithRepaint(benchmark::State& state) {
  benchsupport::ServedSwitchClicks<WritingAndRead>(state, "BitBtn3");
}
BENCHMARK(BM_RegisterA_ServedClickWithRepaint)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_ConstructAndFirstPaint<FloatBufWindow>)->Unit(benchmark::kMicrosecond);

// The three-state window reading: each D click flips the output between 0 and 1, both
// drive gates, both channels and their captions, the read-out and the marked row.
struct Reading : FloatBufWindow {
  Reading() {
    SwitchReadClick();
    circuit().TakeChanges();
  }
};

void BM_FloatBuf_ReadingPass(benchmark::State& state) {
  Reading logic;
  benchsupport::RunPasses(state, logic, [&logic] { logic.SwitchDClick(); });
}
BENCHMARK(BM_FloatBuf_ReadingPass);

void BM_FloatBuf_ServedClickWithRepaint(benchmark::State& state) {
  benchsupport::ServedSwitchClicks<Reading>(state, "SwitchD");
}
BENCHMARK(BM_FloatBuf_ServedClickWithRepaint)->Unit(benchmark::kMicrosecond);

// The gate-level D latch: building and first paint, and its D click while T is 1, which
// passes through the latch to both outputs, alone and as the window serves it.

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
