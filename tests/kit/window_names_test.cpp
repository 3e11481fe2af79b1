// Every window of the suite as assistive technology meets it: the window's name, each
// switch named after the input it sets, each read-out after what it shows, each
// launching picture after what it opens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <algorithm>
#include <map>

#include "app/programs.h"
#include "kit/accessibility.h"
#include "tests/support/offscreen.h"

namespace {

struct Names {
  QString window;
  QStringList buttons;   // in tab order
  QStringList readouts;  // in layout order
  QStringList pictures;  // the programs they open
};

std::string_view Shows(std::string_view name) {
  const app::Program* program = app::FindProgram(name);
  return program ? program->shows : std::string_view{};
}

QStringList Repeat(int n, const QString& name) {
  QStringList list;
  for (int i = 0; i < n; ++i) list << name;
  return list;
}

QStringList Numbered(int n, const QString& what) {
  QStringList list;
  for (int i = 0; i < n; ++i) list << what + QString::number(i);
  return list;
}

const std::map<std::string, Names, std::less<>>& Expected() {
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
      {"ticker", {"Čítač", {"in", "NULOVÁNÍ"}, {"POČÍTADLO", "d", "c", "b", "a"}, Repeat(4, "toggleflop")}},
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
      {"ctrlmatrix",
       {"řadič",
        {"vstup 1", "vstup 2", "vstup 3", "vstup 4 (LSB)"},
        Numbered(16, "řádek ") + QStringList{"STOP", "PC/I", "ADD/R", "A/R", "RAM/R", "PC/W", "B/W", "A/W", "IR/W"},
        {"octsel", "octsel", "rowsel"}}},
  };
  return expected;
}

TEST(WindowNames, EveryWindowNamesItsSwitchesReadoutsAndLaunchingPictures) {
  testsupport::EnsureApp();
  kit::SetShowsLookup(Shows);
  int checked = 0;
  for (const app::Program& program : app::Programs()) {
    SCOPED_TRACE(std::string(program.name));
    const auto expected = Expected().find(program.name);
    if (expected == Expected().end()) continue;  // the programs of our own have tests of their own
    ++checked;
    std::unique_ptr<kit::CircuitLogic> logic = program.make();
    testsupport::OffscreenWindow view(*logic);
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view.window());
    EXPECT_EQ(tree->text(QAccessible::Name), expected->second.window);
    Names got;
    for (int i = 0; i < tree->childCount(); ++i) {
      QAccessibleInterface* child = tree->child(i);
      const QString childName = child->text(QAccessible::Name);
      if (child->role() == QAccessible::StaticText) {
        got.readouts << childName;
        EXPECT_NE(child->textInterface(), nullptr);
      } else if (child->object() != nullptr) {
        got.buttons << childName;
        // Exactly the bit switches are checkable, checked while they show "1".
        const QString caption = child->text(QAccessible::Value);
        const bool bit = caption == "0" || caption == "1";
        EXPECT_EQ(child->state().checkable, bit) << childName.toStdString();
        EXPECT_EQ(child->role(), bit ? QAccessible::CheckBox : QAccessible::Button) << childName.toStdString();
        EXPECT_EQ(child->state().checked, caption == "1") << childName.toStdString();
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
    std::sort(pictures.begin(), pictures.end());
    std::sort(got.pictures.begin(), got.pictures.end());
    EXPECT_EQ(got.buttons, expected->second.buttons);
    EXPECT_EQ(got.readouts, expected->second.readouts) << got.readouts.join(", ").toStdString();
    EXPECT_EQ(got.pictures, pictures);
  }
  EXPECT_EQ(checked, static_cast<int>(Expected().size())) << "every window of the ten is in the registry";
}

}  // namespace
