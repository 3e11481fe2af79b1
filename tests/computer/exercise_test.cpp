// Exercise files: what good files hold, the exact message of every bad one, the program
// parser's part (directive lines handed on or skipped), and random bytes.
#include "computer/model/exercise.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "computer/model/check.h"
#include "computer/model/disk.h"
#include "computer/model/scan.h"
#include "tests/computer/fuzz.h"
#include "tests/computer/words.h"

namespace {

using computer::Exercise;
using computer::Goal;
using computertest::Words;
using T = Goal::Target;

// Builds the sixteen lock flags to compare with an exercise's: Locked({0, 1}) is true at 0 and 1
// and false elsewhere, and an empty list gives all false. The index is unchecked, so each address
// must lie in 0-15; a repeated address changes nothing.
std::array<bool, 16> Locked(std::initializer_list<int> addresses) {
  std::array<bool, 16> locked{};
  for (int a : addresses) locked[static_cast<std::size_t>(a)] = true;
  return locked;
}

// Shared by the whole-file, program-parser, disk and random-bytes tests, so an edit here must be
// carried into their expected values. The one program line assembles to the words 2, 7 at
// addresses 0 and 1, which are just the two that .lock 0-1 covers.
const char kSevenAndFour[] =
    "; 7 + 4\n"
    ".task cs Napište program, který sečte 7 a 4 a zastaví se.\n"
    ".task en Write a program that adds 7 and 4 and stops.\n"
    ".steps 40\n"
    ".goal A=11 STOP\n"
    ".lock 0-1\n"
    ".predict 1-3\n"
    "        LDA 7\n";

// Parses the sample once and compares each part of the result with the directive it came from.
TEST(Exercise, AWholeFileHoldsEveryDirective) {
  const computer::ExerciseResult r = computer::ParseExercise(kSevenAndFour, "ex.hrx");
  ASSERT_TRUE(r.exercise) << r.error;
  const Exercise& e = *r.exercise;
  ASSERT_EQ(e.tasks.size(), 2u);
  EXPECT_EQ(e.TaskText("cs"), "Napište program, který sečte 7 a 4 a zastaví se.");
  EXPECT_EQ(e.TaskText("en"), "Write a program that adds 7 and 4 and stops.");
  EXPECT_EQ(e.TaskText("de"), e.TaskText("cs")) << "a language with no task reads the Czech one";
  EXPECT_EQ(e.steps, 40);
  // A goal is its target, an address and a value; for a register the address stays 0. STOP on the
  // same .goal line is no entry in the list but sets mustStop.
  EXPECT_EQ(e.goals, (std::vector<Goal>{{T::A, 0, 11}}));
  EXPECT_TRUE(e.mustStop);
  EXPECT_EQ(e.locked, Locked({0, 1}));
  // The range 1-3 is stored as its single steps, which Predicts then looks up.
  EXPECT_EQ(e.predict, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(e.Predicts(2));
  EXPECT_FALSE(e.Predicts(4));
  EXPECT_EQ(e.ram, Words({2, 7}));
  // Only locked addresses are compared with the exercise's own words. The added 15 lies at address
  // 2, which is not locked, so nothing is reported; changing 7 to 8 at address 1 reports that
  // address.
  EXPECT_EQ(e.LockedChanged(Words({2, 7, 15})), std::vector<int>{});
  EXPECT_EQ(e.LockedChanged(Words({2, 8, 15})), std::vector<int>{1});
}

// One file that must parse. The check runs only once the exercise exists, so it may read its
// fields freely.
struct Good {
  const char* what;
  std::string text;
  std::function<void(const Exercise&)> check;
};

// Runs a table of accepted files through ParseExercise, each with its own assertions on the parsed
// exercise. A new accepted form of a directive belongs here as one more row.
TEST(Exercise, GoodFilesReadAsTheTeacherMeantThem) {
  const Good cases[] = {
      {"only a task: defaults, no RAM", ".task cs Předpovídejte.",
       [](const Exercise& e) {
         EXPECT_EQ(e.steps, computer::kDefaultExerciseSteps);
         EXPECT_TRUE(e.goals.empty());
         EXPECT_FALSE(e.mustStop);
         EXPECT_EQ(e.locked, Locked({}));
         EXPECT_TRUE(e.predict.empty());
         EXPECT_EQ(e.ram, computer::Memory{});
       }},
      {"several lines of a language make one text, ';' kept in it",
       ".task cs První řádek; pořád on.\n.task en One.\n  .task cs   Druhý řádek.  \n",
       [](const Exercise& e) {
         // The two cs lines join with a line break into the first entry although an en line stands
         // between them, so entries keep the order in which languages first appear. Blanks around
         // each line's text are trimmed. An ASSERT inside a lambda leaves only the lambda, so the
         // remaining rows still run.
         ASSERT_EQ(e.tasks.size(), 2u);
         EXPECT_EQ(e.tasks[0].language, "cs");
         EXPECT_EQ(e.tasks[0].text, "První řádek; pořád on.\nDruhý řádek.");
         EXPECT_EQ(e.tasks[1].text, "One.");
       }},
      {"the only language is read whatever is asked", ".task en Only English.",
       [](const Exercise& e) { EXPECT_EQ(e.TaskText("cs"), "Only English."); }},
      {"every goal, binary values, any case, lines adding up, comments",
       ".task cs x\n.goal a=0b1011 b=3 ; the sum\n.GOAL pc=15 IR=0 ram15=0b0 Stop\n.goal A=11 ; again, the same\n",
       [](const Exercise& e) {
         // Goals keep the order of the file, over several .goal lines. The repeated A=11 equals
         // the earlier a=0b1011, so it is neither a contradiction nor a sixth entry. For ram15=0b0
         // the address is 15 and the value 0.
         EXPECT_EQ(e.goals, (std::vector<Goal>{{T::A, 0, 11}, {T::B, 0, 3}, {T::Pc, 0, 15}, {T::Ir, 0, 0}, {T::Ram, 15, 0}}));
         EXPECT_TRUE(e.mustStop);
         EXPECT_EQ(computer::GoalName(e.goals[4]), "RAM15");
         EXPECT_EQ(computer::GoalName(e.goals[2]), "PC");
       }},
      {"lists of numbers and ranges, overlapping, in any order",
       ".task cs x\n.lock 7 0-3 2 15-15\n.predict 10-12 1 11-13 0b11\n.steps 100000",
       [](const Exercise& e) {
         // Overlaps merge: 2 already lies in 0-3, and 15-15 is a range of one address.
         EXPECT_EQ(e.locked, Locked({0, 1, 2, 3, 7, 15}));
         // Sorted and without duplicates: 10-12 and 11-13 together give 10 to 13, and 0b11 is step
         // 3.
         EXPECT_EQ(e.predict, (std::vector<int>{1, 3, 10, 11, 12, 13}));
         EXPECT_EQ(e.steps, 100000);
       }},
      {"directives between the program's lines, labels across them",
       "start: LDA x\n.task cs x\nJMP start\n.steps 1\nx: 9\n",
       [](const Exercise& e) {
         // Directive lines take up no address. LDA x fills 0 and 1, JMP start fills 2 and 3, so x
         // is 4, and that is the operand stored at address 1. If .task or .steps counted as a
         // word, x would move.
         EXPECT_EQ(e.ram, Words({2, 4, 9, 0, 9}));
         EXPECT_EQ(e.steps, 1);
       }},
      {"the whole predict range", ".task cs x\n.predict 1-100000 5",
       [](const Exercise& e) {
         // Step 5 is already inside the range, so the size stays 100000. The bounds are checked
         // from both sides: 100000 is in, while 100001 and 0 are out.
         EXPECT_EQ(e.predict.size(), 100000u);
         EXPECT_TRUE(e.Predicts(100000));
         EXPECT_FALSE(e.Predicts(100001));
         EXPECT_FALSE(e.Predicts(0));
       }},
      {"cases: settings before '->', goals after, comments, any case; .uses each once",
       ".task cs x\n.lock 0-1\n.case RAM1=5 -> A=15 STOP ; pět\n.CASE ram1=0 a=2 b=0b11 -> a=0\n.case -> \n"
       ".uses add MOV\n.uses ADD hlt\nLDA 0",
       [](const Exercise& e) {
         // Even the bare '->' counts as a case, with no settings and no goals.
         ASSERT_EQ(e.cases.size(), 3u);
         EXPECT_EQ(e.cases[0].settings, (std::vector<Goal>{{T::Ram, 1, 5}}));
         EXPECT_EQ(e.cases[0].goals, (std::vector<Goal>{{T::A, 0, 15}}));
         EXPECT_TRUE(e.cases[0].mustStop);
         // SettingsText writes the settings in one form whatever the file used: ram1=0 a=2 b=0b11
         // comes back in capitals and decimal, in the order given.
         EXPECT_EQ(e.cases[1].SettingsText(), "RAM1=0 A=2 B=3");
         EXPECT_FALSE(e.cases[1].mustStop);
         EXPECT_TRUE(e.cases[2].settings.empty());
         EXPECT_TRUE(e.cases[2].goals.empty());
         // ADD stands on both .uses lines, once in small letters, and is kept once. The words are
         // those of ADD, MOV and HLT.
         EXPECT_EQ(e.uses, (std::vector<computer::Word>{6, 12, 15}));
         // Goals of a case stay with that case and do not reach the exercise's own list, so
         // HasCondition cannot go by that list alone.
         EXPECT_TRUE(e.goals.empty());
         EXPECT_TRUE(e.HasCondition());
       }},
      {"a task and predictions alone: an exercise to predict with, nothing to check",
       ".task cs x\n.predict 1-3",
       [](const Exercise& e) { EXPECT_FALSE(e.HasCondition()); }},
      {"a lone CR ends a line, a no-break space is a space", ".task cs Úkol\r.steps\xC2\xA0" "9\rHLT",
       [](const Exercise& e) {
         EXPECT_EQ(e.TaskText("cs"), "Úkol");
         EXPECT_EQ(e.steps, 9);
         EXPECT_EQ(e.ram, Words({15}));
       }},
      {"CRLF and a byte order mark", "\xEF\xBB\xBF.task cs Úkol\r\n.steps 9\r\nHLT\r\n",
       [](const Exercise& e) {
         // The byte order mark must be dropped before the first line is examined, or .task would
         // not stand at its start. The CR of each line end must not stay in the task text.
         EXPECT_EQ(e.TaskText("cs"), "Úkol");
         EXPECT_EQ(e.steps, 9);
         EXPECT_EQ(e.ram, Words({15}));
       }},
  };
  // The ASSERT guards the dereference below it. The lambdas do not know which row they serve, so
  // the trace adds the row's name to their failures.
  for (const Good& g : cases) {
    const computer::ExerciseResult r = computer::ParseExercise(g.text, "ex.hrx");
    EXPECT_EQ(r.error, "") << g.what;
    ASSERT_TRUE(r.exercise) << g.what;
    SCOPED_TRACE(g.what);
    g.check(*r.exercise);
  }
}

// Each faulty text must give exactly the listed message and no exercise, so rewording a message or
// changing which fault is found first shows up here.
TEST(Exercise, BadFilesLoadNothingAndSayWhatAndWhere) {
  const std::pair<std::string, std::string> cases[] = {
      {".task cs x\n\n.goel A=3", "ex.hrx:3: unknown directive '.goel'"},
      {".task cs x\n.;comment", "ex.hrx:2: unknown directive '.'"},
      {".task cs x\n.goal B=1\n\n\n.goal A=16", "ex.hrx:5: goal 'A=16' out of range 0-15"},
      {"; nothing but a program\nLDA 3\n.steps 3", "ex.hrx: no .task"},
      {"", "ex.hrx: no .task"},
      {".task", "ex.hrx:1: .task needs a language and a text"},
      {".task cs", "ex.hrx:1: .task cs needs a text"},
      {".task čeština Úkol", "ex.hrx:1: bad language 'čeština'"},
      {".task c Úkol", "ex.hrx:1: bad language 'c'"},
      {".task cs x\n.steps", "ex.hrx:2: .steps needs a number"},
      {".task cs x\n.steps 0", "ex.hrx:2: .steps 0 out of range 1-100000"},
      {".task cs x\n.steps 100001", "ex.hrx:2: .steps 100001 out of range 1-100000"},
      {".task cs x\n.steps 99999999999999999999", "ex.hrx:2: .steps 99999999999999999999 out of range 1-100000"},
      {".task cs x\n.steps 4x", "ex.hrx:2: bad number '4x'"},
      {".task cs x\n.steps 4 5", "ex.hrx:2: unexpected '5' after .steps 4"},
      {".task cs x\n.steps 4\n.steps 5", "ex.hrx:3: .steps given twice"},
      {".task cs x\n.goal", "ex.hrx:2: .goal needs a condition"},
      {".task cs x\n.goal ; nothing", "ex.hrx:2: .goal needs a condition"},
      {".task cs x\n.goal C=3", "ex.hrx:2: bad goal 'C=3'"},
      {".task cs x\n.goal A", "ex.hrx:2: bad goal 'A'"},
      {".task cs x\n.goal A=", "ex.hrx:2: bad goal 'A='"},
      {".task cs x\n.goal A=x", "ex.hrx:2: bad goal 'A=x'"},
      {".task cs x\n.goal RAM=3", "ex.hrx:2: bad goal 'RAM=3'"},
      {".task cs x\n.goal RAM16=3", "ex.hrx:2: goal 'RAM16=3' out of range 0-15"},
      {".task cs x\n.goal PC=-1", "ex.hrx:2: goal 'PC=-1' out of range 0-15"},
      {".task cs x\n.goal STOPS", "ex.hrx:2: bad goal 'STOPS'"},
      {".task cs x\n.goal A=3\n.goal a=0b100", "ex.hrx:3: goal 'a=0b100' contradicts 'A=3'"},
      {".task cs x\n.lock", "ex.hrx:2: .lock needs an address"},
      {".task cs x\n.lock 16", "ex.hrx:2: address 16 out of range 0-15"},
      {".task cs x\n.lock 3-16", "ex.hrx:2: address 16 out of range 0-15"},
      {".task cs x\n.lock -1", "ex.hrx:2: address -1 out of range 0-15"},
      {".task cs x\n.lock 3-1", "ex.hrx:2: bad range '3-1'"},
      {".task cs x\n.lock 3-", "ex.hrx:2: bad address '3-'"},
      {".task cs x\n.lock a", "ex.hrx:2: bad address 'a'"},
      {".task cs x\n.predict", "ex.hrx:2: .predict needs a step"},
      {".task cs x\n.predict 0", "ex.hrx:2: step 0 out of range 1-100000"},
      {".task cs x\n.predict 1-100001", "ex.hrx:2: step 100001 out of range 1-100000"},
      // The program's own faults, and its limits, as for program files.
      {".task cs x\nLDB 4", "ex.hrx:2: unknown instruction 'LDB'"},
      {".goel\nLDB 4", "ex.hrx:1: unknown directive '.goel'"},
      {"LDA 3\n.task cs \x81", "ex.hrx:2: not UTF-8 text, nor Windows-1250"},
      {".task cs " + std::string(computer::kMaxProgramFileBytes, 'x'), "ex.hrx: larger than 64 KiB"},
      {"x: .task cs x", "ex.hrx:1: unknown instruction '.task'"},
      {".task cs x\n.goal \x01", "ex.hrx:2: invisible character U+0001 in '.goal'"},
      // Cases and the instructions a run must fetch.
      {".task cs x\n.case RAM1=5 A=15", "ex.hrx:2: .case needs '->' between the settings and the goals"},
      {".task cs x\n.case RAM1=5 -> A=16", "ex.hrx:2: goal 'A=16' out of range 0-15"},
      {".task cs x\n.case RAM16=5 -> A=1", "ex.hrx:2: setting 'RAM16=5' out of range 0-15"},
      {".task cs x\n.case PC=5 -> A=1", "ex.hrx:2: bad setting 'PC=5'"},
      {".task cs x\n.case STOP -> A=1", "ex.hrx:2: bad setting 'STOP'"},
      {".task cs x\n.case X -> A=1", "ex.hrx:2: bad setting 'X'"},
      {".task cs x\n.case A=1 a=2 -> STOP", "ex.hrx:2: setting 'a=2' contradicts 'A=1'"},
      {".task cs x\n.case -> A=1 A=2", "ex.hrx:2: goal 'A=2' contradicts 'A=1'"},
      {".task cs x\n.goal A=3\n.case -> A=2", "ex.hrx:3: goal 'A=2' contradicts 'A=3'"},
      {".task cs x\n.case -> A=2\n.goal A=3", "ex.hrx:3: goal 'A=2' contradicts 'A=3'"},
      {".task cs x\n.uses", "ex.hrx:2: .uses needs an instruction"},
      {".task cs x\n.uses ADD LDB", "ex.hrx:2: unknown instruction 'LDB'"},
      {".task cs x\n.uses 6", "ex.hrx:2: unknown instruction '6'"},
  };
  for (const auto& [text, message] : cases) {
    // The expected messages are English, so those texts are passed explicitly; the file test below
    // passes none and gets Czech ones. The text is cut to 60 bytes in failures because one row is
    // over 64 KiB long.
    const computer::ExerciseResult r = computer::ParseExercise(text, "ex.hrx", computertest::English());
    EXPECT_EQ(r.error, message) << text.substr(0, 60);
    EXPECT_FALSE(r.exercise) << message;
  }
}

TEST(Exercise, ProgramFilesSkipDirectiveLinesAndTellThem) {
  // A solution handed in as an exercise file: its directives are not the student's to set.
  const computer::LoadResult solution = computer::ParseProgram(kSevenAndFour, "s.hrd");
  // The same sample read as a program gives just its two words: the directive lines are neither an
  // error nor an address.
  ASSERT_TRUE(solution.words) << solution.error;
  EXPECT_EQ(*solution.words, Words({2, 7}));
  // A directive counts only as the first thing on its line, after blanks or a byte order mark.
  // Behind a ';' or a label it does not count.
  const std::pair<std::string, bool> texts[] = {
      {kSevenAndFour, true},       {"LDA 3\n  \t.x", true},   {"; .task cs x\nHLT", false},
      {"HLT ; .steps 3", false},   {"", false},               {"a: .task", false},
      {"\xEF\xBB\xBF.task cs x", true},
  };
  for (const auto& [text, has] : texts) EXPECT_EQ(computer::HasDirectives(text), has) << text;
}

// Goes through real files, to cover what parsing a string cannot: the size limit, a path that does
// not exist and a path that is a folder.
TEST(Exercise, FilesAreReadAsProgramFilesAre) {
  // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char folder[] = "/tmp/hradla-exercise-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const std::string dir = folder;
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before it is loaded below.
  std::ofstream(dir + "/ex.hrx", std::ios::binary) << kSevenAndFour;
  // One byte over the limit, the smallest size that must be refused.
  std::ofstream(dir + "/big.hrx", std::ios::binary) << std::string(computer::kMaxProgramFileBytes + 1, ';');
  const computer::ExerciseResult good = computer::LoadExerciseFile(dir + "/ex.hrx");
  EXPECT_TRUE(good.exercise) << good.error;
  EXPECT_EQ(computer::LoadExerciseFile(dir + "/big.hrx").error, dir + "/big.hrx: větší než 64 KiB");
  EXPECT_EQ(computer::LoadExerciseFile(dir + "/none.hrx").error, dir + "/none.hrx: nelze přečíst: soubor nebo složka neexistuje");
  EXPECT_EQ(computer::LoadExerciseFile(dir).error, dir + ": není obyčejný soubor");
  // The checks on the loaded files are EXPECTs, which do not leave the test, so a failed one still
  // reaches this removal.
  std::filesystem::remove_all(dir);
}

// A hand-in reopens as its exercise: every shipped one, with words of the student's in
// place of the exercise's.
TEST(Exercise, AHandInParsesAsItsExerciseWithTheStudentsWords) {
  int walked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(COMPUTER_EXERCISES_DIR)) {
    if (entry.path().extension() != ".hrx") continue;
    ++walked;
    // Binary mode keeps the line ends as they are in the file, since the hand-in is made from this
    // very text.
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const computer::ExerciseResult original = computer::ParseExercise(text, "ex.hrx");
    ASSERT_TRUE(original.exercise) << original.error;
    // Starts from the exercise's own words and changes the last two.
    computer::Memory student = original.exercise->ram;
    student[14] = 9;
    student[15] = 2;  // an LDA in the last word: its operand wraps to address 0
    const std::string handIn = computer::FormatHandIn(text, student, "; Jan Novák\n\n", computer::CzechTexts());
    // The given heading must come first and unchanged, blank line included.
    EXPECT_EQ(handIn.rfind("; Jan Novák\n\n", 0), 0u);
    const computer::ExerciseResult back = computer::ParseExercise(handIn, "h.hrd");
    ASSERT_TRUE(back.exercise) << back.error << "\n" << handIn;
    // Only the words may differ. Tasks, limits, goals, locks, predictions and cases all have to
    // survive being written and read again, which the comparison of whole exercises checks at
    // once.
    computer::Exercise expected = *original.exercise;
    expected.ram = student;
    EXPECT_EQ(*back.exercise, expected) << entry.path();
  }
  // Without this, an empty or wrong folder would pass with nothing tested.
  EXPECT_GE(walked, 8);
}

TEST(Scan, EscapeKeepsOutputOneLineOfText) {
  // Valid letters outside ASCII pass unchanged; only bytes that would break or hide text are
  // escaped.
  EXPECT_EQ(computer::scan::Escape("žák 1.hrd"), "žák 1.hrd");
  EXPECT_EQ(computer::scan::Escape("a\nb\tc\x7f"), "a\\x0ab\\x09c\\x7f");
  // Bytes that do not form valid UTF-8 are escaped one by one, including a lead byte cut off by
  // the end of the string.
  EXPECT_EQ(computer::scan::Escape("sm\xF9\xE8ka \xC3"), "sm\\xf9\\xe8ka \\xc3");
  // Long text is cut to 40 characters with the dots inside the quotes. The line break lies in the
  // part cut off, so no escape appears.
  EXPECT_EQ(computer::scan::Quote(std::string(50, 'x') + "\n"), "'" + std::string(40, 'x') + "...'");
  // C1 controls, bidirectional and zero-width marks as their bytes; a backslash twice.
  EXPECT_EQ(computer::scan::Escape("a\xC2\x85" "b\xE2\x80\xAE" "c\xE2\x80\x8B" "d\\e"),
            "a\\xc2\\x85b\\xe2\\x80\\xaec\\xe2\\x80\\x8bd\\\\e");
  // This is why the backslash is doubled: a typed \x0a and a real line break would otherwise print
  // alike.
  EXPECT_NE(computer::scan::Escape("a\\x0a"), computer::scan::Escape("a\n"));
  EXPECT_EQ(computer::scan::Quote("LDA\xE2\x80\x8B"), "'LDA\\xe2\\x80\\x8b'");
}

// Random bytes and mangled exercises: a whole exercise and no message, or no exercise and
// a message that names the file.
TEST(Exercise, RandomBytesNeverCrashAndNeverHalfLoad) {
  // Between them the seeds hold every directive the tests above accept, plus labels, comments,
  // lone CRs and a no-break space. A new directive needs a place here to be covered.
  const std::string seeds[] = {kSevenAndFour, ".task en x\n.goal RAM3=0b1 PC=2\n.lock 0-3 9\nJMP 2\nHLT\n",
                               ".task cs ý\n.predict 1-4 7\n.steps 12 ; a few\nsmyčka: ADD\nJMP smyčka\n",
                               ".task cs x\n.lock 0-1\n.case RAM1=5 A=2 -> A=15 STOP\n.case RAM1=0 -> A=0 B=3\n.uses ADD mov\nLDA 0\n",
                               ".task cs x\r.steps 9\r.goal STOP\r.case -> RAM2=1\r\xC2\xA0HLT\r"};
  // Letters and signs of the directives, separators, and both whole and broken UTF-8 sequences, so
  // that changes can hit the syntax as well as the decoding.
  const std::string alphabet = ".taskgolprdiceSTOP=-0123456789b:; \t\r\nAB>\xC3\xA8\xFF\x81\xC2\xA0\xE2\x80\x8B";
  // The fixed seed starts every run from the same state, so a failure can be repeated.
  std::mt19937 rng(2323);
  int loaded = 0, refused = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = computertest::FuzzText(i, 4, seeds, alphabet, rng);
    const computer::ExerciseResult r = computer::ParseExercise(text, "fuzz.hrx");
    if (r.exercise) {
      ++loaded;
      EXPECT_EQ(r.error, "");
      EXPECT_FALSE(r.exercise->tasks.empty());
      EXPECT_GE(r.exercise->steps, 1);
      EXPECT_LE(r.exercise->steps, computer::kMaxExerciseSteps);
      for (const Goal& g : r.exercise->goals) EXPECT_LT(g.value, 16);
      // Settings may name only A, B or a RAM word: PC and IR are not to be set, and both value and
      // address must fit 0-15.
      for (const computer::ExerciseCase& c : r.exercise->cases)
        for (const Goal& g : c.settings) EXPECT_TRUE(g.target != T::Pc && g.target != T::Ir && g.value < 16 && g.address < 16);
      // Checked, and handed in: it opens again as itself.
      const computer::CheckResult checked = computer::Check(*r.exercise, r.exercise->ram);
      // An exercise without .case is still run once, hence one result at least; otherwise there is
      // one for each case.
      EXPECT_EQ(checked.cases.size(), std::max<std::size_t>(r.exercise->cases.size(), 1));
      // With the exercise's own words and an empty heading the hand-in must parse back to an equal
      // exercise, however oddly the accepted text was written.
      const computer::ExerciseResult back =
          computer::ParseExercise(computer::FormatHandIn(text, r.exercise->ram, {}, computer::CzechTexts()), "h.hrd");
      ASSERT_TRUE(back.exercise) << back.error << "\n" << text;
      EXPECT_EQ(*back.exercise, *r.exercise) << text;
    } else {
      ++refused;
      // A refusal starts with the file name and stays on one line, even when the quoted piece
      // holds control bytes.
      EXPECT_EQ(r.error.rfind("fuzz.hrx", 0), 0u) << r.error;
      EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
  }
  // Both branches must be reached often among the 20000 texts. If nearly all were refused, or
  // nearly all accepted, the checks of the other branch would prove little.
  EXPECT_GT(loaded, 1000);
  EXPECT_GT(refused, 1000);
}

}  // namespace
