// A program as a screen reader meets it: a real process under Xvfb on a private D-Bus
// session with its own accessibility bus, walked and operated through AT-SPI.
#include <atspi/atspi.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/e2e.h"

namespace {

// The session id of a process, from /proc; -1 once it is gone.
long SessionOf(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  // pid (comm) state ppid pgrp session ...; comm may hold spaces, so start after ')'.
  const auto close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(line.substr(close + 2));
  std::string state;
  long ppid = 0, pgrp = 0, session = 0;
  rest >> state >> ppid >> pgrp >> session;
  return state == "Z" ? -1 : session;
}

// Pids and names of the live processes in one session.
std::map<long, std::string> Members(long session) {
  std::map<long, std::string> members;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    if (SessionOf(pid) != session) continue;
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    std::getline(comm, name);
    members[std::stol(pid)] = name;
  }
  return members;
}

// A D-Bus session bus of the test's own, in a session of its own: everything it starts
// on demand (the accessibility bus launcher, its bus, the registry) stays in that
// session, so the test can tell that all of it has ended.
class PrivateBus {
 public:
  bool Start() {
    process_.setChildProcessModifier([] { ::setsid(); });
    process_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!process_.waitForStarted(5000)) return false;
    for (int i = 0; i < 100 && address_.empty(); ++i) {
      process_.waitForReadyRead(100);
      address_ = process_.readLine().trimmed().toStdString();
    }
    session_ = process_.processId();
    return !address_.empty();
  }
  const std::string& address() const { return address_; }
  long session() const { return session_; }

  // Ends the bus; whatever it started must end with it. Returns what was left over.
  std::map<long, std::string> Stop() {
    ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
    process_.waitForFinished(5000);
    std::map<long, std::string> left = Members(session_);
    for (int i = 0; i < 50 && !left.empty(); ++i) {
      QThread::msleep(100);
      left = Members(session_);
    }
    // Anything still here is ours alone: end it so that nothing outlives the test.
    for (const auto& [pid, name] : left) ::kill(static_cast<pid_t>(pid), SIGKILL);
    return left;
  }

 private:
  QProcess process_;
  std::string address_;
  long session_ = -1;
};

std::string Str(gchar* text) {
  std::string s = text ? text : "";
  g_free(text);
  return s;
}

struct Node {
  AtspiAccessible* accessible;
  std::string name;
  AtspiRole role;
};

std::vector<Node> Children(AtspiAccessible* parent) {
  std::vector<Node> nodes;
  const gint count = atspi_accessible_get_child_count(parent, nullptr);
  for (gint i = 0; i < count; ++i) {
    AtspiAccessible* child = atspi_accessible_get_child_at_index(parent, i, nullptr);
    if (child == nullptr) continue;
    nodes.push_back({child, Str(atspi_accessible_get_name(child, nullptr)), atspi_accessible_get_role(child, nullptr)});
  }
  return nodes;
}

void Release(std::vector<Node>& nodes) {
  for (Node& n : nodes) g_object_unref(n.accessible);
  nodes.clear();
}

bool HasState(AtspiAccessible* a, AtspiStateType state) {
  AtspiStateSet* set = atspi_accessible_get_state_set(a);
  const bool has = atspi_state_set_contains(set, state);
  g_object_unref(set);
  return has;
}

std::string TextOf(AtspiAccessible* a) {
  AtspiText* text = atspi_accessible_get_text_iface(a);
  if (text == nullptr) return "<no text>";
  const gint n = atspi_text_get_character_count(text, nullptr);
  std::string s = Str(atspi_text_get_text(text, 0, n, nullptr));
  g_object_unref(text);
  return s;
}

bool DoAction(AtspiAccessible* a, const std::string& wanted) {
  AtspiAction* action = atspi_accessible_get_action_iface(a);
  if (action == nullptr) return false;
  bool done = false;
  const gint n = atspi_action_get_n_actions(action, nullptr);
  for (gint i = 0; i < n && !done; ++i)
    if (Str(atspi_action_get_action_name(action, i, nullptr)) == wanted) done = atspi_action_do_action(action, i, nullptr);
  g_object_unref(action);
  return done;
}

// Waits while serving the events the bus delivers to listeners.
bool WaitFor(const std::function<bool()>& ready, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!ready()) {
    if (t.elapsed() > ms) return false;
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    QThread::msleep(20);
  }
  return true;
}

// The names of the objects whose text changed, as a screen reader hears of it.
struct TextChanges {
  std::vector<std::string> sources;
  AtspiEventListener* listener = nullptr;
  TextChanges() {
    listener = atspi_event_listener_new(
        [](AtspiEvent* event, void* self) {
          static_cast<TextChanges*>(self)->sources.push_back(Str(atspi_accessible_get_name(event->source, nullptr)));
          g_boxed_free(ATSPI_TYPE_EVENT, event);
        },
        this, nullptr);
    atspi_event_listener_register(listener, "object:text-changed:insert", nullptr);
  }
  ~TextChanges() {
    atspi_event_listener_deregister(listener, "object:text-changed:insert", nullptr);
    g_object_unref(listener);
  }
  bool Heard(const std::string& name) const { return std::find(sources.begin(), sources.end(), name) != sources.end(); }
};

class ScreenReader : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    bus_ = new PrivateBus;
    ASSERT_TRUE(bus_->Start()) << "could not start a private D-Bus session";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().c_str(), 1);
    unsetenv("AT_SPI_BUS_ADDRESS");
    ASSERT_EQ(atspi_init(), 0);
  }
  static void TearDownTestSuite() {
    atspi_exit();
    const auto left = bus_->Stop();
    std::string names;
    for (const auto& [pid, name] : left) names += name + "(" + std::to_string(pid) + ") ";
    EXPECT_TRUE(left.empty()) << "left behind by the bus session: " << names;
    delete bus_;
    bus_ = nullptr;
  }

  // Starts a program that speaks to the accessibility bus.
  std::unique_ptr<e2e::Program> Launch(const std::string& name, const std::vector<std::string>& args = {}) {
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    auto program = std::make_unique<e2e::Program>(name, std::string(), args);
    unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
    return program;
  }

  // Starts the computer with a file of `text` as its program or exercise; the file is gone
  // once the window shows.
  std::unique_ptr<e2e::Program> LaunchComputerWith(const std::string& name, const char* text) {
    const std::string file = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/" +
                             std::to_string(::getpid()) + "-" + name;
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) return nullptr;
    std::fputs(text, out);
    std::fclose(out);
    auto program = Launch("nibblecpu", {file});
    std::remove(file.c_str());
    return program;
  }

  // The program's frame on the accessibility bus, once it has registered.
  static AtspiAccessible* FrameOf(qint64 pid) {
    AtspiAccessible* frame = nullptr;
    WaitFor([&] {
      AtspiAccessible* desktop = atspi_get_desktop(0);
      std::vector<Node> apps = Children(desktop);
      for (Node& app : apps) {
        if (atspi_accessible_get_process_id(app.accessible, nullptr) != pid) continue;
        std::vector<Node> windows = Children(app.accessible);
        for (Node& w : windows)
          if (w.role == ATSPI_ROLE_FRAME && frame == nullptr) frame = static_cast<AtspiAccessible*>(g_object_ref(w.accessible));
        Release(windows);
      }
      Release(apps);
      g_object_unref(desktop);
      return frame != nullptr;
    });
    return frame;
  }

  static PrivateBus* bus_;
};

PrivateBus* ScreenReader::bus_ = nullptr;

const Node* Find(const std::vector<Node>& nodes, const std::string& name) {
  for (const Node& n : nodes)
    if (n.name == name) return &n;
  return nullptr;
}

// The tree as the screen reader has it, for the log.
void PrintTree(AtspiAccessible* frame, const std::vector<Node>& children) {
  std::string tree = "frame \"" + Str(atspi_accessible_get_name(frame, nullptr)) + "\"\n";
  for (const Node& n : children) {
    tree += "  " + Str(atspi_accessible_get_role_name(n.accessible, nullptr)) + " \"" + n.name + "\"";
    if (n.role == ATSPI_ROLE_CHECK_BOX) tree += HasState(n.accessible, ATSPI_STATE_CHECKED) ? " checked" : " unchecked";
    if (n.role == ATSPI_ROLE_LABEL || n.role == ATSPI_ROLE_STATIC) tree += " text \"" + TextOf(n.accessible) + "\"";
    const std::string description = Str(atspi_accessible_get_description(n.accessible, nullptr));
    if (!description.empty()) tree += " description \"" + description + "\"";
    tree += "\n";
  }
  std::printf("%s", tree.c_str());
}

TEST_F(ScreenReader, HearsAndOperatesTheTwoBitAdder) {
  auto program = Launch("pairsum");
  ASSERT_TRUE(program->windowShown());
  AtspiAccessible* frame = FrameOf(program->pid());
  ASSERT_NE(frame, nullptr) << "the window never reached the accessibility bus";
  EXPECT_EQ(Str(atspi_accessible_get_name(frame, nullptr)), "dvoubitová sčítačka");

  std::vector<Node> children = Children(frame);
  PrintTree(frame, children);
  std::vector<std::string> switches, readouts;
  std::vector<std::string> pictures;
  for (const Node& n : children) {
    if (n.role == ATSPI_ROLE_CHECK_BOX || n.role == ATSPI_ROLE_TOGGLE_BUTTON) switches.push_back(n.name);
    else if (n.role == ATSPI_ROLE_STATIC || n.role == ATSPI_ROLE_LABEL) readouts.push_back(n.name);
    else if (n.role == ATSPI_ROLE_PUSH_BUTTON && n.name != "čtyřbitová sčítačka") pictures.push_back(n.name);
  }
  EXPECT_EQ(switches, (std::vector<std::string>{"A1", "A0", "B1", "B0"}));
  EXPECT_EQ(readouts, (std::vector<std::string>{"A", "B", "S2", "S1", "S0", "součet"}));
  // Fourteen NAND gates, each called what it opens.
  ASSERT_EQ(pictures.size(), 14u);
  EXPECT_FALSE(pictures.front().empty());
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), pictures.front()), 14);
  const Node* launcher = Find(children, "čtyřbitová sčítačka");
  ASSERT_NE(launcher, nullptr);
  EXPECT_EQ(launcher->role, ATSPI_ROLE_PUSH_BUTTON);

  const Node* a0 = Find(children, "A0");
  const Node* b0 = Find(children, "B0");
  const Node* s0 = Find(children, "S0");
  const Node* s1 = Find(children, "S1");
  const Node* sum = Find(children, "součet");
  ASSERT_TRUE(a0 && b0 && s0 && s1 && sum);
  EXPECT_EQ(TextOf(sum->accessible), "0");
  EXPECT_FALSE(HasState(a0->accessible, ATSPI_STATE_CHECKED));

  // A0 = 1 by the toggle action, then B0 = 1 by the press action: 1 + 1 = 2.
  TextChanges changes;
  ASSERT_TRUE(DoAction(a0->accessible, "Toggle"));
  EXPECT_TRUE(WaitFor([&] { return TextOf(s0->accessible) == "1"; })) << TextOf(s0->accessible);
  EXPECT_TRUE(WaitFor([&] { return HasState(a0->accessible, ATSPI_STATE_CHECKED); }));
  EXPECT_EQ(TextOf(sum->accessible), "1");
  ASSERT_TRUE(DoAction(b0->accessible, "Press"));
  EXPECT_TRUE(WaitFor([&] { return TextOf(sum->accessible) == "2"; })) << TextOf(sum->accessible);
  EXPECT_EQ(TextOf(s0->accessible), "0");
  EXPECT_EQ(TextOf(s1->accessible), "1");
  // Each changed read-out told the screen reader so.
  EXPECT_TRUE(WaitFor([&] { return changes.Heard("S1") && changes.Heard("součet") && changes.Heard("A"); }))
      << changes.sources.size() << " changes heard";
  // The screen says the same: S1's wire is lit.
  EXPECT_EQ(program->Pixel(433, 200), kit::kLitRed);

  Release(children);
  g_object_unref(frame);
}

// The transistors' captions and the marked table row, which the picture alone shows,
// reach the screen reader and change with the inputs.
TEST_F(ScreenReader, HearsWhichTransistorsOfTheNandGateConduct) {
  auto program = Launch("strokegate");
  ASSERT_TRUE(program->windowShown());
  AtspiAccessible* frame = FrameOf(program->pid());
  ASSERT_NE(frame, nullptr) << "the window never reached the accessibility bus";
  std::vector<Node> children = Children(frame);
  const Node* a = Find(children, "A");
  const Node* p1 = Find(children, "tranzistor P1");
  const Node* n1 = Find(children, "tranzistor N1");
  const Node* row = Find(children, "řádek tabulky");
  ASSERT_TRUE(a && p1 && n1 && row);
  EXPECT_EQ(TextOf(p1->accessible), "vede");
  EXPECT_EQ(TextOf(n1->accessible), "nevede");
  EXPECT_EQ(TextOf(row->accessible), "A=0, B=0, Y=1");

  TextChanges changes;
  ASSERT_TRUE(DoAction(a->accessible, "Toggle"));
  EXPECT_TRUE(WaitFor([&] { return TextOf(p1->accessible) == "nevede"; })) << TextOf(p1->accessible);
  EXPECT_EQ(TextOf(n1->accessible), "vede");
  EXPECT_EQ(TextOf(row->accessible), "A=1, B=0, Y=1");
  EXPECT_TRUE(WaitFor([&] {
    return changes.Heard("tranzistor P1") && changes.Heard("tranzistor N1") && changes.Heard("řádek tabulky");
  })) << changes.sources.size() << " changes heard";
  EXPECT_FALSE(changes.Heard("tranzistor P2")) << "a transistor that keeps its state says nothing";
  PrintTree(frame, children);

  Release(children);
  g_object_unref(frame);
}

// The timing diagram is only drawn; the screen reader reads it trace by trace as it grows
// with each clock click and hears it cleared.
TEST_F(ScreenReader, ReadsTheCountersTimingDiagramAsItGrows) {
  auto program = Launch("ticker");
  ASSERT_TRUE(program->windowShown());
  AtspiAccessible* frame = FrameOf(program->pid());
  ASSERT_NE(frame, nullptr) << "the window never reached the accessibility bus";
  std::vector<Node> children = Children(frame);
  const Node* in = Find(children, "in");
  const Node* reset = Find(children, "NULOVÁNÍ");
  const Node* diagram = Find(children, "časový diagram");
  ASSERT_TRUE(in && reset && diagram);
  EXPECT_EQ(diagram->role, ATSPI_ROLE_LABEL);
  const std::string start = "in: 0; a: 0; b: 0; c: 0; d: 0";
  EXPECT_EQ(TextOf(diagram->accessible), start);

  TextChanges changes;
  const std::string grown[] = {"in: 0 1; a: 0 0; b: 0 0; c: 0 0; d: 0 0", "in: 0 1 0; a: 0 0 1; b: 0 0 0; c: 0 0 0; d: 0 0 0",
                               "in: 0 1 0 1; a: 0 0 1 1; b: 0 0 0 0; c: 0 0 0 0; d: 0 0 0 0"};
  for (const std::string& text : grown) {
    ASSERT_TRUE(DoAction(in->accessible, "Toggle"));
    EXPECT_TRUE(WaitFor([&] { return TextOf(diagram->accessible) == text; })) << TextOf(diagram->accessible);
  }
  EXPECT_TRUE(WaitFor([&] { return changes.Heard("časový diagram"); }));
  PrintTree(frame, children);

  ASSERT_TRUE(DoAction(reset->accessible, "Press"));
  EXPECT_TRUE(WaitFor([&] { return TextOf(diagram->accessible) == start; })) << TextOf(diagram->accessible);

  Release(children);
  g_object_unref(frame);
}

// A window started in its quiz, as a student with a screen reader meets it: the outputs
// are buttons reading "?" until predicted, "Ověřit" reveals and marks them, and "zkoušení"
// keeps the tally; a combinational window and a sequential one.
TEST_F(ScreenReader, PredictsChecksAndReadsTheTallyOfAQuiz) {
  struct Round {
    std::vector<std::string> toggle;  // switches toggled first
    int presses;                      // on the asked output: "?" -> 0 -> 1
    std::string value, description, tally;
  };
  const struct {
    const char* program;
    const char* output;
    std::vector<Round> rounds;
  } cases[] = {
      {"quadgate",
       "výstup",
       {{{"vstup 1", "vstup 2", "vstup 3", "vstup 4"}, 2, "1", "správně", "správně 1 z 1"},
        {{"vstup 2"}, 2, "0", "chybně, je 0", "správně 1 z 2"}}},
      // The latch takes D = 1 while T is 1 and keeps it once T is 0.
      {"edgeflop",
       "Q",
       {{{"D", "T"}, 2, "1", "správně", "správně 1 z 2"}, {{"T", "D"}, 1, "1", "chybně, je 1", "správně 1 z 4"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    auto program = Launch(c.program, {"--quiz"});
    ASSERT_TRUE(program->windowShown());
    AtspiAccessible* frame = FrameOf(program->pid());
    ASSERT_NE(frame, nullptr) << "the window never reached the accessibility bus";
    std::vector<Node> children = Children(frame);
    PrintTree(frame, children);
    const Node* output = Find(children, c.output);
    const Node* check = Find(children, "Ověřit");
    const Node* tally = Find(children, "zkoušení");
    ASSERT_TRUE(output && check && tally);
    EXPECT_EQ(output->role, ATSPI_ROLE_PUSH_BUTTON) << "an asked output is a button while hidden";
    EXPECT_EQ(check->role, ATSPI_ROLE_PUSH_BUTTON);
    EXPECT_EQ(TextOf(output->accessible), "?");
    EXPECT_EQ(TextOf(tally->accessible), "správně 0 z 0");
    for (const Round& round : c.rounds) {
      for (const std::string& name : round.toggle) {
        const Node* sw = Find(children, name);
        ASSERT_NE(sw, nullptr) << name;
        ASSERT_TRUE(DoAction(sw->accessible, "Toggle")) << name;
      }
      EXPECT_TRUE(WaitFor([&] { return TextOf(output->accessible) == "?"; })) << TextOf(output->accessible);
      for (int i = 0; i < round.presses; ++i) ASSERT_TRUE(DoAction(output->accessible, "Press"));
      const std::string predicted = round.presses == 1 ? "0" : "1";
      EXPECT_TRUE(WaitFor([&] { return TextOf(output->accessible) == predicted; })) << TextOf(output->accessible);
      ASSERT_TRUE(DoAction(check->accessible, "Press"));
      EXPECT_TRUE(WaitFor([&] { return TextOf(tally->accessible) == round.tally; })) << TextOf(tally->accessible);
      EXPECT_EQ(TextOf(output->accessible), round.value);
      atspi_accessible_clear_cache(output->accessible);
      EXPECT_EQ(Str(atspi_accessible_get_description(output->accessible, nullptr)), round.description);
    }
    Release(children);
    g_object_unref(frame);
  }
}

TEST_F(ScreenReader, RunsTheComputersProgramFromAFileToStop) {
  // 7 + 4, so the window's own example (3 + 5) cannot pass for it.
  auto program = LaunchComputerWith("seven-plus-four.hrd", "; 7 + 4\nlda 7\nmov\nLDA 0b0100\nadd\nhlt\n");
  ASSERT_NE(program, nullptr);
  ASSERT_TRUE(program->windowShown());
  AtspiAccessible* frame = FrameOf(program->pid());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(Str(atspi_accessible_get_name(frame, nullptr)), "čtyřbitový počítač");
  std::vector<Node> children = Children(frame);
  const Node* run = Find(children, "Běh");
  const Node* a = Find(children, "A");
  const Node* stop = Find(children, "STOP");
  const Node* steps = Find(children, "kroky");
  const Node* word = Find(children, "RAM 0");
  ASSERT_TRUE(run && a && stop && steps && word);
  EXPECT_EQ(TextOf(word->accessible), "0010 LDA 7");
  EXPECT_EQ(TextOf(a->accessible), "0000 (0)");
  ASSERT_TRUE(DoAction(run->accessible, "Toggle") || DoAction(run->accessible, "Press"));
  EXPECT_TRUE(WaitFor([&] { return TextOf(stop->accessible) == "1"; }, 10000)) << TextOf(steps->accessible);
  EXPECT_EQ(TextOf(a->accessible), "1011 (11)");
  EXPECT_EQ(TextOf(steps->accessible), "15");
  EXPECT_TRUE(WaitFor([&] { return !HasState(run->accessible, ATSPI_STATE_CHECKED); })) << "the run ends at STOP";
  Release(children);
  g_object_unref(frame);
}

// An exercise opened from the command line asks for a prediction of its first step; the
// screen reader sets the panel's switches, takes the step, hears the marks and the tally,
// and checks the program.
TEST_F(ScreenReader, PredictsAStepOfAnExerciseAndReadsTheTally) {
  auto program = LaunchComputerWith(
      "predict.hrx", ".task cs Předpovězte první krok.\n.goal A=7 STOP\n.predict 1\n  LDA 7\n  HLT\n");
  ASSERT_NE(program, nullptr);
  ASSERT_TRUE(program->windowShown());
  AtspiAccessible* frame = FrameOf(program->pid());
  ASSERT_NE(frame, nullptr);
  std::vector<Node> children = Children(frame);
  const Node* task = Find(children, "úkol");
  const Node* sentence = Find(children, "krok");
  const Node* bit1 = Find(children, "předpověď: sběrnice, bit 1");
  const Node* irw = Find(children, "předpověď: IR/W");
  const Node* takt = Find(children, "Takt");
  const Node* markBus = Find(children, "hodnocení: sběrnice");
  const Node* markIrw = Find(children, "hodnocení: IR/W");
  const Node* tally = Find(children, "předpovědi");
  const Node* check = Find(children, "Zkontrolovat");
  const Node* result = Find(children, "výsledek");
  ASSERT_TRUE(task && sentence && bit1 && irw && takt && markBus && markIrw && tally && check && result);
  EXPECT_EQ(TextOf(task->accessible), "úkol: Předpovězte první krok.");
  EXPECT_EQ(TextOf(sentence->accessible), "předpovězte krok 1 a stiskněte Takt");
  EXPECT_EQ(TextOf(tally->accessible), "správně 0 z 0");

  // The fetch of LDA: 0010 on the bus, into IR.
  ASSERT_TRUE(DoAction(bit1->accessible, "Toggle"));
  EXPECT_TRUE(WaitFor([&] { return HasState(bit1->accessible, ATSPI_STATE_CHECKED); }));
  ASSERT_TRUE(DoAction(irw->accessible, "Toggle"));
  EXPECT_TRUE(WaitFor([&] { return HasState(irw->accessible, ATSPI_STATE_CHECKED); }));
  ASSERT_TRUE(DoAction(takt->accessible, "Press"));
  EXPECT_TRUE(WaitFor([&] { return TextOf(tally->accessible) == "správně 1 z 1"; })) << TextOf(tally->accessible);
  EXPECT_EQ(TextOf(markBus->accessible), "dobře");
  EXPECT_EQ(TextOf(markIrw->accessible), "dobře");

  ASSERT_TRUE(DoAction(check->accessible, "Press"));
  EXPECT_TRUE(WaitFor([&] { return TextOf(result->accessible) == "splněno zastavil po 5 krocích"; }))
      << TextOf(result->accessible);
  Release(children);
  g_object_unref(frame);
}

}  // namespace
