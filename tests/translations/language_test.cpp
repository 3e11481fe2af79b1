// English beside Czech: every text a window shows has its English, none stays Czech, and a
// window changes language in place, keeping its state; Czech comes back pixel for pixel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/programs.h"
#include "kit/core/command_line.h"
#include "kit/core/text.h"
#include "kit/view/canvas.h"
#include "kit/view/fonts.h"
#include "kit/view/accessibility.h"
#include "kit/view/language.h"
#include "kit/view/settings.h"
#include "tests/support/offscreen.h"
#include "translations/shown_texts.h"

namespace {

// Each test starts and ends in Czech, the suite's language.
class InEnglish : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::EnsureApp();
    ASSERT_TRUE(kit::UseLanguage(testsupport::Texts(), "en"));
  }
  void TearDown() override { kit::UseLanguage(testsupport::Texts(), "cs"); }
};

struct Variant {
  std::string program;
  int value;
};

// Gives each program a variant with value 0, then one for each option value after the first.
// Option values "4 8 16" give 0, 8 and 16, and a program without option values gives just 0.
std::vector<Variant> Variants() {
  std::vector<Variant> all;
  for (const app::Program& p : app::Programs()) {
    all.push_back({std::string(p.name), 0});
    std::istringstream values{std::string(p.optionValues)};
    int value = 0;
    for (bool first = true; values >> value; first = false)
      if (!first) all.push_back({std::string(p.name), value});
  }
  return all;
}

// WithParamInterface supplies GetParam(), while SetUp and TearDown still come from InEnglish.
class EveryWindow : public InEnglish, public ::testing::WithParamInterface<Variant> {};

// Walks the window (its layout, symbols, menus, accessibility, a long run of clicks) and
// checks every text it asks for in English.
TEST_P(EveryWindow, ShowsEveryTextInEnglishAndNoCzech) {
  std::set<std::string> asked, missing, czech;
  shown::WindowTexts(*app::FindProgram(GetParam().program), GetParam().value, testsupport::Texts(), [&](std::string_view text) {
    if (kit::HasLetter(text)) asked.emplace(text);
  });
  ASSERT_FALSE(asked.empty());
  for (const std::string& text : asked) {
    if (!testsupport::Texts().Translates(text)) missing.insert(text);
    if (shown::HasCzechLetters(testsupport::Texts().Tr(text))) czech.insert(text);
  }
  std::string list;
  for (const std::string& text : missing) list += "\n  " + text;
  EXPECT_TRUE(missing.empty()) << "texts without English (scripts/update-catalogues adds them):" << list;
  list.clear();
  for (const std::string& text : czech) list += "\n  " + text;
  EXPECT_TRUE(czech.empty()) << "English with Czech letters:" << list;
}

// A longer English text must not run over what its Czech text left free: over a seeded run
// of clicks, each label's English box against every other component's box, where the Czech
// box of the same caption cleared it.
TEST_P(EveryWindow, NoEnglishLabelCoversWhatItsCzechLabelLeftFree) {
  const std::unique_ptr<kit::CircuitLogic> logic = app::Make(*app::FindProgram(GetParam().program), GetParam().value);
  logic->SetLauncher([](kit::Launch launch) {
    if (launch.input >= 0) ::close(launch.input);
  });
  const kit::WindowLayout& layout = logic->layout();
  logic->UseCatalogue(testsupport::Texts());
  kit::Canvas canvas(logic->circuit(), testsupport::Texts());
  std::vector<int> labels, buttons;
  for (int id = 0; id < layout.size(); ++id) {
    if (layout[id].kind == kit::Kind::Label) labels.push_back(id);
    if (layout[id].isButton()) buttons.push_back(id);
  }
  const auto boxes = [&](const char* language) {
    kit::UseLanguage(testsupport::Texts(), language);
    logic->Retranslated();
    canvas.Relayout();
    std::vector<QRect> all;
    for (int id = 0; id < layout.size(); ++id) all.push_back(canvas.BoxOf(id));
    return all;
  };
  std::set<std::string> covering;
  std::mt19937 random(7);
  for (int step = 0; step < 120; ++step) {
    const std::vector<QRect> czech = boxes("cs"), english = boxes("en");
    for (int l : labels) {
      if (english[static_cast<std::size_t>(l)].width() <= czech[static_cast<std::size_t>(l)].width()) continue;
      for (int other = 0; other < layout.size(); ++other) {
        if (other == l) continue;
        const QRect& o = czech[static_cast<std::size_t>(other)];
        if (o.isEmpty() || czech[static_cast<std::size_t>(l)].intersects(o)) continue;
        if (english[static_cast<std::size_t>(l)].intersects(o))
          covering.insert("\"" + testsupport::Texts().Tr(logic->circuit().Caption(l)) + "\" over " +
                          (layout[other].name.empty() ? "component " + std::to_string(other) : layout[other].name));
      }
    }
    // A button keeps its box: its English caption must fit inside it.
    for (int b : buttons) {
      const QString caption = kit::T(testsupport::Texts(), logic->circuit().Caption(b));
      const int width = QFontMetrics(kit::UiFont(layout[b].font)).horizontalAdvance(caption);
      if (width > layout[b].box.width - 4) covering.insert("\"" + caption.toStdString() + "\" wider than its button");
    }
    if (buttons.empty()) break;
    kit::UseLanguage(testsupport::Texts(), "cs");
    logic->Click(buttons[random() % buttons.size()]);
    (void)logic->circuit().TakeChanges();
  }
  kit::UseLanguage(testsupport::Texts(), "cs");
  std::string list;
  for (const std::string& c : covering) list += "\n  " + c;
  EXPECT_TRUE(covering.empty()) << "English labels running over their neighbours:" << list;
}

// The value is part of the name because one program can appear several times and gtest requires
// unique test names.
INSTANTIATE_TEST_SUITE_P(Programs, EveryWindow, ::testing::ValuesIn(Variants()),
                         [](const auto& info) { return info.param.program + std::to_string(info.param.value); });

TEST_F(InEnglish, EveryLiteralTheCodeTranslatesHasAnEntry) {
  const auto literals = shown::TranslatedLiterals(SUITE_SOURCE_DIR);
  ASSERT_GT(literals.size(), 20u);
  for (const auto& [text, where] : literals) {
    EXPECT_TRUE(testsupport::Texts().Translates(text)) << where << ": \"" << text << "\" has no English";
    EXPECT_FALSE(shown::HasCzechLetters(testsupport::Texts().Tr(text))) << where;
  }
}

TEST(Lookup, PatternsListsAndPlacesForValues) {
  kit::Catalogue texts;
  texts.Use("xx", [](std::string_view czech) -> std::optional<std::string> {
    if (czech == "hradlo %1") return "gate %1";
    if (czech == "A=%1, Y=%2") return "in %1 out %2";
    if (czech == "z %1 do %2") return "%2 from %1";
    if (czech == "nic") return "nothing";
    return std::nullopt;
  });
  EXPECT_EQ(texts.Tr("hradlo 12"), "gate 12");
  EXPECT_EQ(texts.Tr("A=0, Y=1; A=1, Y=0"), "in 0 out 1; in 1 out 0");
  EXPECT_EQ(texts.Tr("z %1 do %2", {"3", "4"}), "4 from 3");
  EXPECT_EQ(texts.Tr("nic; 42; hradlo 7"), "nothing; 42; gate 7");
  // Nothing half translated: one item unknown leaves the whole list as it is.
  EXPECT_EQ(texts.Tr("nic; něco"), "nic; něco");
  EXPECT_EQ(texts.Tr("invertor 3"), "invertor 3");
  EXPECT_TRUE(texts.Translates("hradlo 5"));
  EXPECT_FALSE(texts.Translates("invertor 5"));
  // More numbers than places: left as it is.
  EXPECT_EQ(texts.Tr("hradlo 1 2 3 4 5 6 7 8 9 10"), "hradlo 1 2 3 4 5 6 7 8 9 10");
  EXPECT_EQ(kit::Pattern("A=10, %1 B=2"), "A=%1, %1 B=%2");
  texts.Use("cs", {});
  EXPECT_EQ(texts.Tr("hradlo 12"), "hradlo 12");
  EXPECT_EQ(texts.code(), "cs");
}

struct OptionCase {
  std::vector<std::string> args;
  bool ok;
  std::string language;            // afterwards, where ok
  std::vector<std::string> left;   // the window's words afterwards, where ok
};

// --lang, wherever it stands, is the language of this start and of the windows it opens;
// one there is not is one line naming those there are.
TEST(LanguageOption, TakesAKnownLanguageOutOfTheArgumentsAndNamesTheOthers) {
  const OptionCase cases[] = {
      {{"p", "--lang", "en", "x"}, true, "en", {"x"}},
      {{"p", "x", "--lang=en"}, true, "en", {"x"}},
      {{"p", "--lang", "cs"}, true, "cs", {}},
      {{"p", "--lang", "xx"}, false, "", {}},
      {{"p", "--lang=", "x"}, false, "", {}},
      {{"p", "--lang"}, false, "", {}},
      {{"p", "--lang", "../../etc/passwd"}, false, "", {}},
  };
  const kit::ProgramSyntax program{"p", {}};
  for (const OptionCase& c : cases) {
    const auto parsed = kit::ParseCommandLine(c.args, {{&program, 1}, kit::SuiteLanguages()});
    SCOPED_TRACE(c.args.back());
    if (!c.ok) {
      ASSERT_TRUE(std::holds_alternative<kit::Refusal>(parsed));
      const std::string& error = std::get<kit::Refusal>(parsed).line;
      EXPECT_NE(error.find("cs (čeština), en (English)"), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<kit::CommandLine>(parsed)) << std::get<kit::Refusal>(parsed).line;
    const kit::CommandLine& line = std::get<kit::CommandLine>(parsed);
    kit::Catalogue texts;
    kit::StartLanguage(texts, line.language);
    EXPECT_EQ(texts.code(), c.language);
    EXPECT_EQ(texts.launchLanguage(), c.language);
    EXPECT_EQ(line.window.words, c.left);
  }
}

// The language changes in an open window: its state stays, its texts and symbols change,
// and back in Czech it is the same picture as before, pixel for pixel.
TEST(LanguageSwitch, KeepsTheStateAndCzechComesBackPixelForPixel) {
  testsupport::EnsureApp();
  for (const char* name : {"ticker", "ctrlmatrix", "accuview", "toggleflop"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<kit::CircuitLogic> logic = app::Make(*app::FindProgram(name));
    testsupport::OffscreenWindow win(*logic);
    kit::CircuitWindow& w = win.window();
    // A few switches set, so there is state to keep.
    int clicked = 0;
    for (int id : w.ButtonOrder())
      if (clicked < 3 && logic->layout()[id].caption == "0") {
        w.Serve(id);
        ++clicked;
      }
    const QImage czech = win.Snapshot();
    const QString czechTitle = w.windowTitle();
    const QString czechName = kit::AccessibleWindowName(logic->layout(), logic->texts());
    std::vector<std::string> captions;
    for (int id = 0; id < logic->layout().size(); ++id) captions.push_back(logic->circuit().Caption(id));

    ASSERT_TRUE(kit::UseLanguage(testsupport::Texts(), "en"));
    kit::RetranslateWindows();
    w.Retranslate();
    const QImage english = win.Snapshot();
    EXPECT_NE(kit::AccessibleWindowName(logic->layout(), logic->texts()), czechName);
    EXPECT_FALSE(shown::HasCzechLetters(w.windowTitle().toStdString())) << w.windowTitle().toStdString();
    EXPECT_NE(english, czech);
    for (int id = 0; id < logic->layout().size(); ++id)
      EXPECT_EQ(logic->circuit().Caption(id), captions[static_cast<std::size_t>(id)]) << "component " << id;

    kit::UseLanguage(testsupport::Texts(), "cs");
    w.Retranslate();
    EXPECT_EQ(w.windowTitle(), czechTitle);
    EXPECT_EQ(kit::AccessibleWindowName(logic->layout(), logic->texts()), czechName);
    EXPECT_TRUE(win.Snapshot() == czech) << "Czech differs after a round trip through English";
  }
}

// The computer words its sentence in the language it speaks; switching words it again.
TEST(LanguageSwitch, TheComputersSentenceIsWordedAgain) {
  testsupport::EnsureApp();
  const std::unique_ptr<kit::CircuitLogic> logic = app::Make(*app::FindProgram("nibblecpu"));
  testsupport::OffscreenWindow win(*logic);
  const int sentence = logic->layout().Id("Sentence");
  for (int i = 0; i < 3; ++i) win.Click("Takt");
  const std::string czech = logic->circuit().Caption(sentence);
  ASSERT_NE(czech.find("PC z "), std::string::npos) << czech;
  ASSERT_TRUE(kit::UseLanguage(testsupport::Texts(), "en"));
  win.window().Retranslate();
  const std::string english = logic->circuit().Caption(sentence);
  EXPECT_NE(english.find("PC from "), std::string::npos) << english;
  EXPECT_FALSE(shown::HasCzechLetters(english)) << english;
  win.Click("Takt");
  EXPECT_FALSE(shown::HasCzechLetters(logic->circuit().Caption(sentence)));
  kit::UseLanguage(testsupport::Texts(), "cs");
  win.window().Retranslate();
  win.Click("Zpet");
  EXPECT_EQ(logic->circuit().Caption(sentence), czech);
}

// The menu offers each language in itself; a choice is every window's and is kept.
TEST(LanguageMenu, OffersEachLanguageAndKeepsTheChoice) {
  testsupport::EnsureApp();
  const std::unique_ptr<kit::CircuitLogic> logic = app::Make(*app::FindProgram("pairsum"));
  testsupport::OffscreenWindow win(*logic);
  QMenu* languages = win.window().WindowMenu().findChild<QMenu*>("languages");
  ASSERT_NE(languages, nullptr);
  EXPECT_EQ(languages->title(), "Jazyk");
  QStringList names;
  for (QAction* a : languages->actions()) names << a->text();
  ASSERT_EQ(names, (QStringList{"čeština", "English"}));
  EXPECT_TRUE(languages->actions()[0]->isChecked());
  languages->actions()[1]->trigger();
  EXPECT_EQ(testsupport::Texts().code(), "en");
  EXPECT_EQ(kit::LoadLanguage(), "en");
  EXPECT_EQ(kit::AccessibleWindowName(logic->layout(), logic->texts()), "two-bit adder");
  // The menu is made again in English.
  languages = win.window().WindowMenu().findChild<QMenu*>("languages");
  ASSERT_NE(languages, nullptr);
  EXPECT_EQ(languages->title(), "Language");
  EXPECT_TRUE(languages->actions()[1]->isChecked());

  languages->actions()[0]->trigger();
  EXPECT_EQ(testsupport::Texts().code(), "cs");
  EXPECT_EQ(kit::LoadLanguage(), "cs");
  EXPECT_EQ(kit::AccessibleWindowName(logic->layout(), logic->texts()), "dvoubitová sčítačka");
}

// Opened windows are told the language chosen for this start.
TEST(LanguageOption, IsPassedToTheWindowsOpenedFromThisOne) {
  testsupport::EnsureApp();
  const std::unique_ptr<kit::CircuitLogic> logic = app::Make(*app::FindProgram("pairsum"));
  std::vector<std::vector<std::string>> launched;
  logic->SetLauncher([&](kit::Launch launch) {
    launched.push_back(launch.arguments);
    if (launch.input >= 0) ::close(launch.input);
  });
  int gate = -1;
  for (int id = 0; id < logic->layout().size() && gate < 0; ++id)
    if (logic->layout()[id].launches == "strokegate") gate = id;
  ASSERT_GE(gate, 0);
  logic->Click(gate);
  logic->catalogue().SetLaunchLanguage("en");
  logic->Click(gate);
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(std::count(launched[0].begin(), launched[0].end(), "--lang"), 0);
  ASSERT_GE(launched[1].size(), 2u);
  EXPECT_EQ(launched[1][launched[1].size() - 2], "--lang");
  EXPECT_EQ(launched[1].back(), "en");
}

}  // namespace
