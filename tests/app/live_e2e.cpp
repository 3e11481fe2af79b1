// Live drill-down as a user meets it: real processes on an X server, clicked with the
// pointer. The four-bit adder at A = 5, B = 3 opens a gate of its carry stage, which
// follows the adder until its own switch is clicked, and is freed when the adder closes.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSettings>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/programs.h"
#include "tests/support/e2e.h"

namespace {

// The centre of a component's box, from the program's layout.
QPoint Centre(const std::string& program, const std::string& component) {
  const auto logic = app::Make(*app::FindProgram(program));
  const kit::Box& b = logic->layout()[logic->layout().Id(component)].box;
  return {b.left + b.width / 2, b.top + b.height / 2};
}

void ClickOn(e2e::Program& p, const std::string& program, const std::string& component) {
  const QPoint at = Centre(program, component);
  p.Click(at.x(), at.y());
}

// The gate's input wires, right of the switches, red while they carry 1.
bool InputLit(const e2e::Program& gate, char input) { return gate.Pixel(100, input == 'A' ? 117 : 181) == kit::kLitRed; }

TEST(LiveDrillDown, AGateOpensInStateFollowsDetachesOnItsOwnClickAndIsFreedWhenTheParentCloses) {
  auto adder = std::make_unique<e2e::Program>("nibblesum");
  ASSERT_TRUE(adder->windowShown());
  // A = 5, B = 3.
  for (const char* sw : {"Button2", "Button4", "Button7", "Button8"}) ClickOn(*adder, "nibblesum", sw);

  // The first gate of bit 1's carry stage: the carry in (1) and the half sum (1).
  const std::vector<qint64> before = e2e::Ours("strokegate");
  ClickOn(*adder, "nibblesum", "Image198");
  const auto gate = e2e::NewWindowOf("strokegate", before);
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(e2e::WaitFor([&] { return gate->title() == "dvouvstupové hradlo NAND ← čtyřbitová sčítačka, hradlo 7"; }))
      << gate->title();
  EXPECT_TRUE(e2e::WaitFor([&] { return InputLit(*gate, 'A') && InputLit(*gate, 'B'); }));

  // A0 to 0: no carry into bit 1, and the gate's A follows.
  ClickOn(*adder, "nibblesum", "Button4");
  EXPECT_TRUE(e2e::WaitFor([&] { return !InputLit(*gate, 'A') && InputLit(*gate, 'B'); }));

  // The gate's own switch: it is detached and says so; the adder no longer moves it.
  ClickOn(*gate, "strokegate", "SwitchB");
  EXPECT_TRUE(e2e::WaitFor([&] { return !InputLit(*gate, 'B'); }));
  EXPECT_TRUE(e2e::WaitFor(
      [&] { return gate->title() == "dvouvstupové hradlo NAND – nesleduje: čtyřbitová sčítačka, hradlo 7"; }))
      << gate->title();
  ClickOn(*adder, "nibblesum", "Button4");
  e2e::Settle(300);
  EXPECT_FALSE(InputLit(*gate, 'A'));

  // A second gate (one the first window does not cover), closed at once, changes nothing
  // in the adder, which goes on working.
  const std::vector<qint64> withFirst = e2e::Ours("strokegate");
  ClickOn(*adder, "nibblesum", "Image1");
  const auto second = e2e::NewWindowOf("strokegate", withFirst);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->Close());
  const QPoint a0 = Centre("nibblesum", "Image398");  // A0's wire from its switch
  const kit::Rgb a0Before = adder->Pixel(a0.x(), a0.y());
  ClickOn(*adder, "nibblesum", "Button4");
  EXPECT_TRUE(e2e::WaitFor([&] { return adder->Pixel(a0.x(), a0.y()) != a0Before; }));

  // The adder closes: the gate stays, free, with its own title.
  EXPECT_TRUE(adder->Close());
  EXPECT_TRUE(e2e::WaitFor([&] { return gate->title() == "dvouvstupové hradlo NAND"; })) << gate->title();
  ClickOn(*gate, "strokegate", "SwitchA");
  EXPECT_TRUE(e2e::WaitFor([&] { return InputLit(*gate, 'A'); }));
  EXPECT_TRUE(gate->Close());
}

TEST(LiveDrillDown, AThreeInputGateOpensTheGateOfThreeInputs) {
  e2e::Program flipFlop("toggleflop");
  ASSERT_TRUE(flipFlop.windowShown());
  ClickOn(flipFlop, "toggleflop", "J");
  const std::vector<qint64> before = e2e::Ours("strokegate");
  ClickOn(flipFlop, "toggleflop", "G1");
  const auto gate = e2e::NewWindowOf("strokegate", before);
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(e2e::WaitFor([&] { return gate->title() == "třívstupové hradlo NAND ← Klopný obvod JK, hradlo 1"; }))
      << gate->title();
  // Not Q and J are 1, C is 0: the third input's wire, under C's switch, is dark.
  EXPECT_TRUE(e2e::WaitFor([&] { return gate->Pixel(100, 105) == kit::kLitRed && gate->Pixel(100, 149) == kit::kLitRed; }));
  EXPECT_EQ(gate->Pixel(100, 193), kit::kIdleGreen);
  EXPECT_TRUE(gate->Close());
}

TEST(LiveDrillDown, SetOpensTheWindowInStateByClicks) {
  e2e::Program gate("strokegate", {}, {"--set", "A=1", "--set", "B=1"});
  ASSERT_TRUE(gate.windowShown());
  EXPECT_TRUE(e2e::WaitFor([&] { return InputLit(gate, 'A') && InputLit(gate, 'B'); }));
  // The symbol's output wire is dark: Y = 0.
  EXPECT_EQ(gate.Pixel(230, 149), kit::kBorderGrey);
  EXPECT_EQ(gate.title(), "dvouvstupové hradlo NAND");
}

int Descriptors(qint64 pid) {
  int n = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec), end; !ec && it != end;
       it.increment(ec))
    ++n;
  return n;
}

// A long lesson seen from outside: a window that opened and closed forty children holds
// the descriptors it held before, each child let go as it goes.
TEST(LongLesson, AWindowThatOpenedAndClosedFortyChildrenHoldsTheDescriptorsItHeldBefore) {
  struct Case {
    const char* program;
    const char* picture;
    const char* child;
  };
  for (const Case& c : {Case{"nibblesum", "Image198", "strokegate"}, Case{"nibblecpu", "Adder", "nibblesum"}}) {
    SCOPED_TRACE(c.program);
    e2e::Program parent(c.program);
    ASSERT_TRUE(parent.windowShown());
    e2e::Settle(300);
    const int before = Descriptors(parent.pid());
    ASSERT_GT(before, 2);
    for (int round = 0; round < 40; ++round) {
      const std::vector<qint64> others = e2e::Ours(c.child);
      ClickOn(parent, c.program, c.picture);
      const auto child = e2e::NewWindowOf(c.child, others);
      ASSERT_NE(child, nullptr) << "round " << round;
      ASSERT_TRUE(child->Close()) << "round " << round;
    }
    EXPECT_TRUE(e2e::WaitFor([&] { return Descriptors(parent.pid()) == before; }))
        << before << " descriptors before, " << Descriptors(parent.pid()) << " after";
    std::printf("%s, 40 children: %d -> %d descriptors\n", c.program, before, Descriptors(parent.pid()));
    EXPECT_TRUE(parent.Close());
  }
}

}  // namespace

namespace {

// The language chosen for one start is the window's and its children's; a choice stored by
// another window of the suite switches an open window on the spot, and Czech comes back.
TEST(Language, ChosenForOneStartGoesToOpenedWindowsAndAStoredChoiceSwitchesOpenOnes) {
  auto adder = std::make_unique<e2e::Program>("nibblesum", std::string(), std::vector<std::string>{"--lang", "en"});
  ASSERT_TRUE(adder->windowShown());
  const std::vector<qint64> before = e2e::Ours("strokegate");
  ClickOn(*adder, "nibblesum", "Image198");
  const auto gate = e2e::NewWindowOf("strokegate", before);
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(e2e::WaitFor([&] { return gate->title() == "two-input NAND gate ← four-bit adder, gate 7"; }))
      << gate->title();
  gate->Close();
  adder->Close();

  e2e::Program computer("nibblecpu");
  ASSERT_TRUE(computer.windowShown());
  EXPECT_EQ(computer.title(), "čtyřbitový počítač");
  const QImage czech = computer.Capture();
  QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "hradla", "hradla");
  // Whatever fails below, the windows of the later tests open in Czech.
  const std::unique_ptr<QSettings, void (*)(QSettings*)> forget(&stored, [](QSettings* s) {
    s->remove("jazyk");
    s->sync();
  });
  stored.setValue("jazyk", "en");
  stored.sync();
  EXPECT_TRUE(e2e::WaitFor([&] { return computer.title() == "four-bit computer"; })) << computer.title();
  e2e::Settle(300);
  EXPECT_NE(computer.Capture(), czech);
  stored.setValue("jazyk", "cs");
  stored.sync();
  EXPECT_TRUE(e2e::WaitFor([&] { return computer.title() == "čtyřbitový počítač"; })) << computer.title();
  e2e::Settle(300);
  EXPECT_TRUE(computer.Capture() == czech);
}

}  // namespace

namespace {

// Told to follow with its standard input closed, a window has no link: it opens free and
// reads nothing, whatever file comes to take that descriptor.
TEST(LiveDrillDown, AWindowToldToFollowWithItsInputClosedDoesNotFollow) {
  const std::vector<qint64> before = e2e::Ours("quadgate");
  QProcess process;
  process.setChildProcessModifier([] { ::close(STDIN_FILENO); });
  process.start(QString::fromStdString(e2e::BinDir() + "/quadgate"), {"--follow", "řadič, hradlo 1"});
  ASSERT_TRUE(process.waitForStarted());
  const auto gate = e2e::NewWindowOf("quadgate", before);
  ASSERT_NE(gate, nullptr);
  e2e::Settle(300);
  EXPECT_EQ(gate->title().find("←"), std::string::npos) << gate->title();
  EXPECT_EQ(gate->title().find("řadič"), std::string::npos) << gate->title();
  EXPECT_TRUE(gate->Close());
  process.waitForFinished(1000);  // already reaped by Close, or now
}

}  // namespace
