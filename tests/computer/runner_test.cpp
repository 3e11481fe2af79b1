// The runner: its history of steps and RAM edits against the reference, how each kind of
// run ends, the strip, breakpoints and steps to predict belonging to the program.
#include "computer/model/runner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "tests/computer/reference.h"
#include "tests/computer/words.h"

namespace {

using namespace computertest;
using computer::RunEnd;
using computer::Runner;
using computer::StepRecord;

// LDA 3, MOV, LDA 5, ADD, HLT: fifteen steps to STOP.
const Memory kThreePlusFive = Words({2, 3, 12, 2, 5, 6, 15});
// LDA 1, MOV, LDA 0, then ADD and JMP 5 for ever.
const Memory kLoop = Words({2, 1, 12, 2, 0, 6, 9, 5});

// Random RAM, random steps, undos and word edits: the runner stays with the reference,
// and "Zpět" takes an edit back as it takes a step back.
TEST(Runner, SeededRandomStepsEditsAndUndosFollowTheReference) {
  std::mt19937 rng(20261216);
  for (int program = 0; program < 200; ++program) {
    Memory ram{};
    for (Word& w : ram) w = static_cast<Word>(rng() % 16);
    Runner runner;
    runner.Load(ram);
    Reference ref;
    ref.ram = ram;
    struct Before {
      Reference state;
      std::uint64_t steps;
    };
    std::vector<Before> undo;
    std::uint64_t steps = 0;
    for (int action = 0; action < 300; ++action) {
      const std::string at = "program " + std::to_string(program) + " action " + std::to_string(action);
      const unsigned roll = rng() % 12;
      if (roll == 0) {
        const int address = static_cast<int>(rng() % 16);
        const Word w = static_cast<Word>(rng() % 16);
        if (ref.ram[static_cast<std::size_t>(address)] != w) undo.push_back({ref, steps});
        runner.SetWord(address, w);
        ref.ram[static_cast<std::size_t>(address)] = w;
      } else if (roll <= 3) {
        ASSERT_EQ(runner.Undo(), !undo.empty()) << at;
        if (!undo.empty()) {
          ref = undo.back().state;
          steps = undo.back().steps;
          undo.pop_back();
        }
      } else {
        const Reference before = ref;
        const bool stepped = ref.Step();
        ASSERT_EQ(runner.Step(), stepped) << at;
        if (stepped) undo.push_back({before, steps++});
      }
      ExpectSame(runner.machine(), ref, at);
      ASSERT_EQ(runner.machine().ram(), ref.ram) << at;
      ASSERT_EQ(runner.machine().steps(), steps) << at;
      ASSERT_EQ(runner.HistorySize(), undo.size()) << at;
    }
  }
}

// The history is a ring: past its depth the oldest entries are gone, the newest all there,
// and the step count goes down only by the steps taken back.
TEST(Runner, UndoReachesBackItsWholeDepthAfterALongRunAndNoFurther) {
  Runner runner;
  runner.Load(kLoop);
  runner.SetWord(15, 7);  // soon out of the ring
  std::vector<Registers> seen{runner.machine().registers()};
  const int run = static_cast<int>(Runner::kHistoryDepth) * 2 + 7;
  for (int i = 0; i < run; ++i) {
    ASSERT_TRUE(runner.Step());
    seen.push_back(runner.machine().registers());
  }
  EXPECT_EQ(runner.HistorySize(), Runner::kHistoryDepth);
  for (std::size_t back = 1; back <= Runner::kHistoryDepth; ++back) {
    ASSERT_TRUE(runner.Undo()) << back;
    ASSERT_EQ(runner.machine().registers(), seen[seen.size() - 1 - back]) << back;
  }
  EXPECT_FALSE(runner.Undo());
  EXPECT_EQ(runner.machine().steps(), static_cast<std::uint64_t>(run) - Runner::kHistoryDepth);
  EXPECT_EQ(runner.machine().ram()[15], 7) << "the edit stays once its entry is gone";

  runner.Reset();
  EXPECT_FALSE(runner.Undo()) << "a reset leaves nothing to take back";
  EXPECT_EQ(runner.machine().steps(), 0u) << "nor below zero";
}

// How a run from reset ends, for every kind of end but those the window adds; the
// checker's copy ends the same way.
struct RunCase {
  const char* name;
  Memory ram;
  std::uint64_t limit;
  RunEnd end;
  std::uint64_t steps;
  Registers registers;
};

const RunCase kRuns[] = {
    {"3 + 5 to STOP", kThreePlusFive, 100, RunEnd::Stop, 15, {6, 15, 8, 3}},
    {"3 + 5 cut short", kThreePlusFive, 7, RunEnd::Limit, 7, {3, 14, 3, 3}},
    {"a loop to the limit", kLoop, 132, RunEnd::Limit, 132, {5, 6, 4, 1}},
    // A word fetched into the row of its own number: the next step would change nothing.
    {"word 1 at once", Words({1}), 100, RunEnd::Standstill, 0, {0, 1, 0, 0}},
    {"word 5 after LDA", Words({2, 3, 5}), 100, RunEnd::Standstill, 4, {2, 5, 3, 0}},
    {"word 8 after ADD", Words({6, 8}), 100, RunEnd::Standstill, 3, {1, 8, 0, 0}},
    {"word 11 after JMP", Words({9, 2, 11}), 100, RunEnd::Standstill, 3, {2, 11, 0, 0}},
    {"word 14 after MOV", Words({12, 14}), 100, RunEnd::Standstill, 3, {1, 14, 0, 0}},
    {"NOPs never stand still", Memory{}, 40, RunEnd::Limit, 40, {4, 1, 0, 0}},
};

class Runs : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runs, EndWhereExpectedInTheWindowsRunnerAndTheCheckersCopy) {
  const RunCase& c = GetParam();
  Runner runner;
  runner.Load(c.ram);
  EXPECT_EQ(runner.Run(c.limit), c.end);
  EXPECT_EQ(runner.machine().steps(), c.steps);
  EXPECT_EQ(runner.machine().registers(), c.registers) << Show(runner.machine().registers());
  EXPECT_EQ(runner.HistorySize(), c.steps);

  const computer::RunResult copy = Runner::RunFromReset(c.ram, c.limit);
  EXPECT_EQ(copy.end, c.end);
  EXPECT_EQ(copy.steps, c.steps);
  EXPECT_EQ(copy.stopped, c.end == RunEnd::Stop);
  EXPECT_EQ(copy.machine.registers(), c.registers);

  if (c.end == RunEnd::Standstill) {
    // A run there takes no step; a single step is still taken, and changes nothing.
    EXPECT_EQ(runner.Run(c.limit), RunEnd::Standstill);
    EXPECT_EQ(runner.Instruction(), RunEnd::Standstill);
    EXPECT_EQ(runner.machine().steps(), c.steps);
    EXPECT_TRUE(runner.Step());
    EXPECT_EQ(runner.machine().steps(), c.steps + 1);
    EXPECT_EQ(runner.machine().registers(), c.registers);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Runs, ::testing::ValuesIn(kRuns), [](const auto& info) {
  std::string name;
  for (const char* ch = info.param.name; *ch; ++ch) name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
  return name;
});

// A run from reset that finds a loop ends where stepping every step ends, and knows every
// instruction it fetched: random memories, starting registers and limits up to the most
// an exercise allows, against the window's runner stepping them all.
TEST(Runner, ALoopFoundEndsWhereEveryStepTakenEnds) {
  std::mt19937 rng(30);
  for (int i = 0; i < 400; ++i) {
    Memory ram;
    for (Word& w : ram) w = static_cast<Word>(rng() % 16);
    const Registers start{0, 1, static_cast<Word>(rng() % 16), static_cast<Word>(rng() % 16)};
    const std::uint64_t limit = i % 4 == 0 ? 100000 : 1 + rng() % 300;
    const computer::RunResult copy = Runner::RunFromReset(ram, limit, start);

    computer::Machine m;
    m.Load(ram);
    m.Restore(start, 0);
    std::uint16_t fetched = 0;
    RunEnd end = RunEnd::Limit;
    for (std::uint64_t n = 0;; ++n) {
      if (m.Stopped()) { end = RunEnd::Stop; break; }
      if (m.Standstill()) { end = RunEnd::Standstill; break; }
      if (n >= limit) break;
      const computer::StepRecord r = *m.Step();
      if (r.FetchedFrom() >= 0) fetched = static_cast<std::uint16_t>(fetched | (1U << ram[static_cast<std::size_t>(r.FetchedFrom())]));
    }
    ASSERT_EQ(copy.end, end) << i;
    ASSERT_EQ(copy.steps, m.steps()) << i;
    ASSERT_EQ(copy.machine.registers(), m.registers()) << i << ": " << Show(copy.machine.registers()) << " " << Show(m.registers());
    ASSERT_EQ(copy.fetched, fetched) << i;
  }
}

// "Instrukce": the fetch after reset, then each instruction up to the fetch of the next.
TEST(Runner, AnInstructionEndsOnEachFetchAndAtStop) {
  Runner runner;
  runner.Load(kThreePlusFive);
  std::vector<std::uint64_t> counts;
  RunEnd end;
  for (std::uint64_t before = 0; (end = runner.Instruction()) == RunEnd::Fetched; before = runner.machine().steps())
    counts.push_back(runner.machine().steps() - before);
  EXPECT_EQ(end, RunEnd::Stop);
  EXPECT_EQ(counts, (std::vector<std::uint64_t>{1, 4, 3, 4, 3}));  // fetch, LDA, MOV, LDA, ADD
  EXPECT_EQ(runner.LastStep()->FetchedFrom(), 6);
}

// A breakpoint stops a run once its opcode is loaded; a reset keeps it, a new program not.
TEST(Runner, BreakpointsStopARunAndBelongToTheProgram) {
  Runner runner;
  runner.Load(kThreePlusFive);
  runner.SetBreakpoint(5, true);  // ADD
  runner.SetBreakpoint(16, true);
  runner.SetBreakpoint(-1, true);
  EXPECT_EQ(runner.Run(1000), RunEnd::Breakpoint);
  EXPECT_EQ(runner.LastStep()->FetchedFrom(), 5);
  EXPECT_EQ(runner.machine().registers().ir, 6);
  EXPECT_EQ(runner.Run(1000), RunEnd::Stop) << "on from the breakpoint";
  runner.Reset();
  EXPECT_TRUE(runner.Breakpoint(5));
  EXPECT_FALSE(runner.Breakpoint(16));
  runner.Load(kThreePlusFive);
  EXPECT_FALSE(runner.Breakpoint(5));
  EXPECT_EQ(runner.Run(1000), RunEnd::Stop);
}

// Runs stop before a step to predict and do not take it; "Takt" does.
TEST(Runner, RunsStopBeforeEveryStepToPredict) {
  Runner runner;
  runner.Load(kThreePlusFive);
  runner.PredictSteps({9, 3});
  EXPECT_EQ(runner.Run(1000), RunEnd::Predict);
  EXPECT_EQ(runner.machine().steps(), 2u);
  EXPECT_TRUE(runner.PredictsNext());
  EXPECT_EQ(runner.Instruction(), RunEnd::Predict);
  EXPECT_EQ(runner.machine().steps(), 2u);
  ASSERT_TRUE(runner.Step());
  EXPECT_EQ(runner.Run(1000), RunEnd::Predict);
  EXPECT_EQ(runner.machine().steps(), 8u);
  ASSERT_TRUE(runner.Step());
  runner.PredictEveryStep(true);
  EXPECT_EQ(runner.Run(1000), RunEnd::Predict);
  EXPECT_EQ(runner.machine().steps(), 9u);
  runner.PredictEveryStep(false);
  EXPECT_EQ(runner.Run(1000), RunEnd::Stop);
  EXPECT_FALSE(runner.PredictsNext()) << "nothing to predict at STOP";
  runner.Reset();
  EXPECT_EQ(runner.Run(1000), RunEnd::Predict) << "a reset keeps them";
  runner.Load(kThreePlusFive);
  EXPECT_EQ(runner.Run(1000), RunEnd::Stop) << "a new program drops them";
}

// The strip: the newest sixteen steps, oldest first, each with the bus the machine had;
// RAM edits between them are no columns, and taking one back changes no column.
TEST(Runner, TheStripHoldsTheLastSixteenStepsAsTheMachineHadThem) {
  Runner runner;
  runner.Load(kLoop);
  std::vector<StepRecord> taken;
  for (int i = 0; i < 20; ++i) {
    const Machine before = runner.machine();
    ASSERT_TRUE(runner.Step());
    taken.push_back({before.registers(), before.Bus(), before.controls()});
    if (i == 15) runner.SetWord(4, 9);  // LDA 9 now; the loop never reads it again
  }
  std::array<StepRecord, Runner::kStripSteps> strip;
  ASSERT_EQ(runner.Strip(strip), Runner::kStripSteps);
  for (int k = 0; k < Runner::kStripSteps; ++k) EXPECT_EQ(strip[static_cast<std::size_t>(k)], taken[static_cast<std::size_t>(4 + k)]) << k;

  // Back past the edit: four steps, then the edit, then the steps before it.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(runner.Undo());
  EXPECT_EQ(runner.machine().ram()[4], 0);
  EXPECT_EQ(runner.machine().steps(), 16u);
  ASSERT_EQ(runner.Strip(strip), Runner::kStripSteps);
  EXPECT_EQ(strip.back(), taken[15]);
  EXPECT_EQ(*runner.LastStep(), taken[15]);
  runner.Reset();
  EXPECT_EQ(runner.Strip(strip), 0);
  EXPECT_EQ(runner.LastStep(), nullptr);
}

}  // namespace

namespace {

// "Nový" as an entry of the history: taking it back brings the old program back as it
// stood, and the history before it goes on.
TEST(Runner, AnUndoableLoadIsTakenBackWholeWithTheHistoryBeforeIt) {
  Runner runner;
  runner.Load(computertest::Words({2, 3, 12, 2, 5, 6, 15}));
  runner.SetBreakpoint(3, true);
  runner.PredictSteps({4});
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(runner.Step());
  runner.SetWord(6, 14);
  const computer::Machine before = runner.machine();

  runner.LoadUndoable({});
  EXPECT_EQ(runner.machine().ram(), computer::Memory{});
  EXPECT_EQ(runner.machine().steps(), 0u);
  EXPECT_FALSE(runner.Breakpoint(3));
  EXPECT_EQ(runner.LastStep(), nullptr) << "the old program's steps are not the new one's";
  std::array<StepRecord, Runner::kStripSteps> strip;
  EXPECT_EQ(runner.Strip(strip), 0);
  EXPECT_EQ(runner.UndoableLoads(), 1u);
  ASSERT_TRUE(runner.Step());
  EXPECT_EQ(runner.Strip(strip), 1);

  EXPECT_EQ(runner.TakeBack(), Runner::Undone::Step);
  EXPECT_EQ(runner.TakeBack(), Runner::Undone::Load);
  EXPECT_EQ(runner.machine().ram(), before.ram());
  EXPECT_EQ(runner.machine().registers(), before.registers());
  EXPECT_EQ(runner.machine().steps(), 3u);
  EXPECT_TRUE(runner.Breakpoint(3));
  EXPECT_TRUE(runner.PredictsNext()) << "step 4 is asked again";
  EXPECT_EQ(runner.Strip(strip), 3);
  EXPECT_EQ(runner.UndoableLoads(), 0u);
  EXPECT_EQ(runner.TakeBack(), Runner::Undone::Edit);
  EXPECT_EQ(runner.TakeBack(), Runner::Undone::Step);
  EXPECT_EQ(runner.machine().steps(), 2u);

  // A plain load or a reset leaves nothing to take back.
  runner.LoadUndoable({});
  runner.Reset();
  EXPECT_EQ(runner.TakeBack(), Runner::Undone::Nothing);
}

}  // namespace
