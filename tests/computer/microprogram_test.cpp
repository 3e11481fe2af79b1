// The microprogram as data: random microprograms against a reference written from the
// machine's rules, undo of edits, the `.micro` lines of files, and the checker with them.
#include "computer/model/microprogram.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "computer/model/check.h"
#include "computer/model/exercise.h"
#include "computer/model/runner.h"
#include "tests/computer/fuzz.h"

namespace {

using computer::MicroLines;
using computer::Microprogram;
using computer::Registers;
using computer::RowDots;
using computer::Word;

// The rules written out apart from the model, from the dots: bit 0 PC/I, bit 1 STOP,
// bits 2-4 the source code (bit 2 its most significant), bits 5-7 the destination code.
struct Reference {
  Microprogram micro;
  Registers r;
  computer::Memory ram{};

  RowDots Row() const { return micro.rows[r.ir]; }
  int Source() const { return ((Row() >> 2) & 1) * 4 + ((Row() >> 3) & 1) * 2 + ((Row() >> 4) & 1); }
  int Destination() const { return ((Row() >> 5) & 1) * 4 + ((Row() >> 6) & 1) * 2 + ((Row() >> 7) & 1); }
  bool Stop() const { return (Row() & 2) != 0; }
  int Bus() const {  // -1: disconnected
    switch (Source()) {
      case 1: return ram[r.pc];
      case 2: return r.a;
      case 4: return (r.a + r.b) % 16;
      default: return -1;
    }
  }
  bool Step() {
    if (Stop()) return false;
    const Reference old = *this;
    const Word bus = static_cast<Word>(old.Bus() < 0 ? 0 : old.Bus());  // a floating bus is written as 0
    const bool pcInc = (old.Row() & 1) != 0;
    r.ir = old.Destination() == 1 ? bus : static_cast<Word>((old.r.ir + 1) % 16);
    if (old.Destination() == 2) r.a = bus;
    if (old.Destination() == 3) r.b = bus;
    if (old.Destination() == 4) r.pc = bus;  // the write wins over PC/I
    else if (pcInc) r.pc = static_cast<Word>((old.r.pc + 1) % 16);
    return true;
  }
};

Microprogram Random(std::mt19937& rng) {
  Microprogram m;
  for (RowDots& row : m.rows) row = static_cast<RowDots>(rng() & 0xFF);
  return m;
}

TEST(Microprogram, TheStandardIsTheControlUnitsTableAndRunsAsToday) {
  const Microprogram standard = Microprogram::Standard();
  EXPECT_EQ(computer::RowItems(standard.rows[13], ", "), "PC/I");
  EXPECT_EQ(computer::RowItems(standard.rows[12], ", "), "A/R, B/W");
  EXPECT_EQ(computer::RowItems(standard.rows[15], " "), "STOP");
  EXPECT_EQ(computer::Machine().microprogram(), standard);
  EXPECT_EQ(computer::FormatMicroLines(standard), "");
}

// Every microprogram runs, by the rules; a thousand random ones with random RAM, each
// step against the reference.
TEST(Microprogram, RandomMicroprogramsRunAsTheRulesSay) {
  std::mt19937 rng(31);
  for (int round = 0; round < 1000; ++round) {
    Reference ref;
    ref.micro = Random(rng);
    for (Word& w : ref.ram) w = static_cast<Word>(rng() % 16);
    computer::Machine m;
    m.SetMicroprogram(ref.micro);
    m.Load(ref.ram);
    for (int step = 0; step < 64; ++step) {
      const std::string at = "round " + std::to_string(round) + " step " + std::to_string(step);
      ASSERT_EQ(m.Stopped(), ref.Stop()) << at;
      ASSERT_EQ(m.Bus().value_or(16), ref.Bus() < 0 ? 16 : ref.Bus()) << at;
      const Registers before = ref.r;
      const bool stepped = ref.Step();
      const std::optional<computer::StepRecord> record = m.Step();
      ASSERT_EQ(record.has_value(), stepped) << at;
      if (!stepped) break;
      ASSERT_EQ(m.registers(), ref.r) << at;
      ASSERT_EQ(record->before, before) << at;
      ASSERT_EQ(record->FetchedFrom(), record->controls.destination == 1 ? before.pc : -1) << at;
    }
  }
}

// Row 1 loads A with RAM word 0 (6); row 2 is the row under test.
TEST(Microprogram, RowsNoSignalNamesLightNothingAndAFloatingWriteTakesZero) {
  struct Case {
    const char* items;
    Registers end;
    int bus;  // -1: disconnected
  };
  const Case cases[] = {
      {"S=3 A/W", {0, 3, 0, 0}, -1},          // no source: A written from a floating bus takes 0
      {"S=7 D=6 PC/I", {1, 3, 6, 0}, -1},     // neither decoder output answers; PC counts
      {"RAM/R D=5", {0, 3, 6, 0}, 6},         // the word on the bus, no register takes it
      {"A/R PC/W PC/I", {6, 3, 6, 0}, 6},     // the write wins over the count
      {"IR/W", {0, 0, 6, 0}, -1},             // IR from a floating bus: row 0 next
  };
  for (const Case& c : cases) {
    Microprogram m = Microprogram::Standard();
    ASSERT_EQ(computer::ParseRowItems("RAM/R A/W", &m.rows[1]), "");
    ASSERT_EQ(computer::ParseRowItems(c.items, &m.rows[2]), "") << c.items;
    computer::Machine machine;
    machine.SetMicroprogram(m);
    machine.Load({6});
    ASSERT_TRUE(machine.Step());
    EXPECT_EQ(machine.Bus().value_or(16), c.bus < 0 ? 16 : c.bus) << c.items;
    ASSERT_TRUE(machine.Step());
    EXPECT_EQ(machine.registers(), c.end) << c.items;
  }
}

TEST(Runner, ZpetTakesBackAMicroprogramEditLikeAStep) {
  computer::Runner runner;
  runner.Load({2, 3, 15});  // LDA 3, HLT
  ASSERT_TRUE(runner.Step());
  runner.SetRow(3, 0);  // LDA loads nothing now
  runner.SetRow(3, 0);  // the same again is no entry
  EXPECT_EQ(runner.HistorySize(), 2u);
  while (runner.Step()) {
  }
  EXPECT_EQ(runner.machine().registers().a, 0);
  Microprogram all = Microprogram::Standard();
  runner.SetMicroprogram(all);
  EXPECT_EQ(runner.machine().microprogram(), all);
  ASSERT_TRUE(runner.Undo());  // back to the edited row
  EXPECT_EQ(runner.machine().microprogram().rows[3], 0);
  while (runner.machine().steps() > 1) ASSERT_TRUE(runner.Undo());
  ASSERT_TRUE(runner.Undo());  // the edit
  EXPECT_EQ(runner.machine().microprogram(), Microprogram::Standard());
  // A run from reset with a microprogram leaves the runner's as it was.
  Microprogram lda = Microprogram::Standard();
  lda.rows[3] = 0;
  EXPECT_EQ(computer::Runner::RunFromReset({2, 3, 15}, 100, {}, lda).machine.registers().a, 0);
  EXPECT_EQ(computer::Runner::RunFromReset({2, 3, 15}, 100).machine.registers().a, 3);
}

TEST(MicroFiles, LinesSetRowsAndFaultsNameFileAndLine) {
  struct Case {
    const char* text;
    const char* error;  // empty: loads
  };
  const Case cases[] = {
      {"LDA 3\n.micro 12 PC/I\n.micro 13 ram/r B/W PC/I\n", ""},
      {".micro 7\n", ""},
      {".micro 4 S=3 D=7 STOP ; a comment\n", ""},
      {"NOP\nNOP\nNOP\n.micro 16 PC/I\n", "p.hrd:4: řádek 16 mimo rozsah 0-15"},
      {"\n\n\n\n.micro 3 RAM/R A/R\n", "p.hrd:5: dva zdroje v jednom řádku: RAM/R, A/R"},
      {".micro 3 A/W S=0 IR/W\n", "p.hrd:1: dvě určení v jednom řádku: A/W, IR/W"},
      {".micro 3 PC/I PC/I\n", "p.hrd:1: 'PC/I' dvakrát v jednom řádku"},
      {".micro 3 RAM/W\n", "p.hrd:1: neznámý signál 'RAM/W'"},
      {".micro 3 S=8\n", "p.hrd:1: neznámý signál 'S=8'"},
      {".micro\n", "p.hrd:1: .micro potřebuje řádek"},
      {".micro x\n", "p.hrd:1: chybný řádek 'x'"},
      {".micro 2\n.micro 2 PC/I\n", "p.hrd:2: řádek 2 zadán dvakrát"},
  };
  for (const Case& c : cases) {
    const computer::ProgramAndMicro r = computer::ParseProgramAndMicro(c.text, "p.hrd");
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.words.has_value(), std::string(c.error).empty()) << c.text;
  }
  const computer::ProgramAndMicro ldb = computer::ParseProgramAndMicro(cases[0].text, "p.hrd");
  const Microprogram m = ldb.micro.Over(Microprogram::Standard());
  EXPECT_EQ(computer::RowItems(m.rows[13], ", "), "RAM/R, B/W, PC/I");
  EXPECT_EQ(m.Differs(Microprogram::Standard()), (1u << 12) | (1u << 13));
  EXPECT_EQ(computer::FormatMicroLines(m), ".micro 12 PC/I\n.micro 13 RAM/R B/W PC/I\n");
  EXPECT_EQ(computer::FormatMicroLines(m, 1u << 3), ".micro 3 RAM/R A/W\n.micro 12 PC/I\n.micro 13 RAM/R B/W PC/I\n");
  EXPECT_FALSE(computer::HasExerciseDirectives(cases[0].text));
  EXPECT_TRUE(computer::HasExerciseDirectives(".micro 1\n.task cs x\n"));
}

// Any microprogram written out reads back the same.
TEST(MicroFiles, EveryMicroprogramRoundTrips) {
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    const Microprogram m = Random(rng);
    const std::string text = computer::FormatMicroLines(m);
    const computer::ProgramAndMicro r = computer::ParseProgramAndMicro(text, "r.hrd");
    ASSERT_TRUE(r.words) << r.error << "\n" << text;
    ASSERT_EQ(r.micro.Over(Microprogram::Standard()), m) << text;
  }
}

// Mangled `.micro` lines: an error with file and line, or a microprogram that writes out
// and reads back the same; never a crash.
TEST(MicroFiles, FuzzedLinesFailCleanlyOrRoundTrip) {
  const std::string seeds[] = {".micro 12 PC/I\n.micro 13 RAM/R B/W PC/I\nLDA 3\n", ".micro 7\n.micro 0 S=5 D=6 STOP\n",
                               "; x\n.micro 15 ADD/R PC/W PC/I ; y\n"};
  std::mt19937 rng(3);
  for (int i = 0; i < 5000; ++i) {
    const std::string text = computertest::FuzzText(i, 10, seeds, ".micro 0123456789SD=/RAMPCIWB \n;", rng);
    const computer::ProgramAndMicro r = computer::ParseProgramAndMicro(text, "f.hrd");
    if (!r.words) {
      EXPECT_EQ(r.error.rfind("f.hrd:", 0), 0u) << r.error;
      continue;
    }
    const Microprogram m = r.micro.Over(Microprogram::Standard());
    const computer::ProgramAndMicro back = computer::ParseProgramAndMicro(computer::FormatMicroLines(m), "b.hrd");
    ASSERT_TRUE(back.words) << back.error;
    EXPECT_EQ(back.micro.Over(Microprogram::Standard()), m);
  }
}

TEST(MicroExercises, TheCheckerStartsFromTheExercisesRowsAndRefusesLockedChanges) {
  // LDA's row 3 broken (no A/W); the student may change rows 3 and 4.
  const computer::ExerciseResult e = computer::ParseExercise(
      ".task cs x\n.goal A=5 STOP\n.micro 3 RAM/R\n.microedit 3-4\nLDA 5\nHLT\n", "ex.hrx");
  ASSERT_TRUE(e.exercise) << e.error;
  EXPECT_EQ(e.exercise->microEditable, (1u << 3) | (1u << 4));
  const kit::Catalogue czech;
  const computer::Memory ram = e.exercise->ram;
  const auto check = [&](const char* micro) {
    const computer::ProgramAndMicro s = computer::ParseProgramAndMicro(micro, "s.hrd");
    EXPECT_TRUE(s.words) << s.error;
    return computer::Check(*e.exercise, ram, s.micro);
  };
  EXPECT_EQ(computer::VerdictText(check(""), czech), "nesplněno: A je 0, má být 5");
  const computer::CheckResult repaired = check(".micro 3 RAM/R A/W\n");
  EXPECT_TRUE(repaired.passed);
  EXPECT_EQ(repaired.rowsChanged, std::vector<int>{3});
  // A locked row stated as the exercise has it is no change.
  EXPECT_TRUE(check(".micro 3 RAM/R A/W\n.micro 12 A/R B/W\n").passed);
  const computer::CheckResult locked = check(".micro 3 RAM/R A/W\n.micro 12 PC/I\n");
  EXPECT_FALSE(locked.passed);
  EXPECT_EQ(computer::VerdictText(locked, czech), "nesplněno: zamčený řádek mikroprogramu 12 změněn");
  EXPECT_EQ(computer::ParseExercise(".task cs x\n.microedit 16\n", "ex.hrx").error, "ex.hrx:2: řádek 16 mimo rozsah 0-15");
}

}  // namespace
