#include "computer/computer_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <string>

#include "control/matrix_parts.h"
#include "computer/examples.h"
#include "kit/view/accessibility.h"
#include "kit/view/language.h"
#include "kit/core/follow.h"
#include "tests/support/offscreen.h"

namespace {

using computer::ComputerWindow;
using computer::ControlSignal;
using kit::Rgb;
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
    logic.Click("Nulovani");
    if (std::string(how) == "max") {
      for (int i = 0; i < 6; ++i) logic.Click("Faster");
      EXPECT_EQ(Caption("Speed"), "max");
    }
    const std::string button = std::string(how) == "max" ? "Beh" : how;
    int clicks = 0;
    if (button == "Beh") {
      logic.Click("Beh");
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
      EXPECT_EQ(clicks, 5) << "the first fetch, then LDA, MOV, LDA, ADD";
    }
    for (int i = 0; i < 6; ++i) logic.Click("Slower");
  }
}

TEST_F(ComputerWindowTest, EveryStateLightsTheModelsSignalsAndBus) {
  for (int step = 0; step < 16; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(LitSignals(), ModelSignals());
    const auto bus = logic.machine().Bus();
    std::string expected = "Z";
    if (bus) {
      expected.clear();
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
  EXPECT_EQ(logic.runner().LastStep()->FetchedFrom(), 5);
  EXPECT_EQ(logic.machine().registers().ir, 6);
  EXPECT_EQ(Caption("Sentence"), "ADD/R, A/W: součet 5 + 3 = 8 do A");
  // The context menu of a RAM row offers it too, checked.
  const kit::Box bit = l[l.Id("Ram5Bit2")].box;
  EXPECT_TRUE(logic.ContextItems(-1, bit.left - 1, bit.top).size() == 1) << "between the switches too";
  EXPECT_TRUE(logic.ContextItems(-1, 100, bit.top).empty()) << "not off the RAM";
  const auto items = logic.ContextItems(l.Id("Ram5Bit2"), bit.left + 2, bit.top + 2);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].checked);
  items[0].run();
  EXPECT_FALSE(logic.Breakpoint(5));
}

TEST_F(ComputerWindowTest, ClickingARamBitEditsTheWordAndZpetTakesTheEditBack) {
  logic.Click("Takt");
  logic.Click("Ram1Bit2");  // 3 -> 7
  EXPECT_EQ(logic.machine().ram()[1], 7);
  EXPECT_EQ(Caption("Code0"), "LDA 7");
  EXPECT_EQ(Caption("Ram1Bit2"), "1");
  logic.Click("Zpet");
  EXPECT_EQ(logic.machine().ram(), kThreePlusFive) << "the edit first";
  EXPECT_EQ(Caption("Code0"), "LDA 3");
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
  EXPECT_EQ(Caption("Steps"), "4");
  EXPECT_EQ(Caption("Sentence"),
            "RAM/R, IR/W: slovo 5 z adresy 2 do IR; běh zastaven, další krok by nic nezměnil");
  logic.Click("Takt");
  EXPECT_EQ(Caption("Steps"), "5") << "a single step is still taken";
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
  for (int command : {int(ComputerWindow::kNew), int(ComputerWindow::kOpen), int(ComputerWindow::kFirstExample)}) {
    SCOPED_TRACE(command);
    logic.SetBreakpoint(3, true);
    logic.Click("Nulovani");
    EXPECT_TRUE(Lit("Breakpoint3"));
    EXPECT_EQ(logic.RunCommand(command, saved), "");
    EXPECT_FALSE(logic.Breakpoint(3));
    EXPECT_FALSE(Lit("Breakpoint3"));
  }
}

TEST_F(ComputerWindowTest, TheBusIsDisconnectedWhileNoRowDrivesIt) {
  logic.Click("Takt");  // row 2, LDA's PC/I step: no source
  ASSERT_FALSE(logic.machine().Bus());
  EXPECT_EQ(Caption("Bus"), "Z");
  testsupport::OffscreenWindow view(logic);
  const QImage image = view.Snapshot();
  for (int bit = 0; bit < 4; ++bit) EXPECT_EQ(testsupport::PixelAt(image, 1200, 318 + 12 * bit + 1), kZ) << bit;
  view.Click("Takt");  // row 3: RAM/R puts 3 on the bus
  const QImage driven = view.Snapshot();
  EXPECT_EQ(testsupport::PixelAt(driven, 1200, 318 + 1), kGreen);       // bit 3
  EXPECT_EQ(testsupport::PixelAt(driven, 1200, 318 + 36 + 1), kRed);    // bit 0
  EXPECT_EQ(testsupport::PixelAt(driven, 1200, 318 + 24 + 1), kRed);    // bit 1
}

TEST_F(ComputerWindowTest, TheActiveRowAndItsSignalLinesLightOnScreen) {
  testsupport::OffscreenWindow view(logic);
  const QImage image = view.Snapshot();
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
  EXPECT_EQ(Sent(logic, "ControlUnit"), "vstup 1=0 vstup 2=1 vstup 3=1 vstup 4 (LSB)=0");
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
      const bool want = writes.count(l[l.Id(piece)].caption) != 0;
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
  const computer::Registers registers = logic.machine().registers();
  logic.Click("Zkontrolovat");
  EXPECT_EQ(Spoken("výsledek"), "nesplněno: A je 6, má být 9 zastavil po 5 krocích");
  EXPECT_EQ(logic.machine().registers(), registers);
  EXPECT_EQ(logic.machine().steps(), 3u);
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

TEST_F(ComputerExerciseTest, SavedTheProgramCarriesTheTaskAsCommentsAndAnyFileWithDirectivesOpensAsAnExercise) {
  QTemporaryDir dir;
  const std::string saved = dir.filePath("odevzdano.hrd").toStdString();
  ASSERT_EQ(logic.RunCommand(ComputerWindow::kSave, saved), "");
  QFile file(QString::fromStdString(saved));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  EXPECT_EQ(text.rfind("; Před každým z prvních pěti kroků", 0), 0u) << text;
  EXPECT_FALSE(computer::HasDirectives(text)) << "a solution, not an exercise";
  const computer::Memory words = logic.machine().ram();
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kOpen, saved), "");
  EXPECT_FALSE(logic.exercise());
  EXPECT_EQ(logic.machine().ram(), words);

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
  EXPECT_EQ(Caption("Tally"), "správně 1 z 2");
  logic.Click("Zpet");
  EXPECT_EQ(Marks(), "sběrnice , IR/W , A/W , B/W , PC/W , PC/I ");
  Predict(-1, {"PC/I"});
  logic.Click("Takt");
  EXPECT_EQ(Marks(), "sběrnice dobře, IR/W dobře, A/W dobře, B/W dobře, PC/W dobře, PC/I dobře");
  EXPECT_EQ(Caption("Tally"), "správně 1 z 2") << "the first try counts";

  // In the picture: the wrong mark in red where the panel shows it.
  logic.Click("Zpet");
  logic.Click("Zpet");
  Predict(0b0011, {"IR/W"});
  testsupport::OffscreenWindow view(logic);
  view.Click("Takt");
  const QImage image = view.Snapshot();
  int red = 0;
  for (int y = 532; y < 546; ++y)
    for (int x = 1194; x < 1260; ++x) red += testsupport::PixelAt(image, x, y) == 0xB00000;
  EXPECT_GT(red, 10) << "má být 0010 under the bus switches";
  EXPECT_EQ(Caption("Tally"), "správně 1 z 2");
}

TEST_F(ComputerExerciseTest, PredictingEveryStepFromTheMenuAndNeverAsSwitchesOfTheCircuit) {
  logic.LoadProgram(kThreePlusFive);
  EXPECT_FALSE(logic.CommandChecked(ComputerWindow::kPredict));
  logic.Click("Instrukce");
  EXPECT_EQ(logic.machine().steps(), 1u);
  EXPECT_EQ(logic.RunCommand(ComputerWindow::kPredict, {}), "");
  EXPECT_TRUE(logic.CommandChecked(ComputerWindow::kPredict));
  logic.Click("Instrukce");
  EXPECT_EQ(logic.machine().steps(), 1u);
  logic.Click("Takt");
  EXPECT_EQ(Caption("Tally"), "správně 0 z 1");
  // --set and the links set only the circuit's switches.
  for (const std::string& name : logic.SwitchNames()) EXPECT_EQ(name.find("předpověď"), std::string::npos) << name;
  EXPECT_FALSE(logic.Apply({{"předpověď: IR/W", true}}));
  // A window that follows keeps following while the student predicts; a RAM bit is the
  // circuit's and lets go.
  logic.FollowParent("zkouška");
  for (const char* piece : {"PredictBit0", "PredictZ", "PredictIrW"}) {
    logic.UserClick(l.Id(piece));
    EXPECT_EQ(logic.linkState(), kit::CircuitLogic::LinkState::Following) << piece;
  }
  logic.UserClick(l.Id("Ram3Bit0"));
  EXPECT_EQ(logic.linkState(), kit::CircuitLogic::LinkState::Detached);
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
