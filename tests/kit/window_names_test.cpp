// Every window of the suite as assistive technology meets it: the window's name, each
// switch named after the input it sets, each read-out after what it shows, each
// launching picture after what it opens; and the read-outs that say what only the
// picture shows (transistors, the marked table row, the timing diagram) as clicks change it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <algorithm>
#include <map>

#include "app/programs.h"
#include "kit/view/accessibility.h"
#include "tests/support/offscreen.h"
#include "tests/support/text_events.h"

namespace {

// One window's accessible children sorted into kinds by role and object. The same type holds what
// the table expects and what the walk over the tree collects, so the two compare list by list;
// buttons and readouts must match in order, pictures only as a sorted list.
struct Names {
  QString window;
  QStringList buttons;   // in tab order
  QStringList readouts;  // in layout order
  QStringList pictures;  // the programs they open
};

// Serves twice: installed as the kit's lookup through SetShowsLookup, and called by the first test
// to turn the table's program keys into the names pictures should carry. A name the registry
// doesn't hold gives an empty view, which that test takes as "use the name as written".
std::string_view Shows(std::string_view name) {
  const app::Program* program = app::FindProgram(name);
  return program ? program->shows : std::string_view{};
}

// The count matters as much as the name: the lists are compared whole, so Repeat(14, "strokegate")
// asks for exactly 14 such pictures.
QStringList Repeat(int n, const QString& name) {
  QStringList list;
  for (int i = 0; i < n; ++i) list << name;
  return list;
}

// Counts from 0 and adds nothing between text and number, so the caller's trailing space is part
// of the name: Numbered(8, "výstup ") runs from "výstup 0" to "výstup 7".
QStringList Numbered(int n, const QString& what) {
  QStringList list;
  for (int i = 0; i < n; ++i) list << what + QString::number(i);
  return list;
}

// The computer's RAM switches in tab order: word by word, bit 3 first.
// The computer's matrix crossings, read as the dots they may carry, row by row, left to right.
QStringList Crossings() {
  // 16 rows of 8 columns make 128 names, from "mikroprogram: řádek 0, STOP" to "mikroprogram:
  // řádek 15, určení 0". The column loop is the inner one because read-outs are compared in order.
  QStringList names;
  for (int r = 0; r < 16; ++r)
    for (const char* c : {"STOP", "PC/I", "zdroj 2", "zdroj 1", "zdroj 0", "určení 2", "určení 1", "určení 0"})
      names << QString::fromUtf8("mikroprogram: řádek %1, %2").arg(r).arg(QString::fromUtf8(c));
  return names;
}

// 16 words of 4 bits make 64 names, from "RAM 0, bit 3" to "RAM 15, bit 0". Bits count down, so
// swapping the direction would break the comparison of the tab order.
QStringList RamSwitches() {
  QStringList list;
  for (int word = 0; word < 16; ++word)
    for (int bit = 3; bit >= 0; --bit) list << QString("RAM %1, bit %2").arg(word).arg(bit);
  return list;
}

// A note of the transistor windows, read as it is written.
const QString kTransistorRule = "tranzistor P vede při 0 na hradle, N při 1";

// The expected names, keyed by program name. A picture is listed by the key of the program it
// opens, or by its literal name where no program has that key, as with "třívstupé hradlo NAND".
// std::less<> lets find compare a key of another string type directly, without making a
// std::string first.
const std::map<std::string, Names, std::less<>>& Expected() {
  // Built at the first call, which comes from a running test, so kTransistorRule above is already
  // initialised when the entries copy it.
  static const std::map<std::string, Names, std::less<>> expected = {
      {"quadgate", {"čtyřvstupé hradlo AND", {"vstup 1", "vstup 2", "vstup 3", "vstup 4"}, {"výstup"}, {}}},
      {"trigate", {"třívstupé hradlo AND", {"vstup 1", "vstup 2", "vstup 3"}, {"výstup"}, {}}},
      {"pairsum",
       {"dvoubitová sčítačka",
        {"A1", "A0", "B1", "B0", "čtyřbitová sčítačka"},
        {"A", "B", "S2", "S1", "S0", "součet"},
        Repeat(14, "strokegate")}},
      {"nibblesum",
       {"čtyřbitová sčítačka",
        {"A3", "A2", "A1", "A0", "B3", "B2", "B1", "B0"},
        {"A", "B", "S4", "S3", "S2", "S1", "S0", "součet"},
        Repeat(32, "strokegate")}},
      {"ticker",
       {"Čítač", {"in", "NULOVÁNÍ"}, {"POČÍTADLO", "d", "c", "b", "a", "časový diagram"}, Repeat(4, "toggleflop")}},
      {"accuview",
       {"Registr A",
        {"T", "ČTENÍ", "D1", "D2", "D3", "D4"},
        {"Q1", "Q2", "Q3", "Q4", "sběrnice 1", "sběrnice 2", "sběrnice 3", "sběrnice 4"},
        {"edgeflop", "floatbuf"}}},
      {"operandview", {"Registr B", {"T", "D1", "D2", "D3", "D4"}, {"Q1", "Q2", "Q3", "Q4"}, {"edgeflop"}}},
      {"octsel",
       {"dekodér 3/8",
        {"vstup 1", "vstup 2", "vstup 3 (LSB)"},
        Numbered(8, "výstup "),
        Repeat(3, "strokegate") + Repeat(8, "trigate")}},
      {"rowsel",
       {"dekodér 4/16",
        {"vstup 1", "vstup 2", "vstup 3", "vstup 4 (LSB)"},
        Numbered(16, "řádek "),
        Repeat(4, "strokegate") + Repeat(16, "quadgate")}},
      {"nibblecpu",
       {"čtyřbitový počítač",
        QStringList{"Takt", "Instrukce", "Zpět", "Běh", "Nulování", "pomaleji", "rychleji"} + RamSwitches() +
            QStringList{"úkol výš", "úkol níž", "Zkontrolovat", "předpověď: sběrnice, bit 3", "předpověď: sběrnice, bit 2",
                        "předpověď: sběrnice, bit 1", "předpověď: sběrnice, bit 0", "předpověď: sběrnice odpojena",
                        "předpověď: IR/W", "předpověď: A/W", "předpověď: B/W", "předpověď: PC/W", "předpověď: PC/I"},
        Numbered(16, "řádek ") + QStringList{"STOP", "PC/I"} + Crossings() +
            QStringList{"ADD/R", "A/R", "RAM/R", "PC/W", "B/W", "A/W", "IR/W", "sběrnice",
                                             "PC", "IR", "A", "B", "součet", "přenos", "krok", "rychlost", "kroky",
                                             "předpovědi"} + Numbered(16, "mikroprogram: řádek ") +
            QStringList{"časový diagram"} + Numbered(16, "RAM ") +
            QStringList{"úkol", "výsledek", "hodnocení: sběrnice", "hodnocení: IR/W", "hodnocení: A/W",
                        "hodnocení: B/W", "hodnocení: PC/W", "hodnocení: PC/I"},
        {"řadič", "registr PC", "registr IR", "dekodér adresy RAM", "registr A", "sčítačka", "registr B", "rowsel",
         "octsel", "octsel"}}},
      {"ctrlmatrix",
       {"řadič",
        {"vstup 1", "vstup 2", "vstup 3", "vstup 4 (LSB)"},
        Numbered(16, "řádek ") + QStringList{"STOP", "PC/I", "ADD/R", "A/R", "RAM/R", "PC/W", "B/W", "A/W", "IR/W"},
        {"octsel", "octsel", "rowsel"}}},
      {"strokegate",
       {"dvouvstupové hradlo NAND",
        {"A", "B"},
        {"tranzistor P1", "tranzistor P2", "tranzistor N1", "tranzistor N2", kTransistorRule, "Y", "pravdivostní tabulka",
         "řádek tabulky"},
        {}}},
      {"floatbuf",
       {"třístavový obvod",
        {"D", "ČTENÍ"},
        {"tranzistor P", "tranzistor N", kTransistorRule, "Y", "funkční tabulka", "řádek tabulky"},
        {"strokegate"}}},
      {"edgeflop",
       {"Klopný obvod D",
        {"D", "T"},
        {"Q", "Q negované", "paměťová buňka registru, z hradel NAND",
         "Při T = 1 Q sleduje D; při T = 0 si obvod Q pamatuje.", "charakteristická tabulka", "řádek tabulky"},
        Repeat(5, "strokegate")}},
      {"toggleflop",
       {"Klopný obvod JK",
        {"J", "C", "K", "R"},
        {"Q", "Q negované", "dvoustupňový (master-slave), z hradel NAND",
         "Q se mění jen při sestupné hraně hodin C (z 1 na 0). R = 1 nuluje Q ihned a drží ho v 0.",
         "1. stupeň (master)", "charakteristická tabulka (Q po sestupné hraně C)", "řádek tabulky"},
        // G1, G2, G4 and G9 have three inputs and open the gate of three.
        Repeat(6, "strokegate") + Repeat(4, "třívstupové hradlo NAND")}},
  };
  return expected;
}

// Builds a window for each program in the registry, walks the children of its accessibility tree
// once, sorts them into the three lists of Names and compares these with the table. On the way it
// checks that role and checked state agree with the logic's layout and circuit.
TEST(WindowNames, EveryWindowNamesItsSwitchesReadoutsAndLaunchingPictures) {
  testsupport::EnsureApp();
  kit::SetShowsLookup(Shows);
  int checked = 0;
  for (const app::Program& program : app::Programs()) {
    SCOPED_TRACE(std::string(program.name));
    const auto expected = Expected().find(program.name);
    // Has to stop the test, since the entry is dereferenced below. A program added to the registry
    // without an entry in the table fails here.
    ASSERT_NE(expected, Expected().end());
    ++checked;
    // Declared before the view that is built on it, so it is destroyed after the view.
    std::unique_ptr<kit::CircuitLogic> logic = program.make();
    testsupport::OffscreenWindow view(*logic);
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view.window());
    EXPECT_EQ(tree->text(QAccessible::Name), expected->second.window);
    Names got;
    // Children are taken in index order, and that order is what the table's tab order and layout
    // order are compared with.
    for (int i = 0; i < tree->childCount(); ++i) {
      QAccessibleInterface* child = tree->child(i);
      const QString childName = child->text(QAccessible::Name);
      // The role is tested first, so a static text counts as a read-out whether or not it has an
      // object behind it. Of the rest, a child with an object is a real button, and one without is
      // a launching picture.
      if (child->role() == QAccessible::StaticText) {
        got.readouts << childName;
        // The text interface is how the next test reads a read-out's content.
        EXPECT_NE(child->textInterface(), nullptr);
      } else if (child->object() != nullptr) {
        got.buttons << childName;
        // Exactly the bit switches and the toggles are checkable: a bit switch checked while
        // it shows "1", a toggle while it is on.
        const QString caption = child->text(QAccessible::Value);
        // The button's object name is its name in the layout, which leads from the accessible
        // child back to the logic's id.
        const int id = logic->layout().Find(child->object()->objectName().toStdString());
        // The range test comes first, so a name that gives a negative id is never used as an
        // index; such a button counts as no toggle, and IsLit below isn't asked about it either.
        const bool toggle = id >= 0 && logic->layout()[id].toggle;
        // Toggles are left out even if their caption reads "0" or "1", because their checked state
        // comes from the circuit and not from the caption.
        const bool bit = !toggle && (caption == "0" || caption == "1");
        EXPECT_EQ(child->state().checkable, bit || toggle) << childName.toStdString();
        EXPECT_EQ(child->role(), bit || toggle ? QAccessible::CheckBox : QAccessible::Button) << childName.toStdString();
        // This holds for plain push buttons too: their caption is not "1", so they must report
        // unchecked.
        EXPECT_EQ(child->state().checked, toggle ? logic->circuit().IsLit(id) : caption == "1") << childName.toStdString();
      } else {
        got.pictures << childName;
        EXPECT_EQ(child->role(), QAccessible::Button);
      }
    }
    // Pictures are called what the registry calls the program they open.
    QStringList pictures;
    for (const QString& opens : expected->second.pictures) {
      const std::string name = opens.toStdString();
      const std::string_view shows = Shows(name);
      pictures << QString::fromStdString(shows.empty() ? name : std::string(shows));
    }
    // The table groups equal pictures together, while the tree gives them in its own order, so
    // both sides are sorted. Duplicates survive sorting, and a missing or extra picture still
    // fails.
    std::sort(pictures.begin(), pictures.end());
    std::sort(got.pictures.begin(), got.pictures.end());
    EXPECT_EQ(got.buttons, expected->second.buttons);
    EXPECT_EQ(got.readouts, expected->second.readouts) << got.readouts.join(", ").toStdString();
    EXPECT_EQ(got.pictures, pictures);
  }
  // The loop runs over the registry, so it can't notice a table entry that has no program; the
  // count does. With 15 entries, 15 programs must have been checked.
  EXPECT_EQ(checked, static_cast<int>(Expected().size())) << "every window named here is in the registry";
}

// Returns the first child of that name in index order, or null if there is none. Where names
// repeat, as with two pictures opening the same program, the later ones can't be reached this way.
QAccessibleInterface* Child(QAccessibleInterface* tree, const QString& name) {
  for (int i = 0; i < tree->childCount(); ++i)
    if (tree->child(i)->text(QAccessible::Name) == name) return tree->child(i);
  return nullptr;
}

// One case: a fresh window, the presses in order, and what must hold afterwards. texts names only
// the read-outs worth checking, but told must be complete, so a change not listed there fails.
struct Heard {
  const char* program;
  QStringList pressed;                 // switches and buttons, pressed through their action
  std::map<QString, QString> texts;    // read-out name: its text after the presses
  QStringList told;                    // the read-outs that told of a change at the last press
};

// The diagram's five traces as drawn so far.
QString Diagram(const char* in, const char* a, const char* b = nullptr) {
  // A flat trace as long as a's, made by turning its ones into zeros. Diagram(" 0 1", " 0 0") thus
  // gives "in: 0 1; a: 0 0; b: 0 0; c: 0 0; d: 0 0".
  const QString zeros = QString(a).replace('1', '0');
  // c and d share the flat trace, so this fits only counts up to 3; at 4 the c trace would have to
  // rise.
  return QString("in:%1; a:%2; b:%3; c:%4; d:%4").arg(in, a, b ? b : zeros, zeros);
}

TEST(WindowNames, ReadoutsOfWhatOnlyThePictureShowsFollowClicksAndTellOfTheirChanges) {
  testsupport::EnsureApp();
  // Example: six presses of the ticker's "in" make three falling edges, so a reads 0 0 1 1 0 0 1,
  // b reads 0 0 0 0 1 1 1 and the count is 3. The last press takes the count from 2 to 3, which
  // changes a but not b, so b is missing from the told list.
  const Heard cases[] = {
      {"strokegate",
       {},
       {{"tranzistor P1", "vede"},
        {"tranzistor P2", "vede"},
        {"tranzistor N1", "nevede"},
        {"tranzistor N2", "nevede"},
        {"řádek tabulky", "A=0, B=0, Y=1"}},
       {}},
      {"strokegate",
       {"A"},
       {{"tranzistor P1", "nevede"}, {"tranzistor N1", "vede"}, {"tranzistor N2", "nevede"}, {"Y", "1"},
        {"řádek tabulky", "A=1, B=0, Y=1"}},
       {"tranzistor N1", "tranzistor P1", "řádek tabulky"}},
      {"strokegate",
       {"A", "B"},
       {{"tranzistor P1", "nevede"}, {"tranzistor P2", "nevede"}, {"tranzistor N1", "vede"}, {"tranzistor N2", "vede"},
        {"Y", "0"}, {"řádek tabulky", "A=1, B=1, Y=0"}},
       {"tranzistor N2", "tranzistor P2", "Y", "řádek tabulky"}},
      {"floatbuf",
       {},
       {{"tranzistor P", "nevede"}, {"tranzistor N", "nevede"}, {"řádek tabulky", "ČTENÍ=1, D=0, Y=Z"}},
       {}},
      {"floatbuf",
       {"ČTENÍ"},
       {{"tranzistor P", "nevede"}, {"tranzistor N", "vede"}, {"Y", "0"}, {"řádek tabulky", "ČTENÍ=0, D=0, Y=0"}},
       {"tranzistor N", "Y", "řádek tabulky"}},
      {"floatbuf",
       {"ČTENÍ", "D"},
       {{"tranzistor P", "vede"}, {"tranzistor N", "nevede"}, {"Y", "1"}, {"řádek tabulky", "ČTENÍ=0, D=1, Y=1"}},
       {"tranzistor N", "tranzistor P", "Y", "řádek tabulky"}},
      {"edgeflop", {}, {{"řádek tabulky", "T=0, D=x, Q=Q, beze změny"}}, {}},
      {"edgeflop",
       {"T", "D"},
       {{"Q", "1"}, {"řádek tabulky", "T=1, D=1, Q=1, zápis 1"}},
       {"Q", "Q negované", "řádek tabulky"}},
      {"edgeflop", {"D"}, {{"Q", "0"}, {"řádek tabulky", "T=0, D=x, Q=Q, beze změny"}}, {}},
      {"toggleflop",
       {"J", "K"},
       {{"Q", "0"}, {"řádek tabulky", "R=0, J=1, K=1, Q=Q negované, překlopení"}},
       {"řádek tabulky"}},
      {"toggleflop", {"R"}, {{"řádek tabulky", "R=1, J=x, K=x, Q=0, nulování ihned"}}, {"řádek tabulky"}},
      // The master takes J while C is 1; the slave shows it as Q at the falling edge.
      {"toggleflop", {"J", "C"}, {{"1. stupeň (master)", "1"}, {"Q", "0"}}, {"1. stupeň (master)"}},
      {"toggleflop", {"J", "C", "C"}, {{"1. stupeň (master)", "1"}, {"Q", "1"}}, {"Q", "Q negované"}},
      {"toggleflop",
       {},
       {{"charakteristická tabulka (Q po sestupné hraně C)",
         "R=0, J=0, K=0, Q=Q, beze změny; R=0, J=0, K=1, Q=0, nulování; R=0, J=1, K=0, Q=1, nastavení; "
         "R=0, J=1, K=1, Q=Q negované, překlopení; R=1, J=x, K=x, Q=0, nulování ihned"},
        {"1. stupeň (master)", "0"}},
       {}},
      {"floatbuf",
       {"D", "ČTENÍ"},
       {{"funkční tabulka", "ČTENÍ=0, D=0, Y=0; ČTENÍ=0, D=1, Y=1; ČTENÍ=1, D=0, Y=Z; ČTENÍ=1, D=1, Y=Z"}},
       {"tranzistor P", "Y", "řádek tabulky"}},
      {"ticker", {}, {{"časový diagram", Diagram(" 0", " 0")}}, {}},
      {"ticker", {"in"}, {{"časový diagram", Diagram(" 0 1", " 0 0")}}, {"časový diagram"}},
      {"ticker",
       {"in", "in", "in"},
       {{"POČÍTADLO", "1"}, {"časový diagram", Diagram(" 0 1 0 1", " 0 0 1 1")}},
       {"časový diagram"}},
      {"ticker",
       {"in", "in", "in", "in", "in", "in"},
       {{"POČÍTADLO", "3"}, {"a", "1"}, {"b", "1"},
        {"časový diagram", Diagram(" 0 1 0 1 0 1 0", " 0 0 1 1 0 0 1", " 0 0 0 0 1 1 1")}},
       {"POČÍTADLO", "a", "časový diagram"}},
      {"ticker",
       {"in", "in", "NULOVÁNÍ"},
       {{"POČÍTADLO", "0"}, {"a", "0"}, {"časový diagram", Diagram(" 0", " 0")}},
       {"POČÍTADLO", "a", "časový diagram"}},
  };
  for (const Heard& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " after " + c.pressed.join(", ").toStdString());
    // The result is used at once, so each case must name a program of the registry.
    std::unique_ptr<kit::CircuitLogic> logic = app::FindProgram(c.program)->make();
    testsupport::OffscreenWindow view(*logic);
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view.window());
    testsupport::TextEvents events;
    QStringList told;
    for (const QString& name : c.pressed) {
      QAccessibleInterface* control = Child(tree, name);
      ASSERT_TRUE(control && control->actionInterface()) << name.toStdString();
      // Discards what earlier steps reported, so after the loop only the last press's changes
      // remain. With no presses, the list covers the time since the listener was made and must be
      // empty.
      events.Take();
      // Goes through the accessible action, as assistive technology would, and not through a
      // simulated mouse click.
      control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    for (const testsupport::TextEvents::Change& change : events.Take()) {
      told << change.name;
      // The event must carry the read-out's whole new text, the same as its value now.
      EXPECT_EQ(change.inserted, Child(tree, change.name)->text(QAccessible::Value)) << change.name.toStdString();
    }
    // The order of the events is left open, but not their number: a read-out that told twice would
    // appear twice and fail.
    told.sort();
    QStringList expectedTold = c.told;
    expectedTold.sort();
    EXPECT_EQ(told, expectedTold);
    for (const auto& [name, text] : c.texts) {
      QAccessibleInterface* readout = Child(tree, name);
      ASSERT_NE(readout, nullptr) << name.toStdString();
      EXPECT_EQ(readout->role(), QAccessible::StaticText);
      // Reads the full range through the text interface, whereas the events above were compared
      // with the Value text; together they hold both ways of reading to the same content.
      EXPECT_EQ(readout->textInterface()->text(0, readout->textInterface()->characterCount()), text) << name.toStdString();
    }
  }
}

// What the window writes beside a control, a screen reader gives as its description.
TEST(WindowNames, NotesBesideControlsAreTheirDescriptions) {
  testsupport::EnsureApp();
  kit::SetShowsLookup(Shows);
  // control may be a switch, a read-out or a picture, since Child searches them all by name. An
  // empty description is a check too: "J" and "řádek 3" must have none.
  const struct {
    const char* program;
    const char* control;
    const char* description;
  } cases[] = {
      {"toggleflop", "C", "hodiny"},          {"toggleflop", "R", "nulování"},        {"toggleflop", "J", ""},
      {"edgeflop", "T", "zápis"},             {"floatbuf", "ČTENÍ", "čte se při 0"},  {"accuview", "T", "zápis do registru"},
      {"accuview", "ČTENÍ", "čtení z registru"}, {"operandview", "D4", "vstup ze sběrnice"},
      {"accuview", "sběrnice 2", "výstup na sběrnici"}, {"operandview", "Q1", "výstup do sčítačky"},
      {"ctrlmatrix", "řádek 2", "LDA"},
      {"ctrlmatrix", "dekodér řádků paměti", "Otevře: dekodér řádků paměti"},       {"ctrlmatrix", "řádek 15", "HLT"},      {"ctrlmatrix", "řádek 3", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.control);
    std::unique_ptr<kit::CircuitLogic> logic = app::FindProgram(c.program)->make();
    testsupport::OffscreenWindow view(*logic);
    QAccessibleInterface* control = Child(QAccessible::queryAccessibleInterface(&view.window()), c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Description), QString::fromUtf8(c.description));
  }
  // The control unit's two blocks open the same decoder; their titles tell them apart.
  std::unique_ptr<kit::CircuitLogic> logic = app::FindProgram("ctrlmatrix")->make();
  testsupport::OffscreenWindow view(*logic);
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view.window());
  // Child would stop at the first of the two equal names, so the tree is walked in full. The list
  // is compared unsorted: the source decoder must come before the destination one.
  QStringList decoders;
  for (int i = 0; i < tree->childCount(); ++i)
    if (tree->child(i)->text(QAccessible::Name) == "dekodér 3 na 8") decoders << tree->child(i)->text(QAccessible::Description);
  EXPECT_EQ(decoders, (QStringList{"dekodér zdroje, otevře: dekodér 3 na 8", "dekodér určení, otevře: dekodér 3 na 8"}));
}

}  // namespace
