// The checker: a table of exercises and solutions with the verdict and the end of the run
// each gives, and every shipped exercise against its reference and its wrong solution.
#include "computer/model/check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "computer/examples.h"
#include "computer/model/disk.h"
#include "computer/model/microprogram.h"

namespace {

// The verdicts as the window and `hradla check` word them in Czech.
const kit::Catalogue kCzech;

namespace fs = std::filesystem;

// A parse error is reported with the parser's message, but EXPECT_TRUE lets the test go on, so
// value_or supplies an empty exercise instead of reading a missing value. The later verdict checks
// may then fail as well; the first message is the one to read.
computer::Exercise Exercise(const std::string& text) {
  const computer::ExerciseResult r = computer::ParseExercise(text, "ex.hrx");
  EXPECT_TRUE(r.exercise) << r.error;
  return r.exercise.value_or(computer::Exercise{});
}

// Gives the words alone, as all-zero memory when the text does not parse. Programs that bring
// microprogram rows are loaded through ParseProgramAndMicro in the shipped-exercise test instead.
computer::Memory Program(const std::string& text) {
  const computer::LoadResult r = computer::ParseProgram(text, "s.hrd");
  EXPECT_TRUE(r.words) << r.error;
  return r.words.value_or(computer::Memory{});
}

// The program lines after the directives fill memory from address 0: LDA 7 is the two words 2 and
// 7, and .lock 0-1 locks both. A solution must therefore begin with the same LDA 7.
constexpr char kSevenAndFour[] = ".task cs 7 + 4\n.steps 40\n.goal A=11 STOP\n.lock 0-1\nLDA 7\n";
// MOV copies A to B, so B = 7, then LDA 4 and ADD give A = 4 + 7 = 11. Counting fetches, each LDA
// takes 4 steps, MOV and ADD 3 each, and fetching HLT 1: 4 + 3 + 4 + 3 + 1 = 15, the count the
// tests expect.
constexpr char kSolution[] = "LDA 7\nMOV\nLDA 4\nADD\nHLT\n";
// Each case puts its input into RAM1, the operand of the locked LDA, before its run, so the
// address is locked for the student yet varies between runs. Inputs 5, 0 and 4 give 15, 0 and 12,
// which all fit in a four-bit word. The constant 15 is right for the first case only, and there
// .uses ADD still rejects it.
constexpr char kTimesThree[] =
    ".task cs 3 x\n.steps 40\n.lock 0-1\n.case RAM1=5 -> A=15 STOP\n.case RAM1=0 -> A=0 STOP\n.case RAM1=4 -> A=12 STOP\n"
    ".uses ADD\nLDA 0\n";

// One row of the table. The verdict is the full text with every unmet condition; end describes a
// single run, which for an exercise of cases is the first failed case, or case 1 when all pass.
struct Case {
  const char* what;
  std::string exercise;
  std::string solution;
  bool passed;
  std::string verdict;
  std::string end;
};

// The expected step counts follow from the instruction costs. In the row without STOP, LDA 1, MOV
// and ADD take 4 + 3 + 3 = 10 steps and step 11 only fetches JMP, so the limit of 11 leaves A = 2
// and B = 1; a different limit could catch another state. A data word that fetches itself is a
// standstill, reported at the step that loaded it: 4 steps of LDA 7 plus 1 fetch of word 11 make
// 5. Names in .uses are read in either case, and a repeated one is reported once.
TEST(Check, JudgesTheEndStateAndNamesEveryUnmetCondition) {
  const Case cases[] = {
      {"passes", kSevenAndFour, kSolution, true, "splněno", "zastavil po 15 krocích"},
      {"a register wrong", kSevenAndFour, "LDA 7\nLDA 4\nADD\nHLT", false, "nesplněno: A je 4, má být 11",
       "zastavil po 12 krocích"},
      {"no HLT: runs on to the limit", kSevenAndFour, "LDA 7\nMOV\nLDA 4\nADD\nJMP 0", false,
       "nesplněno: A je 7, má být 11; nezastavil do 40 kroků", "po 40 krocích běží dál, víc kroků úloha nedovolí"},
      {"stuck on a data word: a standstill, told as one", kSevenAndFour, "LDA 7\n11", false,
       "nesplněno: A je 7, má být 11; uvízl po 5 krocích", "po 5 krocích stojí, další krok nic nezmění"},
      {"a locked word changed, however right the rest", kSevenAndFour, "LDA 11\nHLT", false,
       "nesplněno: zamčená adresa 1 změněna", "zastavil po 5 krocích"},
      {"every register and a word of RAM, in the goal's order",
       ".task cs x\n.goal RAM9=1 IR=15 PC=3 B=3 A=5 STOP\nLDA 1\nHLT", "LDA 1\nHLT", false,
       "nesplněno: RAM9 je 0, má být 1; PC je 2, má být 3; B je 0, má být 3; A je 1, má být 5",
       "zastavil po 5 krocích"},
      {"locked rows first, then the goal", ".task cs x\n.goal A=1\n.lock 3 0b101\n", "5\n0\n0\n1\n0\n1", false,
       "nesplněno: zamčená adresa 3 změněna; zamčená adresa 5 změněna; A je 0, má být 1",
       "po 1 kroku stojí, další krok nic nezmění"},
      {"no STOP asked: the state after the limit counts", ".task cs x\n.steps 11\n.goal A=2 B=1\n",
       "LDA 1\nMOV\nl: ADD\nJMP l", true, "splněno", "po 11 krocích běží dál, víc kroků úloha nedovolí"},
      {"one step: Czech says kroku", ".task cs x\n.steps 1\n.goal STOP\n", "HLT", true, "splněno",
       "zastavil po 1 kroku"},
      {"one step, not stopped", ".task cs x\n.steps 1\n.goal STOP\n", "NOP\nHLT", false,
       "nesplněno: nezastavil do 1 kroku", "po 1 kroku běží dál, víc kroků úloha nedovolí"},
      {"a goal with no conditions passes any program", ".task cs Předpovídejte.", "LDA 3", true, "splněno",
       "po 256 krocích běží dál, víc kroků úloha nedovolí"},
      // Three times x, x the operand of the locked LDA: a constant answer passes one case.
      {"cases: every one passes", kTimesThree, "LDA 0\nMOV\nADD\nADD\nHLT", true, "splněno",
       "případ 1 (RAM1=5): zastavil po 14 krocích"},
      {"cases: the constant answer fails where the input differs, each case named", kTimesThree,
       "LDA 0\nLDA 15\nHLT", false,
       "nesplněno: případ 1 (RAM1=5): neprovedla se instrukce ADD; případ 2 (RAM1=0): A je 15, má být 0; "
       "neprovedla se instrukce ADD; případ 3 (RAM1=4): A je 15, má být 12; neprovedla se instrukce ADD",
       "případ 1 (RAM1=5): zastavil po 9 krocích"},
      {"cases: a method right but one input wrong", kTimesThree, "LDA 0\nMOV\nADD\nLDA 15\nHLT", false,
       "nesplněno: případ 2 (RAM1=0): A je 15, má být 0; případ 3 (RAM1=4): A je 15, má být 12",
       "případ 2 (RAM1=0): zastavil po 15 krocích"},
      {"cases: .uses alone names what was never fetched", ".task cs x\n.uses add MOV add\n", "LDA 2\nHLT", false,
       "nesplněno: neprovedla se instrukce ADD; neprovedla se instrukce MOV", "zastavil po 5 krocích"},
      {"cases: settings of A and B, a case with no settings, STOP of the case alone",
       ".task cs x\n.steps 20\n.case A=3 B=4 -> A=7 STOP\n.case -> A=1\n", "ADD\nHLT", false,
       "nesplněno: případ 2: A je 0, má být 1", "případ 2: zastavil po 4 krocích"},
      {"cases: a standstill in one case is named by it", ".task cs x\n.steps 20\n.case RAM2=15 -> STOP\n.case RAM2=5 -> STOP\n",
       "LDA 3\n0", false, "nesplněno: případ 2 (RAM2=5): uvízl po 4 krocích", "případ 2 (RAM2=5): po 4 krocích stojí, další krok nic nezmění"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; c.what tells which row
  // failed.
  for (const Case& c : cases) {
    const computer::CheckResult r = computer::Check(Exercise(c.exercise), Program(c.solution));
    EXPECT_EQ(r.passed, c.passed) << c.what;
    EXPECT_EQ(computer::VerdictText(r, kCzech), c.verdict) << c.what;
    EXPECT_EQ(computer::RunEndText(r, kCzech), c.end) << c.what;
  }
}

// The constant answer fails all three cases, so case 1 keeps its reason while 2 and 3 shrink to
// their numbers.
TEST(Check, TheShortVerdictNamesTheFirstFailedCaseWholeAndTheOthersByNumber) {
  const computer::CheckResult r = computer::Check(Exercise(kTimesThree), Program("LDA 0\nLDA 15\nHLT"));
  EXPECT_EQ(computer::ShortVerdictText(r, kCzech),
            "nesplněno: případ 1 (RAM1=5): neprovedla se instrukce ADD; nesplněny také případy 2, 3");
  // Without .case lines there is nothing to shorten: both unmet conditions of the one run stay in
  // the text.
  EXPECT_EQ(computer::ShortVerdictText(computer::Check(Exercise(kSevenAndFour), Program("LDA 7\n11")), kCzech),
            "nesplněno: A je 7, má být 11; uvízl po 5 krocích");
  EXPECT_EQ(computer::ShortVerdictText(computer::Check(Exercise(kTimesThree), Program("LDA 0\nMOV\nADD\nADD\nHLT")), kCzech),
            "splněno");
}

// The report needs the figures of a passing run too, not just the unmet conditions. Locking
// address 15 does no harm here: the solution fills addresses 0 to 6, so word 15 is 0 in the
// exercise and in the solution.
TEST(Check, KeepsEveryValueForTheReport) {
  const computer::CheckResult check = computer::Check(Exercise(".task cs x\n.steps 30\n.goal A=11 B=7 STOP\n.lock 15"),
                                                      Program(kSolution));
  EXPECT_TRUE(check.passed);
  EXPECT_EQ(check.limit, 30);
  // Has to be an ASSERT, because cases[0] is read next. An exercise without .case lines still
  // yields one result, and its number 0 marks it as no numbered case.
  ASSERT_EQ(check.cases.size(), 1u);
  const computer::CaseResult& r = check.cases[0];
  EXPECT_EQ(r.number, 0);
  // STOP is not among the goals although the directive lists it: A and B make two, in the order
  // written, and STOP is kept in mustStop.
  ASSERT_EQ(r.goals.size(), 2u);
  EXPECT_EQ(computer::GoalName(r.goals[0].goal), "A");
  EXPECT_EQ(r.goals[0].actual, 11);
  EXPECT_TRUE(r.goals[0].met());
  EXPECT_EQ(r.goals[1].actual, 7);
  EXPECT_EQ(r.goals[1].goal.value, 7);
  EXPECT_TRUE(r.mustStop);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.end, computer::RunEnd::Stop);
  EXPECT_EQ(r.steps, 15u);
  EXPECT_TRUE(r.passed);
}

// The first comment line of a wrong solution is the verdict it must get.
std::string FirstLine(const std::string& path) {
  // A file that cannot be opened, or whose first line does not begin with "; ", gives an empty
  // string. That cannot match a failure verdict, so a wrong solution without its expected verdict
  // makes the test fail.
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line.rfind("; ", 0) == 0 ? line.substr(2) : std::string();
}

// For each exercise the reference must pass, each wrong solution must fail with exactly the
// verdict it states, and the untouched starting words must fail. A new exercise therefore needs
// its files in solutions/ as well.
TEST(ShippedExercises, ReferenceSolutionsPassAndWrongOnesFailForTheirReason) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(COMPUTER_EXERCISES_DIR)) {
    if (entry.path().extension() != ".hrx") continue;
    const std::string name = entry.path().stem().string();
    names.insert(name);
    const computer::ExerciseResult exercise = computer::LoadExerciseFile(entry.path().string());
    ASSERT_TRUE(exercise.exercise) << exercise.error;
    const computer::Exercise& e = *exercise.exercise;
    // A set, so a task spread over several .task lines of one language counts once; both languages
    // are required and no other is accepted.
    std::set<std::string> languages;
    for (const computer::Task& t : e.tasks) languages.insert(t.language);
    EXPECT_EQ(languages, (std::set<std::string>{"cs", "en"})) << name;
    EXPECT_TRUE(e.HasCondition()) << name << ": nothing to check";

    const std::string solutions = std::string(COMPUTER_EXERCISES_DIR) + "/solutions/";
    // A solution carries its microprogram's rows.
    const auto load = [](const std::string& path) {
      // A read error is reported here, and the empty text is parsed in its place so that the
      // lambda can still return a result.
      const computer::TextRead read = computer::ReadProgramText(path);
      EXPECT_TRUE(read.text) << read.error;
      return computer::ParseProgramAndMicro(read.text.value_or(""), path);
    };
    const computer::ProgramAndMicro good = load(solutions + name + ".hrd");
    ASSERT_TRUE(good.words) << good.error;
    const computer::CheckResult passed = computer::Check(e, *good.words, good.micro);
    EXPECT_TRUE(passed.passed) << name << ": " << computer::VerdictText(passed, kCzech);
    // Where the exercise opens rows of the microprogram, the answer is in them, and a
    // hand-in saved with them (every open row stated) passes as the solution does.
    if (e.microEditable != 0) {
      EXPECT_FALSE(passed.rowsChanged.empty()) << name << ": solved without the microprogram";
      const std::string text = computer::ReadProgramText(entry.path().string()).text.value_or("");
      // The exercise's own lines for the open rows are taken out before the solution's rows are
      // appended, so that an open row is not stated twice in the hand-in.
      const std::string handIn =
          computer::FormatHandIn(computer::WithoutMicroRows(text, e.microEditable), *good.words, {}, kCzech) +
          computer::FormatMicroRows(good.micro.Over(e.micro), e.microEditable);
      const computer::ProgramAndMicro saved = computer::ParseProgramAndMicro(handIn, name + ".hrx");
      ASSERT_TRUE(saved.words) << saved.error;
      // Judged against the exercise as shipped, e, and not one parsed from the hand-in: what is
      // tested is that words and rows survive the saving and reading.
      EXPECT_TRUE(computer::Check(e, *saved.words, saved.micro).passed) << handIn;
    }

    // Every other NAME.*.hrd is a wrong one, "chyba" a mistake and "konstanta" the
    // constant answer, its verdict in its first line.
    int wrongs = 0;
    for (const auto& file : fs::directory_iterator(solutions)) {
      const std::string f = file.path().filename().string();
      // The dot in the prefix keeps an exercise from claiming the files of another whose name
      // merely begins the same. For 11-ldb, 11-ldb.hrd is skipped as the reference and
      // 11-ldb.konstanta.hrd is taken as wrong. The extension is not tested, so whatever else
      // starts with the prefix is loaded as a program too.
      if (f.rfind(name + ".", 0) != 0 || f == name + ".hrd") continue;
      ++wrongs;
      const computer::ProgramAndMicro wrong = load(file.path().string());
      ASSERT_TRUE(wrong.words) << wrong.error;
      const computer::CheckResult failed = computer::Check(e, *wrong.words, wrong.micro);
      EXPECT_FALSE(failed.passed) << f;
      // The whole Czech text is compared, so rewording a verdict means updating the first lines of
      // the wrong solutions too.
      EXPECT_EQ(computer::VerdictText(failed, kCzech), FirstLine(file.path().string())) << f;
    }
    EXPECT_GE(wrongs, 1) << name;
    // A constant answer must not pass where the exercise asks for a computation.
    if (!e.cases.empty()) {
      // Existence is enough here: the name matches the prefix above, so the loop has already
      // checked that this answer fails.
      EXPECT_TRUE(fs::exists(solutions + name + ".konstanta.hrd")) << name;
    }
    // The student starts from the exercise's words: as they stand, they do not pass.
    EXPECT_FALSE(computer::Check(e, e.ram).passed) << name << " passes untouched";
  }
  // An empty folder would run no iteration and pass unnoticed without this lower bound.
  EXPECT_GE(names.size(), 8u);
}

// The menu's list is the folder's files, in name order, each with a title.
TEST(ShippedExercises, TheMenuOffersEachFileInNameOrder) {
  // directory_iterator promises no order; the set sorts the names, which gives the order the menu
  // is held to.
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(COMPUTER_EXERCISES_DIR))
    if (entry.path().extension() == ".hrx") files.insert(entry.path().filename().string());
  // Must stop the test on a mismatch: the loop below advances the file iterator once per menu
  // entry and would run past the end of a shorter set.
  ASSERT_EQ(computer::Exercises().size(), files.size());
  auto file = files.begin();
  for (const computer::Example& e : computer::Exercises()) {
    EXPECT_EQ(e.file, *file);
    // Opened in binary so that line ends are compared byte for byte with the built-in text. The
    // iterator moves on here, so the checks after this use e.file.
    std::ifstream in(std::string(COMPUTER_EXERCISES_DIR) + "/" + *file++, std::ios::binary);
    EXPECT_EQ(e.text, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    EXPECT_FALSE(e.title.empty()) << e.file;
    EXPECT_TRUE(computer::ParseExercise(e.text, e.file).exercise) << e.file;
  }
}

}  // namespace
