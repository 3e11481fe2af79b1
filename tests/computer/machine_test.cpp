// The machine against the reference written from the rules of the computer.
#include "computer/model/machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "control/control_matrix_window.h"
#include "tests/computer/reference.h"
#include "tests/computer/words.h"

namespace {

using namespace computertest;

// A step of the machine and of the reference, and what the machine says the step did.
void StepBoth(Machine& m, Reference& ref, const std::string& at) {
  const Reference before = ref;
  const bool stepped = ref.Step();
  const std::optional<computer::StepRecord> record = m.Step();
  ASSERT_EQ(record.has_value(), stepped) << at;
  if (!stepped) return;
  EXPECT_EQ(record->before, before.r) << at;
  const int bus = before.Bus();
  EXPECT_EQ(record->bus.value_or(16), bus >= 0 ? bus : 16) << at;
  EXPECT_EQ(record->FetchedFrom(), before.Lit("IR/W") ? before.r.pc : -1) << at;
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
  for (int i = 1; i <= p.steps && !ref.Lit("STOP"); ++i) {
    const std::string at = "step " + std::to_string(i);
    StepBoth(m, ref, at);
    ExpectSame(m, ref, at);
  }
  EXPECT_EQ(m.registers(), p.end) << Show(m.registers());
  EXPECT_EQ(m.steps(), static_cast<std::uint64_t>(p.stepsTaken));
  EXPECT_EQ(m.Stopped(), p.stopped);
  EXPECT_EQ(m.ram(), p.ram) << "steps never write RAM";
  if (p.stopped) {
    const Registers held = m.registers();
    EXPECT_FALSE(m.Step()) << "a stopped step changes nothing";
    EXPECT_EQ(m.registers(), held);
    EXPECT_EQ(m.steps(), static_cast<std::uint64_t>(p.stepsTaken));
  }
}

// Unstep takes every step back through the same states, to the reset state.
TEST_P(Programs, UnstepRetracesEveryStepBackToReset) {
  const Program& p = GetParam();
  Machine m;
  m.Load(p.ram);
  std::vector<Registers> seen{m.registers()};
  std::vector<computer::StepRecord> records;
  for (int i = 0; i < p.steps; ++i) {
    const auto record = m.Step();
    if (!record) break;
    records.push_back(*record);
    seen.push_back(m.registers());
  }
  for (std::size_t i = records.size(); i > 0; --i) {
    m.Unstep(records[i - 1]);
    EXPECT_EQ(m.registers(), seen[i - 1]) << i;
    EXPECT_EQ(m.steps(), i - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Programs, ::testing::ValuesIn(kPrograms), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

TEST(Machine, ResetKeepsRamAndClearsRegistersAndSteps) {
  Machine m;
  m.Load(kPrograms[0].ram);
  while (m.Step()) {
  }
  m.SetWord(4, 6);  // LDA 6 now: 3 + 6
  m.Reset();
  EXPECT_EQ(m.registers(), Registers{});
  EXPECT_EQ(m.steps(), 0u);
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
