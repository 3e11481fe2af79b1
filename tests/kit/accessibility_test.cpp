// What assistive technology and keyboard users get from a circuit window: the tree of
// named switches, read-outs and launching pictures, their actions, the tab walk over the
// pictures, the focus frame, and the window menu with its stored palette.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardPaths>
#include <QToolTip>
#include <cstdlib>
#include <vector>

#include "kit/view/accessibility.h"
#include "kit/view/settings.h"
#include "tests/support/launching.h"
#include "tests/support/offscreen.h"
#include "tests/support/text_events.h"

namespace {

using kit::Box;
using kit::Component;
using kit::WindowLayout;

using testsupport::Launching;

// Two switches (tab order against layout order), a plain push button, a named lamp, a
// read-out, one worded from the lamp, and three launching pictures laid out out of
// reading order.
const WindowLayout& Layout() {
  // Built once by the lambda and then shared, so the ids that the tests look up stay the same for
  // every window in the run.
  static const WindowLayout layout = [] {
    WindowLayout l;
    l.frame = {0, 0, 208, 187, kit::kBorderGrey};
    l.accessibleName = "zkušební okno";
    l.Add(kit::Label("Title", 60, 2, "zkušební okno", kit::kBold16));
    // Added as Gate2, Gate1, Gate3 but placed at (120,60), (20,30) and (60,60), so reading order
    // is Gate1, Gate3, Gate2 and cannot be confused with the order of adding.
    l.Add(Launching("Gate2", {120, 60, 20, 20}, "strokegate"));
    l.Add(Launching("Gate1", {20, 30, 20, 20}, "trigate"));
    // The fourth argument names the picture itself. Gate1 has no such name and Shows() does not
    // know its program, so between them the three pictures cover all three sources of a name.
    l.Add(Launching("Gate3", {60, 60, 20, 20}, "octsel", "dekodér zdroje"));
    l.Add(kit::LitHSeg("Lamp", {20, 120, 40, 3}));
    l.Name("Lamp", "kontrolka");
    l.Add(kit::Label("Out", 80, 120, "0", kit::kBold16));
    l.Name("Out", "výstup");
    // The id is looked up here and captured by value, so the callback keeps no reference to the
    // local layout. The lamp must already have been added at this point.
    l.Speak("kontrolka slovy", {20, 110, 40, 20},
            [lamp = l.Id("Lamp")](const kit::Circuit& c, const kit::Catalogue&) { return c.IsLit(lamp) ? "svítí" : "nesvítí"; });
    // The last argument is the place in the tab order: S2 has 0, S1 has 1 and Go has 2, so the
    // walk starts at S2 although S1 is added first and lies to its left.
    l.Add(kit::PushButton("S1", {20, 130, 17, 17}, "0", kit::kBold16, 1));
    l.Add(kit::PushButton("S2", {40, 130, 17, 17}, "0", kit::kBold16, 0));
    l.Add(kit::PushButton("Go", {100, 130, 60, 25}, "spustit", kit::kDefaultFont, 2));
    l.Name("S1", "A0");
    l.Name("S2", "A1");
    return l;
  }();
  return layout;
}

// The lamp holds the state. A click on S1 copies it to S1's caption and to Out, while a click on
// S2 writes S1's caption without touching the lamp, which lets the tests tell the caption and the
// lamp apart.
class Logic : public kit::CircuitLogic {
 public:
  Logic() : CircuitLogic(Layout()) {
    OnClick("S1", [this] {
      // The toggle has to come first, because both ShowBit calls below read the lamp's new state.
      // One click therefore makes three changes: Lamp, S1 and Out.
      circuit_.Toggle(Id("Lamp"));
      circuit_.ShowBit(Id("S1"), circuit_.IsLit(Id("Lamp")));
      circuit_.ShowBit(Id("Out"), circuit_.IsLit(Id("Lamp")));
    });
    // Re-captions its neighbour as the register windows do.
    OnClick("S2", [this] { circuit_.ShowBit(Id("S1"), true); });
  }
};

// The registry as far as these tests go: it knows the NAND gate and nothing else.
std::string_view Shows(std::string_view program) { return program == "strokegate" ? "hradlo NAND" : ""; }

// One circuit with its launch log and its offscreen window. The view is built on a reference to
// logic, so logic must stay declared before it: members are built in this order and destroyed in
// reverse.
struct Window {
  Logic logic;
  testsupport::LaunchLog log;
  testsupport::OffscreenWindow view{logic};
  Window() {
    log.Attach(logic);
    // The lookup is set through a free function, not on this window, and nothing here resets it,
    // so it remains in force after the window is gone.
    kit::SetShowsLookup(Shows);
  }
  kit::CircuitWindow& w() { return view.window(); }
  int Id(const char* name) const { return logic.layout().Id(name); }
  // Qt creates the interface on the first query and keeps it, so callers must not delete it. That
  // first query is also what introduces the window to assistive technology, which the read-out
  // events depend on.
  QAccessibleInterface* Tree() { return QAccessible::queryAccessibleInterface(&w()); }
  // Shown and active, so that the keyboard focus is real.
  void Activate() {
    w().show();
    w().activateWindow();
    QApplication::setActiveWindow(&w());
    // Delivers the pending show and activation events, so that focusWidget() is already meaningful
    // when Activate returns.
    QApplication::processEvents();
  }
  void Key(int key) {
    // The target is chosen afresh for every key, but press and release go to the same widget even
    // if the press moves the focus. Both are needed, since a button clicks on the release of
    // Space.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }
};

// Returns the first child with exactly this name, or null if there is none. Most callers use the
// result directly, so a name changed in Layout() must be changed in the tests as well.
QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name) {
  for (int i = 0; i < parent->childCount(); ++i)
    if (parent->child(i)->text(QAccessible::Name) == name) return parent->child(i);
  return nullptr;
}

TEST(Accessibility, WindowShowsItsControlsReadoutsAndPicturesByName) {
  Window win;
  QAccessibleInterface* tree = win.Tree();
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->role(), QAccessible::Window);
  EXPECT_EQ(tree->text(QAccessible::Name), "zkušební okno");

  // The position in the array is the expected child index. The checkable flag separates the two
  // bit switches from the plain push button.
  struct Expected {
    const char* name;
    QAccessible::Role role;
    bool checkable;
  };
  // Buttons in tab order, the read-outs, the worded one after them, then the pictures top
  // to bottom, left to right, named by the layout, by the registry, or failing both by the
  // program's own name.
  const Expected expected[] = {{"A1", QAccessible::CheckBox, true},
                               {"A0", QAccessible::CheckBox, true},
                               {"spustit", QAccessible::Button, false},
                               {"kontrolka", QAccessible::StaticText, false},
                               {"výstup", QAccessible::StaticText, false},
                               {"kontrolka slovy", QAccessible::StaticText, false},
                               {"trigate", QAccessible::Button, false},
                               {"dekodér zdroje", QAccessible::Button, false},
                               {"hradlo NAND", QAccessible::Button, false}};
  // Nine children for ten items in the layout: the Title label has no accessible name of its own
  // and is left out. Stopping here on a mismatch also keeps the loop from indexing past the array.
  ASSERT_EQ(tree->childCount(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < tree->childCount(); ++i) {
    QAccessibleInterface* child = tree->child(i);
    SCOPED_TRACE(expected[i].name);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->text(QAccessible::Name), QString::fromUtf8(expected[i].name));
    EXPECT_EQ(child->role(), expected[i].role);
    EXPECT_EQ(child->state().checkable, expected[i].checkable);
    EXPECT_EQ(child->parent(), tree);
    // Going down by index and back up through parent() and indexOfChild() must agree, or a screen
    // reader would lose its place in the tree.
    EXPECT_EQ(tree->indexOfChild(child), i);
  }
  QAccessibleInterface* readout = ChildNamed(tree, "výstup");
  ASSERT_NE(readout->textInterface(), nullptr);
  EXPECT_EQ(readout->textInterface()->text(0, readout->textInterface()->characterCount()), "0");
  QAccessibleInterface* nand = ChildNamed(tree, "hradlo NAND");
  ASSERT_NE(nand->actionInterface(), nullptr);
  EXPECT_TRUE(nand->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  EXPECT_TRUE(nand->state().focusable);
  // Places are on the screen, where the pictures are painted, at the window's zoom.
  QAccessibleInterface* worded = ChildNamed(tree, "kontrolka slovy");
  EXPECT_EQ(nand->rect(), QRect(win.w().mapToGlobal(QPoint(120, 60)), QSize(20, 20)));
  EXPECT_EQ(worded->rect(), QRect(win.w().mapToGlobal(QPoint(20, 110)), QSize(40, 20)));
  EXPECT_EQ(tree->childAt(nand->rect().center().x(), nand->rect().center().y()), nand);
  // The step is an index, not a factor: step 3 gives zoom 2. The NAND picture at (120,60) sized 20
  // then lies at (240,120) sized 40, and the interfaces fetched before the change must report the
  // new place.
  win.w().SetZoomStep(3);
  ASSERT_EQ(win.w().zoom(), 2);
  EXPECT_EQ(nand->rect(), QRect(win.w().mapToGlobal(QPoint(240, 120)), QSize(40, 40)));
  EXPECT_EQ(worded->rect(), QRect(win.w().mapToGlobal(QPoint(40, 220)), QSize(80, 40)));
  EXPECT_EQ(tree->childAt(nand->rect().center().x(), nand->rect().center().y()), nand);
}

TEST(Accessibility, ToggleActionIsAClickAndReadoutsFollowTheirCaptions) {
  Window win;
  QAccessibleInterface* tree = win.Tree();
  QAccessibleInterface* a0 = ChildNamed(tree, "A0");
  QAccessibleInterface* out = ChildNamed(tree, "výstup");
  QAccessibleInterface* lamp = ChildNamed(tree, "kontrolka");
  // Reads the whole text through the text interface, as a screen reader does, and asks again on
  // every call, so it shows the current caption.
  const auto text = [](QAccessibleInterface* i) { return i->textInterface()->text(0, i->textInterface()->characterCount()); };
  const auto outText = [&] { return text(out); };
  EXPECT_EQ(text(lamp), "0");
  ASSERT_TRUE(a0 && out);
  EXPECT_TRUE(a0->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));

  a0->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(win.logic.circuit().IsLit(win.Id("Lamp")));
  EXPECT_EQ(win.logic.circuit().Caption(win.Id("S1")), "1");
  EXPECT_TRUE(a0->state().checked);
  EXPECT_EQ(outText(), "1");
  EXPECT_EQ(text(lamp), "1") << "a named lamp reads as its bit";
  // The three changes are the lamp, S1's caption and Out. The worded read-out is computed from the
  // lamp and adds none.
  EXPECT_EQ(win.w().LastChanges().size(), 3u);  // served and flushed like a click

  // On a switch, press does the same as toggle, so this second action puts the lamp out again.
  a0->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(win.logic.circuit().IsLit(win.Id("Lamp")));
  EXPECT_FALSE(a0->state().checked);
  EXPECT_EQ(outText(), "0");

  // A pointer click keeps the state too, and so does a pass that re-captions a switch
  // it was not clicked on.
  win.w().button(win.Id("S1"))->click();
  EXPECT_TRUE(a0->state().checked);
  // This click puts the lamp out and sets S1 to 0; the S2 click then writes 1 to S1 with the lamp
  // still dark. A checked A0 below thus proves that the state follows the caption and not the
  // lamp.
  win.view.Click("S1");
  win.view.Click("S2");
  EXPECT_TRUE(a0->state().checked);
  // S2's own caption is never rewritten, so it stays unchecked however often it is clicked.
  EXPECT_FALSE(ChildNamed(tree, "A1")->state().checked);
}

// A read-out tells of a change with its old and new text, and only when its text changed;
// a window assistive technology never met tells nothing.
TEST(Accessibility, ReadoutsTellOfEachChangeOnce) {
  using Change = testsupport::TextEvents::Change;
  // One recorder serves both windows. Take() hands over what has gathered and empties it, so each
  // check sees only the changes since the previous one.
  testsupport::TextEvents events;
  {
    // Tree() is deliberately not called on this window, and the inner scope destroys it before the
    // second one is made.
    Window unmet;
    unmet.view.Click("S1");
    EXPECT_TRUE(events.Take().empty());
  }
  Window win;
  QAccessibleInterface* tree = win.Tree();
  ASSERT_NE(tree, nullptr);
  win.view.Click("S1");
  const std::vector<Change> lit = events.Take();
  QStringList told;
  for (const Change& c : lit) told << c.name;
  // The events come in the order of the tree's children, which is what the indexes below rely on:
  // 1 is the plain read-out and 2 the worded one.
  EXPECT_EQ(told, (QStringList{"kontrolka", "výstup", "kontrolka slovy"}));
  ASSERT_EQ(lit.size(), 3u);
  EXPECT_EQ(lit[1].removed, "0");
  EXPECT_EQ(lit[1].inserted, "1");
  EXPECT_EQ(lit[2].removed, "nesvítí");
  EXPECT_EQ(lit[2].inserted, "svítí");
  // S2 re-captions a switch only: no read-out changed, none tells.
  win.view.Click("S2");
  EXPECT_TRUE(events.Take().empty());
  // The lamp has been lit since the S1 click, so this toggle puts it out and all three read-outs
  // change once more, the worded one ending at "nesvítí".
  ChildNamed(tree, "A0")->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(events.TakeNames(), (QStringList{"kontrolka", "kontrolka slovy", "výstup"}));
  EXPECT_EQ(ChildNamed(tree, "kontrolka slovy")->text(QAccessible::Value), "nesvítí");
}

TEST(Accessibility, PressingAPictureLaunchesWhatItShows) {
  Window win;
  QAccessibleInterface* tree = win.Tree();
  ChildNamed(tree, "hradlo NAND")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ChildNamed(tree, "dekodér zdroje")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The log holds program names, not the accessible names used to find the pictures. Launching
  // runs no change through the circuit, hence the empty LastChanges().
  EXPECT_EQ(win.log.launched, (std::vector<std::string>{"strokegate", "octsel"}));
  EXPECT_TRUE(win.w().LastChanges().empty());
}

TEST(Keyboard, TabWalksSwitchesThenPicturesInReadingOrderAndEnterOpens) {
  Window win;
  win.Activate();
  QWidget* s2 = win.w().button(win.Id("S2"));
  QWidget* s1 = win.w().button(win.Id("S1"));
  QWidget* go = win.w().button(win.Id("Go"));
  ASSERT_EQ(QApplication::focusWidget(), s2) << "the first switch has the focus at start";
  // -1 stands for no focused picture, which is the case whenever a switch has the focus.
  EXPECT_EQ(win.w().FocusedPicture(), -1);
  win.Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s1);
  win.Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), go);
  std::vector<int> walked;
  for (int i = 0; i < 3; ++i) {
    win.Key(Qt::Key_Tab);
    walked.push_back(win.w().FocusedPicture());
  }
  // Gate1 is first because it lies higher, at y 30. The other two share y 60, so x decides: Gate3
  // at 60 comes before Gate2 at 120.
  EXPECT_EQ(walked, (std::vector<int>{win.Id("Gate1"), win.Id("Gate3"), win.Id("Gate2")}));
  EXPECT_EQ(win.Tree()->focusChild()->text(QAccessible::Name), "hradlo NAND");

  // Return opens Gate2, Shift+Tab steps back to Gate3, and Space and Enter each open that one.
  // Launching leaves the focus where it was, so octsel is logged twice.
  win.Key(Qt::Key_Return);
  win.Key(Qt::Key_Backtab);
  win.Key(Qt::Key_Space);
  win.Key(Qt::Key_Enter);
  EXPECT_EQ(win.log.launched, (std::vector<std::string>{"strokegate", "octsel", "octsel"}));

  // The focus is still on Gate3, so the first Tab reaches Gate2 and the second goes past the end.
  win.Key(Qt::Key_Tab);
  win.Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s2) << "past the last picture Tab wraps to the first switch";
  EXPECT_EQ(win.w().FocusedPicture(), -1);
  win.Key(Qt::Key_Backtab);
  EXPECT_EQ(win.w().FocusedPicture(), win.Id("Gate2")) << "Shift+Tab from the first switch reaches the last picture";
  // Space on a switch is still its click.
  win.w().button(win.Id("S1"))->setFocus();
  win.Key(Qt::Key_Space);
  EXPECT_TRUE(win.logic.circuit().IsLit(win.Id("Lamp")));
  EXPECT_EQ(win.log.launched.size(), 3u);
}

TEST(Keyboard, FocusFrameShowsOnlyAroundTheFocusedPicture) {
  Window win;
  win.Activate();
  // Taken while the first switch has the focus. It is the reference for both comparisons below.
  const QImage plain = win.view.Snapshot();
  win.w().FocusPicture(win.Id("Gate3"));
  ASSERT_EQ(win.w().FocusedPicture(), win.Id("Gate3"));
  const QImage framed = win.view.Snapshot();
  // Gate3's box is 60..79 x 60..79; the frame runs 2 px outside it, dotted black on white.
  int black = 0, white = 0, changed = 0;
  // The top and bottom edges give 2 x 24 = 48 pixels. Asking for more than 10 of each colour
  // proves the dots without fixing where the pattern starts.
  for (int x = 58; x <= 81; ++x) {
    for (int y : {58, 81}) {
      const kit::Rgb rgb = testsupport::PixelAt(framed, x, y);
      black += rgb == kit::kBlack;
      white += rgb == kit::kWhite;
    }
  }
  EXPECT_GT(black, 10);
  EXPECT_GT(white, 10);
  // The first switch lost its focus too; leave the buttons out.
  QRegion buttons;
  for (int id : win.w().ButtonOrder()) buttons += win.w().button(id)->geometry();
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (!buttons.contains(QPoint(x, y)) && plain.pixel(x, y) != framed.pixel(x, y)) {
        ++changed;
        // The outer square covers 58 to 81 and the inner one 59 to 80, so only a ring one pixel
        // wide may differ; anything painted inside the picture or beyond the ring fails.
        EXPECT_TRUE(QRect(58, 58, 24, 24).contains(x, y) && !QRect(59, 59, 22, 22).contains(x, y)) << x << "," << y;
      }
  // Without this the loop would also pass if no frame had been drawn at all.
  EXPECT_GT(changed, 0);
  win.w().button(win.Id("S1"))->setFocus();
  EXPECT_EQ(win.w().FocusedPicture(), -1);
  // The switch's own focus rectangle differs; the canvas around the picture is plain again.
  const QImage after = win.view.Snapshot();
  // The square from 50 to 89 holds the whole frame with a margin and no button, as those start at
  // y 130, so the focus now being on S1 instead of S2 does not disturb the comparison.
  EXPECT_EQ(after.copy(50, 50, 40, 40), plain.copy(50, 50, 40, 40));
}

TEST(Pointer, HandCursorAndTooltipMarkLaunchingPictures) {
  Window win;
  win.Activate();
  // Sends the move straight to the window without touching the real pointer, then returns the
  // cursor shape the window has chosen.
  const auto move = [&](QPoint at) {
    QMouseEvent e(QEvent::MouseMove, at, win.w().mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&win.w(), &e);
    return win.w().cursor().shape();
  };
  EXPECT_EQ(move({130, 70}), Qt::PointingHandCursor);
  EXPECT_EQ(move({5, 100}), Qt::ArrowCursor);
  EXPECT_EQ(move({25, 35}), Qt::PointingHandCursor);
  EXPECT_EQ(move({90, 125}), Qt::ArrowCursor) << "the read-out opens nothing";
  QHelpEvent help(QEvent::ToolTip, {130, 70}, win.w().mapToGlobal(QPoint(130, 70)));
  QApplication::sendEvent(&win.w(), &help);
  EXPECT_EQ(QToolTip::text(), "Otevře: hradlo NAND");
  // The tooltip belongs to the application, not to this window, so it is taken down before the
  // next test.
  QToolTip::hideText();
}

// Works out the path separately from the settings code, so the tests also pin where the file is
// kept. Qt takes the base from XDG_CONFIG_HOME and falls back to .config in the home directory.
QString SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/hradla/hradla.conf";
}

TEST(WindowMenu, PaletteChoiceIsStoredForEveryProgram) {
  Window win;
  // Both checks must come before the removal below: if the configuration directory has not been
  // redirected, the test stops here instead of deleting the user's own settings.
  ASSERT_TRUE(SettingsFile().startsWith(QString::fromLocal8Bit(std::getenv("XDG_CONFIG_HOME"))));
  ASSERT_FALSE(SettingsFile().startsWith(QDir::homePath() + "/.config"));
  QFile::remove(SettingsFile());
  QMenu& menu = win.w().WindowMenu();
  QStringList texts;
  QList<QAction*> palettes;
  for (QAction* a : menu.actions()) {
    if (a->isSeparator()) continue;
    texts << a->text();
    if (a->text().startsWith("Barvy")) palettes << a;
  }
  EXPECT_EQ(texts, (QStringList{"Uložit obrázek…", "Kopírovat obrázek", "Barvy: červená / zelená",
                                "Barvy: modrá / oranžová", "Jazyk", "O programu"}));
  ASSERT_EQ(palettes.size(), 2);
  // With no file stored, red and green is the default, both in the menu and from LoadPalette().
  EXPECT_TRUE(palettes[0]->isChecked());
  EXPECT_EQ(kit::LoadPalette(), kit::Palette::RedGreen);

  // One trigger has to do three things: recolour this window, move the check mark from the other
  // entry, and write the choice to the file.
  palettes[1]->trigger();
  EXPECT_EQ(win.w().WirePalette(), kit::Palette::ColourSafe);
  EXPECT_FALSE(palettes[0]->isChecked());
  EXPECT_EQ(kit::LoadPalette(), kit::Palette::ColourSafe);
  QFile file(SettingsFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("barvy=modra-oranzova"));
  file.close();

  palettes[0]->trigger();
  EXPECT_EQ(win.w().WirePalette(), kit::Palette::RedGreen);
  EXPECT_EQ(kit::LoadPalette(), kit::Palette::RedGreen);
  QFile::remove(SettingsFile());
}

TEST(WindowMenu, RightClickAndMenuKeyOpenIt) {
  Window win;
  win.Activate();
  QContextMenuEvent right(QContextMenuEvent::Mouse, {5, 100}, win.w().mapToGlobal(QPoint(5, 100)));
  QApplication::sendEvent(&win.w(), &right);
  EXPECT_TRUE(win.w().WindowMenu().isVisible());
  // Hidden in between, as otherwise the second check would pass on the menu left open by the right
  // click.
  win.w().WindowMenu().hide();
  win.Key(Qt::Key_Menu);
  EXPECT_TRUE(win.w().WindowMenu().isVisible()) << "from the focused switch";
  win.w().WindowMenu().hide();
}

TEST(Settings, UnreadableOrForeignValuesFallBackSilently) {
  // No Window is made in this test, so the application object has to be ensured explicitly.
  testsupport::EnsureApp();
  // Static because a lambda without captures is needed to serve as a plain function pointer for
  // Qt. It is reset on the next line in case the test runs again in the same process.
  static int messages = 0;
  messages = 0;
  // The handler is process-wide, so the previous one is kept and put back at the end. While
  // installed it turns every Qt message into a failure, which is how "silently" is checked.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    ++messages;
    ADD_FAILURE() << m.toStdString();
  });
  const QString path = SettingsFile();
  // Opening a file for writing does not create missing directories.
  QDir().mkpath(QFileInfo(path).path());
  static constexpr char kBinary[] = "\x00\xff\xfe[[[barvy\n=\x01";
  // The binary content starts with a zero byte, so its length is passed explicitly, less the
  // terminator. The others are an unknown colour name, a valid entry under a foreign section, and
  // a malformed serialised value.
  const QByteArray garbage[] = {QByteArray(kBinary, sizeof kBinary - 1), "barvy=fialova\n", "[jine]\nbarvy=modra-oranzova\n",
                                "barvy=@Variant(\\0\\0\\0\\x7f)\n"};
  for (const QByteArray& content : garbage) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    EXPECT_EQ(kit::LoadPalette(), kit::Palette::RedGreen) << content.toStdString();
  }
  // A choice made later still sticks.
  kit::SavePalette(kit::Palette::ColourSafe);
  // The last bad content is still in the file when the choice is saved, so saving has to work over
  // a damaged file and not just a fresh one.
  EXPECT_EQ(kit::LoadPalette(), kit::Palette::ColourSafe);
  qInstallMessageHandler(previous);
  EXPECT_EQ(messages, 0);
  QFile::remove(path);
}

}  // namespace
