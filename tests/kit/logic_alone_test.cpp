// Every window's logic runs alone as it runs in its window: a table of seeded walks of
// its controls and timers, made once on the bare logic in a process of its own with no
// application (logic_alone, which refuses Qt once no window's logic links it), and once
// through the real window, leaves both in the same state, step by step.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/programs.h"
#include "tests/support/logic_programs.h"
#include "tests/support/offscreen.h"
#include "tests/support/replay.h"

namespace {

struct Walk {
  std::uint32_t seed;
  int steps;
};
constexpr Walk kWalks[] = {{1, 200}, {2, 200}, {3, 200}, {4, 200}, {5, 200},
                           {6, 200}, {7, 200}, {8, 200}, {20270102, 5000}};

struct Ran {
  // Stays apart from the codes logic_alone returns, 0 and 2; a crashed run reports it too.
  int exitCode = -1;
  std::string out;
  std::string err;
};

Ran RunAlone(const QStringList& arguments) {
  testsupport::EnsureApp();
  QProcess p;
  p.start(SUITE_LOGIC_ALONE, arguments);
  p.waitForFinished(60000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
          p.readAllStandardError().toStdString()};
}

// The walk's state as the bare logic leaves it, in its own process.
std::optional<replay::State> Alone(std::string_view program, const Walk& walk, std::string& error) {
  // The name travels as one argument, so "strokegate --inputs 3" arrives whole in argv[1]. Its
  // length is passed because a string_view need not end in a null.
  const Ran run = RunAlone({QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())),
                            QString::number(walk.seed), QString::number(walk.steps)});
  // After a failed run the output is not parsed, and the error carries the exit code and what the
  // program wrote to stderr; otherwise FromText gets the error string to fill.
  if (run.exitCode != 0) {
    error = "logic_alone failed (" + std::to_string(run.exitCode) + "): " + run.err;
    return std::nullopt;
  }
  return replay::FromText(run.out, &error);
}

// The same walk served as the user's clicks and the window's timer are.
replay::State ThroughWindow(const replay::LogicProgram& program, const Walk& walk) {
  const auto logic = program.make();
  testsupport::OffscreenWindow offscreen(*logic);
  kit::CircuitWindow& window = offscreen.window();
  // Seed and step count match the bare run; the two callbacks send clicks and timer ticks through
  // the window, so that route is what the comparison tests.
  return replay::Walk(*logic, walk.seed, walk.steps,
                      {[&window](int id) { window.Serve(id); }, [&window](int timer) { window.ServeTimer(timer); }});
}

std::vector<std::string_view> Names() {
  std::vector<std::string_view> names;
  for (const replay::LogicProgram& p : replay::LogicPrograms()) names.push_back(p.name);
  return names;
}

class LogicAloneTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(LogicAloneTest, EveryWalkLeavesTheWindowAsItLeavesTheLogicAlone) {
  const replay::LogicProgram& program = *replay::FindLogicProgram(GetParam());
  // An untouched instance supplies the starting state and the controls; the walks run on instances
  // of their own.
  const auto fresh = program.make();
  const replay::State start = replay::Capture(*fresh);
  const std::vector<int> controls = replay::Controls(*fresh);
  ASSERT_FALSE(controls.empty()) << program.name << " has nothing to click";
  // True if a control that can be clicked starts another program; this decides below whether
  // launches are required or forbidden.
  const bool launches = std::ranges::any_of(controls, [&fresh](int id) { return !fresh->layout()[id].launches.empty(); });

  bool changed = false, launched = false;
  for (const Walk& walk : kWalks) {
    const std::string named = std::string(program.name) + ", seed " + std::to_string(walk.seed) + ", " +
                              std::to_string(walk.steps) + " steps";
    std::string error;
    const std::optional<replay::State> alone = Alone(program.name, walk, error);
    ASSERT_TRUE(alone) << named << ": " << error;
    const replay::State windowed = ThroughWindow(program, walk);
    EXPECT_EQ(replay::FirstDifference(*alone, windowed), "") << named << ": the window differs from its logic alone";
    // Both flags gather over the whole table, so one walk that changes something is enough. The
    // trail is left out because it records the steps themselves.
    changed = changed || alone->components != start.components || alone->timers != start.timers;
    launched = launched || !alone->launches.empty();
  }
  // Walks that changed nothing, or never reached a launch button, would agree for nothing.
  EXPECT_TRUE(changed) << program.name << ": no walk changed the window";
  // Equality works both ways: a window with launch buttons must have used one in at least one
  // walk, and a window without them must record no launch.
  EXPECT_EQ(launched, launches) << program.name << ": launches recorded against launch buttons among the controls";
}

// GoogleTest accepts only letters, digits and underscores here and needs distinct names. A run of
// other characters becomes one underscore, and leading ones are dropped: "strokegate --inputs 3"
// gives "strokegate_inputs_3".
std::string ParamName(const ::testing::TestParamInfo<std::string_view>& info) {
  std::string name;
  for (const char ch : info.param)
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    else if (!name.empty() && name.back() != '_') name += '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Windows, LogicAloneTest, ::testing::ValuesIn(Names()), ParamName);

// The bare program walks every program the suite runs, and each variant of one, in the
// window the program opens.
TEST(LogicReplay, TheBareListHasEveryProgramAndVariant) {
  // Built in the order of app::Programs(), the plain window first and then one per option value,
  // because the list is compared as one string. An option --n with values "2 3" on a program p
  // gives "p", "p --n 2" and "p --n 3".
  std::string expected;
  for (const app::Program& program : app::Programs()) {
    std::vector<std::pair<std::string, int>> windows = {{std::string(program.name), 0}};
    std::istringstream values{std::string(program.optionValues)};
    for (std::string value; values >> value;)
      windows.emplace_back(std::string(program.name) + " " + std::string(program.option) + " " + value, std::stoi(value));
    for (const auto& [name, value] : windows) {
      expected += name + "\n";
      const replay::LogicProgram* bare = replay::FindLogicProgram(name);
      ASSERT_NE(bare, nullptr) << name;
      // Value 0 opens the plain window. The window name and the number of layout entries are
      // compared, not the entries themselves.
      const auto opened = app::Make(program, value);
      EXPECT_EQ(kit::WindowName(bare->make()->layout()), kit::WindowName(opened->layout())) << name;
      EXPECT_EQ(bare->make()->layout().size(), opened->layout().size()) << name;
    }
  }
  const Ran list = RunAlone({"--list"});
  ASSERT_EQ(list.exitCode, 0) << list.err;
  EXPECT_EQ(list.out, expected);
}

TEST(LogicReplay, TheBareProgramRefusesWhatItCannotWalk) {
  // The program checks name, seed and steps in that order, so each case after the first has a
  // single bad argument. 4294967296 is UINT32_MAX + 1, and 1000001 is one above the step limit.
  const struct {
    QStringList arguments;
    std::string says;
  } cases[] = {
      {{}, "usage: logic_alone PROGRAM SEED STEPS"},
      {{"strokegate --inputs 4", "1", "10"}, "no window \"strokegate --inputs 4\""},
      {{"pairsum", "-1", "10"}, "bad seed \"-1\""},
      {{"pairsum", "4294967296", "10"}, "bad seed \"4294967296\""},
      {{"pairsum", "1", "10x"}, "bad step count \"10x\""},
      {{"pairsum", "1", "1000001"}, "bad step count \"1000001\""},
  };
  for (const auto& c : cases) {
    const Ran run = RunAlone(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.says;
    EXPECT_TRUE(run.out.empty()) << c.says;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // One newline means a single message, with no stray output such as a warning beside it.
    EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << run.err;
  }
}

// Values that strain the text form: a tab, a real newline, and a backslash before an n that must
// not turn into one; an empty name and caption; arguments with spaces and UTF-8 letters, or none;
// and a digest with its top bit set, too large for a signed 64-bit number.
replay::State Awkward() {
  replay::State s;
  s.components = {{"Label1", false, "a\tb\\n\nc"}, {"", true, ""}, {"Button1", true, "1"}};
  s.timers = {{"Timer1", true, 100}};
  s.launches = {{"strokegate", {"--set", "A=1", "--follow", "čtyřbitová sčítačka, hradlo 7"}}, {"nibblesum", {}}};
  s.trail = {{false, 2, 0xfedcba9876543210u}, {true, 0, 7}};
  return s;
}

TEST(LogicReplay, AStateReadsBackAsItWasWritten) {
  const replay::State s = Awkward();
  std::string error;
  const std::optional<replay::State> back = replay::FromText(replay::ToText(s), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, s);
  EXPECT_EQ(replay::FirstDifference(s, *back), "");
}

// The second case has a sound first line, which shows that the error names the line at fault and
// not just the first. The last digest has 18 hex digits, two more than 64 bits can hold.
TEST(LogicReplay, AMalformedStateIsRefusedWithItsLine) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"component\tA\t1\tx", "line 1: no line end"},
      {"component\tA\t1\tx\ncomponent\tB\t2\tx\n", "line 2: a shown flag is 0 or 1, not \"2\""},
      {"component\tA\t1\n", "line 1: a component needs a name"},
      {"timer\tT\t1\tfast\n", "line 1: a timer's flag is 0 or 1"},
      {"launch\n", "line 1: a launch needs a program"},
      {"component\tA\t1\tx\\q\n", "line 1: a backslash escapes only"},
      {"picture\tA\n", "line 1: unknown record \"picture\""},
      {"click\t2\n", "line 1: a step needs a number and a digest"},
      {"tick\t-1\t0\n", "line 1: a step needs a number and a digest"},
      {"click\t2\t1fedcba98765432100\n", "line 1: a step needs a number and a digest"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(replay::FromText(c.text, &error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

// The left state is the expected one. Components are reported before timers, as the first case
// changes both, and a trail difference is added even after a component one. Steps count from 1, so
// trail[1] is step 2, while components, timers and launches count from 0. The words "meet again"
// are expected only where the end states agree.
TEST(LogicReplay, TheFirstDifferenceIsNamed) {
  const replay::State s = Awkward();
  const struct {
    void (*change)(replay::State&);
    std::string says;
  } cases[] = {
      {[](replay::State& t) { t.components[2].caption = "0"; t.timers[0].enabled = false; },
       "component 2 (Button1): expected shown 1, caption \"1\", got shown 1, caption \"0\""},
      {[](replay::State& t) { t.components[1].shown = false; }, "component 1 (unnamed): expected shown 1, caption \"\", got shown 0, caption \"\""},
      {[](replay::State& t) { t.timers[0].intervalMs = 200; },
       "timer 0 (Timer1): expected running at 100 ms, got running at 200 ms"},
      {[](replay::State& t) { t.launches[1].arguments.push_back("--lang"); },
       "launch 1: expected nibblesum, got nibblesum \"--lang\""},
      {[](replay::State& t) { t.launches.pop_back(); }, "launches: expected 2, got 1"},
      {[](replay::State& t) { t.trail[1].digest = 8; },
       "the walks part at step 2, a tick of timer 0 (Timer1), and meet again by their end"},
      {[](replay::State& t) { t.trail.pop_back(); },
       "the walks part at step 2, a tick of timer 0 (Timer1) (2 steps against 1), and meet again by their end"},
      {[](replay::State& t) { t.components[0].shown = true; t.trail[0].digest = 1; },
       "component 0 (Label1): expected shown 0, caption \"a\tb\\n\nc\", got shown 1, caption \"a\tb\\n\nc\"; "
       "the walks part at step 1, a click on component 2 (Button1)"},
  };
  for (const auto& c : cases) {
    replay::State t = s;
    c.change(t);
    EXPECT_EQ(replay::FirstDifference(s, t), c.says);
  }
}

}  // namespace
