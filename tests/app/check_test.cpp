// `hradla check` as a teacher runs it: a real process with no display, its lines, its JSON
// and its exit status, over a folder of solutions good, wrong and broken.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one run of the program left behind. The code stays at -1 when the process crashed, did not
// start or did not finish in time, and since the tests expect 0, 1 or 2, such a run cannot pass
// for a real status.
struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

// Each test gets its own fixture object, and so its own temporary folder filled anew by SetUp. A
// test may therefore add files or overwrite these without touching another test. Write puts a file
// in the folder, and Check runs the program there and hands back what it said.
class HradlaCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works in a folder that
    // was not created.
    ASSERT_TRUE(dir_.isValid());
    // LDA and its operand take two memory cells, so `.lock 0-1` covers the whole first
    // instruction: cell 0 is the LDA, cell 1 the 7. A solution has to reach A=11 and stop within
    // 40 steps without changing either.
    Write("ex.hrx", ".task cs Sečtěte 7 a 4.\n.task en Add 7 and 4.\n.steps 40\n.goal A=11 STOP\n.lock 0-1\nLDA 7\n");
    Write("dobre.hrd", "LDA 7\nMOV\nLDA 4\nADD\nHLT\n");
    // Without MOV the 7 does not get into B, so ADD adds 0 to the 4 and A ends at 4 instead of 11.
    Write("bez-mov.hrd", "LDA 7\nLDA 4\nADD\nHLT\n");
    // The sum is right each time round, but JMP 0 starts again. The limit of 40 steps cuts the run
    // at a moment when A holds 7, hence the two complaints expected of this file.
    Write("smycka.hrd", "LDA 7\nMOV\nLDA 4\nADD\nJMP 0\n");
    // Reaches A=11 and stops, so the goals are met. It fails on the lock alone, because cell 1 now
    // holds 11 where the exercise has 7.
    Write("zamek.hrd", "LDA 11\nHLT\n");
    Write("spatny.hrd", "LDA 7\nLDB 4\n");
    // A solution handed in as an exercise: its own goal is not the one that counts.
    Write("s-pravidly.hrx", ".task cs Moje.\n.goal A=4\nLDA 7\nLDA 4\nADD\nHLT\n");
    // A valid exercise with a task but no .goal, .case or .uses, so there is nothing to judge a
    // solution by.
    Write("predpoved.hrx", ".task cs Předpovídejte.\n.predict 1-5\nLDA 7\n");
    Write("tecka.hrd", "LDA 7\nMOV\n.LDA 4\nADD\nHLT\n");
    // The bare 11 is a memory word after the LDA. The run stands still there after 5 steps, well
    // under the limit of 40, which tells being stuck from running out of steps.
    Write("uvizl.hrd", "LDA 7\n11\n");
    // The literal is cut after \x9A and \xF8 because a hex escape takes in every hex digit that
    // follows, and the next letter, e, is one. The bytes are not valid UTF-8, which is what makes
    // the program fall back to Windows-1250.
    Write("cp1250.hrd", "; \x9A" "e\x9D" "te\xF8" "en\xED\nLDA 7\nMOV\nLDA 4\nADD\nHLT\n");
  }

  std::string Path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
  // Binary mode keeps line ends and odd bytes as given. The stream is a temporary, so the file is
  // closed before the next statement can start a process that reads it. An existing file is
  // replaced; a missing folder is not created, so a test makes its subfolders first.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  // `hradla check ARGS` in the folder, with no display and no stored language.
  Outcome Check(const QStringList& args) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(var);
    // Both variables are needed: settings are looked up in XDG_CONFIG_HOME first and under HOME
    // only when that is unset, so an inherited value would let the developer's own stored language
    // into the expected texts.
    env.insert("HOME", dir_.path());
    env.insert("XDG_CONFIG_HOME", dir_.path() + "/config");
    p.setProcessEnvironment(env);
    // Arguments can then be bare names, and the output repeats those names instead of a temporary
    // path that differs on every run.
    p.setWorkingDirectory(dir_.path());
    // The arguments go to the process as a list, with no shell between, so names with spaces,
    // quotes or a line break arrive whole.
    p.start(QString::fromStdString(std::string(HRADLA_TEST_PROGRAM_DIR) + "/hradla"), QStringList{"check"} + args);
    // False also when the program could not be started. The default Outcome then fails the
    // comparison of codes instead of hanging the test run.
    if (!p.waitForFinished(20000)) return {};
    // The exit code means something only after a normal exit, so a crash is turned into -1. The
    // two streams are kept apart because the tests check which of them a message goes to.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
  }

  QTemporaryDir dir_;
};

// One row of the table below: the arguments after `check` and the exact status, output and error
// text expected. `what` only labels a failure.
struct Case {
  const char* what;
  QStringList args;
  int code;
  std::string out;
  std::string err;
};

TEST_F(HradlaCheck, OneLinePerSolutionThenTheCountAndTheStatus) {
  // Status 0 means every solution passed, 1 that at least one did not, 2 that nothing was checked.
  // The total counts distinct solutions, including those that cannot be read or parsed: six files
  // with one good one give "1 z 6". dobre.hrd under three mentions gives "1 z 1".
  const Case cases[] = {
      {"a file named twice, by any name, is checked once", {"ex.hrx", "dobre.hrd", "dobre.hrd", "./dobre.hrd"}, 0,
       "dobre.hrd: splněno\n1 z 1 splněno\n", ""},
      {"a solution's own directives do not count", {"ex.hrx", "dobre.hrd", "s-pravidly.hrx"}, 1,
       "dobre.hrd: splněno\ns-pravidly.hrx: nesplněno: A je 4, má být 11\n1 z 2 splněno\n", ""},
      {"every kind of failure, in the order given, the others still checked",
       {"ex.hrx", "bez-mov.hrd", "spatny.hrd", "chybi.hrd", "smycka.hrd", "zamek.hrd", "dobre.hrd"}, 1,
       "bez-mov.hrd: nesplněno: A je 4, má být 11\n"
       "spatny.hrd:2: neznámá instrukce 'LDB'\n"
       "chybi.hrd: nelze přečíst: soubor nebo složka neexistuje\n"
       "smycka.hrd: nesplněno: A je 7, má být 11; nezastavil do 40 kroků\n"
       "zamek.hrd: nesplněno: zamčená adresa 1 změněna\n"
       "dobre.hrd: splněno\n"
       "1 z 6 splněno\n",
       ""},
      {"in English", {"--lang", "en", "ex.hrx", "dobre.hrd", "smycka.hrd", "zamek.hrd"}, 1,
       "dobre.hrd: passed\n"
       "smycka.hrd: failed: A is 7, should be 11; did not stop within 40 steps\n"
       "zamek.hrd: failed: locked address 1 changed\n"
       "1 of 3 passed\n",
       ""},
      {"a file named like an option, after --", {"ex.hrx", "--", "--json"}, 1,
       "--json: nelze přečíst: soubor nebo složka neexistuje\n0 z 1 splněno\n", ""},
      {"a bad exercise: one line, nothing checked", {"spatny.hrd", "dobre.hrd"}, 2, "",
       "spatny.hrd:2: neznámá instrukce 'LDB'\n"},
      {"an exercise that judges nothing", {"predpoved.hrx", "dobre.hrd"}, 2, "",
       "predpoved.hrx: žádná podmínka: přidejte .goal, .case nebo .uses\n"},
      {"the same in English", {"--lang", "en", "predpoved.hrx", "dobre.hrd"}, 2, "",
       "predpoved.hrx: no condition: add .goal, .case or .uses\n"},
      {"a solution's line that starts with a dot and is no directive", {"ex.hrx", "tecka.hrd"}, 1,
       "tecka.hrd:3: neznámá direktiva '.LDA'\n0 z 1 splněno\n", ""},
      {"file errors in the language asked for", {"--lang", "en", "ex.hrx", "chybi.hrd", "spatny.hrd"}, 1,
       "chybi.hrd: cannot be read: No such file or directory\nspatny.hrd:2: unknown instruction 'LDB'\n0 of 2 passed\n", ""},
      {"a run that stands still is stuck, not unstopped", {"--lang", "en", "ex.hrx", "uvizl.hrd"}, 1,
       "uvizl.hrd: failed: A is 7, should be 11; stuck after 5 steps\n0 of 1 passed\n", ""},
      {"Windows-1250 read, and told in one line", {"ex.hrx", "cp1250.hrd"}, 0,
       "cp1250.hrd: není v UTF-8, čten jako Windows-1250\ncp1250.hrd: splněno\n1 z 1 splněno\n", ""},
      {"an exercise with no task", {"dobre.hrd", "dobre.hrd"}, 2, "", "dobre.hrd: chybí .task\n"},
      {"no solution", {"ex.hrx"}, 2, "",
       "hradla check: není zadáno žádné řešení; usage: hradla check [--json | --csv | --trace] EXERCISE SOLUTION...\n"},
      {"nothing", {}, 2, "",
       "hradla check: není zadáno cvičení ani řešení; usage: hradla check [--json | --csv | --trace] EXERCISE SOLUTION...\n"},
      {"two forms of output", {"--json", "--csv", "ex.hrx", "dobre.hrd"}, 2, "",
       "hradla check: --json, --csv a --trace se navzájem vylučují; usage: hradla check [--json | --csv | --trace] EXERCISE "
       "SOLUTION...\n"},
      {"an unknown option", {"--jsn", "ex.hrx", "dobre.hrd"}, 2, "",
       "hradla check: unknown option '--jsn'; `hradla check --help` lists them\n"},
      {"a language there is not", {"--lang", "xx", "ex.hrx", "dobre.hrd"}, 2, "",
       "hradla: there is no language 'xx'; the languages are: cs (čeština), en (English)\n"},
  };
  // Each row starts a new process. The checks are not fatal, so one wrong row does not hide the
  // rest.
  for (const Case& c : cases) {
    const Outcome r = Check(c.args);
    EXPECT_EQ(r.code, c.code) << c.what;
    EXPECT_EQ(r.out, c.out) << c.what;
    // In this table standard error has text just in the rows with status 2. A fault in a solution,
    // even an unreadable file or a wrong encoding, is a result and belongs to standard output.
    EXPECT_EQ(r.err, c.err) << c.what;
  }
}

// A shipped exercise in the microprogram: each solution runs with its own rows over the
// exercise's, a row the exercise locks fails it, and the JSON names the rows changed.
TEST_F(HradlaCheck, SolutionsRunWithTheirOwnMicroprogram) {
  const std::string dir = COMPUTER_EXERCISES_DIR;
  const QString exercise = QString::fromStdString(dir + "/09-oprava-mikroprogramu.hrx");
  // The kind goes between the base name and the extension: "" gives 09-oprava-mikroprogramu.hrd,
  // ".zamceny" gives 09-oprava-mikroprogramu.zamceny.hrd.
  const auto solution = [&dir](const char* kind) {
    return QString::fromStdString(dir + "/solutions/09-oprava-mikroprogramu" + kind + ".hrd");
  };
  const QStringList solutions = {solution(""), solution(".zamceny")};
  const Outcome lines = Check(QStringList{"--lang", "en", exercise} + solutions);
  EXPECT_EQ(lines.code, 1);
  // Solutions are printed under the name they were given by, here with their folder, so the
  // expected text is built from the same strings as the arguments.
  EXPECT_EQ(lines.out, solutions[0].toStdString() + ": passed\n" + solutions[1].toStdString() +
                           ": failed: locked microprogram row 3 changed; A is 5, should be 11; B is 0, should be 6\n"
                           "1 of 2 passed\n");
  const Outcome json = Check(QStringList{"--json", exercise} + solutions);
  std::vector<nlohmann::json> records;
  std::istringstream in(json.out);
  // parse throws on a line that is not JSON, so any stray text on standard output fails the test
  // here.
  for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
  // Fatal, because the lines below index both records.
  ASSERT_EQ(records.size(), 2u) << json.out;
  EXPECT_EQ(records[0]["micro_changed"], nlohmann::json::array({6}));
  // The key must be there even with nothing to report: a missing key would read as null, which
  // does not equal an empty array.
  EXPECT_EQ(records[0]["locked_micro_changed"], nlohmann::json::array());
  // Both solutions change row 6, which is allowed. Row 3 is the locked one, so it appears in this
  // list and again in the locked list.
  EXPECT_EQ(records[1]["micro_changed"], nlohmann::json::array({3, 6}));
  EXPECT_EQ(records[1]["locked_micro_changed"], nlohmann::json::array({3}));
}

// Three times x: each case a run with its own x; a constant answer fails the others.
constexpr char kTimesThree[] =
    ".task cs Trojnásobek.\n.steps 40\n.lock 0-1\n.case RAM1=5 -> A=15 STOP\n.case RAM1=0 -> A=0 STOP\n"
    ".case RAM1=4 -> A=12 STOP\n.uses ADD\nLDA 0\n";

// The files are written in another order than the expected one, so the order has to come from
// sorting. novak.hrd, found in the folder and named again, counts once, hence 3 solutions. The
// .txt file is passed over without a word.
TEST_F(HradlaCheck, AFolderIsEverySolutionInItInNameOrder) {
  Write("krat.hrx", kTimesThree);
  // Makes trida and trida/b in one call, before the files that go into them.
  std::filesystem::create_directories(Path("trida/b"));
  // With x in cell 1, A goes x, 2x, 3x: for 5 that is 5, 10, 15, and for 4 it is 4, 8, 12.
  Write("trida/novak.hrd", "LDA 0\nMOV\nADD\nADD\nHLT\n");
  // The constant 15 suits x = 5, but no ADD is executed, so even case 1 fails on `.uses ADD`.
  Write("trida/b/cerna.hrd", "LDA 0\nLDA 15\nHLT\n");
  // Executes an ADD and then overwrites the sum with 15, so `.uses` is met and only cases 2 and 3
  // fail.
  Write("trida/a.hrd", "LDA 0\nMOV\nADD\nLDA 15\nHLT\n");
  Write("trida/poznamky.txt", "not a solution");
  const Outcome r = Check({"--lang", "en", "krat.hrx", "trida", "trida/novak.hrd"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out,
            "trida/a.hrd: failed: case 2 (RAM1=0): A is 15, should be 0; case 3 (RAM1=4): A is 15, should be 12\n"
            "trida/b/cerna.hrd: failed: case 1 (RAM1=5): ADD was never executed; case 2 (RAM1=0): A is 15, should be 0; "
            "ADD was never executed; case 3 (RAM1=4): A is 15, should be 12; ADD was never executed\n"
            "trida/novak.hrd: passed\n"
            "1 of 3 passed\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(HradlaCheck, CsvIsATableASpreadsheetOpens) {
  Write("krat.hrx", kTimesThree);
  // Replaces the dobre.hrd of SetUp, which adds 4 to x and does not triple it.
  Write("dobre.hrd", "LDA 0\nMOV\nADD\nADD\nHLT\n");
  // A comma and quotes in the name force the field to be quoted and its inner quotes doubled.
  Write("jen, \"pet\".hrd", "LDA 0\nMOV\nADD\nLDA 15\nHLT\n");
  const Outcome r = Check({"--csv", "krat.hrx", "dobre.hrd", "jen, \"pet\".hrd", "spatny.hrd"});
  EXPECT_EQ(r.code, 1);
  // The table opens with a UTF-8 byte order mark and ends its lines with CR LF. The exercise's
  // three cases fix the number of columns, so the row of the solution that does not parse carries
  // its error as the verdict and three empty cells to keep the width.
  EXPECT_EQ(r.out,
            "\xEF\xBB\xBF" "soubor,splněno,splněné případy,verdikt,případ 1,případ 2,případ 3\r\n"
            "dobre.hrd,1,3,splněno,splněno,splněno,splněno\r\n"
            "\"jen, \"\"pet\"\".hrd\",0,1,\"nesplněno: případ 2 (RAM1=0): A je 15, má být 0; případ 3 (RAM1=4): A je 15, "
            "má být 12\",splněno,\"A je 15, má být 0\",\"A je 15, má být 12\"\r\n"
            "spatny.hrd,0,0,spatny.hrd:2: neznámá instrukce 'LDB',,,\r\n");
}

TEST_F(HradlaCheck, TraceShowsEachStepOfEachCase) {
  Write("krat.hrx", kTimesThree);
  Write("dobre.hrd", "LDA 0\nMOV\nADD\nADD\nHLT\n");
  const Outcome r = Check({"--trace", "--lang", "en", "krat.hrx", "dobre.hrd"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  // The registers are shown as they stand before the step and the change column tells what the
  // step does to them: step 1 shows IR 1 and the change 1→2, and step 2 then shows IR 2.
  const std::string first =
      "case 1 (RAM1=5)\n"
      "  step  row   signals               bus       PC IR  A  B  change\n"
      "     1  1     RAM/R IR/W            2          0  1  0  0  IR 1→2\n"
      "     2  2     PC/I                  Z          0  2  0  0  PC 0→1 IR 2→3\n";
  // Only the opening is compared exactly; the searches below check that the last case and a
  // passing end are there too.
  EXPECT_EQ(r.out.substr(0, first.size()), first);
  EXPECT_NE(r.out.find("\ncase 3 (RAM1=4)\n"), std::string::npos);
  EXPECT_NE(r.out.find("stopped after 14 steps: passed\n"), std::string::npos);
  // One solution only.
  EXPECT_EQ(Check({"--trace", "krat.hrx", "dobre.hrd", "zamek.hrd"}).code, 2);
}

// Results that cannot be written end in failure, told once on standard error.
TEST_F(HradlaCheck, ResultsThatCannotBeWrittenFail) {
  // Started by hand rather than through Check, because standard output has to go to a device
  // instead of being collected.
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(var);
  env.insert("HOME", dir_.path());
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(dir_.path());
  // On Linux every write to /dev/full fails with "no space left on device". Buffered output may
  // meet that error only when it is flushed.
  p.setStandardOutputFile("/dev/full");
  p.start(QString::fromStdString(std::string(HRADLA_TEST_PROGRAM_DIR) + "/hradla"), {"check", "ex.hrx", "dobre.hrd"});
  // Fatal, since the exit code has no meaning until the process has ended.
  ASSERT_TRUE(p.waitForFinished(20000));
  // The solution is a good one and would give 0, so the 2 comes from the failed write.
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_EQ(p.readAllStandardError().toStdString(), "hradla check: výsledky nelze zapsat: na disku není místo\n");

}

TEST_F(HradlaCheck, NamesAndTextsFromFilesAreEscaped) {
  // Printed raw, the line break in this name would split one result into two lines.
  Write("a\nb.hrd", "LDA 7\nMOV\nLDA 4\nADD\nHLT\n");
  Write("zle\x01.hrd", "LDA 7\nL\x02\n");
  const Outcome r = Check({"ex.hrx", "a\nb.hrd", QString::fromUtf8("zle\x01.hrd")});
  // The doubled backslashes are C++ spelling: the program prints a\x0ab.hrd, with a single one.
  // The control character in the second file's text is told by its code point, while the one in
  // its name is escaped.
  EXPECT_EQ(r.out, "a\\x0ab.hrd: splněno\nzle\\x01.hrd:2: neviditelný znak U+0002 v 'L'\n1 z 2 splněno\n");
  // A backslash of a name is written twice, so no other name prints the same.
  Write("a\\x0ab.hrd", "LDA 7\nHLT\n");
  EXPECT_EQ(Check({"ex.hrx", "a\\x0ab.hrd"}).out, "a\\\\x0ab.hrd: nesplněno: A je 7, má být 11\n0 z 1 splněno\n");
}

TEST_F(HradlaCheck, JsonIsOneObjectPerSolutionAndNothingElse) {
  const Outcome r = Check({"--json", "ex.hrx", "dobre.hrd", "smycka.hrd", "spatny.hrd", "zamek.hrd"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "");
  std::vector<nlohmann::json> objects;
  std::size_t at = 0;
  // Cut by hand rather than with getline, which would accept a last line without its line end.
  while (at < r.out.size()) {
    const std::size_t end = r.out.find('\n', at);
    // Has to be fatal: with no line end found, end + 1 would wrap round to 0 and the loop would
    // start again without end.
    ASSERT_NE(end, std::string::npos) << "every object ends its line";
    objects.push_back(nlohmann::json::parse(r.out.substr(at, end - at)));
    at = end + 1;
  }
  ASSERT_EQ(objects.size(), 4u);
  // `met` is worked out from the two values, so goal(11, 7) expects false with no separate
  // argument to keep in step.
  const auto goal = [](int expected, int actual) {
    return nlohmann::json{{"goal", "A"}, {"expected", expected}, {"actual", actual}, {"met", expected == actual}};
  };
  const auto stop = [](bool stopped) {
    return nlohmann::json{{"goal", "STOP"}, {"expected", true}, {"actual", stopped}, {"met", stopped}};
  };
  // The whole object is compared, so an added or missing field fails too. An exercise without
  // .case lines still reports one case, numbered 0 with empty settings, and its goals, steps and
  // end are repeated at the top level. The parentheses round the object keep the macro from
  // splitting it at its commas.
  EXPECT_EQ(objects[0], (nlohmann::json{{"file", "dobre.hrd"},
                                        {"exercise", "ex.hrx"},
                                        {"passed", true},
                                        {"cases_passed", 1},
                                        {"cases", {{{"case", 0},
                                                    {"settings", ""},
                                                    {"passed", true},
                                                    {"verdict", "splněno"},
                                                    {"goals", {goal(11, 11), stop(true)}},
                                                    {"unused", nlohmann::json::array()},
                                                    {"steps", 15},
                                                    {"stopped", true},
                                                    {"end", "stop"}}}},
                                        {"goals", {goal(11, 11), stop(true)}},
                                        {"locked_changed", nlohmann::json::array()},
                                        {"steps", 15},
                                        {"stopped", true},
                                        {"end", "stop"}}));
  EXPECT_EQ(objects[1]["goals"], (nlohmann::json{goal(11, 7), stop(false)}));
  EXPECT_EQ(objects[1]["cases"][0]["verdict"], "A je 7, má být 11; nezastavil do 40 kroků");
  // Exactly the limit set by `.steps 40`, and the end is told as "limit" where a halted run says
  // "stop".
  EXPECT_EQ(objects[1]["steps"], 40);
  EXPECT_EQ(objects[1]["end"], "limit");
  // A solution that does not parse was not run, so it has no cases, goals or steps, only the same
  // message the plain output prints.
  EXPECT_EQ(objects[2], (nlohmann::json{{"file", "spatny.hrd"},
                                        {"exercise", "ex.hrx"},
                                        {"passed", false},
                                        {"error", "spatny.hrd:2: neznámá instrukce 'LDB'"}}));
  EXPECT_EQ(objects[3]["locked_changed"], nlohmann::json::array({1}));
  // Its goals are met, with A at 11 and the program stopped; the changed locked address alone
  // makes it fail.
  EXPECT_EQ(objects[3]["passed"], false);
}

}  // namespace
