// The suite's command line: what each line asks, or the one line that refuses it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "kit/core/command_line.h"

namespace {

// Only strokegate has an option of its own, with its allowed values in one string separated by
// spaces. The tests lean on this: `--inputs 3` is read for strokegate and is an unknown option for
// quadgate.
const kit::ProgramSyntax kPrograms[] = {
    {"nibblecpu", {}},
    {"strokegate", {"--inputs", "2 3", "the gate of 2 (the default) or 3 inputs"}},
    {"quadgate", {}},
};
// Defined after kPrograms on purpose: within one source file, globals are initialized in the order
// they are written. The second text is what refusals print when a language is missing or unknown.
const kit::Suite kSuite{kPrograms, kit::LanguageSet::Of({"cs", "en"}, "cs (čeština), en (English)")};

std::string List(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& i : items) out += (out.empty() ? "" : ",") + i;
  return "[" + out + "]";
}

// A parsed line in one string, so that a table states it whole.
std::string Summary(const kit::CommandLine& c) {
  // The action's number is the index here, so the names must stand in the order of the enum's
  // values. An action added there needs its name at the same place, or the later ones are reported
  // under wrong names.
  static const char* const kActions[] = {"window", "list", "help", "version", "check", "check-help"};
  // When no program was named its place stays empty, which is why some expected texts have two
  // spaces, as in "list  as hradla".
  std::string s = std::string(kActions[static_cast<int>(c.action)]) + " " + c.program + " as " + c.name;
  if (c.language) s += " lang=" + *c.language;
  for (const kit::Setting& set : c.window.settings) s += " set=" + set.name + (set.value ? "=1" : "=0");
  if (c.window.follow) s += " follow=" + *c.window.follow;
  if (c.window.quiz) s += " quiz";
  if (c.window.variant) s += " variant=" + *c.window.variant;
  if (!c.window.words.empty()) s += " words=" + List(c.window.words);
  if (c.check.json) s += " json";
  if (!c.check.files.empty()) s += " files=" + List(c.check.files);
  return s + " qt=" + List(c.toolkit);
}

// Both outcomes become one string, so a table can compare them alike. The prefix "refused: " keeps
// a refusal from passing for a summary, and testing for the refusal first means the std::get below
// it finds a command line.
std::string Parse(const std::vector<std::string>& argv) {
  const auto parsed = kit::ParseCommandLine(argv, kSuite);
  if (const auto* refusal = std::get_if<kit::Refusal>(&parsed)) return "refused: " + refusal->line;
  return Summary(std::get<kit::CommandLine>(parsed));
}

struct Case {
  std::vector<std::string> argv;
  std::string expected;
};

TEST(CommandLine, ReadsWhatEachLineAsks) {
  // In the row with `hradla -display :3 strokegate --inputs 3 --lang en`, the program's name
  // replaces hradla both as the name and as the first Qt argument; -display and its value follow,
  // while --inputs and --lang are taken out into variant and lang. Where --version and --help both
  // appear, the first one decides. After check, -h asks for check's help but keeps the file
  // already read, and after "--" the same -h is a file.
  const Case cases[] = {
      {{"quadgate"}, "window quadgate as quadgate qt=[quadgate]"},
      // Qt's options in every form Qt reads, with their values, in order.
      {{"/usr/libexec/hradla/strokegate", "--set", "A=1", "-platform", "offscreen", "--set=B=0", "--inputs=3",
        "-reverse", "-style=fusion", "--quiz", "--follow", "hradlo 7", "--display", ":3", "-qwindowtitle", "T"},
       "window strokegate as /usr/libexec/hradla/strokegate set=A=1 set=B=0 follow=hradlo 7 quiz variant=3 "
       "qt=[/usr/libexec/hradla/strokegate,-platform,offscreen,-reverse,-style=fusion,--display,:3,-qwindowtitle,T]"},
      {{"strokegate", "--inputs", "2", "--follow=a=b"}, "window strokegate as strokegate follow=a=b variant=2 qt=[strokegate]"},
      {{"nibblecpu", "program.hrd"}, "window nibblecpu as nibblecpu words=[program.hrd] qt=[nibblecpu]"},
      // `hradla`: Qt's options before the program go to it; the program speaks as itself.
      {{"/usr/bin/hradla"}, "window nibblecpu as /usr/bin/hradla qt=[/usr/bin/hradla]"},
      {{"hradla", "-display", ":3", "strokegate", "--inputs", "3", "--lang", "en"},
       "window strokegate as strokegate lang=en variant=3 qt=[strokegate,-display,:3]"},
      {{"hradla", "--lang=en", "--quiz"}, "window nibblecpu as hradla lang=en quiz qt=[hradla]"},
      {{"hradla", "--list"}, "list  as hradla qt=[hradla]"},
      {{"hradla", "--help"}, "help  as hradla qt=[hradla]"},
      {{"hradla", "--help", "quadgate"}, "help quadgate as quadgate qt=[quadgate]"},
      {{"hradla", "quadgate", "--version", "--help"}, "version quadgate as quadgate qt=[quadgate]"},
      {{"hradla", "--version"}, "version  as hradla qt=[hradla]"},
      // check: options and files in any order; after "--" only files.
      {{"hradla", "--lang", "en", "check", "ex.hrx", "--json", "a.hrd", "--", "--json", "-h", "-"},
       "check  as hradla check lang=en json files=[ex.hrx,a.hrd,--json,-h,-] qt=[hradla]"},
      {{"hradla", "check", "-"}, "check  as hradla check files=[-] qt=[hradla]"},
      {{"hradla", "check", "x", "-h"}, "check-help  as hradla check files=[x] qt=[hradla]"},
      {{"hradla", "--help", "check"}, "check-help  as hradla check qt=[hradla]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.argv), c.expected) << List(c.argv);
}

TEST(CommandLine, RefusesWhatNoOneKnowsInOneLine) {
  // The name before the colon is who refuses, and the command in backquotes repeats how it was
  // started: `quadgate --help` when run directly, `hradla quadgate --help` when run through
  // hradla. An argument is quoted back with its line break replaced, so "A=1\nB=1" reads A=1?B=1
  // and the refusal stays one line.
  const Case cases[] = {
      {{"quadgate", "--bogus"}, "quadgate: unknown option '--bogus'; `quadgate --help` lists them"},
      {{"hradla", "quadgate", "-x"}, "quadgate: unknown option '-x'; `hradla quadgate --help` lists them"},
      {{"hradla", "--bogus", "quadgate"}, "hradla: unknown option '--bogus'; `hradla --help` lists them"},
      {{"quadgate", "--list"}, "quadgate: unknown option '--list'; `quadgate --help` lists them"},
      {{"quadgate", "--inputs", "3"}, "quadgate: unknown option '--inputs'; `quadgate --help` lists them"},
      // Qt reads "=" only after its style options.
      {{"quadgate", "-platform=offscreen"}, "quadgate: unknown option '-platform=offscreen'; `quadgate --help` lists them"},
      {{"quadgate", "--platform"}, "quadgate: --platform needs a value"},
      {{"quadgate", "--set"}, "quadgate: --set needs NAME=VALUE"},
      {{"quadgate", "--set", "A=2"}, "quadgate: --set A=2: not NAME=VALUE with VALUE 0 or 1"},
      {{"quadgate", "--set=A=1\nB=1"}, "quadgate: --set A=1?B=1: not NAME=VALUE with VALUE 0 or 1"},
      {{"quadgate", "--follow"}, "quadgate: --follow needs the text of what it follows"},
      {{"quadgate", "--quiz=1"}, "quadgate: --quiz takes no value"},
      {{"strokegate", "--inputs", "4"}, "strokegate: --inputs 4: takes one of 2 3"},
      {{"strokegate", "--inputs"}, "strokegate: --inputs needs one of 2 3"},
      // The language is the whole start's, and so is its refusal.
      {{"hradla", "--lang", "xx", "quadgate"},
       "hradla: there is no language 'xx'; the languages are: cs (čeština), en (English)"},
      {{"hradla", "check", "--lang"}, "hradla: --lang needs a language: cs (čeština), en (English)"},
      {{"hradla", "check", "--jsn", "ex.hrx"}, "hradla check: unknown option '--jsn'; `hradla check --help` lists them"},
      {{"hradla", "check", "-platform", "x"},
       "hradla check: unknown option '-platform'; `hradla check --help` lists them"},
      {{"hradla", "nosuch"}, "hradla: there is no program 'nosuch'; `hradla --list` lists them"},
      {{"hradla", "--list", "quadgate"}, "hradla: unexpected argument 'quadgate'; --list takes none"},
      {{"hradla", "--set", "A=1", "check"}, "hradla: unexpected option '--set' before check"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.argv), "refused: " + c.expected) << List(c.argv);
}

// What only the window knows: its switches, whether it opens a file, whether it quizzes.
TEST(CommandLine, TheWindowRefusesWhatItDoesNotTake) {
  struct WindowCase {
    std::vector<std::string> argv;
    kit::WindowFacts facts;
    std::string refusal;  // empty: taken
  };
  // After the switch names come two flags: whether the window opens a file and whether it can
  // quiz. The two windows are opposites in both, so each flag is seen to accept and to refuse.
  const kit::WindowFacts gate{{"A", "vstup 4 (LSB)"}, false, true};
  const kit::WindowFacts computer{{"A"}, true, false};
  // A switch name may hold spaces and parentheses; a refusal puts quotes around a name with a
  // space, "vstup 9", but not around Z. The row with hradla and a.hrd is already refused by the
  // parser, which takes the word for a program.
  const WindowCase cases[] = {
      {{"quadgate", "--set", "A=1", "--set=vstup 4 (LSB)=0", "--quiz"}, gate, ""},
      {{"quadgate", "--set", "Z=1"}, gate, "quadgate: --set Z=1: the window has no switch Z"},
      {{"quadgate", "--set", "vstup 9=1"}, gate, "quadgate: --set vstup 9=1: the window has no switch \"vstup 9\""},
      {{"quadgate", "file"}, gate, "quadgate: unexpected argument 'file'; `quadgate --help` lists what it takes"},
      {{"nibblecpu", "a.hrd"}, computer, ""},
      {{"hradla", "a.hrd", }, computer, "hradla: there is no program 'a.hrd'; `hradla --list` lists them"},
      {{"hradla", "nibblecpu", "a.hrd", "b.hrd"}, computer,
       "nibblecpu: unexpected argument 'b.hrd'; `hradla nibblecpu --help` lists what it takes"},
      {{"nibblecpu", "--quiz"}, computer, "nibblecpu: --quiz: this window asks no outputs"},
  };
  for (const WindowCase& c : cases) {
    const auto parsed = kit::ParseCommandLine(c.argv, kSuite);
    std::optional<kit::Refusal> refusal;
    if (const auto* line = std::get_if<kit::CommandLine>(&parsed))
      refusal = kit::CheckWindow(*line, c.facts);
    else
      refusal = std::get<kit::Refusal>(parsed);
    // An accepted line has no refusal, so value_or supplies an empty one and its text equals the
    // empty string in the table.
    EXPECT_EQ(refusal.value_or(kit::Refusal{}).line, c.refusal) << List(c.argv);
  }
}

// Any argv at all: a command line, or one line that refuses it; Qt's arguments are a part
// of argv in its order.
TEST(CommandLine, RandomArgumentsGiveALineOrOneLineOfRefusal) {
  const std::vector<std::string> pool = {
      "--set", "A=1", "--set=B=0", "--quiz", "--follow", "--lang", "en", "xx", "--lang=cs", "--inputs", "3", "--inputs=9",
      "-platform", "offscreen", "-style=fusion", "--display", "-reverse", "--json", "--", "-h", "--help", "--version",
      "--list", "check", "quadgate", "strokegate", "nibblecpu", "file.hrd", "-", "--=", "-=", "=", "", "--set=",
      "a\nb", "\x7f\x01", "--bogus", "-qwindowgeometry", "100x100", "ščř", "--lang="};
  // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing round
  // comes back on the next run.
  std::mt19937 random(20260101);
  for (int round = 0; round < 5000; ++round) {
    std::vector<std::string> argv{round % 3 == 0 ? "hradla" : round % 3 == 1 ? "strokegate" : "x/nibblecpu"};
    const int n = static_cast<int>(random() % 9);
    for (int i = 0; i < n; ++i) {
      std::string arg = pool[random() % pool.size()];
      // About one argument in eight gets a stray byte at its end, which may be a line break, a NUL
      // or half of a UTF-8 character.
      if (random() % 8 == 0) arg += static_cast<char>(random() % 256);
      argv.push_back(arg);
    }
    const auto parsed = kit::ParseCommandLine(argv, kSuite);
    if (const auto* refusal = std::get_if<kit::Refusal>(&parsed)) {
      const std::string& line = refusal->line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << List(argv);
      EXPECT_NE(line.find(": "), std::string::npos) << line;
      continue;
    }
    const kit::CommandLine& line = std::get<kit::CommandLine>(parsed);
    // Walks argv once to find the Qt arguments in order. Both walks start at 1 because the first
    // Qt argument is the program's name, which may have replaced hradla. For `hradla -platform
    // offscreen strokegate`, the matches are at 1 and 2 and the walk ends at 3. Stepping past each
    // match keeps one argument from counting for two.
    std::size_t at = 1;
    for (std::size_t i = 1; i < line.toolkit.size(); ++i) {
      while (at < argv.size() && argv[at] != line.toolkit[i]) ++at;
      ASSERT_LT(at, argv.size()) << "not in argv, or out of order: " << line.toolkit[i] << " in " << List(argv);
      ++at;
    }
    if (const std::optional<kit::Refusal> r = kit::CheckWindow(line, {{"A"}, false, false})) {
      EXPECT_EQ(r->line.find('\n'), std::string::npos) << r->line;
    }
  }
}

// The manual's lists: each term in roff, the variant from its program, check's apart.
TEST(CommandLine, TheManualListsEachOptionWhereItApplies) {
  const kit::ManualVariant variant{"strokegate", "--inputs", "2 3", "the gate of 2 (the default) or 3 inputs"};
  // The first flag chooses the Czech text, the second check's own list in place of the windows'
  // list.
  const std::string windows = kit::ManualOptions(false, false, {&variant, 1});
  const std::string check = kit::ManualOptions(false, true, {&variant, 1});
  // .BI sets its arguments in bold and italic by turns: --set bold, NAME italic, = bold, VALUE
  // italic. The escaped \- prints a real minus sign, so an option copied from the manual can be
  // typed as it stands.
  EXPECT_NE(windows.find(".TP\n.BI \\-\\-set \" NAME\" = VALUE\nSet the window's switch\n"), std::string::npos) << windows;
  EXPECT_NE(windows.find(".TP\n.BR \\-h \", \" \\-\\-help\n"), std::string::npos) << windows;
  // The allowed values "2 3" are shown as 2|3, and the variant's text, which has no full stop of
  // its own, gets one.
  EXPECT_NE(windows.find(".TP\n.BI \\-\\-inputs \" 2|3\"\nFor\n.BR strokegate :\nthe gate of 2 (the default) or 3 inputs.\n"),
            std::string::npos)
      << windows;
  EXPECT_EQ(windows.find("json"), std::string::npos) << windows;
  EXPECT_EQ(check.find("\\-\\-set"), std::string::npos) << check;
  EXPECT_NE(check.find(".TP\n.B \\-\\-json\n"), std::string::npos) << check;
  EXPECT_NE(kit::ManualOptions(true, false, {}).find(".BI \\-\\-set \" JMÉNO\" = HODNOTA\n"), std::string::npos);
}

}  // namespace
