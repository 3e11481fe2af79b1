// The machine against a reference written here from the rules of the computer: the
// microprogram as the control signals each row lights, every write of a step from the
// bus as it was before the step, IR counting on where IR/W is not lit.
#include "computer/model/machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "control/control_matrix_window.h"
#include "tests/computer/words.h"

namespace {

using computertest::Words;

using computer::ControlSignal;
using computer::Machine;
using computer::Memory;
using computer::Registers;
using computer::Word;

// The control signals each row lights, as the control unit's designers wrote them down.
const std::set<std::string> kLit[16] = {
    {"PC/I"},         {"RAM/R", "IR/W"}, {"PC/I"},         {"RAM/R", "A/W"},  {"PC/I"},         {"RAM/R", "IR/W"},
    {"ADD/R", "A/W"}, {"PC/I"},          {"RAM/R", "IR/W"}, {"PC/I"},         {"RAM/R", "PC/W"}, {"RAM/R", "IR/W"},
    {"A/R", "B/W"},   {"PC/I"},          {"RAM/R", "IR/W"}, {"STOP"},
};

constexpr ControlSignal kSignals[] = {ControlSignal::Stop, ControlSignal::PcInc, ControlSignal::AddR,
                                      ControlSignal::AR,   ControlSignal::RamR,  ControlSignal::PcW,
                                      ControlSignal::BW,   ControlSignal::AW,    ControlSignal::IrW};

struct Reference {
  Registers r;
  Memory ram{};
  bool changed[4] = {};  // pc, ir, a, b
  int fetchedFrom = -1;

  bool Lit(const char* s) const { return kLit[r.ir].count(s) != 0; }
  int Bus() const {  // -1: disconnected
    if (Lit("RAM/R")) return ram[r.pc];
    if (Lit("A/R")) return r.a;
    if (Lit("ADD/R")) return (r.a + r.b) % 16;
    return -1;
  }
  bool Step() {
    if (Lit("STOP")) return false;
    // Every write from the state before the step: the row, the bus, the old registers.
    const Reference old = *this;
    const auto lit = [&old](const char* s) { return old.Lit(s); };
    const auto bus = static_cast<Word>(old.Bus());
    r.ir = lit("IR/W") ? bus : static_cast<Word>((old.r.ir + 1) % 16);
    if (lit("A/W")) r.a = bus;
    if (lit("B/W")) r.b = bus;
    if (lit("PC/W")) r.pc = bus;
    if (lit("PC/I")) r.pc = static_cast<Word>((old.r.pc + 1) % 16);
    fetchedFrom = lit("IR/W") ? old.r.pc : -1;
    const bool c[4] = {r.pc != old.r.pc, r.ir != old.r.ir, r.a != old.r.a, r.b != old.r.b};
    std::copy(c, c + 4, changed);
    return true;
  }
};

std::string Show(const Registers& r) {
  return "PC=" + std::to_string(r.pc) + " IR=" + std::to_string(r.ir) + " A=" + std::to_string(r.a) +
         " B=" + std::to_string(r.b);
}

// Everything the machine tells about its state against the reference.
void ExpectSame(const Machine& m, const Reference& ref, const std::string& at) {
  ASSERT_EQ(m.registers(), ref.r) << at << ": " << Show(m.registers()) << " vs " << Show(ref.r);
  const int bus = ref.Bus();
  EXPECT_EQ(m.Bus().value_or(16), bus >= 0 ? bus : 16) << at << " (16: disconnected)";
  EXPECT_EQ(m.Sum(), (ref.r.a + ref.r.b) % 16) << at;
  EXPECT_EQ(m.Carry(), ref.r.a + ref.r.b > 15) << at;
  EXPECT_EQ(m.Stopped(), ref.Lit("STOP")) << at;
  for (ControlSignal s : kSignals)
    EXPECT_EQ(m.controls().Has(s), ref.Lit(std::string(computer::SignalName(s)).c_str())) << at << " " << computer::SignalName(s);
  const computer::StepRecord& last = m.last();
  EXPECT_EQ(last.pc, ref.changed[0]) << at;
  EXPECT_EQ(last.ir, ref.changed[1]) << at;
  EXPECT_EQ(last.a, ref.changed[2]) << at;
  EXPECT_EQ(last.b, ref.changed[3]) << at;
  EXPECT_EQ(last.fetchedFrom, ref.fetchedFrom) << at;
}

struct Program {
  const char* name;
  Memory ram;
  int steps;        // steps asked for; the run ends earlier at STOP
  int stepsTaken;   // what the machine counts at the end
  Registers end;
  bool stopped;
};

const Program kPrograms[] = {
    // LDA 3, MOV, LDA 5, ADD, HLT.
    {"3 + 5", Words({2, 3, 12, 2, 5, 6, 15}), 100, 15, {6, 15, 8, 3}, true},
    // LDA 1, MOV, LDA 0, then ADD and JMP 5 for ever: 12 steps to the loop, 6 per round,
    // A counts the rounds modulo 16.
    {"loop after 20 rounds", Words({2, 1, 12, 2, 0, 6, 9, 5}), 12 + 6 * 20, 132, {5, 6, 4, 1}, false},
    {"loop amid a round", Words({2, 1, 12, 2, 0, 6, 9, 5}), 12 + 6 * 3 + 4, 34, {7, 10, 4, 1}, false},
    // JMP 4 leaps over LDA 7 to HLT.
    {"JMP", Words({9, 4, 2, 7, 15}), 100, 4, {4, 15, 0, 0}, true},
    // LDA 9, MOV, HLT.
    {"MOV", Words({2, 9, 12, 15}), 100, 8, {3, 15, 9, 9}, true},
    // RAM all zeros: NOP after NOP, PC wraps round.
    {"NOP wrapping", Memory{}, 35, 35, {1, 0, 0, 0}, false},
    // Word 3 is no instruction start: row 3 loads A from address 0, row 5 fetches HLT.
    {"data word 3 run as a row", Words({3, 15}), 100, 4, {1, 15, 3, 0}, true},
    // Word 10: row 10 loads PC from the word at PC, row 11 fetches from there.
    {"data word 10 run as a row", Words({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}), 100, 3, {10, 15, 0, 0}, true},
    // Word 1 fetched into IR keeps fetching itself: IR stays 1 and nothing changes.
    {"data word 1 fetching itself", Words({1}), 10, 10, {0, 1, 0, 0}, false},
    // HLT at once: one step fetches it, then the clock holds.
    {"HLT holding", Words({15}), 10, 1, {0, 15, 0, 0}, true},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

class Programs : public ::testing::TestWithParam<Program> {};

TEST_P(Programs, RunStepByStepAsTheReferenceAndEndWhereExpected) {
  const Program& p = GetParam();
  Machine m;
  m.Load(p.ram);
  Reference ref;
  ref.ram = p.ram;
  ExpectSame(m, ref, "reset");
  for (int i = 1; i <= p.steps; ++i) {
    const bool stepped = ref.Step();
    const Registers before = m.registers();
    ASSERT_EQ(m.Step(), stepped) << "step " << i;
    if (!stepped) {
      EXPECT_EQ(m.registers(), before) << "a stopped step changes nothing";
      break;
    }
    ExpectSame(m, ref, "step " + std::to_string(i));
  }
  EXPECT_EQ(m.registers(), p.end) << Show(m.registers());
  EXPECT_EQ(m.steps(), static_cast<std::uint64_t>(p.stepsTaken));
  EXPECT_EQ(m.Stopped(), p.stopped);
  EXPECT_EQ(m.ram(), p.ram) << "steps never write RAM";
  if (p.stopped) {
    const Registers held = m.registers();
    const computer::StepRecord last = m.last();
    EXPECT_FALSE(m.Step());
    EXPECT_EQ(m.RunInstruction(), 0);
    EXPECT_EQ(m.registers(), held);
    EXPECT_EQ(m.last(), last);
    EXPECT_EQ(m.steps(), static_cast<std::uint64_t>(p.stepsTaken));
  }
}

// Undo takes every step back through the same states, to the reset state and no further.
TEST_P(Programs, UndoRetracesEveryStepBackToReset) {
  const Program& p = GetParam();
  Machine m;
  m.Load(p.ram);
  std::vector<std::pair<Registers, computer::StepRecord>> seen{{m.registers(), m.last()}};
  for (int i = 0; i < p.steps && m.Step(); ++i) seen.emplace_back(m.registers(), m.last());
  EXPECT_EQ(m.UndoDepth(), seen.size() - 1);
  for (std::size_t i = seen.size() - 1; i > 0; --i) {
    ASSERT_TRUE(m.Undo()) << i;
    EXPECT_EQ(m.registers(), seen[i - 1].first) << i;
    EXPECT_EQ(m.last(), seen[i - 1].second) << i;
    EXPECT_EQ(m.steps(), i - 1);
  }
  EXPECT_FALSE(m.Undo());
  EXPECT_EQ(m.registers(), Registers{});
  EXPECT_EQ(m.UndoDepth(), 0u);
  // And forward again the same way.
  for (std::size_t i = 1; i < seen.size(); ++i) {
    ASSERT_TRUE(m.Step());
    EXPECT_EQ(m.registers(), seen[i].first) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Programs, ::testing::ValuesIn(kPrograms), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

// Instrukce: the fetch after reset, then each instruction up to the fetch of the next.
TEST(Machine, RunInstructionEndsOnEachFetchAndAtStop) {
  Machine m;
  m.Load(kPrograms[0].ram);
  std::vector<int> counts;
  for (int n; (n = m.RunInstruction()) > 0;) counts.push_back(n);
  EXPECT_EQ(counts, (std::vector<int>{1, 4, 3, 4, 3}));  // fetch, LDA, MOV, LDA, ADD
  EXPECT_EQ(m.registers(), kPrograms[0].end);
  EXPECT_EQ(m.last().fetchedFrom, 6);
}

TEST(Machine, ResetKeepsRamAndClearsRegistersStepsHistoryAndTheLastStep) {
  Machine m;
  m.Load(kPrograms[0].ram);
  while (m.Step()) {
  }
  m.SetWord(4, 6);  // LDA 6 now: 3 + 6
  m.Reset();
  EXPECT_EQ(m.registers(), Registers{});
  EXPECT_EQ(m.steps(), 0u);
  EXPECT_EQ(m.UndoDepth(), 0u);
  EXPECT_FALSE(m.Undo());
  EXPECT_EQ(m.last(), computer::StepRecord{});
  EXPECT_EQ(m.ram()[4], 6);
  while (m.Step()) {
  }
  EXPECT_EQ(m.registers().a, 9);
}

TEST(Machine, SetWordTakesOnlyAddressesAndWordsOfFourBits) {
  Machine m;
  m.SetWord(15, 15);
  m.SetWord(0, 9);
  m.SetWord(16, 1);
  m.SetWord(-1, 1);
  m.SetWord(3, 16);
  EXPECT_EQ(m.ram(), Words({9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15}));
}

// The history is a ring: past its depth the oldest steps are gone, the newest all there.
TEST(Machine, UndoReachesBackItsWholeDepthAfterALongRun) {
  static_assert(Machine::kUndoDepth >= 256);
  Machine m;
  m.Load(kPrograms[1].ram);
  std::vector<Registers> seen{m.registers()};
  const int run = static_cast<int>(Machine::kUndoDepth) * 2 + 7;
  for (int i = 0; i < run; ++i) {
    ASSERT_TRUE(m.Step());
    seen.push_back(m.registers());
  }
  EXPECT_EQ(m.UndoDepth(), Machine::kUndoDepth);
  for (std::size_t back = 1; back <= Machine::kUndoDepth; ++back) {
    ASSERT_TRUE(m.Undo()) << back;
    ASSERT_EQ(m.registers(), seen[seen.size() - 1 - back]) << back;
  }
  EXPECT_FALSE(m.Undo());
  EXPECT_EQ(m.steps(), static_cast<std::uint64_t>(run) - Machine::kUndoDepth);
}

// Random RAM, random steps, undos and word edits: the machine stays with the reference.
TEST(Machine, SeededRandomProgramsFollowTheReference) {
  std::mt19937 rng(20261216);
  for (int program = 0; program < 200; ++program) {
    Memory ram{};
    for (Word& w : ram) w = static_cast<Word>(rng() % 16);
    Machine m;
    m.Load(ram);
    Reference ref;
    ref.ram = ram;
    std::vector<Reference> undo;
    for (int action = 0; action < 300; ++action) {
      const std::string at = "program " + std::to_string(program) + " action " + std::to_string(action);
      const unsigned roll = rng() % 20;
      if (roll == 0) {
        const int address = static_cast<int>(rng() % 16);
        const Word w = static_cast<Word>(rng() % 16);
        m.SetWord(address, w);
        ref.ram[static_cast<std::size_t>(address)] = w;
        for (Reference& r : undo) r.ram[static_cast<std::size_t>(address)] = w;  // edits are no steps
      } else if (roll <= 3) {
        ASSERT_EQ(m.Undo(), !undo.empty()) << at;
        if (!undo.empty()) {
          ref = undo.back();
          undo.pop_back();
        }
      } else {
        const Reference before = ref;
        const bool stepped = ref.Step();
        ASSERT_EQ(m.Step(), stepped) << at;
        if (stepped) undo.push_back(before);
      }
      ExpectSame(m, ref, at);
      ASSERT_EQ(m.steps(), undo.size()) << at;
      ASSERT_EQ(m.ram(), ref.ram) << at;
    }
  }
}

// The machine lights, row by row, what the control matrix window lights for that address.
TEST(Machine, ControlSignalsOfEveryRowAreWhatTheControlMatrixWindowLights) {
  control::ControlMatrixWindow window;
  const kit::WindowLayout& l = window.layout();
  const char* const switches[] = {"Button1", "Button2", "Button3", "Button4"};  // Addr3 .. Addr0
  int address = 0;
  for (int step = 0; step < 16; ++step) {
    if (step > 0) {
      const int bit = __builtin_ctz(static_cast<unsigned>(step));  // Gray code: one click a step
      window.Click(switches[3 - bit]);
      address ^= 1 << bit;
    }
    const computer::Controls c = computer::ControlsOf(address);
    int named = 0;
    for (int id = 0; id < l.size(); ++id) {
      for (ControlSignal s : kSignals) {
        if (l[id].accessibleName != computer::SignalName(s)) continue;
        ++named;
        EXPECT_EQ(c.Has(s), window.circuit().IsLit(id)) << "row " << address << " " << computer::SignalName(s);
      }
    }
    EXPECT_EQ(named, computer::kControlSignals);
    EXPECT_EQ(c.source == 0, window.circuit().IsLit(l.Id("Image139"))) << "source output 0, row " << address;
    EXPECT_EQ(c.destination == 0, window.circuit().IsLit(l.Id("Image143"))) << "destination output 0, row " << address;
  }
}

}  // namespace
