// Model steps per second, as the computer runs at "max": the 3 + 5 example over and over
// and a program that never stops, with the undo history kept at every step.
#include <benchmark/benchmark.h>

#include "computer/model/runner.h"

namespace {

using computer::Machine;
using computer::Runner;
using computer::Memory;

// LDA 3, MOV, LDA 5, ADD, HLT: every kind of row but JMP's, fifteen steps to STOP.
constexpr Memory kThreePlusFive{2, 3, 12, 2, 5, 6, 15};
// LDA 1, MOV, LDA 0, then ADD and JMP 5 for ever: A counts the rounds.
constexpr Memory kCountingLoop{2, 1, 12, 2, 0, 6, 9, 5};

// Steps, reset at STOP as a user would press "Nulování" and run again.
void BM_StepsToStopAndReset(benchmark::State& state) {
  Runner m;
  m.Load(kThreePlusFive);
  for (auto _ : state) {
    if (!m.Step()) m.Reset();
    benchmark::DoNotOptimize(m.machine().registers());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepsToStopAndReset);

// Steps of a loop that never stops: the history ring wraps round all the time.
void BM_StepsOfAnEndlessLoop(benchmark::State& state) {
  Runner m;
  m.Load(kCountingLoop);
  for (auto _ : state) {
    m.Step();
    benchmark::DoNotOptimize(m.machine().registers());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepsOfAnEndlessLoop);

// A step with what a window reads after it: the bus, the sum and the controls of the new row.
void BM_StepAndRead(benchmark::State& state) {
  Machine m;
  m.Load(kCountingLoop);
  for (auto _ : state) {
    m.Step();
    benchmark::DoNotOptimize(m.Bus());
    benchmark::DoNotOptimize(m.Sum());
    benchmark::DoNotOptimize(m.Carry());
    benchmark::DoNotOptimize(m.controls());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepAndRead);

// Undo as far as the history goes, then forward again: one step or undo per item.
void BM_UndoAndRedo(benchmark::State& state) {
  Runner m;
  m.Load(kCountingLoop);
  for (std::size_t i = 0; i < Runner::kHistoryDepth; ++i) m.Step();
  bool back = true;
  for (auto _ : state) {
    if (back && !m.Undo()) back = false;
    if (!back) {
      m.Step();
      back = m.HistorySize() == Runner::kHistoryDepth;
    }
    benchmark::DoNotOptimize(m.machine().registers());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UndoAndRedo);

}  // namespace
