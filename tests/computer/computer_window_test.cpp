#include "computer/computer_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <QTemporaryDir>
#include <set>
#include <string>

#include "control/control_matrix_window.h"
#include "control/matrix_parts.h"
#include "computer/examples.h"
#include "kit/view/accessibility.h"
#include "kit/view/language.h"
#include "kit/core/access.h"
#include "kit/core/follow.h"
#include "tests/support/offscreen.h"

namespace {

using computer::ComputerWindow;
using computer::ControlSignal;
using kit::Rgb;
// The colours a wire is compared with in a snapshot: green for 0, red for 1, and a third one for a
// bus that nothing drives.
constexpr Rgb kGreen = kit::kIdleGreen, kRed = kit::kLitRed, kZ = kit::kFloating;

// The 3 + 5 program the window opens with: LDA 3, MOV, LDA 5, ADD, HLT.
constexpr computer::Memory kThreePlusFive = {2, 3, 12, 2, 5, 6, 15};

struct Fixture : ::testing::Test {
  void SetUp() override { testsupport::EnsureApp(); }
  ComputerWindow logic;
  const kit::WindowLayout& l = logic.layout();
  std::string Caption(const std::string& name) { return logic.circuit().Caption(l.Id(name)); }
  bool Lit(const std::string& name) { return logic.circuit().IsLit(l.Id(name)); }
  // The control signals' wires as lit now, by the names the window gives them.
  std::set<std::string> LitSignals() {
    std::set<std::string> lit;
    for (int id = 0; id < l.size(); ++id)
      for (const control::SignalRow& s : control::kSignals)
        if (l[id].accessibleName == s.name && logic.circuit().IsLit(id)) lit.insert(s.name);
    return lit;
  }
  std::set<std::string> ModelSignals() {
    std::set<std::string> lit;
    for (int s = 0; s < computer::kControlSignals; ++s)
      if (logic.machine().controls().Has(static_cast<ControlSignal>(s)))
        lit.insert(std::string(computer::SignalName(static_cast<ControlSignal>(s))));
    return lit;
  }
};

using ComputerWindowTest = Fixture;

// At reset IR holds 1, whose row is a fetch, so before any step the sentence, the bus and the lit
// signals already describe the step to come: word 2, LDA's opcode, goes from address 0 to IR.
TEST_F(ComputerWindowTest, OpensResetWithTheThreePlusFiveExample) {
  EXPECT_EQ(logic.machine().ram(), kThreePlusFive);
  EXPECT_EQ(Caption("ValuePC"), "0000 (0)");
  EXPECT_EQ(Caption("ValueIR"), "0001 (1)");
  EXPECT_EQ(Caption("Bus"), "0010 (2)");
  EXPECT_EQ(Caption("Code0"), "LDA 3");
  EXPECT_EQ(Caption("Code1"), "3");
  EXPECT_EQ(Caption("Code2"), "MOV");
  EXPECT_EQ(Caption("PcMark0"), "PC");
  EXPECT_EQ(Caption("Ram0Bit1"), "1");
  EXPECT_EQ(Caption("Ram0Bit0"), "0");
  EXPECT_EQ(Caption("Sentence"), "RAM/R, IR/W: slovo 2 z adresy 0 do IR");
  EXPECT_EQ(LitSignals(), (std::set<std::string>{"RAM/R", "IR/W"}));
  EXPECT_TRUE(Lit("Image61"));
  EXPECT_FALSE(Lit("Image60"));
}

TEST_F(ComputerWindowTest, RunsThreePlusFiveToStopByEveryButton) {
  // By single steps, by instructions, and by a run of the timer at every speed.
  for (const char* how : {"Takt", "Instrukce", "Beh", "max"}) {
    SCOPED_TRACE(how);
    // The same window serves all four passes, so each begins with a reset; the results below must
    // not depend on how the previous pass ran.
    logic.Click("Nulovani");
    if (std::string(how) == "max") {
      // By now three passes have each ended with six clicks on Slower, and six on Faster must
      // still reach the top speed.
      for (int i = 0; i < 6; ++i) logic.Click("Faster");
      EXPECT_EQ(Caption("Speed"), "max");
    }
    // "max" is no button but the run at top speed, so it uses Beh like the pass before it.
    const std::string button = std::string(how) == "max" ? "Beh" : how;
    int clicks = 0;
    if (button == "Beh") {
      logic.Click("Beh");
      // Nothing advances by itself here: each Tick stands for a firing of the timer. The bound of
      // 100 turns a run that never ends into a failure instead of a hang.
      EXPECT_TRUE(logic.Running());
      while (logic.Running() && clicks++ < 100) logic.Tick(0);
      EXPECT_FALSE(Lit("Beh")) << "the run turns itself off";
    } else {
      while (!logic.machine().Stopped() && clicks++ < 100) logic.Click(button);
    }
    EXPECT_EQ(Caption("ValueA"), "1000 (8)");
    EXPECT_EQ(Caption("ValueB"), "0011 (3)");
    EXPECT_EQ(Caption("ValuePC"), "0110 (6)");
    EXPECT_EQ(Caption("Steps"), "15");
    EXPECT_TRUE(Lit("Image76")) << "STOP lit";
    EXPECT_EQ(LitSignals(), (std::set<std::string>{"STOP"}));
    if (button == "Instrukce") {
      // An instruction click runs up to and including the next fetch. From reset that is step 1
      // alone, then the clicks end at steps 5, 8, 12 and 15, where HLT is in IR. The counter is
      // exact because the loop tests Stopped() before it increments.
      EXPECT_EQ(clicks, 5) << "the first fetch, then LDA, MOV, LDA, ADD";
    }
    for (int i = 0; i < 6; ++i) logic.Click("Slower");
  }
}

TEST_F(ComputerWindowTest, EveryStateLightsTheModelsSignalsAndBus) {
  // Sixteen states are compared: the one at reset and the one after each of the 15 steps, the last
  // being STOP. The click at the end of the final pass is not looked at any more.
  for (int step = 0; step < 16; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(LitSignals(), ModelSignals());
    const auto bus = logic.machine().Bus();
    std::string expected = "Z";
    if (bus) {
      expected.clear();
      // The highest bit goes first, as in the caption: 8 becomes "1000 (8)".
      for (int bit = 3; bit >= 0; --bit) expected += ((*bus >> bit) & 1) ? '1' : '0';
      expected += " (" + std::to_string(*bus) + ")";
    }
    EXPECT_EQ(Caption("Bus"), expected);
    logic.Click("Takt");
  }
}

TEST_F(ComputerWindowTest, UndoGoesBackToResetAndStopsARun) {
  for (int i = 0; i < 9; ++i) logic.Click("Takt");
  logic.Click("Beh");
  // One click more than the nine steps: whether the first click only ends the run or the last
  // finds nothing to undo, the window must be at reset afterwards.
  for (int i = 0; i < 9 + 1; ++i) logic.Click("Zpet");
  EXPECT_FALSE(logic.Running());
  EXPECT_EQ(logic.machine().registers(), computer::Registers{});
  EXPECT_EQ(Caption("Steps"), "0");
  EXPECT_EQ(Caption("Sentence"), "RAM/R, IR/W: slovo 2 z adresy 0 do IR");
}

TEST_F(ComputerWindowTest, ABreakpointStopsARunOnceItsOpcodeIsLoaded) {
  logic.SetBreakpoint(5, true);  // ADD
  EXPECT_TRUE(Lit("Breakpoint5"));
  logic.Click("Beh");
  for (int i = 0; i < 100 && logic.Running(); ++i) logic.Tick(0);
  // The run halts just after the step that fetched from address 5, not before it: IR already holds
  // ADD's opcode 6, while the sentence tells the step that comes next, the addition itself.
  EXPECT_EQ(logic.runner().LastStep()->FetchedFrom(), 5);
  EXPECT_EQ(logic.machine().registers().ir, 6);
  EXPECT_EQ(Caption("Sentence"), "ADD/R, A/W: součet 5 + 3 = 8 do A");
  // The context menu of a RAM row offers it too, checked.
  const kit::Box bit = l[l.Id("Ram5Bit2")].box;
  // An id of -1 means the pointer is on no piece, so here the row has to be found from the
  // position alone.
  EXPECT_TRUE(logic.ContextItems(-1, bit.left - 1, bit.top).size() == 1) << "between the switches too";
  EXPECT_TRUE(logic.ContextItems(-1, 100, bit.top).empty()) << "not off the RAM";
  const auto items = logic.ContextItems(l.Id("Ram5Bit2"), bit.left + 2, bit.top + 2);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].checked);
  // Running the checked entry takes the breakpoint away again, so the entry works as a toggle.
  items[0].run();
  EXPECT_FALSE(logic.Breakpoint(5));
}

TEST_F(ComputerWindowTest, ClickingARamBitEditsTheWordAndZpetTakesTheEditBack) {
  logic.Click("Takt");
  // Bit 2 is worth 4, and 3 ^ 4 = 7. The word is LDA's operand, so the listing of row 0 must
  // change although row 1 was edited.
  logic.Click("Ram1Bit2");  // 3 -> 7
  EXPECT_EQ(logic.machine().ram()[1], 7);
  EXPECT_EQ(Caption("Code0"), "LDA 7");
  EXPECT_EQ(Caption("Ram1Bit2"), "1");
  logic.Click("Zpet");
  EXPECT_EQ(logic.machine().ram(), kThreePlusFive) << "the edit first";
  EXPECT_EQ(Caption("Code0"), "LDA 3");
  // The step count is still 1 because the edit and the step are separate entries to undo; the
  // newest goes first, and the second Zpet takes back the step.
  EXPECT_EQ(Caption("Steps"), "1");
  logic.Click("Zpet");
  EXPECT_EQ(Caption("Steps"), "0");
}

// A run that comes to a step that would change nothing stops there and says why.
TEST_F(ComputerWindowTest, ARunStopsAtAStandstillAndTheSentenceSaysWhy) {
  logic.LoadProgram({2, 3, 5});  // LDA 3, then word 5 fetches itself for ever
  for (int i = 0; i < 6; ++i) logic.Click("Faster");
  logic.Click("Beh");
  for (int i = 0; i < 10 && logic.Running(); ++i) logic.Tick(0);
  EXPECT_FALSE(logic.Running());
  // LDA's four steps leave IR at 5, and the word at address 2 is 5 as well. The next step would
  // write 5 over 5 and leave PC alone, so the run ends before taking it.
  EXPECT_EQ(Caption("Steps"), "4");
  EXPECT_EQ(Caption("Sentence"),
            "RAM/R, IR/W: slovo 5 z adresy 2 do IR; běh zastaven, další krok by nic nezměnil");
  logic.Click("Takt");
  EXPECT_EQ(Caption("Steps"), "5") << "a single step is still taken";
  // Taking the step by hand drops the remark about the stopped run; Instrukce below counts as a
  // run, so it takes no step and the remark is back.
  EXPECT_EQ(Caption("Sentence"), "RAM/R, IR/W: slovo 5 z adresy 2 do IR");
  logic.Click("Instrukce");
  EXPECT_EQ(Caption("Steps"), "5");
  EXPECT_NE(Caption("Sentence").find("běh zastaven"), std::string::npos);
}

// Breakpoints belong to the program: a new one, opened or from the examples, has none.
TEST_F(ComputerWindowTest, ANewProgramClearsTheBreakpointsAndAResetKeepsThem) {
  QTemporaryDir dir;
  const std::string saved = dir.filePath("p.hrd").toStdString();
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, saved), "");
  // All three commands get the saved path so that one loop can serve them; it matters to kOpen,
  // which reads the program back. An empty string from RunCommand means it succeeded.
  for (int command : {int(ComputerWindow::kNew), int(ComputerWindow::kOpen), int(ComputerWindow::kFirstExample)}) {
    SCOPED_TRACE(command);
    logic.SetBreakpoint(3, true);
    // The reset comes between setting the breakpoint and the command, which shows that it is the
    // new program and not the reset that clears it.
    logic.Click("Nulovani");
    EXPECT_TRUE(Lit("Breakpoint3"));
    EXPECT_EQ(logic.RunCommand(command, saved), "");
    EXPECT_FALSE(logic.Breakpoint(3));
    EXPECT_FALSE(Lit("Breakpoint3"));
  }
}

// The comment a save writes is in the window's language.
TEST_F(ComputerWindowTest, ASaveWritesInTheWindowsLanguage) {
  QTemporaryDir dir;
  for (const char* language : {"cs", "en"}) {
    kit::Catalogue texts;
    ASSERT_TRUE(kit::UseLanguage(texts, language));
    logic.UseCatalogue(texts);
    const QString path = dir.filePath(QString("p-%1.hrd").arg(language));
    ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, path.toStdString()), "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    EXPECT_EQ(text.rfind("; " + texts.Tr("program čtyřbitového počítače: jedno slovo na řádek, za ';' jeho adresa"), 0), 0u)
        << text;
    EXPECT_EQ(text.find("čtyřbitového") == std::string::npos, std::string(language) == "en") << text;
  }
  logic.UseCatalogue(testsupport::Texts());
}

TEST_F(ComputerWindowTest, TheBusIsDisconnectedWhileNoRowDrivesIt) {
  logic.Click("Takt");  // row 2, LDA's PC/I step: no source
  ASSERT_FALSE(logic.machine().Bus());
  EXPECT_EQ(Caption("Bus"), "Z");
  testsupport::OffscreenWindow view(logic);
  const QImage image = view.Snapshot();
  for (int bit = 0; bit < 4; ++bit) EXPECT_EQ(testsupport::PixelAt(image, 1180, 318 + 12 * bit + 1), kZ) << bit;
  view.Click("Takt");  // row 3: RAM/R puts 3 on the bus
  const QImage driven = view.Snapshot();
  EXPECT_EQ(testsupport::PixelAt(driven, 1180, 318 + 1), kGreen);       // bit 3
  EXPECT_EQ(testsupport::PixelAt(driven, 1180, 318 + 36 + 1), kRed);    // bit 0
  EXPECT_EQ(testsupport::PixelAt(driven, 1180, 318 + 24 + 1), kRed);    // bit 1
}

TEST_F(ComputerWindowTest, TheActiveRowAndItsSignalLinesLightOnScreen) {
  testsupport::OffscreenWindow view(logic);
  const QImage image = view.Snapshot();
  // The active row is the one whose number is in IR, which is 1 after a reset.
  EXPECT_EQ(testsupport::PixelAt(image, 100, control::RowY(1) + 1), kRed);   // row 1
  EXPECT_EQ(testsupport::PixelAt(image, 100, control::RowY(0) + 1), kGreen); // row 0
  // IR/W's rail under the matrix and its riser to IR; ADD/R's rail stays dark.
  EXPECT_EQ(testsupport::PixelAt(image, 450, 548 + 1), kRed);
  EXPECT_EQ(testsupport::PixelAt(image, 556 + 1, 400), kRed);
  EXPECT_EQ(testsupport::PixelAt(image, 450, 596 + 1), kGreen);
}

TEST_F(ComputerWindowTest, ABadFileLoadsNothingAndSaysWhereTheFaultIs) {
  QTemporaryDir dir;
  const QString path = dir.filePath("bad.hrd");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("LDA 3\nLDB 4\n");
  file.close();
  logic.Click("Takt");
  const std::string error = logic.RunCommand(ComputerWindow::kOpen, path.toStdString());
  EXPECT_NE(error.find("bad.hrd:2: neznámá instrukce 'LDB'"), std::string::npos) << error;
  EXPECT_EQ(logic.machine().ram(), kThreePlusFive);
  EXPECT_EQ(logic.machine().steps(), 1u) << "nothing reset either";

  // Saved and opened again, the program comes back word for word.
  const std::string saved = dir.filePath("out.hrd").toStdString();
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kSave, saved), "");
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kNew, {}), "");
  EXPECT_EQ(logic.machine().ram(), computer::Memory{});
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kOpen, saved), "");
  EXPECT_EQ(logic.machine().ram(), kThreePlusFive);
}

// The settings a block's window gets, as text: what it opens with and follows.
std::string Sent(const ComputerWindow& logic, const std::string& block) {
  const kit::WindowLayout& l = logic.layout();
  const auto& links = l[l.Id(block)].links;
  // Only the first link of a block is read. A block without one gives "none", which differs from
  // any list of settings and so shows up in the comparison.
  if (links.empty()) return "none";
  std::string text;
  for (const kit::Setting& s : kit::LinkSettings(links.front(), logic.circuit()))
    text += (text.empty() ? "" : " ") + s.name + "=" + (s.value ? "1" : "0");
  return text;
}

TEST_F(ComputerWindowTest, EveryBlocksWindowOpensInTheBlocksPresentState) {
  // After LDA 3, MOV, LDA 5: A = 5, B = 3, PC = 5, and the row is ADD's (ADD/R, A/W).
  for (int i = 0; i < 12; ++i) logic.Click("Takt");
  ASSERT_EQ(logic.machine().registers(), (computer::Registers{5, 6, 5, 3}));
  // The control unit's window gets the row, then every crossing of the microprogram.
  const std::string control = Sent(logic, "ControlUnit");
  EXPECT_EQ(control.substr(0, control.find(" mikroprogram")), "vstup 1=0 vstup 2=1 vstup 3=1 vstup 4 (LSB)=0");
  EXPECT_NE(control.find("mikroprogram: řádek 12, zdroj 1=1 "), std::string::npos);
  EXPECT_NE(control.find("mikroprogram: řádek 13, PC/I=1 "), std::string::npos);
  EXPECT_EQ(Sent(logic, "RamDecoder"), "vstup 1=0 vstup 2=1 vstup 3=0 vstup 4 (LSB)=1");
  EXPECT_EQ(Sent(logic, "Adder"), "A3=0 A2=1 A1=0 A0=1 B3=0 B2=0 B1=1 B0=1");
  // A is written its word, then follows the bus (the sum 8) and A/W; A/R is off, so
  // ČTENÍ, which reads at 0, is 1.
  EXPECT_EQ(Sent(logic, "BlockA"), "D1=0 D2=1 D3=0 D4=1 T=1 T=0 D1=1 D2=0 D3=0 D4=0 T=1 ČTENÍ=1");
  EXPECT_EQ(Sent(logic, "BlockB"), "D1=0 D2=0 D3=1 D4=1 T=1 T=0 D1=1 D2=0 D3=0 D4=0 T=0");
}

}  // namespace

namespace {

using computer::Word;

// The exercises' menu entries open them; the first: predict LDA's steps, then make A 9.
struct ExerciseFixture : Fixture {
  void SetUp() override {
    Fixture::SetUp();
    ASSERT_EQ(logic.RunCommand(ComputerWindow::FirstExercise(), {}), "");
    ASSERT_TRUE(logic.exercise().has_value());
  }
  std::string Spoken(const std::string& name) {
    for (const kit::SpokenReadout& s : l.spoken)
      if (s.name == name) return s.text(logic.circuit(), logic.texts());
    ADD_FAILURE() << "no read-out " << name;
    return {};
  }
  // Sets the panel to a prediction: the bus word (-1: disconnected) and the writes lit.
  void Predict(int bus, const std::set<std::string>& writes) {
    const Word shown = static_cast<Word>((Lit("PredictBit3") << 3) | (Lit("PredictBit2") << 2) | (Lit("PredictBit1") << 1) |
                                         Lit("PredictBit0"));
    const Word wanted = bus < 0 ? shown : static_cast<Word>(bus);
    for (int bit = 0; bit < 4; ++bit)
      if (((shown ^ wanted) >> bit) & 1) logic.Click("PredictBit" + std::to_string(bit));
    if (Lit("PredictZ") != (bus < 0)) logic.Click("PredictZ");
    for (const char* w : {"IrW", "AW", "BW", "PcW", "PcI"}) {
      const std::string piece = std::string("Predict") + w;
      const std::string& name = l[l.Id(piece)].accessibleName;
      const bool want = writes.count(name.substr(name.find(": ") + 2)) != 0;
      if (Lit(piece) != want) logic.Click(piece);
    }
  }
  std::string Marks() {
    std::string marks;
    for (const char* item : {"sběrnice", "IR/W", "A/W", "B/W", "PC/W", "PC/I"})
      marks += std::string(marks.empty() ? "" : ", ") + item + " " + Spoken(std::string("hodnocení: ") + item);
    return marks;
  }
};

using ComputerExerciseTest = ExerciseFixture;

TEST_F(ComputerExerciseTest, TheTaskShowsAndLockedRowsAreDrawnLockedAndCannotBeChanged) {
  EXPECT_EQ(Spoken("úkol").rfind("úkol: Před každým z prvních pěti kroků předpovězte", 0), 0u) << Spoken("úkol");
  EXPECT_NE(Spoken("úkol").find("s A = 9."), std::string::npos) << "whole: " << Spoken("úkol");
  EXPECT_TRUE(Lit("Lock0"));
  EXPECT_FALSE(Lit("Lock1"));
  EXPECT_TRUE(Lit("Lock2"));
  EXPECT_NE(Spoken("RAM 0").find("zamčeno"), std::string::npos) << Spoken("RAM 0");
  EXPECT_EQ(Spoken("RAM 1").find("zamčeno"), std::string::npos) << Spoken("RAM 1");
  const computer::Memory before = logic.machine().ram();
  // Rows 0 and 5 are locked, so neither click may change a word. Row 1 is free, and its bit 0 then
  // flips as usual.
  logic.Click("Ram0Bit0");
  logic.Click("Ram5Bit3");
  EXPECT_EQ(logic.machine().ram(), before);
  logic.Click("Ram1Bit0");
  EXPECT_EQ(logic.machine().ram()[1], before[1] ^ 1);

  // A program of its own is no exercise: no task, nothing locked.
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kFirstExample, {}), "");
  EXPECT_FALSE(logic.exercise());
  EXPECT_EQ(Spoken("úkol"), "");
  EXPECT_FALSE(Lit("Lock0"));
  // Nothing to check: the button says where the exercises are, and a new program forgets it.
  EXPECT_EQ(Spoken("výsledek"), "");
  logic.Click("Zkontrolovat");
  EXPECT_EQ(Spoken("výsledek"), "Není co kontrolovat: otevřete cvičení z nabídky Cvičení.");
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kNew, {}), "");
  EXPECT_EQ(Spoken("výsledek"), "");
}

TEST_F(ComputerExerciseTest, ZkontrolovatJudgesACopyAndLeavesTheWindowAsItWas) {
  for (int i = 0; i < 3; ++i) logic.Click("Takt");  // predicting as asked, or not
  // Registers and step count are noted in the middle of the program, where a check that ran on the
  // window's own machine would move them.
  const computer::Registers registers = logic.machine().registers();
  logic.Click("Zkontrolovat");
  EXPECT_EQ(Spoken("výsledek"), "nesplněno: A je 6, má být 9 zastavil po 5 krocích");
  EXPECT_EQ(logic.machine().registers(), registers);
  EXPECT_EQ(logic.machine().steps(), 3u);
  // Clicking all four bits inverts the word: 0110 becomes 1001, so the operand 6 turns into the 9
  // asked for. The check still counts 5 steps, 4 for LDA and 1 for HLT, because it starts from
  // reset whatever the window has done.
  for (int bit = 0; bit < 4; ++bit) logic.Click("Ram1Bit" + std::to_string(bit));  // 6 -> 9
  logic.Click("Zkontrolovat");
  EXPECT_EQ(Spoken("výsledek"), "splněno zastavil po 5 krocích");
}

// An exercise of cases: the constant answer is told case by case, a run that stands still
// as stuck, in the window's language.
TEST_F(ComputerExerciseTest, ZkontrolovatNamesEachFailedCase) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("krat.hrx").toStdString();
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(".task cs Trojnásobek.\n.steps 40\n.lock 0-1\n.case RAM1=5 -> A=15 STOP\n.case RAM1=0 -> A=0 STOP\n"
             ".uses ADD\nLDA 0\nLDA 15\nHLT\n");
  file.close();
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kOpen, path), "");
  logic.Click("Zkontrolovat");
  EXPECT_EQ(Spoken("výsledek"),
            "nesplněno: případ 1 (RAM1=5): neprovedla se instrukce ADD; nesplněny také případy 2 "
            "případ 1 (RAM1=5): zastavil po 9 krocích");
  // A data word where HLT should be: stuck, never "did not stop".
  for (int bit : {0, 1}) logic.Click("Ram4Bit" + std::to_string(bit));  // 15 -> 12: MOV
  for (int bit : {0, 1, 3}) logic.Click("Ram5Bit" + std::to_string(bit));  // 0 -> 11
  kit::Catalogue english;
  ASSERT_TRUE(kit::UseLanguage(english, "en"));
  logic.UseCatalogue(english);
  logic.Click("Zkontrolovat");
  EXPECT_NE(Spoken("výsledek").find("stuck after"), std::string::npos) << Spoken("výsledek");
  EXPECT_EQ(Spoken("výsledek").find("did not stop"), std::string::npos) << Spoken("výsledek");
  testsupport::OffscreenWindow view(logic);
  if (const char* out = std::getenv("HRADLA_TEST_PICTURES")) view.Snapshot().save(QString(out) + "/cases.png");
  logic.UseCatalogue(testsupport::Texts());
}

// A hand-in reopens as its exercise: the task, the locks and the steps to predict come
// back with the student's words.
TEST_F(ComputerExerciseTest, SavedTheHandInReopensAsTheExerciseAndAnyFileWithDirectivesOpensAsAnExercise) {
  QTemporaryDir dir;
  logic.Click("Ram1Bit3");  // the student's change: 6 -> 14
  const computer::Memory words = logic.machine().ram();
  const computer::Exercise exercise = *logic.exercise();
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, dir.filePath("odevzdano").toStdString()), "");
  QFile file(dir.filePath("odevzdano.hrd"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the extension added to a bare name";
  const std::string text = file.readAll().toStdString();
  EXPECT_NE(text.find(".task cs Před každým z prvních pěti kroků"), std::string::npos) << text;
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kNew, {}), "");
  ASSERT_FALSE(logic.exercise());
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kOpen, dir.filePath("odevzdano.hrd").toStdString()), "");
  ASSERT_TRUE(logic.exercise());
  EXPECT_EQ(logic.machine().ram(), words);
  EXPECT_EQ(logic.exercise()->tasks.size(), exercise.tasks.size());
  EXPECT_EQ(logic.exercise()->locked, exercise.locked);
  EXPECT_EQ(logic.exercise()->predict, exercise.predict);
  EXPECT_TRUE(Lit("Lock0"));
  EXPECT_EQ(Caption("Sentence"), "předpovězte krok 1 a stiskněte Takt");
  EXPECT_FALSE(logic.LosesWork(ComputerWindow::kNew)) << "just opened";
  // A name with an extension keeps it.
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, dir.filePath("a.txt").toStdString()), "");
  EXPECT_TRUE(QFile::exists(dir.filePath("a.txt")));
  EXPECT_FALSE(QFile::exists(dir.filePath("a.txt.hrd")));

  // An exercise under any name.
  const std::string other = dir.filePath("ukol.txt").toStdString();
  QFile out(QString::fromStdString(other));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(".task cs Sečtěte.\n.goal A=1\n.lock 3\n  LDA 1\n");
  out.close();
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kOpen, other), "");
  ASSERT_TRUE(logic.exercise());
  EXPECT_TRUE(Lit("Lock3"));
  // A bad one loads nothing and says where.
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(".task cs x\n.goel A=1\n");
  out.close();
  EXPECT_NE(logic.RunCommand(ComputerWindow::kOpen, other).find("ukol.txt:2:"), std::string::npos);
  EXPECT_TRUE(Lit("Lock3"));
}

// The exercise asks before steps 1 to 5: runs stop there; "Takt" marks the panel's
// prediction; the tally keeps each step's first try.
TEST_F(ComputerExerciseTest, PredictionsAreAskedMarkedAndTallied) {
  EXPECT_EQ(Caption("Sentence"), "předpovězte krok 1 a stiskněte Takt");
  // Neither the instruction button nor the run may pass a step that has to be predicted; only Takt
  // takes it, whether or not the prediction is right.
  logic.Click("Instrukce");
  logic.Click("Beh");
  for (int i = 0; i < 5 && logic.Running(); ++i) logic.Tick(0);
  EXPECT_FALSE(logic.Running());
  EXPECT_EQ(logic.machine().steps(), 0u) << "runs stop before a step to predict";

  Predict(0b0010, {"IR/W"});  // LDA's opcode fetched into IR
  logic.Click("Takt");
  EXPECT_EQ(Marks(), "sběrnice dobře, IR/W dobře, A/W dobře, B/W dobře, PC/W dobře, PC/I dobře");
  EXPECT_EQ(Caption("Tally"), "správně 1 z 1");
  EXPECT_EQ(Caption("Sentence"), "krok 1: RAM/R, IR/W: slovo 2 z adresy 0 do IR; předpovězte krok 2 a stiskněte Takt");

  logic.Click("Takt");  // the same prediction for PC's count: the bus is disconnected
  EXPECT_EQ(Marks(), "sběrnice má být Z, IR/W má být 0, A/W dobře, B/W dobře, PC/W dobře, PC/I má být 1");
  // Step 2 moves only PC, so the bus, IR/W and PC/I are wrong together, yet the tally counts steps
  // and not single marks: one right out of two.
  EXPECT_EQ(Caption("Tally"), "správně 1 z 2");
  logic.Click("Zpet");
  EXPECT_EQ(Marks(), "sběrnice , IR/W , A/W , B/W , PC/W , PC/I ");
  Predict(-1, {"PC/I"});
  logic.Click("Takt");
  EXPECT_EQ(Marks(), "sběrnice dobře, IR/W dobře, A/W dobře, B/W dobře, PC/W dobře, PC/I dobře");
  EXPECT_EQ(Caption("Tally"), "správně 1 z 2") << "the first try counts";

  // In the picture: the wrong mark in red where the panel shows it.
  logic.Click("Zpet");
  // Two steps back lead to before step 1, which was predicted correctly at first. A wrong second
  // try must then be marked in the panel but leave the tally alone.
  logic.Click("Zpet");
  Predict(0b0011, {"IR/W"});
  testsupport::OffscreenWindow view(logic);
  view.Click("Takt");
  const QImage image = view.Snapshot();
  int red = 0;
  // Counts the pixels of exactly the mark's red in the strip below the bus switches; the text is
  // not read, just found to be there.
  for (int y = 532; y < 546; ++y)
    for (int x = 1194; x < 1260; ++x) red += testsupport::PixelAt(image, x, y) == 0xB00000;
  EXPECT_GT(red, 10) << "má být 0010 under the bus switches";
  EXPECT_EQ(Caption("Tally"), "správně 1 z 2");
}

TEST_F(ComputerExerciseTest, PredictingEveryStepFromTheMenuAndNeverAsSwitchesOfTheCircuit) {
  logic.LoadProgram(kThreePlusFive);
  EXPECT_FALSE(logic.CommandChecked(ComputerWindow::kPredict));
  logic.Click("Instrukce");
  // With a plain program nothing is asked, so the first click runs its one fetch. Once kPredict is
  // on, the same button stops at step 1.
  EXPECT_EQ(logic.machine().steps(), 1u);
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kPredict, {}), "");
  EXPECT_TRUE(logic.CommandChecked(ComputerWindow::kPredict));
  logic.Click("Instrukce");
  EXPECT_EQ(logic.machine().steps(), 1u);
  logic.Click("Takt");
  // The panel was not touched, and it does not match step 2, PC/I with the bus at Z. Takt takes
  // the step all the same and counts it as a wrong first try.
  EXPECT_EQ(Caption("Tally"), "správně 0 z 1");
  // --set and the links set only the circuit's switches.
  for (const std::string& name : logic.SwitchNames()) EXPECT_EQ(name.find("předpověď"), std::string::npos) << name;
  EXPECT_FALSE(logic.Apply({{"předpověď: IR/W", true}}));
  // A window that follows keeps following while the student predicts; a RAM bit is the
  // circuit's and lets go.
  logic.FollowParent("zkouška");
  for (const char* piece : {"PredictBit0", "PredictZ", "PredictIrW"}) {
    // UserClick goes by the piece's id and counts as the user's own action, which is what can
    // detach a window that follows another.
    logic.UserClick(l.Id(piece));
    EXPECT_EQ(logic.linkState(), kit::CircuitLogic::LinkState::Following) << piece;
  }
  logic.UserClick(l.Id("Ram3Bit0"));
  EXPECT_EQ(logic.linkState(), kit::CircuitLogic::LinkState::Detached);
}

// Whatever changes the program or the exercise takes the verdict with it.
TEST_F(ComputerExerciseTest, TheVerdictGoesTheMomentTheProgramOrTheExerciseChangesAndAfterZpet) {
  const std::string waiting = "Napište program a stiskněte Zkontrolovat.";
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a RAM bit", [&] { logic.Click("Ram1Bit0"); }},
      {"Zpět", [&] { logic.Click("Zpet"); }},
      {"another exercise", [&] { ASSERT_EQ(logic.RunCommand(ComputerWindow::FirstExercise() + 1, {}), ""); }},
      {"the first again", [&] { ASSERT_EQ(logic.RunCommand(ComputerWindow::FirstExercise(), {}), ""); }},
  };
  testsupport::OffscreenWindow view(logic);
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    logic.Click("Takt");
    view.Click("Zkontrolovat");
    ASSERT_NE(Spoken("výsledek"), waiting);
    change();
    EXPECT_EQ(Spoken("výsledek"), waiting);
  }
  // On screen: the result's second line (where a verdict's run ends) is empty again.
  view.Click("Zkontrolovat");
  const auto inked = [&view] {
    const QImage image = view.Snapshot();
    int dark = 0;
    for (int y = 668; y < 682; ++y)
      for (int x = 8; x < 300; ++x) dark += testsupport::PixelAt(image, x, y) == kit::kBlack;
    return dark;
  };
  EXPECT_GT(inked(), 20);
  view.Click("Ram1Bit0");
  EXPECT_EQ(inked(), 0);
}

TEST_F(ComputerExerciseTest, ANewPredictionStartsWithNoMarksOfTheLast) {
  Predict(0b0011, {"A/W"});
  logic.Click("Takt");
  ASSERT_NE(Marks(), "sběrnice , IR/W , A/W , B/W , PC/W , PC/I ");
  logic.Click("PredictBit1");
  EXPECT_EQ(Marks(), "sběrnice , IR/W , A/W , B/W , PC/W , PC/I ");
  EXPECT_EQ(Caption("Sentence"), "předpovězte krok 2 a stiskněte Takt");
  EXPECT_EQ(Caption("Tally"), "správně 0 z 1") << "the tally stays";
}

// A prediction switch that is on has a dark face and says its value, in every palette.
TEST_F(ComputerExerciseTest, PredictionSwitchesThatAreOnLookOnInEveryPalette) {
  EXPECT_EQ(Caption("PredictAW"), "A/W 0");
  logic.Click("PredictAW");
  logic.Click("PredictBit2");
  EXPECT_EQ(Caption("PredictAW"), "A/W 1");
  EXPECT_EQ(Caption("PredictBit2"), "1");
  testsupport::OffscreenWindow view(logic);
  for (kit::Palette palette : {kit::Palette::RedGreen, kit::Palette::ColourSafe, kit::Palette::Print}) {
    SCOPED_TRACE(static_cast<int>(palette));
    view.window().SetPalette(palette);
    const QImage image = view.Snapshot();
    const auto face = [&](const char* piece) {
      const kit::Box b = l[l.Id(piece)].box;
      return testsupport::PixelAt(image, b.left + 3, b.top + 3);
    };
    EXPECT_EQ(face("PredictAW"), 0x303030u);
    EXPECT_EQ(face("PredictBit2"), 0x303030u);
    EXPECT_EQ(face("PredictBW"), 0xD4D0C8u);
    EXPECT_EQ(face("PredictBit1"), 0xD4D0C8u);
  }
}

// Work not saved: what would replace it asks first; saving, opening or an edit taken
// back leaves nothing to ask about.
TEST_F(ComputerExerciseTest, WhatWouldDropUnsavedWorkAsksFirstAndZpetTakesBackANovy) {
  const std::vector<int> replacing = {ComputerWindow::kNew, ComputerWindow::kOpen, ComputerWindow::kFirstExample,
                                      ComputerWindow::FirstExercise(), -1};
  const auto asks = [&] {
    std::string said;
    for (int command : replacing) said += logic.LosesWork(command) ? "1" : "0";
    return said + (logic.LosesWork(ComputerWindow::kSave) ? "1" : "0") + (logic.LosesWork(ComputerWindow::kPredict) ? "1" : "0");
  };
  EXPECT_EQ(asks(), "0000000") << "as opened";
  logic.Click("Takt");
  EXPECT_EQ(asks(), "0000000") << "a step is no work";
  logic.Click("Ram1Bit3");
  EXPECT_EQ(asks(), "1111100");
  logic.Click("Zpet");
  EXPECT_EQ(asks(), "0000000") << "the edit taken back";
  logic.Click("Ram1Bit3");
  const computer::Memory words = logic.machine().ram();

  ASSERT_EQ(logic.RunCommand(ComputerWindow::kNew, {}), "");
  EXPECT_EQ(logic.machine().ram(), computer::Memory{});
  EXPECT_FALSE(logic.exercise());
  EXPECT_FALSE(Lit("Lock0"));
  EXPECT_EQ(asks(), "0000000");
  logic.Click("Ram15Bit0");
  logic.Click("Zpet");
  logic.Click("Zpet");  // the edit, then the Nový
  ASSERT_TRUE(logic.exercise());
  EXPECT_EQ(logic.machine().ram(), words);
  EXPECT_EQ(logic.machine().steps(), 1u);
  EXPECT_TRUE(Lit("Lock0"));
  EXPECT_NE(Spoken("úkol"), "");
  EXPECT_EQ(asks(), "1111100") << "the old work, still not saved";
  logic.Click("Zpet");
  logic.Click("Zpet");
  EXPECT_EQ(logic.machine().steps(), 0u) << "and the history before it";
  EXPECT_EQ(asks(), "0000000");

  QTemporaryDir dir;
  logic.Click("Ram1Bit3");
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, dir.filePath("x.hrd").toStdString()), "");
  EXPECT_EQ(asks(), "0000000") << "saved";
}

// The window asks in a dialog of its own; closing asks too.
TEST_F(ComputerExerciseTest, TheWindowAsksBeforeDroppingWorkAndCancelKeepsIt) {
  testsupport::OffscreenWindow view(logic);
  view.window().show();
  view.Click("Ram1Bit3");
  const computer::Memory words = logic.machine().ram();
  const auto answer = [&view](const char* button) {
    auto* box = view.window().findChild<QMessageBox*>("ask-save");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "Uložit změny v programu?");
    std::string captions;
    for (QAbstractButton* b : box->buttons()) captions += b->text().toStdString() + "/";
    EXPECT_NE(captions.find("Uložit/"), std::string::npos) << captions;
    EXPECT_NE(captions.find("Zahodit/"), std::string::npos) << captions;
    EXPECT_NE(captions.find("Zrušit/"), std::string::npos) << captions;
    box->findChild<QAbstractButton*>(button)->click();
    QCoreApplication::processEvents();
  };
  view.window().RunCommand(ComputerWindow::kNew);
  answer("cancel");
  EXPECT_EQ(logic.machine().ram(), words);
  view.window().RunCommand(ComputerWindow::FirstExercise() + 1);
  answer("discard");
  EXPECT_NE(logic.machine().ram(), words);
  int unlocked = 0;
  while (logic.exercise()->locked[static_cast<std::size_t>(unlocked)]) ++unlocked;
  view.Click("Ram" + std::to_string(unlocked) + "Bit0");
  EXPECT_FALSE(view.window().close());
  answer("cancel");
  EXPECT_TRUE(view.window().isVisible());
  view.window().close();
  answer("discard");
  EXPECT_FALSE(view.window().isVisible());
}

// The save dialog speaks the window's language and adds the program's extension.
TEST_F(ComputerExerciseTest, TheSaveDialogSpeaksTheWindowsLanguage) {
  testsupport::OffscreenWindow view(logic);
  for (const char* language : {"cs", "en"}) {
    SCOPED_TRACE(language);
    kit::Catalogue texts;
    ASSERT_TRUE(kit::UseLanguage(texts, language));
    logic.UseCatalogue(texts);
    std::string accept, suffix;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      suffix = dialog->defaultSuffix().toStdString();
      if (auto* box = dialog->findChild<QDialogButtonBox*>()) accept = box->buttons().front()->text().toStdString();
      dialog->reject();
    });
    view.window().RunCommand(ComputerWindow::kSave);
    EXPECT_EQ(suffix, "hrd");
    EXPECT_EQ(accept, std::string(language) == "cs" ? "&Uložit" : "&Save");
  }
  logic.UseCatalogue(testsupport::Texts());
}

// `hradla nibblecpu EXERCISE SOLUTION`: the exercise with the solution's words.
TEST_F(ComputerExerciseTest, AnExerciseOpensAtStartWithASolutionsWordsAndAFaultInEitherLoadsNothing) {
  QTemporaryDir dir;
  const auto write = [&dir](const char* name, const char* text) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return dir.filePath(name).toStdString();
  };
  const std::string exercise = write("ukol.hrx", ".task cs Sečtěte.\n.goal A=9 STOP\n.lock 0-1\n.predict 2\nLDA 4\n");
  const std::string solution = write("reseni.hrd", "LDA 4\nMOV\nLDA 5\nADD\nHLT\n");
  const std::string program = write("program.hrd", "LDA 4\n");
  const std::string bad = write("spatne.hrd", "LDA 4\nLDB 5\n");
  const computer::Memory before = logic.machine().ram();
  const struct {
    std::string exercise, solution, error;
  } faults[] = {
      {exercise, bad, "spatne.hrd:2:"},
      {dir.filePath("chybi.hrx").toStdString(), solution, "chybi.hrx"},
      {program, solution, "program.hrd: není cvičení"},
      {exercise, dir.filePath("chybi.hrd").toStdString(), "chybi.hrd"},
  };
  for (const auto& f : faults) {
    const std::string error = logic.OpenAtStart({f.exercise, f.solution});
    EXPECT_NE(error.find(f.error), std::string::npos) << error;
    EXPECT_EQ(logic.machine().ram(), before) << f.error;
    EXPECT_EQ(logic.exercise()->tasks.front().text.rfind("Před každým", 0), 0u) << "the exercise open stays";
  }
  ASSERT_EQ(logic.OpenAtStart({exercise, solution}), "");
  ASSERT_TRUE(logic.exercise());
  EXPECT_EQ(logic.exercise()->tasks.front().text, "Sečtěte.");
  EXPECT_EQ(logic.machine().ram(), (computer::Memory{2, 4, 12, 2, 5, 6, 15}));
  EXPECT_EQ(logic.exercise()->ram[2], 0) << "the locks judge against the teacher's words";
  EXPECT_TRUE(Lit("Lock1"));
  EXPECT_FALSE(Lit("Lock2"));
  logic.Click("Zkontrolovat");
  EXPECT_EQ(Spoken("výsledek").rfind("splněno", 0), 0u) << Spoken("výsledek");
  EXPECT_FALSE(logic.LosesWork(ComputerWindow::kNew));
  EXPECT_EQ(logic.FilesAtStart(), 2);
  EXPECT_EQ(logic.OpenAtStart({solution}), "") << "one file opens as ever";
  EXPECT_FALSE(logic.exercise());
}

// A long task keeps its line breaks and scrolls inside its area; nothing is cut.
TEST_F(ComputerExerciseTest, ALongTaskScrollsWithItsLineBreaksKept) {
  std::string text = ".goal A=1\n";
  for (int i = 1; i <= 12; ++i) text += ".task cs Řádek " + std::to_string(i) + "\n";
  const computer::ExerciseResult parsed = computer::ParseExercise(text, "dlouhy.hrx");
  ASSERT_TRUE(parsed.exercise) << parsed.error;
  logic.LoadExercise(*parsed.exercise, text);
  EXPECT_EQ(Caption("Task0"), "úkol: Řádek 1");
  EXPECT_EQ(Caption("Task1"), "Řádek 2");
  EXPECT_EQ(Caption("Task6"), "Řádek 7");
  EXPECT_TRUE(Lit("TaskUp"));
  EXPECT_TRUE(Lit("TaskDown"));
  testsupport::OffscreenWindow view(logic);
  EXPECT_TRUE(view.window().button(l.Id("TaskDown"))->isVisibleTo(&view.window()));
  for (int i = 0; i < 8; ++i) view.Click("TaskDown");
  EXPECT_EQ(Caption("Task0"), "Řádek 6");
  EXPECT_EQ(Caption("Task6"), "Řádek 12") << "no further than the last line";
  view.Click("TaskUp");
  EXPECT_EQ(Caption("Task0"), "Řádek 5");
  if (const char* out = std::getenv("HRADLA_TEST_PICTURES")) view.Snapshot().save(QString(out) + "/long-task.png");
  for (int i = 0; i < l.size(); ++i) EXPECT_EQ(logic.circuit().Caption(i).find("…"), std::string::npos);
  // A task that fits has no scroll buttons.
  view.window().RunCommand(ComputerWindow::FirstExercise());
  EXPECT_FALSE(Lit("TaskDown"));
  EXPECT_FALSE(view.window().button(l.Id("TaskDown"))->isVisibleTo(&view.window()));
  EXPECT_EQ(Caption("Task0").rfind("úkol: ", 0), 0u);
}

}  // namespace

namespace {

// Every shipped exercise's task fits its lines whole, in each language.
TEST(ComputerExercises, EveryTaskFitsTheWindowWhole) {
  testsupport::EnsureApp();
  for (const char* language : {"cs", "en"}) {
    kit::Catalogue texts;
    ASSERT_TRUE(kit::UseLanguage(texts, language));
    for (int k = 0; k < static_cast<int>(computer::Exercises().size()); ++k) {
      ComputerWindow logic;
      logic.UseCatalogue(texts);
      ASSERT_EQ(logic.RunCommand(ComputerWindow::FirstExercise() + k, {}), "");
      std::string task;
      for (const kit::SpokenReadout& s : logic.layout().spoken)
        if (s.name == "úkol") task = s.text(logic.circuit(), logic.texts());
      EXPECT_EQ(task.find("…"), std::string::npos) << language << " " << computer::Exercises()[k].file << ": " << task;
      EXPECT_FALSE(task.empty());
    }
  }
}

}  // namespace

namespace {

using control::Column;
using control::RowY;
constexpr Rgb kCrossingGrey = 0xA0A0A0;

// The x of each column's crossings.
int ColumnX(Column c) {
  switch (c) {
    case control::Stop: return 80;
    case control::PcInc: return 120;
    case control::Src2: return 168;
    case control::Src1: return 200;
    case control::Src0: return 232;
    case control::Dst2: return 288;
    case control::Dst1: return 320;
    case control::Dst0: return 352;
  }
  return -1;
}

// Editing the microprogram: MOV's rows made LDB (B := the next word), dot by dot.
struct MicroFixture : Fixture {
  computer::RowDots Row(int r) const { return logic.machine().microprogram().rows[static_cast<std::size_t>(r)]; }
  // A pointer click at the crossing, served by the window as the user's.
  void ClickCrossing(testsupport::OffscreenWindow& view, int row, Column c) {
    const QPointF at(ColumnX(c), RowY(row));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, view.window().mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&view.window(), &event);
    }
  }
  // A pixel of the dot's square clear of both wires: grey while the empty crossing is a
  // switch, the dot's colour while it has one, else the background.
  Rgb DotPixel(testsupport::OffscreenWindow& view, int row, Column c) { return view.Pixel(ColumnX(c) + 2, RowY(row) - 2); }
  Rgb ChangedMark(testsupport::OffscreenWindow& view, int row) { return view.Pixel(54, RowY(row)); }
  // The menu entry of a shipped exercise.
  static int ExerciseCommand(const std::string& file) {
    for (int k = 0; k < static_cast<int>(computer::Exercises().size()); ++k)
      if (computer::Exercises()[static_cast<std::size_t>(k)].file == file) return ComputerWindow::FirstExercise() + k;
    ADD_FAILURE() << file;
    return -1;
  }
  void MakeLdb() {
    logic.SetEditingMicroprogram(true);
    for (Column c : {control::Src1, control::Dst1, control::Dst0, control::PcInc}) logic.CrossingClick(12, c);
    for (Column c : {control::Src0, control::Dst1, control::Dst0}) logic.CrossingClick(13, c);
  }
};
using ComputerMicroprogramTest = MicroFixture;

constexpr auto kBit = control::Bit;

TEST_F(ComputerMicroprogramTest, InEditModeAClickOnACrossingAddsOrRemovesItsDotAndMarksTheRow) {
  testsupport::OffscreenWindow view(logic);
  const Rgb background = view.Pixel(4, 4);
  // Off: the crossings are no switches, nothing marks them and a click changes nothing.
  EXPECT_FALSE(logic.CommandChecked(ComputerWindow::kEditMicro));
  EXPECT_EQ(DotPixel(view, 12, control::PcInc), background);
  ClickCrossing(view, 12, control::PcInc);
  EXPECT_EQ(Row(12), computer::StandardRow(12));
  EXPECT_EQ(Caption("RowWords12"), "");

  logic.RunCommand(ComputerWindow::kEditMicro, {});
  EXPECT_TRUE(logic.CommandChecked(ComputerWindow::kEditMicro));
  EXPECT_EQ(DotPixel(view, 12, control::PcInc), kCrossingGrey);
  EXPECT_EQ(DotPixel(view, 12, control::Src1), kGreen) << "a dot is no empty crossing";
  EXPECT_EQ(Caption("RowWords12"), "A/R B/W");
  EXPECT_EQ(Caption("RowWords1"), "RAM/R IR/W");
  EXPECT_EQ(ChangedMark(view, 12), background);

  ClickCrossing(view, 12, control::PcInc);
  EXPECT_EQ(Row(12), computer::StandardRow(12) | kBit(control::PcInc));
  EXPECT_EQ(DotPixel(view, 12, control::PcInc), kGreen);
  EXPECT_EQ(ChangedMark(view, 12), kit::kBlue);
  EXPECT_EQ(Caption("RowWords12"), "A/R B/W PC/I");
  // The fetch row is the lit one: its new dot lights, and so does the column it drives.
  ClickCrossing(view, 1, control::Stop);
  EXPECT_EQ(DotPixel(view, 1, control::Stop), kRed);
  EXPECT_TRUE(logic.machine().controls().stop);
  EXPECT_EQ(Caption("RowWords1"), "STOP RAM/R IR/W");
  // Four signals take two lines, clear of the row decoder.
  ClickCrossing(view, 1, control::PcInc);
  EXPECT_EQ(Caption("RowWords1Above"), "STOP RAM/R");
  EXPECT_EQ(Caption("RowWords1"), "IR/W PC/I");
  for (const char* name : {"RowWords1Above", "RowWords1", "RowWords12"}) {
    const kit::Box box = l[l.Id(name)].box;
    EXPECT_GT(box.left, ColumnX(control::Dst0) + 3) << name;
  }
  // A second click takes the dot away again, and the mark with it.
  for (Column c : {control::PcInc, control::Stop}) ClickCrossing(view, 1, c);
  ClickCrossing(view, 12, control::PcInc);
  EXPECT_EQ(logic.machine().microprogram(), computer::Microprogram::Standard());
  EXPECT_EQ(DotPixel(view, 12, control::PcInc), kCrossingGrey);
  EXPECT_EQ(ChangedMark(view, 12), background);

  // Off again: the dots the student made stay, the switches and words go, the mark stays.
  ClickCrossing(view, 13, control::Src0);
  logic.RunCommand(ComputerWindow::kEditMicro, {});
  EXPECT_FALSE(logic.CommandChecked(ComputerWindow::kEditMicro));
  EXPECT_EQ(DotPixel(view, 13, control::Src0), kGreen);
  EXPECT_EQ(DotPixel(view, 12, control::PcInc), background);
  EXPECT_EQ(Caption("RowWords13"), "");
  EXPECT_EQ(ChangedMark(view, 13), kit::kBlue);
}

TEST_F(ComputerMicroprogramTest, TheWordsFitBesideTheRowDecoderForEveryRow) {
  // The widest row of one line and the two lines of the widest; the picture shows them.
  logic.SetEditingMicroprogram(true);
  for (Column c : {control::Src0, control::Src2, control::Dst0, control::Dst2, control::PcInc}) logic.CrossingClick(14, c);
  for (Column c : {control::Src0, control::Dst2, control::PcInc}) logic.CrossingClick(15, c);
  MakeLdb();
  testsupport::OffscreenWindow view(logic);
  const QImage picture = view.Snapshot();
  if (const char* out = std::getenv("HRADLA_TEST_PICTURES")) picture.save(QString(out) + "/micro-edit.png");
  EXPECT_EQ(Caption("RowWords14"), "ADD/R PC/W PC/I");
  EXPECT_EQ(Caption("RowWords15Above"), "STOP RAM/R");
  // A clear gap before the row decoder's outline at 440: no word runs into the block.
  const Rgb background = view.Pixel(4, 4);
  for (int row : {12, 13, 14, 15}) {
    for (int y = RowY(row) - 21; y < RowY(row) - 1; ++y) {
      for (int x : {438, 439}) EXPECT_EQ(testsupport::PixelAt(picture, x, y), background) << row << " " << x << " " << y;
    }
  }
}

TEST_F(ComputerMicroprogramTest, VychoziMikroprogramBringsTheStandardBackAndZpetTakesItBack) {
  MakeLdb();
  const computer::Microprogram ldb = logic.machine().microprogram();
  EXPECT_EQ(Row(12), kBit(control::PcInc));
  EXPECT_EQ(Row(13), kBit(control::Src0) | kBit(control::Dst1) | kBit(control::Dst0) | kBit(control::PcInc));
  logic.RunCommand(ComputerWindow::kStandardMicro, {});
  EXPECT_EQ(logic.machine().microprogram(), computer::Microprogram::Standard());
  logic.Click("Zpet");
  EXPECT_EQ(logic.machine().microprogram(), ldb);
  // Each dot is a step of the history of its own.
  logic.Click("Zpet");
  EXPECT_EQ(Row(13), kBit(control::Src0) | kBit(control::Dst1) | kBit(control::PcInc));
  EXPECT_EQ(Row(12), kBit(control::PcInc));
}

TEST_F(ComputerMicroprogramTest, ASaveWritesTheRowsThatDifferAndTheFileReopensWithThem) {
  QTemporaryDir dir;
  const std::string plain = dir.filePath("standard.hrd").toStdString();
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, plain), "");
  QFile plainFile(QString::fromStdString(plain));
  ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
  EXPECT_FALSE(plainFile.readAll().contains(".micro")) << "the standard is written as no line";

  // LDB, and a program that uses it: LDB 7, MOV would undo it, so LDA 2, ADD, HLT.
  MakeLdb();
  const std::string saved = dir.filePath("ldb.hrd").toStdString();
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, saved), "");
  QFile file(QString::fromStdString(saved));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_EQ(text.count(".micro"), 2) << text.toStdString();
  EXPECT_TRUE(text.contains(".micro 12 PC/I\n")) << text.toStdString();
  EXPECT_TRUE(text.contains(".micro 13 RAM/R B/W PC/I\n")) << text.toStdString();

  ComputerWindow reopened;
  ASSERT_EQ(reopened.RunCommand(ComputerWindow::kOpen, saved), "");
  EXPECT_EQ(reopened.machine().microprogram(), logic.machine().microprogram());
  EXPECT_EQ(reopened.machine().ram(), logic.machine().ram());
  // A program opened afterwards without rows of its own runs the standard again.
  ASSERT_EQ(reopened.RunCommand(ComputerWindow::kOpen, plain), "");
  EXPECT_EQ(reopened.machine().microprogram(), computer::Microprogram::Standard());
}

// A dot changed is work as a RAM bit changed is: what would drop it asks first; saving,
// predicting and the microprogram's own entries drop nothing.
TEST_F(ComputerMicroprogramTest, AnEditedMicroprogramIsUnsavedWork) {
  const auto asks = [&] {
    std::string said;
    for (int command : {int{ComputerWindow::kNew}, int{ComputerWindow::kOpen}, ComputerWindow::FirstExercise(), -1,
                        int{ComputerWindow::kSave}, int{ComputerWindow::kPredict}, int{ComputerWindow::kEditMicro},
                        int{ComputerWindow::kStandardMicro}})
      said += logic.LosesWork(command) ? "1" : "0";
    return said;
  };
  EXPECT_EQ(asks(), "00000000");
  logic.SetEditingMicroprogram(true);
  EXPECT_EQ(asks(), "00000000") << "edit mode alone changes nothing";
  logic.CrossingClick(12, control::PcInc);
  EXPECT_EQ(asks(), "11110000");
  logic.Click("Zpet");
  EXPECT_EQ(asks(), "00000000") << "the dot taken back";
  MakeLdb();
  QTemporaryDir dir;
  const std::string saved = dir.filePath("ldb.hrd").toStdString();
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, saved), "");
  EXPECT_EQ(asks(), "00000000") << "saved";
  logic.RunCommand(ComputerWindow::kStandardMicro, {});
  EXPECT_EQ(asks(), "11110000") << "the standard is a change of the saved LDB";
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kOpen, saved), "");
  EXPECT_EQ(asks(), "00000000") << "as opened";
  // Nový keeps the microprogram for the next program; Zpět brings back what was unsaved.
  logic.CrossingClick(0, control::Stop);
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kNew, {}), "");
  EXPECT_TRUE(logic.machine().microprogram().Has(0, control::Stop));
  EXPECT_EQ(asks(), "00000000");
  logic.Click("Zpet");
  EXPECT_EQ(asks(), "11110000");

  // The window's own question, on closing.
  testsupport::OffscreenWindow view(logic);
  view.window().show();
  EXPECT_FALSE(view.window().close());
  auto* box = view.window().findChild<QMessageBox*>("ask-save");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text().toStdString(), "Uložit změny v programu?");
  box->findChild<QAbstractButton*>("discard")->click();
  QCoreApplication::processEvents();
  EXPECT_FALSE(view.window().isVisible());
}

// The LDB exercise as a student does it: MOV's rows clicked into LDB, the locked rows
// refusing, the check passing, and the hand-in reopening with every open row.
TEST_F(ComputerMicroprogramTest, TheLdbExerciseIsSolvedByClickingDotsAndItsHandInReopens) {
  ASSERT_EQ(logic.RunCommand(ExerciseCommand("11-ldb.hrx"), {}), "");
  testsupport::OffscreenWindow view(logic);
  logic.RunCommand(ComputerWindow::kEditMicro, {});
  // Only the rows the exercise opens are switches.
  EXPECT_EQ(DotPixel(view, 11, control::PcInc), view.Pixel(4, 4));
  EXPECT_EQ(DotPixel(view, 12, control::PcInc), kCrossingGrey);
  ClickCrossing(view, 11, control::PcInc);
  EXPECT_EQ(Row(11), computer::StandardRow(11));
  for (Column c : {control::Src1, control::Dst1, control::Dst0, control::PcInc}) ClickCrossing(view, 12, c);
  for (Column c : {control::Src0, control::Dst1, control::Dst0}) ClickCrossing(view, 13, c);
  logic.Click("Zkontrolovat");
  EXPECT_EQ(Caption("Result0"), "splněno");
  // Run in the window, LDB loads B from the next word.
  logic.Click("Beh");
  for (int tick = 0; tick < 100 && logic.Running(); ++tick) logic.Tick(0);
  EXPECT_TRUE(logic.machine().Stopped());
  EXPECT_EQ(logic.machine().registers().b, 5);
  EXPECT_EQ(logic.machine().registers().a, 7);

  QTemporaryDir dir;
  const std::string saved = dir.filePath("odevzdani.hrd").toStdString();
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, saved), "");
  QFile file(QString::fromStdString(saved));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(".micro 12 PC/I\n")) << text.toStdString();
  EXPECT_TRUE(text.contains(".micro 13 RAM/R B/W PC/I\n")) << text.toStdString();
  EXPECT_TRUE(text.contains(".micro 14 RAM/R IR/W\n")) << "an open row unchanged is stated too";
  ComputerWindow reopened;
  ASSERT_EQ(reopened.RunCommand(ComputerWindow::kOpen, saved), "");
  ASSERT_TRUE(reopened.exercise());
  EXPECT_EQ(reopened.machine().microprogram(), logic.machine().microprogram());
  reopened.Click("Zkontrolovat");
  EXPECT_EQ(reopened.circuit().Caption(reopened.layout().Id("Result0")), "splněno");
}

// While the microprogram is edited every open crossing is a switch: the keyboard reaches
// it after the buttons, a screen reader meets a check box checked while the dot is there,
// and Space or its toggle action changes the dot. Each row is read out in words.
TEST_F(ComputerMicroprogramTest, TheKeyboardAndAScreenReaderReachEveryOpenCrossing) {
  const auto id = [this](int row, Column c) {
    for (int i = 0; i < l.size(); ++i)
      if (l[i].accessibleName == control::CrossingName(row, c)) return i;
    return -1;
  };
  kit::Access access(logic, [](std::string_view key) { return std::string(key); });
  const auto crossingsInFocus = [&] {
    int n = 0;
    for (int component : access.FocusOrder()) n += l[component].pictureSwitch ? 1 : 0;
    return n;
  };
  const kit::Part pcI{kit::Part::Kind::Readout, id(4, control::PcInc)};
  EXPECT_EQ(crossingsInFocus(), 0);
  EXPECT_TRUE(access.Describe(pcI).readOnly);
  EXPECT_EQ(access.Describe(pcI).value, "1");

  logic.SetEditingMicroprogram(true);
  EXPECT_EQ(crossingsInFocus(), 128);
  // Before the pictures that open programs.
  EXPECT_TRUE(l[access.FocusOrder().front()].pictureSwitch);
  EXPECT_FALSE(l[access.FocusOrder().back()].pictureSwitch);
  const kit::Heard heard = access.Describe(pcI);
  EXPECT_EQ(heard.name, "mikroprogram: řádek 4, PC/I");
  EXPECT_EQ(heard.role, kit::Role::CheckBox);
  EXPECT_TRUE(heard.checkable);
  EXPECT_TRUE(heard.checked);
  EXPECT_FALSE(access.Describe({kit::Part::Kind::Readout, id(4, control::Stop)}).checked);

  // Through the window: Space on the focused crossing, then the screen reader's toggle.
  testsupport::OffscreenWindow view(logic);
  view.window().show();
  view.window().activateWindow();
  QApplication::setActiveWindow(&view.window());
  QApplication::processEvents();
  view.window().FocusPicture(pcI.index);
  ASSERT_EQ(view.window().FocusedPicture(), pcI.index);
  if (const char* out = std::getenv("HRADLA_TEST_PICTURES")) view.Snapshot().save(QString(out) + "/micro-focus.png");
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&view.window(), &key);
  }
  EXPECT_FALSE(logic.machine().microprogram().Has(4, control::PcInc));
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&view.window());
  ASSERT_NE(tree, nullptr);
  QAccessibleInterface* stop = nullptr;
  for (int i = 0; i < tree->childCount(); ++i)
    if (tree->child(i)->text(QAccessible::Name) == "mikroprogram: řádek 4, STOP") stop = tree->child(i);
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->role(), QAccessible::CheckBox);
  stop->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(logic.machine().microprogram().Has(4, control::Stop));
  EXPECT_TRUE(access.Describe({kit::Part::Kind::Readout, id(4, control::Stop)}).checked);

  // The row in words, and whether it is the standard's.
  const auto spoken = [&](const std::string& name) {
    for (const kit::SpokenReadout& r : l.spoken)
      if (r.name == name) return r.text(logic.circuit(), logic.texts());
    return std::string("(none)");
  };
  EXPECT_EQ(spoken("mikroprogram: řádek 4"), "STOP (změněn)");
  EXPECT_EQ(spoken("mikroprogram: řádek 13"), "PC/I");
  logic.CrossingClick(4, control::Stop);
  EXPECT_EQ(spoken("mikroprogram: řádek 4"), "prázdný (změněn)");
  kit::Catalogue english;
  ASSERT_TRUE(kit::UseLanguage(english, "en"));
  logic.UseCatalogue(english);
  EXPECT_EQ(spoken("mikroprogram: řádek 4"), "empty (changed)");
  EXPECT_EQ(english.Tr("mikroprogram: řádek 4"), "microprogram: row 4");
  EXPECT_EQ(access.Describe({kit::Part::Kind::Readout, id(4, control::Stop)}).name, "microprogram: row 4, STOP");
  logic.UseCatalogue(testsupport::Texts());

  // Off, the crossings are read-outs again and the keyboard passes them by.
  logic.SetEditingMicroprogram(false);
  EXPECT_EQ(crossingsInFocus(), 0);
  view.window().Serve(l.Id("Takt"));
  EXPECT_TRUE(access.Describe(pcI).readOnly);
}

// In an exercise only the rows it opens are switches.
TEST_F(ComputerMicroprogramTest, InAnExerciseOnlyItsOpenRowsAreSwitches) {
  ASSERT_EQ(logic.RunCommand(ExerciseCommand("11-ldb.hrx"), {}), "");
  logic.SetEditingMicroprogram(true);
  kit::Access access(logic, [](std::string_view key) { return std::string(key); });
  std::set<std::string> rows;
  for (int component : access.FocusOrder())
    if (l[component].pictureSwitch) rows.insert(l[component].accessibleName.substr(0, l[component].accessibleName.find(',')));
  EXPECT_EQ(rows, (std::set<std::string>{"mikroprogram: řádek 12", "mikroprogram: řádek 13", "mikroprogram: řádek 14"}));
}

// The dots a block's link sends, read back in a control unit window of its own.
TEST_F(ComputerMicroprogramTest, TheControlUnitsWindowGetsTheEditedDots) {
  MakeLdb();
  const std::string sent = Sent(logic, "ControlUnit");
  EXPECT_NE(sent.find("mikroprogram: řádek 12, zdroj 1=0 "), std::string::npos) << sent;
  EXPECT_NE(sent.find("mikroprogram: řádek 12, PC/I=1 "), std::string::npos) << sent;
  EXPECT_NE(sent.find("mikroprogram: řádek 13, zdroj 0=1 "), std::string::npos) << sent;
  // Every crossing goes, 5 to 7 of either decoder included.
  logic.CrossingClick(3, control::Dst2);  // RAM/R into D=6
  control::ControlMatrixWindow child;
  std::vector<kit::Setting> settings = kit::LinkSettings(l[l.Id("ControlUnit")].links.front(), logic.circuit());
  ASSERT_TRUE(child.Apply(settings));
  testsupport::OffscreenWindow shown(child);
  EXPECT_EQ(shown.Pixel(ColumnX(control::PcInc) + 2, RowY(12) - 2), kGreen);
  EXPECT_EQ(shown.Pixel(ColumnX(control::Src1) + 2, RowY(12) - 2), shown.Pixel(4, 4));
  EXPECT_EQ(shown.Pixel(ColumnX(control::Dst2) + 2, RowY(3) - 2), kGreen);
  // The row IR selects is the child's address: the fetch row 1, lit.
  EXPECT_EQ(shown.Pixel(ColumnX(control::Src0) + 2, RowY(1) - 2), kRed);
}

}  // namespace
