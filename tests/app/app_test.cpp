// The registry of programs and the one binary that runs them: each link answers as the
// program it names, before any window (these run with no display at all).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/programs.h"
#include "kit/core/command_line.h"
#include "kit/view/cli.h"

namespace {

struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs `name` from the program folder with no display and no platform override, or on
// the given platform.
Result Launch(const std::string& name, const QStringList& args, const QString& platform = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(var);
  if (!platform.isEmpty()) env.insert("QT_QPA_PLATFORM", platform);
  p.setProcessEnvironment(env);
  p.start(QString::fromStdString(std::string(HRADLA_TEST_PROGRAM_DIR) + "/" + name), args);
  if (!p.waitForFinished(10000)) return {};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
          p.readAllStandardError().toStdString()};
}

std::string Version(std::string_view name) {
  return std::string(name) + " (hradla) " + std::string(kit::Version()) + "\n";
}

TEST(Registry, NamesAreUniqueBareAndEachMakesItsWindow) {
  std::set<std::string_view> names;
  for (const app::Program& p : app::Programs()) {
    EXPECT_TRUE(names.insert(p.name).second) << p.name << " is declared twice";
    EXPECT_EQ(p.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string_view::npos) << p.name;
    EXPECT_FALSE(p.shows.empty() || p.showsEnglish.empty() || p.czech.empty() || p.english.empty()) << p.name;
    EXPECT_EQ(app::FindProgram(p.name), &p);
    EXPECT_FALSE(p.make()->layout().components.empty()) << p.name;
  }
  EXPECT_EQ(app::FindProgram("hradla"), nullptr);
  EXPECT_EQ(app::FindProgram(""), nullptr);
}

// --help and --version are answered wherever they stand among Qt's options; Qt's options
// alone open the window; a word the window does not take is refused.
TEST(CommandLine, HelpAndVersionAnswerQtOptionsOpenTheWindow) {
  using Action = kit::CommandLine::Action;
  struct Case {
    std::vector<std::string> args;
    Action action;
    std::vector<std::string> toolkit;  // after the program's name
  };
  const Case cases[] = {
      {{}, Action::Window, {}},
      {{"-platform", "offscreen"}, Action::Window, {"-platform", "offscreen"}},
      {{"-style", "fusion", "-reverse"}, Action::Window, {"-style", "fusion", "-reverse"}},
      {{"--version"}, Action::Version, {}},
      {{"-platform", "offscreen", "--help"}, Action::Help, {"-platform", "offscreen"}},
      {{"-h"}, Action::Help, {}},
  };
  const app::Program& rowsel = *app::FindProgram("rowsel");
  const kit::LanguageSet languages = kit::LanguageSet::Of({"cs"}, "cs (čeština)");
  for (const Case& c : cases) {
    std::vector<std::string> argv{"rowsel"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(argv.back());
    const auto parsed = kit::ParseCommandLine(argv, {app::Syntax(), languages});
    ASSERT_TRUE(std::holds_alternative<kit::CommandLine>(parsed)) << std::get<kit::Refusal>(parsed).line;
    const kit::CommandLine& line = std::get<kit::CommandLine>(parsed);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(std::vector<std::string>(line.toolkit.begin() + 1, line.toolkit.end()), c.toolkit);
    const auto logic = app::Make(rowsel);
    EXPECT_EQ(kit::CheckWindow(line, kit::FactsOf(*logic)), std::nullopt);
    if (c.action == Action::Help) {
      const std::string help = kit::WindowHelp({"rowsel", "dekodér", "decoder"}, {}, *logic, languages, kit::Catalogue{});
      const std::string starts = "Použití / usage: rowsel ";
      EXPECT_EQ(help.substr(0, starts.size()), starts);
    }
  }
  const auto words = kit::ParseCommandLine(std::vector<std::string>{"rowsel", "anything", "else"}, {app::Syntax(), languages});
  ASSERT_TRUE(std::holds_alternative<kit::CommandLine>(words));
  EXPECT_EQ(kit::CheckWindow(std::get<kit::CommandLine>(words), kit::FactsOf(*app::Make(rowsel))),
            kit::Refusal{"rowsel: unexpected argument 'anything'; `rowsel --help` lists what it takes"});
}

TEST(Binary, EveryLinkAnswersAsItsProgramWithoutADisplay) {
  for (const app::Program& p : app::Programs()) {
    const std::string name(p.name);
    const Result version = Launch(name, {"--version"});
    EXPECT_EQ(version.code, 0) << name << ": " << version.err;
    EXPECT_EQ(version.out, Version(p.name));
    const Result help = Launch(name, {"--help"});
    EXPECT_EQ(help.code, 0) << name;
    EXPECT_NE(help.out.find(std::string(p.czech)), std::string::npos) << name;
    EXPECT_NE(help.out.find(std::string(p.english)), std::string::npos) << name;
    // Without those options it means to open its window, and there is no display.
    const Result window = Launch(name, {"-style", "fusion"});
    EXPECT_EQ(window.code, 1) << name;
    EXPECT_NE(window.err.find("no display"), std::string::npos) << name;
  }
}

// --help names every switch --set takes; a bad setting or option is refused in one line
// that names it, with status 2, before any window (here: before finding no display).
TEST(Binary, SetTakesTheSwitchesHelpNamesAndRefusesAnythingElse) {
  for (const app::Program& p : app::Programs()) {
    const std::string name(p.name);
    const std::string help = Launch(name, {"--help"}).out;
    EXPECT_NE(help.find("--quiz"), std::string::npos) << name;
    for (const std::string& sw : app::Make(p)->SwitchNames()) {
      const std::string shown = sw.find(' ') == std::string::npos ? sw : "\"" + sw + "\"";
      EXPECT_NE(help.find(shown), std::string::npos) << name << " " << sw;
    }
  }
  struct Case {
    std::string program;
    QStringList args;
    int code;
    std::string says;  // a part of the one line on standard error
  };
  const Case cases[] = {
      {"strokegate", {"--set", "A=1", "--set", "B=1"}, 1, "no display"},
      {"strokegate", {"--inputs", "3", "--set", "C=1"}, 1, "no display"},
      {"rowsel", {"--set=vstup 4 (LSB)=1"}, 1, "no display"},
      {"strokegate", {"--set", "C=1"}, 2, "no switch C"},
      {"strokegate", {"--set", "A=2"}, 2, "A=2"},
      {"strokegate", {"--set", "A"}, 2, "--set A"},
      {"strokegate", {"--set"}, 2, "--set needs"},
      {"strokegate", {"--inputs", "4"}, 2, "--inputs 4"},
      {"strokegate", {"--inputs"}, 2, "--inputs needs"},
      {"ticker", {"--set", "NULOVÁNÍ=1"}, 2, "NULOVÁNÍ"},  // a button, not a switch
      {"pairsum", {"--set", "A3=1"}, 2, "no switch A3"},
      {"quadgate", {"--quiz"}, 1, "no display"},
      {"nibblecpu", {"--quiz"}, 2, "--quiz"},  // the computer predicts its own way
      {"quadgate", {"--bogus"}, 2, "quadgate: unknown option '--bogus'"},
      {"quadgate", {"--inputs", "3"}, 2, "unknown option '--inputs'"},  // another program's own
      {"strokegate", {"--inputs=3", "-platform"}, 2, "-platform needs a value"},
      {"quadgate", {"stray"}, 2, "unexpected argument 'stray'"},
      {"hradla", {"quadgate", "--list"}, 2, "quadgate: unknown option '--list'"},
  };
  for (const Case& c : cases) {
    const Result r = Launch(c.program, c.args);
    EXPECT_EQ(r.code, c.code) << c.program << " " << c.args.join(' ').toStdString() << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(Binary, AsHradlaItListsOpensByNameAndRefusesUnknownNames) {
  const Result list = Launch("hradla", {"--list"});
  EXPECT_EQ(list.code, 0);
  std::string expected;
  for (const app::Program& p : app::Programs()) {
    const std::string name(p.name);
    expected += name + std::string(13 - name.size(), ' ') + std::string(p.czech) + "\n" + std::string(13, ' ') +
                std::string(p.english) + "\n";
  }
  EXPECT_EQ(list.out, expected);

  EXPECT_EQ(Launch("hradla", {"--version"}).out, "hradla " + std::string(kit::Version()) + "\n");
  EXPECT_EQ(Launch("hradla", {"--help"}).code, 0);
  const app::Program& last = app::Programs().back();
  EXPECT_EQ(Launch("hradla", {QString::fromUtf8(last.name.data(), last.name.size()), "--version"}).out,
            Version(last.name));

  const Result unknown = Launch("hradla", {"nosuch"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("nosuch"), std::string::npos);
  EXPECT_EQ(Launch("hradla", {"../hradla"}).code, 2);
  // With no program named it opens the first, the computer: here it finds no display.
  const Result first = Launch("hradla", {});
  EXPECT_EQ(first.code, 1);
  EXPECT_NE(first.err.find("no display"), std::string::npos);
}

// --lang picks the language for one start, wherever it stands; any other value is one line
// naming the languages there are, and status 2, before anything opens.
TEST(Binary, LangChoosesALanguageForOneStartAndNamesTheOnesThereAre) {
  for (const QStringList& args : {QStringList{"--lang", "xx", "pairsum"}, QStringList{"pairsum", "--lang=de"},
                                  QStringList{"pairsum", "--lang"}}) {
    const Result bad = Launch("hradla", args);
    SCOPED_TRACE(args.join(' ').toStdString());
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
    EXPECT_NE(bad.err.find("cs (čeština), en (English)"), std::string::npos) << bad.err;
  }
  // The keys of the computer's help are named in the language chosen.
  const Result english = Launch("nibblecpu", {"--lang", "en", "--help"});
  EXPECT_EQ(english.code, 0);
  EXPECT_NE(english.out.find("--lang LANG"), std::string::npos);
  EXPECT_NE(english.out.find("Step"), std::string::npos) << english.out;
  EXPECT_NE(Launch("nibblecpu", {"--help"}).out.find("Takt"), std::string::npos);
  // Past the option, the program goes on as without it: here it finds no display.
  const Result opened = Launch("hradla", {"--lang", "en", "pairsum"});
  EXPECT_EQ(opened.code, 1);
  EXPECT_NE(opened.err.find("no display"), std::string::npos) << opened.err;
}

// A program file on the command line is read before any window opens: a bad one is one
// line on stderr and status 2, a missing one too; --help names the file and every key.
TEST(Binary, TheComputerTakesAProgramFileAndListsItsKeys) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile bad(dir.filePath("bad.hrd"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("LDA 3\nLDB 4\n");
  bad.close();
  struct Case {
    QString file;
    std::string says;
  };
  for (const Case& c : {Case{dir.filePath("bad.hrd"), "bad.hrd:2: neznámá instrukce 'LDB'"},
                        Case{dir.filePath("none.hrd"), "none.hrd"}}) {
    const Result r = Launch("nibblecpu", {c.file}, "offscreen");
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // One line of its own (the toolkit may say something of its own besides).
    const std::size_t at = r.err.find(c.says);
    EXPECT_EQ(r.err.find('\n', at), r.err.rfind('\n')) << r.err;
    EXPECT_EQ(r.err.find("nibblecpu: "), r.err.rfind("nibblecpu: ")) << r.err;
  }
  const Result help = Launch("nibblecpu", {"--help"});
  EXPECT_EQ(help.code, 0);
  for (const char* text : {"FILE", "T               Takt", "Ctrl+Z          Zpět", "B               Běh", "Ctrl+O"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

}  // namespace
