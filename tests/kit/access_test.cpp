// What a person meets in a window, read from the core's description with no toolkit at
// all: the parts assistive technology reads and what they offer, the keyboard's walk, the
// quiz's turns, the window menu and a component's own menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/access.h"
#include "kit/core/circuit.h"
#include "kit/core/logic.h"
#include "kit/core/picture.h"
#include "kit/core/window_menu.h"
#include "tests/support/launching.h"

namespace {

using kit::Act;
using kit::Box;
using kit::Component;
using kit::Part;
using kit::Role;
using kit::WindowLayout;

using testsupport::Launching;

// Two switches in tab order against layout order (the second heard otherwise than its
// input is named), a push button with a key, a lamp and a read-out the quiz asks, a worded
// read-out, and two launching pictures out of reading order, one of two parts.
const WindowLayout& Layout() {
  // The layout is built once, on the first call, and every later call hands out the same constant
  // object. What changes during a test lives in the logic made from it.
  static const WindowLayout layout = [] {
    WindowLayout l;
    l.frame = {0, 0, 208, 187, kit::kBorderGrey};
    l.accessibleName = "zkušební okno";
    // Block goes in before Gate although it sits lower (y 60 against y 30). Reading order
    // therefore differs from layout order, and a list that merely kept the layout's order would
    // fail the checks.
    l.Add(Launching("Block", {120, 60, 20, 20}, "octsel"));
    l.Add(Launching("Gate", {20, 30, 20, 20}, "strokegate"));
    l.Describe("Gate", "hradlo 1");
    l.Add(kit::LitHSeg("Lamp", {20, 120, 40, 3}));
    l.Name("Lamp", "kontrolka");
    l.Add(kit::Label("Out", 80, 120, "0", kit::kBold16));
    l.Name("Out", "výstup");
    // The lamp's index is looked up here and captured by value. The callback runs long after the
    // local l has gone, so it must not refer to l, and Lamp has to be added before this line.
    l.Speak("kontrolka slovy", {20, 110, 40, 20},
            [lamp = l.Id("Lamp")](const kit::Circuit& c, const kit::Catalogue&) { return c.IsLit(lamp) ? "svítí" : "nesvítí"; });
    // The last argument is the place in tab order: S2 has 0, S1 has 1 and Go has 2, while the
    // layout holds them as S1, S2, Go.
    l.Add(kit::PushButton("S1", {20, 130, 17, 17}, "0", kit::kBold16, 1));
    l.Add(kit::PushButton("S2", {40, 130, 17, 17}, "0", kit::kBold16, 0));
    l.Add(kit::PushButton("Go", {100, 130, 60, 25}, "spustit", kit::kDefaultFont, 2));
    // The shortcut goes to whichever component was added last, so nothing may be added between the
    // push button and this line.
    l.components.back().shortcut = "Ctrl+G";
    // NameSwitch sets the name by which links and Apply know the input. Name, used on S2 below,
    // changes only what a person hears, so S2 stays A1 to Apply.
    l.NameSwitch("S1", "A0");
    l.Describe("S1", "hodiny");
    l.NameSwitch("S2", "A1");
    l.Name("S2", "druhý vstup");
    // The order of asking is the quiz's own order: Out first, then Lamp, although Lamp comes first
    // in the layout.
    l.Ask("Out");
    l.AskLamp(l.Id("Lamp"));
    l.SetLinks("Block", {{"bit 1", {}, {}, {}, 110, 60}, {"bit 2", {}, {}, {}, 130, 60}});
    // Commands are known by their position here, 0 to 3. The two entries of "Příklady" stand at 1
    // and 3 with another command between them, so the menu has to gather them. Position 2 is the
    // one CommandChecked answers for, and its Ctrl+S competes with the suite's picture entry.
    l.commands = {{"Otevřít…", "Ctrl+O", kit::CommandKind::OpenFile, "", "Programy (*.hrd)"},
                  {"Příklad 1", "", kit::CommandKind::Action, "Příklady", ""},
                  {"Předpovídat", "Ctrl+S", kit::CommandKind::Action, "", ""},
                  {"Příklad 2", "", kit::CommandKind::Action, "Příklady", ""}};
    return l;
  }();
  return layout;
}

// A small circuit with visible consequences: one click on S1 changes the lamp, the caption of S1
// and the read-out Out together, while S2 changes nothing but its own caption.
class Logic : public kit::CircuitLogic {
 public:
  Logic() : CircuitLogic(Layout()) {
    OnClick("S1", [this] {
      // The lamp is toggled first because the two lines below copy its new state. From the start,
      // one click lights it and both S1 and Out show "1".
      circuit_.Toggle(Id("Lamp"));
      circuit_.ShowBit(Id("S1"), circuit_.IsLit(Id("Lamp")));
      circuit_.ShowBit(Id("Out"), circuit_.IsLit(Id("Lamp")));
    });
    // S2 keeps its state in its caption alone: a caption of "0" makes the comparison true and
    // shows "1", and the next click brings "0" back.
    OnClick("S2", [this] { circuit_.ShowBit(Id("S2"), circuit_.Caption(Id("S2")) == "0"); });
    // The launcher takes the program's name and does nothing, so opening a picture of this window
    // starts no process.
    SetLauncher([](std::string_view) {});
  }
  // Only the command at position 2 can be checked, and a test turns that on by setting the flag
  // directly.
  bool CommandChecked(int index) const override { return index == 2 && predicting; }
  bool predicting = false;
};

// Plays the front-end's wording of keys. The angle brackets show which texts went through it: a
// tooltip says "<Ctrl+G>", while the keys listed in an offer stay plain, such as "Space".
std::string Bracketed(std::string_view key) { return "<" + std::string(key) + ">"; }
// An empty answer means the program is unknown. "octsel" is left out on purpose of the
// expectations below, where its picture falls back to the bare program name.
std::string_view Shows(std::string_view program) { return program == "strokegate" ? "hradlo NAND" : ""; }

// The lookup is set for the whole process, not for one window, so the destructor clears it again
// and no later test inherits it.
struct Fixture : ::testing::Test {
  Fixture() { kit::SetShowsLookup(Shows); }
  ~Fixture() override { kit::SetShowsLookup(nullptr); }
  int Id(const char* name) const { return logic.layout().Id(name); }
  kit::Heard Heard(Part::Kind kind, const char* name) const { return access.Describe({kind, Id(name)}); }

  // Members are initialised in the order they are declared, and access is built from logic, so
  // logic has to stay first.
  Logic logic;
  kit::Access access{logic, Bracketed};
};

using AccessDescription = Fixture;

// The buttons follow tab order, the read-outs Lamp and Out follow the layout, the worded read-out
// comes next, and the pictures go from top to bottom, Gate before Block.
TEST_F(AccessDescription, ChildrenComeInTabThenLayoutThenReadingOrder) {
  EXPECT_EQ(access.WindowName(), "zkušební okno");
  const std::vector<Part> expected = {{Part::Kind::Button, Id("S2")},  {Part::Kind::Button, Id("S1")},
                                      {Part::Kind::Button, Id("Go")},  {Part::Kind::Readout, Id("Lamp")},
                                      {Part::Kind::Readout, Id("Out")}, {Part::Kind::Spoken, 0},
                                      {Part::Kind::Picture, Id("Gate")}, {Part::Kind::Picture, Id("Block")}};
  EXPECT_EQ(access.Children(), expected);
  // The quiz brings "Ověřit" after the buttons and its tally before the pictures.
  logic.quiz().SetOn(true);
  const std::vector<Part> quizzing = access.Children();
  // The size is asserted before indexing. With three buttons, "Ověřit" lands at 3, the three
  // read-outs at 4 to 6 and the tally at 7, which leaves 8 and 9 to the pictures.
  ASSERT_EQ(quizzing.size(), expected.size() + 2);
  EXPECT_EQ(quizzing[3], (Part{Part::Kind::Check, -1}));
  EXPECT_EQ(quizzing[7], (Part{Part::Kind::Tally, -1}));
}

TEST_F(AccessDescription, SwitchesAndButtonsSayWhatTheyAreAndOffer) {
  kit::Heard s1 = Heard(Part::Kind::Button, "S1");
  EXPECT_EQ(s1.role, Role::CheckBox);
  EXPECT_EQ(s1.name, "A0");
  EXPECT_EQ(s1.value, "0");
  EXPECT_EQ(s1.description, "hodiny");
  EXPECT_TRUE(s1.checkable);
  EXPECT_FALSE(s1.checked);
  // Offers are compared in order and with their keys: Press comes first and has Space, while
  // Toggle and Focus have no key of their own.
  const std::vector<kit::Offer> offers = {{Act::Press, {"Space"}}, {Act::Toggle, {}}, {Act::Focus, {}}};
  EXPECT_EQ(s1.actions, offers);
  logic.UserClick(Id("S1"));
  // A description is a snapshot, so the switch has to be described again after the click to show
  // its new value.
  s1 = Heard(Part::Kind::Button, "S1");
  EXPECT_EQ(s1.value, "1");
  EXPECT_TRUE(s1.checked);
  // A person hears the switch's own words; its input keeps its name.
  EXPECT_EQ(Heard(Part::Kind::Button, "S2").name, "druhý vstup");
  // A push button without a note is described by its tooltip, the key worded by the front-end.
  const kit::Heard go = Heard(Part::Kind::Button, "Go");
  EXPECT_EQ(go.role, Role::Button);
  EXPECT_FALSE(go.checkable);
  EXPECT_EQ(go.description, "spustit (<Ctrl+G>)");
  // The check button belongs to no layout. Its part has the index -1, and the component is handed
  // to Describe separately so that its tooltip can be read.
  const Component check = kit::CheckButton({0, 0, 60, 20});
  EXPECT_EQ(access.Describe({Part::Kind::Check, -1}, &check).description, "Ověřit (<Return>)");
}

TEST_F(AccessDescription, PicturesAreNamedByWhatTheyOpen) {
  const kit::Heard gate = Heard(Part::Kind::Picture, "Gate");
  EXPECT_EQ(gate.role, Role::Button);
  EXPECT_EQ(gate.name, "hradlo NAND");
  // Gate has a note of its own, so the note leads and "otevře" follows in lower case. Block has
  // none, and its sentence starts with a capital.
  EXPECT_EQ(gate.description, "hradlo 1, otevře: hradlo NAND");
  const std::vector<kit::Offer> offers = {{Act::Press, {"Return", "Space"}}, {Act::Focus, {}}};
  EXPECT_EQ(gate.actions, offers);
  // Unknown to the registry: the bare program name.
  EXPECT_EQ(Heard(Part::Kind::Picture, "Block").description, "Otevře: octsel");
}

TEST_F(AccessDescription, ReadoutsFollowThePassesAndTheQuizTurnsThemIntoButtons) {
  EXPECT_EQ(Heard(Part::Kind::Readout, "Lamp").value, "0");
  EXPECT_EQ(access.Describe({Part::Kind::Spoken, 0}).value, "nesvítí");
  logic.UserClick(Id("S1"));
  EXPECT_EQ(Heard(Part::Kind::Readout, "Out").value, "1");
  EXPECT_EQ(Heard(Part::Kind::Readout, "Lamp").value, "1");
  EXPECT_TRUE(Heard(Part::Kind::Readout, "Out").readOnly);
  // Outside the quiz the read-outs are only read, so the walk holds just the two pictures, in
  // reading order.
  EXPECT_EQ(access.FocusOrder(), (std::vector<int>{Id("Gate"), Id("Block")}));

  kit::Quiz& quiz = logic.quiz();
  quiz.SetOn(true);
  kit::Heard out = Heard(Part::Kind::Readout, "Out");
  EXPECT_EQ(out.role, Role::Button);
  EXPECT_EQ(out.value, "?");
  EXPECT_TRUE(out.focusable);
  EXPECT_FALSE(out.readOnly);
  EXPECT_EQ(out.actions.front(), (kit::Offer{Act::Press, {"Space"}}));
  // The asked outputs come first in the keyboard's walk while the answer is hidden.
  EXPECT_EQ(access.FocusOrder(), (std::vector<int>{Id("Out"), Id("Lamp"), Id("Gate"), Id("Block")}));
  // Cycle and Prediction count the asked outputs, not the layout's components, so the component's
  // index is translated first.
  const int outIndex = quiz.IndexOf(Id("Out"));
  EXPECT_EQ(kit::PredictionChanges(quiz, outIndex), (std::vector<int>{outIndex}));
  quiz.Cycle(outIndex);
  quiz.Cycle(outIndex);  // "0", then "1": right
  EXPECT_EQ(Heard(Part::Kind::Readout, "Out").value, "1");
  quiz.Check(logic.circuit());  // the lamp is left at "?": wrong
  out = Heard(Part::Kind::Readout, "Out");
  // Checking reveals the answer, and the output turns from a button back into plain text, now with
  // its mark as description.
  EXPECT_EQ(out.role, Role::StaticText);
  EXPECT_EQ(out.description, "správně");
  EXPECT_EQ(Heard(Part::Kind::Readout, "Lamp").description, "chybně, je 1");
  // The tally counts asked outputs, not checks: one check with Out right and Lamp wrong gives 1 of
  // 2.
  EXPECT_EQ(access.Describe({Part::Kind::Tally, -1}).value, "správně 1 z 2");
  EXPECT_EQ(kit::QuizRetold(logic.layout(), quiz), (std::vector<int>{Id("Out"), Id("Lamp")}));
}

TEST_F(AccessDescription, APassHidesTheAnswerOrStartsThePredictionsAgainButATimersDoesNeither) {
  kit::Quiz& quiz = logic.quiz();
  // One pass by hand: the click runs the handler of S1, and the changes it left in the circuit are
  // taken out for QuizAfterPass to judge.
  const auto click = [this] {
    logic.UserClick(Id("S1"));
    return logic.circuit().TakeChanges();
  };
  EXPECT_EQ(kit::QuizAfterPass(quiz, click(), false), kit::QuizTurn::None);  // no quiz
  quiz.SetOn(true);
  quiz.Check(logic.circuit());
  // The last argument says whether a timer made the pass. With true the revealed answer stays on
  // view although outputs changed; the same click with false, two lines on, hides it.
  EXPECT_EQ(kit::QuizAfterPass(quiz, click(), true), kit::QuizTurn::None);
  EXPECT_FALSE(quiz.hidden());
  EXPECT_EQ(kit::QuizAfterPass(quiz, click(), false), kit::QuizTurn::Hidden);
  EXPECT_TRUE(quiz.hidden());
  quiz.Cycle(quiz.IndexOf(Id("Out")));
  // The cycled output stood at "0", a prediction made for the old inputs. Changing the inputs
  // while the answer is hidden makes it stale, so the predictions go back to "?".
  EXPECT_EQ(kit::QuizAfterPass(quiz, click(), false), kit::QuizTurn::Again);
  EXPECT_EQ(quiz.Prediction(quiz.IndexOf(Id("Out"))), "?");
  // A pass that changed nothing leaves the quiz as it is, even when it was not a timer's.
  EXPECT_EQ(kit::QuizAfterPass(quiz, {}, false), kit::QuizTurn::None);
}

TEST_F(AccessDescription, KeysDoWhatTheFocusedPartOffers) {
  const Part picture = access.FocusPart(Id("Gate"));
  EXPECT_EQ(picture, (Part{Part::Kind::Picture, Id("Gate")}));
  for (const char* key : {"Return", "Space"}) {
    EXPECT_EQ(kit::Access::KeyAct(access.Describe(picture), key), Act::Press) << key;
  }
  // The tooltip gives only what the picture opens. The note "hradlo 1", which the spoken
  // description puts first, is absent.
  EXPECT_EQ(kit::LaunchTip(logic.layout()[Id("Gate")], logic.texts()), "Otevře: hradlo NAND");
  // While the answer is hidden an asked output predicts on Space; Return checks the quiz.
  logic.quiz().SetOn(true);
  const Part asked = access.FocusPart(Id("Out"));
  EXPECT_EQ(asked, (Part{Part::Kind::Readout, Id("Out")}));
  EXPECT_EQ(kit::Access::KeyAct(access.Describe(asked), "Space"), Act::Press);
  // Return is no key of the asked output, so it yields no act here and remains free to check the
  // whole quiz.
  EXPECT_EQ(kit::Access::KeyAct(access.Describe(asked), "Return"), std::nullopt);
  // Both Enter keys check, and the check button's tooltip names the first.
  const std::vector<std::string_view> checks(kit::CheckKeys().begin(), kit::CheckKeys().end());
  EXPECT_EQ(checks, (std::vector<std::string_view>{"Return", "Enter"}));
  const Component check = kit::CheckButton({10, 160, 60, 25});
  EXPECT_EQ(kit::Tooltip(check, logic.texts(), Bracketed), "Ověřit (<Return>)");
}

// Every character 7 px wide, lines 13 px high.
struct EvenMeter : kit::TextMeter {
  // The width comes from the string's size in bytes, so an accented letter counts twice in UTF-8:
  // "Ověřit" has 6 letters but 8 bytes and measures 56.
  Extent Measure(const kit::Font&, const std::string& text) const override {
    return {static_cast<int>(text.size()) * 7, 13, 10};
  }
};

TEST_F(AccessDescription, TheFocusedPartsBoxIsWhereThePersonSeesIt) {
  const EvenMeter meter;
  kit::Scene scene(logic.circuit(), logic.texts(), meter);
  // The scene is given the logic's own quiz, so turning that quiz on further down moves the boxes
  // of this same scene.
  scene.SetQuiz(&logic.quiz());
  const auto box = [&](Part part) { return scene.FocusBox(part); };
  const Box lamp = logic.layout()[Id("Lamp")].box;
  EXPECT_EQ(box(access.FocusPart(Id("Block"))), (Box{120, 60, 20, 20}));
  EXPECT_EQ(box({Part::Kind::Button, Id("Go")}), (Box{100, 130, 60, 25}));
  EXPECT_EQ(box({Part::Kind::Readout, Id("Lamp")}), lamp);
  EXPECT_EQ(box({Part::Kind::Spoken, 0}), (Box{20, 110, 40, 20}));
  // While the answer is hidden an asked output is its prediction, and "Ověřit" sits in
  // the strip below the circuit.
  logic.quiz().SetOn(true);
  const Part asked = access.FocusPart(Id("Lamp"));
  EXPECT_EQ(box(asked), scene.QuizItemBox(logic.quiz().IndexOf(Id("Lamp"))));
  EXPECT_NE(box(asked), lamp);
  EXPECT_EQ(box({Part::Kind::Check, -1}), (Box{8, logic.layout().clientHeight() + 5, 72, 25}));
  EXPECT_EQ(box(access.FocusPart(Id("Block"))), (Box{120, 60, 20, 20}));
}

// Of the changed components only Out is a read-out, so the button S1 and the picture Gate drop
// out. The worded read-out and the tally are retold although neither is in the list, and the tally
// even with the quiz off.
TEST_F(AccessDescription, APassRetellsTheReadoutsItChangedAndThoseWordedFromTheWhole) {
  const std::vector<Part> retold = access.Retold({Id("S1"), Id("Out"), Id("Gate")});
  EXPECT_EQ(retold, (std::vector<Part>{{Part::Kind::Readout, Id("Out")}, {Part::Kind::Spoken, 0}, {Part::Kind::Tally, -1}}));
}

// The entries' texts, a submenu's in brackets, a separator as "|".
std::vector<std::string> Texts(const std::vector<kit::MenuItem>& items) {
  std::vector<std::string> texts;
  for (const kit::MenuItem& item : items) {
    // A hidden entry is skipped together with its submenu and its separator.
    if (!item.visible) continue;
    texts.push_back(item.text);
    // The recursion brackets everything it returns, so a separator inside a submenu would read
    // "[|]" and an entry two levels down would have two pairs of brackets.
    for (const std::string& inner : Texts(item.items)) texts.push_back("[" + inner + "]");
    if (item.separatorAfter) texts.push_back("|");
  }
  return texts;
}

// Searches depth first and returns the first entry with both the act and the index, hidden ones
// included, or null. The pointer leads into the caller's vector and is good only while that vector
// lives.
const kit::MenuItem* Find(const std::vector<kit::MenuItem>& items, kit::MenuAct act, int index = -1) {
  for (const kit::MenuItem& item : items) {
    if (item.act == act && item.index == index) return &item;
    if (const kit::MenuItem* inner = Find(item.items, act, index)) return inner;
  }
  return nullptr;
}

const kit::MenuFacts kFacts{kit::Palette::ColourSafe, {{"cs", "čeština"}, {"en", "English"}}};

using MenuDescription = Fixture;

TEST_F(MenuDescription, OwnCommandsComeFirstInTheirSubmenusThenTheSuitesEntries) {
  // Command 3 joins command 1 under "Příklady", at the place where the first of them stood, so
  // "Předpovídat" follows both. The positions used by Find remain those of the layout, not of the
  // menu.
  const std::vector<kit::MenuItem> menu = kit::WindowMenu(logic, kFacts);
  EXPECT_EQ(Texts(menu), (std::vector<std::string>{"Otevřít…", "Příklady", "[Příklad 1]", "[Příklad 2]", "Předpovídat", "|",
                                                   "Zkoušet", "|", "Uložit obrázek…", "Kopírovat obrázek", "|",
                                                   "Barvy: červená / zelená", "Barvy: modrá / oranžová", "|", "Jazyk",
                                                   "[čeština]", "[English]", "|", "O programu"}));
  EXPECT_EQ(Find(menu, kit::MenuAct::Command, 0)->shortcut, "Ctrl+O");
  EXPECT_EQ(Find(menu, kit::MenuAct::Quiz)->shortcut, "F");
  // The window's own command takes Ctrl+S: the picture moves to Ctrl+Shift+S.
  EXPECT_EQ(Find(menu, kit::MenuAct::SavePicture)->shortcut, "Ctrl+Shift+S");
  EXPECT_EQ(Find(menu, kit::MenuAct::CopyPicture)->shortcut, "Ctrl+C");
  // Palette entries carry the palette's enum value as their index, hence the cast.
  const kit::MenuItem* safe = Find(menu, kit::MenuAct::Palette, static_cast<int>(kit::Palette::ColourSafe));
  ASSERT_NE(safe, nullptr);
  EXPECT_TRUE(safe->radio && safe->checked);
  EXPECT_FALSE(Find(menu, kit::MenuAct::Palette, static_cast<int>(kit::Palette::RedGreen))->checked);
  EXPECT_TRUE(Find(menu, kit::MenuAct::Language, 0)->checked);
  EXPECT_FALSE(Find(menu, kit::MenuAct::Language, 1)->checked);
  // "Příklady" stands earlier in the menu, so Find reaches the languages only if that submenu
  // carries a different act or index.
  EXPECT_EQ(Find(menu, kit::MenuAct::Submenu, -1)->name, "languages");
  // As a title the command loses the ellipsis that its menu entry shows.
  EXPECT_EQ(kit::CommandTitle(logic.layout().commands[0], logic.texts()), "Otevřít");
}

TEST_F(MenuDescription, ChecksFollowTheWindow) {
  // The menu is a temporary here, and the pointer into it is good until the end of this statement.
  // Later lines that need the menu longer keep it in a variable.
  EXPECT_FALSE(Find(kit::WindowMenu(logic, kFacts), kit::MenuAct::Command, 2)->checkable);
  logic.predicting = true;
  logic.quiz().SetOn(true);
  const std::vector<kit::MenuItem> menu = kit::WindowMenu(logic, kFacts);
  EXPECT_TRUE(Find(menu, kit::MenuAct::Command, 2)->checked);
  EXPECT_TRUE(Find(menu, kit::MenuAct::Quiz)->checked);
}

TEST_F(MenuDescription, CheckKeysActOnlyWhileTheAnswerIsHidden) {
  const auto enabled = [this] {
    std::vector<std::pair<std::string_view, bool>> keys;
    // The list is fetched afresh on each call, because whether a key is enabled depends on the
    // quiz at that moment. The keys stay listed while disabled.
    for (const kit::WindowKey& key : kit::WindowKeys(logic)) {
      EXPECT_EQ(key.act, kit::KeyAct::Check);
      keys.emplace_back(key.key, key.enabled);
    }
    return keys;
  };
  using Keys = std::vector<std::pair<std::string_view, bool>>;
  EXPECT_EQ(enabled(), (Keys{{"Return", false}, {"Enter", false}}));
  logic.quiz().SetOn(true);
  EXPECT_EQ(enabled(), (Keys{{"Return", true}, {"Enter", true}}));
  logic.quiz().Check(logic.circuit());
  EXPECT_EQ(enabled(), (Keys{{"Return", false}, {"Enter", false}}));
}

TEST_F(MenuDescription, AWindowOpenedFromAnotherOffersToFollowAgainOnceDetached) {
  EXPECT_EQ(Find(kit::WindowMenu(logic, kFacts), kit::MenuAct::FollowAgain), nullptr);
  logic.FollowParent("rodič, hradlo 2");
  // Returns a copy of the entry, since the menu it points into is gone once the lambda returns.
  // The entry has to exist by now, which is why this comes after FollowParent.
  const auto follow = [this] { return *Find(kit::WindowMenu(logic, kFacts), kit::MenuAct::FollowAgain); };
  EXPECT_TRUE(follow().visible);
  EXPECT_FALSE(follow().enabled);
  // A click by the person is enough to detach the window from its parent, and only then is there
  // anything to return to, so the entry becomes enabled.
  logic.UserClick(Id("S1"));
  EXPECT_TRUE(follow().enabled);
  logic.EndLink();
  // Ending the link hides the entry but leaves it in the menu, unlike before FollowParent, when
  // Find returned null.
  EXPECT_FALSE(follow().visible);
}

TEST_F(MenuDescription, APictureOfSeveralPartsOpensEachFromItsMenu) {
  // Gate has no links and so no menu of parts. Each of the two links set on Block gives one entry,
  // named by the program and the link.
  EXPECT_TRUE(kit::ContextMenu(logic, Id("Gate"), false, 0, 0).empty());
  const std::vector<kit::CircuitLogic::ContextItem> items = kit::ContextMenu(logic, Id("Block"), false, 0, 0);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, "Otevřít: octsel, bit 1");
  EXPECT_EQ(items[1].text, "Otevřít: octsel, bit 2");
}

// Named lamps a window may offer as switches (the crossings of an edited microprogram):
// read-outs while it does not, check boxes the keyboard reaches before the launching
// pictures while it does, each checked while lit, framed where its dot is drawn.
TEST(PictureSwitches, AreCheckBoxesOnlyWhileTheWindowOffersThem) {
  // Being static, the layout can be named inside the local struct below, which could not use an
  // ordinary local variable of the test.
  static const WindowLayout dots = [] {
    WindowLayout l;
    l.frame = {0, 0, 208, 187, kit::kBorderGrey};
    l.Add(Launching("Gate", {20, 30, 20, 20}, "strokegate"));
    for (const char* name : {"Dot1", "Dot2"}) {
      // The fourth character of the name is the digit that decides place and state: Dot1 is at x
      // 78 and lit, Dot2 at x 118 and dark.
      l.Add(kit::MatrixDot(name, {name[3] == '1' ? 78 : 118, 30, 25, 24}, kit::Meaning::Idle, name[3] == '1'));
      l.components.back().pictureSwitch = true;
      l.Name(name, std::string("tečka ") + name[3]);
    }
    return l;
  }();
  struct Offering : kit::CircuitLogic {
    Offering() : CircuitLogic(dots) { SetLauncher([](std::string_view) {}); }
    // Only Dot1 is ever offered, so Dot2 shows that the pictureSwitch flag alone does not make a
    // check box.
    bool OffersSwitch(int component) const override { return offering && component == Id("Dot1"); }
    bool offering = false;
  } logic;
  const kit::Access access(logic, [](std::string_view key) { return std::string(key); });
  const WindowLayout& layout = dots;
  const int dot1 = layout.Id("Dot1"), dot2 = layout.Id("Dot2"), gate = layout.Id("Gate");
  EXPECT_EQ(access.FocusOrder(), std::vector<int>{gate});
  EXPECT_TRUE(access.Describe({Part::Kind::Readout, dot1}).readOnly);
  EXPECT_EQ(access.Describe({Part::Kind::Readout, dot1}).value, "1");

  logic.offering = true;
  // The same access object answers differently once the flag is set: it asks the window each time
  // and keeps no list from before.
  EXPECT_EQ(access.FocusOrder(), (std::vector<int>{dot1, gate}));
  EXPECT_EQ(access.FocusPart(dot1), (Part{Part::Kind::Readout, dot1}));
  const kit::Heard heard = access.Describe({Part::Kind::Readout, dot1});
  EXPECT_EQ(heard.role, Role::CheckBox);
  EXPECT_TRUE(heard.checkable && heard.checked && heard.focusable && !heard.readOnly);
  EXPECT_EQ(kit::Access::KeyAct(heard, "Space"), Act::Press);
  EXPECT_TRUE(access.Describe({Part::Kind::Readout, dot2}).readOnly) << "not offered";
  logic.circuit().SetLit(dot1, false);
  EXPECT_FALSE(access.Describe({Part::Kind::Readout, dot1}).checked);
  // The dot's component measures 25 by 24, but the frame covers just 6 by 6 at its top left
  // corner. A launching picture is framed by its whole box.
  EXPECT_EQ(kit::FramedBox(layout[dot1]), (Box{78, 30, 6, 6}));
  EXPECT_EQ(kit::FramedBox(layout[gate]), layout[gate].box);
  const EvenMeter meter;
  const kit::Scene scene(logic.circuit(), logic.texts(), meter);
  EXPECT_EQ(scene.FocusBox(access.FocusPart(dot1)), (Box{78, 30, 6, 6})) << "the Menu key opens at the dot";
}

TEST_F(MenuDescription, TheAboutBoxNamesTheProgramItsWindowAndTheSuite) {
  const kit::Message about = kit::AboutBox(logic, "strokegate", "1.2");
  EXPECT_EQ(about.title, "O programu");
  EXPECT_EQ(about.text, "strokegate – zkušební okno\nverze 1.2\n\nSoučást výukové sady hradla.\nLicence: GPL-3.0-or-later");
}

TEST_F(MenuDescription, FailedStartsAddALineEachToWhatTheWindowSaysAlready) {
  using kit::LaunchResult;
  const std::string missing = "Nepodařilo se otevřít: hradlo NAND. Program strokegate nebyl nalezen.";
  // Each entry tests a rule: the first repeats a line already said and is not added again, a
  // successful start adds nothing, and the second refusal of Block merges with the first. Two new
  // lines remain, in the order the failures came.
  const kit::LaunchFailure failures[] = {{Id("Gate"), LaunchResult::Missing},
                                         {Id("Gate"), LaunchResult::Started},
                                         {Id("Block"), LaunchResult::Refused},
                                         {Id("Block"), LaunchResult::NoDescriptors},
                                         {Id("Block"), LaunchResult::Refused}};
  const kit::Message said = kit::LaunchFailures(logic, {missing}, failures);
  EXPECT_EQ(said.title, "Otevření okna");
  EXPECT_EQ(said.text, missing +
                           "\nNepodařilo se otevřít: octsel. Systém nedovolil spustit další program."
                           "\nNepodařilo se otevřít: octsel. Program má otevřeno příliš mnoho souborů.");
  // With nothing said before, the first two failures leave a single line, because the second of
  // them is a start that succeeded.
  EXPECT_EQ(kit::LaunchFailures(logic, {}, std::span(failures, 2)).text, missing);
}

TEST(SwitchNames, LinksAndSetKnowASwitchByItsInputWhateverAPersonHears) {
  Logic logic;
  // The names come in layout order, S1 before S2, and not in tab order. S2 appears by its input's
  // name although a person hears another.
  EXPECT_EQ(logic.SwitchNames(), (std::vector<std::string>{"A0", "A1"}));
  // A name that belongs to no input makes Apply return false, even though it is the very name a
  // person hears for S2.
  EXPECT_FALSE(logic.Apply({{"druhý vstup", true}}));
  EXPECT_TRUE(logic.Apply({{"A1", true}}));
  EXPECT_EQ(logic.circuit().Caption(logic.layout().Id("S2")), "1");
}

}  // namespace

TEST(ZoomKeys, WalkTheStepsAndStopAtEitherEnd) {
  const auto move = [](std::string_view key) {
    for (const kit::ZoomKey& zoom : kit::ZoomKeys())
      if (zoom.key == key) return zoom.move;
    // An unknown key fails the test here; the return below only gives the lambda a value to end
    // with.
    ADD_FAILURE() << key << " is no zoom key";
    return kit::ZoomMove::Reset;
  };
  EXPECT_EQ(kit::ZoomKeys().size(), 4u);
  EXPECT_EQ(move("Ctrl++"), kit::ZoomMove::In);
  EXPECT_EQ(move("Ctrl+="), kit::ZoomMove::In);
  EXPECT_EQ(move("Ctrl+-"), kit::ZoomMove::Out);
  EXPECT_EQ(move("Ctrl+0"), kit::ZoomMove::Reset);
  const int last = kit::kZoomStepCount - 1;
  EXPECT_EQ(kit::kZoomSteps[0], 1.0);
  EXPECT_EQ(kit::kZoomSteps[last], 3.0);
  // The steps do not wrap: In from the last step stays there and Out from 0 stays at 0. Reset goes
  // straight to step 0, whose factor is 1.0, from wherever it starts.
  const struct {
    int from;
    kit::ZoomMove move;
    int to;
  } cases[] = {{0, kit::ZoomMove::In, 1},    {last, kit::ZoomMove::In, last}, {2, kit::ZoomMove::Out, 1},
               {0, kit::ZoomMove::Out, 0},   {last, kit::ZoomMove::Reset, 0}};
  for (const auto& c : cases) EXPECT_EQ(kit::ZoomStepAfter(c.from, c.move), c.to) << c.from;
}
