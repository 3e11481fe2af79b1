// The live link between a window and a window launched from it: the lines on the child's
// input, the parent's end that never waits, and the child's following, detaching and
// following again, with two small windows joined by a real socket.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "kit/core/command_line.h"
#include "kit/core/follow.h"
#include "kit/core/logic.h"
#include "kit/view/symbol_art.h"
#include "tests/support/offscreen.h"

namespace {

// Serves the event loop until `done` holds, or five seconds have passed: a start's own
// thread may take its time on a loaded machine.
bool Until(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

using kit::CircuitLogic;
using kit::Setting;

constexpr kit::SymbolId kBlank{"follow-test-blank", 10, 10};
const kit::SymbolArt kBlankArt = kit::Art(kBlank, [](kit::art::Surface&) {}, false);
const kit::SymbolArt* const kBlankArts[] = {&kBlankArt};

// Switches A and B lighting their lamps, Y = A and B, and a picture that opens "child"
// following A and B; with `stored`, the child is first brought to the parent's A by
// clearing B and setting A ("the clicks that bring it there").
kit::WindowLayout MakeLayout(bool stored) {
  kit::RegisterSymbolArt(kBlankArts);
  kit::WindowLayout l;
  l.frame = {0, 0, 208, 127, kit::kBorderGrey};
  l.title = "Form1";
  l.accessibleName = "hradlo AND";
  const int a = l.Add(kit::LitHSeg("LampA", {0, 0, 10, 3}));
  const int b = l.Add(kit::LitHSeg("LampB", {0, 10, 10, 3}));
  l.Add(kit::LitHSeg("LampY", {0, 20, 10, 3}));
  l.Add(kit::SymbolPicture("Gate", {50, 50, 10, 10}, kBlank, "child"));
  kit::Link link;
  link.part = "hradlo 1";
  link.inputs = {{"A", kit::LitProbe(a)}, {"B", kit::LitProbe(b)}};
  if (stored) link.restore = {{"B", kit::ConstantProbe(false)}, {"A", kit::LitProbe(a)}};
  l.SetLinks("Gate", {link});
  // A block of two parts, one above the other: A's above, B's below.
  l.Add(kit::SymbolPicture("Block", {50, 70, 10, 40}, kBlank, "child"));
  kit::Link upper, lower;
  upper.part = "bit 1";
  upper.inputs = {{"A", kit::LitProbe(a)}};
  upper.anchorX = lower.anchorX = 55;
  upper.anchorY = 75;
  lower.part = "bit 2";
  lower.inputs = {{"B", kit::LitProbe(b)}};
  lower.anchorY = 105;
  l.SetLinks("Block", {upper, lower});
  for (const char* name : {"A", "B"}) {
    l.Add(kit::PushButton(std::string("Switch") + name, {100, name[0] == 'A' ? 0 : 30, 17, 17}, "0", kit::kBold16, 0));
    l.Name(std::string("Switch") + name, name);
  }
  l.Add(kit::PushButton("Reset", {100, 60, 40, 17}, "R", kit::kBold16, 2));
  return l;
}

const kit::WindowLayout& Layout(bool stored = false) {
  static const kit::WindowLayout plain = MakeLayout(false);
  static const kit::WindowLayout withState = MakeLayout(true);
  return stored ? withState : plain;
}

class AndWindow : public CircuitLogic {
 public:
  explicit AndWindow(bool stored = false) : CircuitLogic(Layout(stored)) {
    OnClick("SwitchA", [this] { Flip("SwitchA", "LampA"); });
    OnClick("SwitchB", [this] { Flip("SwitchB", "LampB"); });
    OnClick("Reset", [this] {
      ++resets;
      if (circuit_.IsLit(Id("LampA"))) Flip("SwitchA", "LampA");
    });
  }
  bool Lit(const char* lamp) const { return circuit_.IsLit(Id(lamp)); }
  int clicks = 0;
  int resets = 0;

 private:
  void Flip(const char* button, const char* lamp) {
    ++clicks;
    circuit_.Toggle(Id(lamp));
    circuit_.ShowBit(Id(button), circuit_.IsLit(Id(lamp)));
    circuit_.SetLit(Id("LampY"), circuit_.IsLit(Id("LampA")) && circuit_.IsLit(Id("LampB")));
  }
};

TEST(LinkLines, TakesWhatItKnowsAndNothingElse) {
  using Kind = kit::LinkLine::Kind;
  struct Case {
    std::string line;
    std::optional<Kind> kind;
    std::vector<Setting> settings;
  };
  const Case cases[] = {
      {"A=1", Kind::Input, {{"A", true}}},
      {"vstup 4 (LSB)=0", Kind::Input, {{"vstup 4 (LSB)", false}}},
      {"ČTENÍ=1", Kind::Input, {{"ČTENÍ", true}}},
      {"sync", Kind::Sync, {}},
      {"restore\tR=0\tC=0\tJ=1", Kind::Restore, {{"R", false}, {"C", false}, {"J", true}}},
      {"restore\tA=1", Kind::Restore, {{"A", true}}},
      {"A=2", std::nullopt, {}},
      {"A=", std::nullopt, {}},
      {"=1", std::nullopt, {}},
      {"A=1 ", std::nullopt, {}},
      {"A=01", std::nullopt, {}},
      {"A", std::nullopt, {}},
      {"", std::nullopt, {}},
      {"sync ", std::nullopt, {}},
      {"SYNC", std::nullopt, {}},
      {"A\t=1", std::nullopt, {}},
      {std::string("A\0=1", 4), std::nullopt, {}},
      {"A\r=1", std::nullopt, {}},
      {"restore\t", std::nullopt, {}},
      {"restore\tA=1\t", std::nullopt, {}},
      {"restore\tA=1\tB=x", std::nullopt, {}},
      {"restore A=1", Kind::Input, {{"restore A", true}}},  // a name the window checks
  };
  for (const Case& c : cases) {
    const std::optional<kit::LinkLine> line = kit::ParseLinkLine(c.line);
    ASSERT_EQ(line.has_value(), c.kind.has_value()) << c.line;
    if (!line) continue;
    EXPECT_EQ(line->kind, *c.kind) << c.line;
    EXPECT_EQ(line->settings, c.settings) << c.line;
  }
}

TEST(LinkLines, LinesComeWholeWhateverTheChunksAndOverlongOrNulLinesAreDropped) {
  const std::string overlong(kit::LineReader::kMaxLine + 1, 'x');
  const std::string stream = "A=1\n" + overlong + "\nB=0\nC=1" + std::string(1, '\0') + "\nsync\n" +
                             std::string(kit::LineReader::kMaxLine, 'y') + "\nrest";
  const std::vector<std::string> expected = {"A=1", "B=0", "sync", std::string(kit::LineReader::kMaxLine, 'y')};
  for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}, std::size_t{1000},
                            stream.size()}) {
    kit::LineReader reader;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < stream.size(); at += chunk)
      for (std::string& l : reader.Feed(std::string_view(stream).substr(at, chunk))) lines.push_back(std::move(l));
    EXPECT_EQ(lines, expected) << "chunks of " << chunk;
  }
}

// Runs `launch` as the suite would, in this process: the child's logic is made here,
// takes its settings and follows its input, which Pump reads as the window would.
struct Child {
  std::unique_ptr<AndWindow> logic;
  int input = -1;
  std::vector<std::string> arguments;

  ~Child() {
    if (input >= 0) ::close(input);
  }
  // Feeds what has arrived; true while the input is open.
  bool Pump() {
    char buffer[512];
    while (true) {
      const ssize_t got = ::recv(input, buffer, sizeof buffer, MSG_DONTWAIT);
      if (got > 0) {
        logic->FeedLink(std::string_view(buffer, static_cast<std::size_t>(got)));
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
      logic->EndLink();
      return false;
    }
  }
};

struct Family {
  std::unique_ptr<AndWindow> parent;
  std::vector<std::unique_ptr<Child>> children;

  explicit Family(bool stored = false) : parent(std::make_unique<AndWindow>(stored)) {
    parent->SetLauncher([this, stored](kit::Launch launch) {
      auto child = std::make_unique<Child>();
      child->logic = std::make_unique<AndWindow>(stored);
      child->input = launch.input;
      child->arguments = launch.arguments;
      const auto parsed = kit::ParseLaunch({"child", {}}, child->arguments);
      ASSERT_TRUE(std::holds_alternative<kit::CommandLine>(parsed)) << std::get<kit::Refusal>(parsed).line;
      const kit::CommandLine& line = std::get<kit::CommandLine>(parsed);
      EXPECT_EQ(kit::CheckWindow(line, kit::FactsOf(*child->logic)), std::nullopt);
      EXPECT_EQ(line.toolkit.size(), 1u);
      const kit::WindowStart& options = line.window;
      if (options.follow) child->logic->FollowParent(*options.follow);
      EXPECT_TRUE(child->logic->Apply(options.settings));
      children.push_back(std::move(child));
    });
  }
  AndWindow& Open() {
    parent->Click("Gate");
    return *children.back()->logic;
  }
};

TEST(Following, TheChildOpensInStateFollowsDetachesFollowsAgainAndIsFreedByTheParentsEnd) {
  Family f;
  f.parent->Click("SwitchA");
  AndWindow& child = f.Open();
  Child& end = *f.children.back();
  EXPECT_EQ(end.arguments, (std::vector<std::string>{"--set", "A=1", "--set", "B=0", "--follow", "hradlo AND, hradlo 1"}));
  EXPECT_TRUE(child.Lit("LampA"));
  EXPECT_FALSE(child.Lit("LampB"));
  EXPECT_EQ(child.Title(), "hradlo AND ← hradlo AND, hradlo 1");

  // Every later change runs through the child's own handler, as a click would.
  f.parent->Click("SwitchB");
  ASSERT_TRUE(end.Pump());
  EXPECT_TRUE(child.Lit("LampB"));
  EXPECT_TRUE(child.Lit("LampY"));
  EXPECT_EQ(child.circuit().Caption(child.layout().Id("SwitchB")), "1");

  // A user's click on a switch detaches it; the parent's changes no longer reach it.
  child.UserClick(child.layout().Id("SwitchA"));
  EXPECT_EQ(child.linkState(), CircuitLogic::LinkState::Detached);
  EXPECT_EQ(child.Title(), "hradlo AND – nesleduje: hradlo AND, hradlo 1");
  f.parent->Click("SwitchB");
  f.parent->Click("SwitchA");
  ASSERT_TRUE(end.Pump());
  EXPECT_FALSE(child.Lit("LampA"));
  EXPECT_TRUE(child.Lit("LampB"));

  // Following again takes the parent's present state.
  child.FollowAgain();
  EXPECT_EQ(child.linkState(), CircuitLogic::LinkState::Following);
  EXPECT_FALSE(child.Lit("LampA"));
  EXPECT_FALSE(child.Lit("LampB"));
  f.parent->Click("SwitchA");
  ASSERT_TRUE(end.Pump());
  EXPECT_TRUE(child.Lit("LampA"));

  // The parent goes: the child stays as it is, free, with its own title.
  f.parent.reset();
  EXPECT_FALSE(end.Pump());
  EXPECT_EQ(child.linkState(), CircuitLogic::LinkState::Free);
  EXPECT_EQ(child.Title(), "Form1");
  EXPECT_TRUE(child.Lit("LampA"));
  child.FollowAgain();  // nothing to follow any more
  EXPECT_EQ(child.linkState(), CircuitLogic::LinkState::Free);
}

TEST(Following, OnlyTheUsersClicksOnWhatChangesTheCircuitDetach) {
  Family f;
  AndWindow& child = f.Open();
  // The link's own clicks, a launching picture and a control without a handler keep it.
  f.parent->Click("SwitchA");
  ASSERT_TRUE(f.children.back()->Pump());
  child.UserClick(child.layout().Id("Gate"));
  child.UserClick(child.layout().Id("LampY"));
  EXPECT_EQ(child.linkState(), CircuitLogic::LinkState::Following);
  // A button that acts on the circuit without being a switch (a reset) does.
  child.UserClick(child.layout().Id("Reset"));
  EXPECT_EQ(child.resets, 1);
  EXPECT_EQ(child.linkState(), CircuitLogic::LinkState::Detached);
}

TEST(Following, APictureOfSeveralPartsOpensThePartNearestTheClickOrTheOneItsMenuNames) {
  Family f;
  const int block = f.parent->layout().Id("Block");
  const auto follows = [&f] { return f.children.back()->arguments.back(); };
  f.parent->ClickAt(block, 52, 100);
  EXPECT_EQ(follows(), "hradlo AND, bit 2");
  f.parent->ClickAt(block, 58, 71);
  EXPECT_EQ(follows(), "hradlo AND, bit 1");

  // With the keyboard: the Menu key on the focused block offers each part.
  testsupport::OffscreenWindow view(*f.parent);
  kit::CircuitWindow& w = view.window();
  w.show();
  w.activateWindow();
  QCoreApplication::processEvents();
  w.FocusPicture(block);
  ASSERT_EQ(w.FocusedPicture(), block);
  QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &menuKey);
  QAction* second = nullptr;
  for (QMenu* menu : w.findChildren<QMenu*>())
    for (QAction* action : menu->actions())
      if (action->text() == QStringLiteral("Otevřít: child, bit 2")) second = action;
  ASSERT_NE(second, nullptr);
  second->trigger();
  EXPECT_EQ(follows(), "hradlo AND, bit 2");
  EXPECT_EQ(f.children.size(), 3u);
}

TEST(Following, AClosedChildIsDroppedAndChangesNothingInTheParent) {
  Family f;
  f.Open();
  f.Open();
  EXPECT_EQ(f.parent->followers().size(), 2u);
  ::close(f.children.front()->input);
  f.children.front()->input = -1;
  f.parent->Click("SwitchA");
  f.parent->Click("SwitchB");
  EXPECT_EQ(f.parent->followers().size(), 1u);
  EXPECT_TRUE(f.parent->Lit("LampY"));
  ASSERT_TRUE(f.children.back()->Pump());
  EXPECT_TRUE(f.children.back()->logic->Lit("LampY"));
}

int OpenDescriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
}

TEST(Following, AChildThatHangsUpIsDroppedWithoutAChangeToSendAndLeavesNoDescriptor) {
  Family f(true);
  const int before = OpenDescriptors();
  EXPECT_EQ(f.parent->followers().HangUps(), -1);
  for (int i = 0; i < 3; ++i) f.Open();
  const int watch = f.parent->followers().HangUps();
  ASSERT_GE(watch, 0);
  EXPECT_FALSE(Readable(watch));
  EXPECT_EQ(f.parent->DropGoneChildren(), 0u);

  // The middle one goes, with a backlog the parent still holds for it.
  for (int i = 0; i < 20000; ++i) f.parent->Click(i % 3 == 0 ? "SwitchB" : "SwitchA");
  ASSERT_TRUE(f.parent->followers().Backlogged());
  ::close(f.children[1]->input);
  f.children[1]->input = -1;
  EXPECT_TRUE(Readable(watch));
  EXPECT_EQ(f.parent->DropGoneChildren(), 1u);
  EXPECT_FALSE(Readable(watch));
  EXPECT_EQ(f.parent->followers().size(), 2u);

  // The others still follow.
  while (f.parent->followers().Backlogged()) {
    ASSERT_TRUE(f.children[0]->Pump());
    ASSERT_TRUE(f.children[2]->Pump());
    f.parent->Publish();
  }
  f.parent->Click("SwitchB");
  for (int k : {0, 2}) {
    ASSERT_TRUE(f.children[static_cast<std::size_t>(k)]->Pump());
    EXPECT_EQ(f.children[static_cast<std::size_t>(k)]->logic->Lit("LampB"), f.parent->Lit("LampB"));
  }

  // The last ones go together; the watch goes with them.
  for (int k : {0, 2}) {
    ::close(f.children[static_cast<std::size_t>(k)]->input);
    f.children[static_cast<std::size_t>(k)]->input = -1;
  }
  EXPECT_EQ(f.parent->DropGoneChildren(), 2u);
  EXPECT_EQ(f.parent->followers().size(), 0u);
  EXPECT_EQ(f.parent->followers().HangUps(), -1);
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(Following, AStoredStateIsRestoredOnEveryChangeSoAChildThatWentItsOwnWayAgrees) {
  Family f(true);
  f.parent->Click("SwitchA");
  AndWindow& child = f.Open();
  Child& end = *f.children.back();
  EXPECT_EQ(end.arguments.front(), "--set");
  EXPECT_EQ(end.arguments[1], "B=0");  // the restore settings come first
  // The child's circuit takes a step the parent's does not: its reset clears A.
  child.Click("Reset");
  EXPECT_FALSE(child.Lit("LampA"));
  EXPECT_EQ(child.linkState(), CircuitLogic::LinkState::Following);
  f.parent->Click("SwitchB");
  ASSERT_TRUE(end.Pump());
  EXPECT_TRUE(child.Lit("LampA"));
  EXPECT_TRUE(child.Lit("LampB"));
}

TEST(Following, GarbageOnTheInputChangesNothingAndStopsNothing) {
  Family f;
  AndWindow& child = f.Open();
  const std::string garbage[] = {
      "Z=1\n",
      "A=2\n",
      "A = 1\n",
      "a=1\n",
      "LampA=1\n",      // a piece, not a switch
      "Reset=1\n",      // a button, not a switch
      "Gate=1\n",       // a picture
      "restore\tA=1\tZ=0\nsync\n",  // a record with an unknown name is dropped whole
      std::string(5000, 'A') + "=1\n",
      std::string("A=1\0\n", 5),
      "\xff\xfe\x00\x01=1\n",
      "A=1\r\n",
      "\n\n\n",
      "sync\n",  // nothing told yet: nothing to reach
  };
  for (const std::string& g : garbage) {
    child.FeedLink(g);
    EXPECT_EQ(child.clicks, 0) << g;
    EXPECT_EQ(child.linkState(), CircuitLogic::LinkState::Following) << g;
  }
  // Seeded random bytes, fed in random pieces.
  std::mt19937 random(18);
  std::string noise;
  for (int i = 0; i < 200000; ++i) noise.push_back(static_cast<char>(random() % 256));
  for (std::size_t at = 0; at < noise.size();) {
    const std::size_t n = 1 + random() % 700;
    child.FeedLink(std::string_view(noise).substr(at, n));
    at += n;
  }
  EXPECT_EQ(child.linkState(), CircuitLogic::LinkState::Following);
  // What follows the noise is still understood, once a newline ends the noise's last line.
  child.FeedLink("\nA=1\nB=1\n");
  EXPECT_TRUE(child.Lit("LampY"));
}

TEST(Following, AChildThatNeverReadsNeitherBlocksTheParentNorPilesUpItsChanges) {
  Family f(true);
  f.Open();
  Child& end = *f.children.back();
  // Far more than the socket holds; every click returns and at most one message waits.
  std::size_t mostHeld = 0;
  for (int i = 0; i < 200000; ++i) {
    f.parent->Click(i % 3 == 0 ? "SwitchB" : "SwitchA");
    mostHeld = std::max(mostHeld, f.parent->followers().HeldBack());
  }
  EXPECT_TRUE(f.parent->followers().Backlogged());
  EXPECT_LT(mostHeld, 128u);
  // Once it reads, it gets the latest state, whatever it missed.
  while (f.parent->followers().Backlogged()) {
    ASSERT_TRUE(end.Pump());
    f.parent->Publish();
  }
  ASSERT_TRUE(end.Pump());
  EXPECT_EQ(end.logic->Lit("LampA"), f.parent->Lit("LampA"));
  EXPECT_EQ(end.logic->Lit("LampB"), f.parent->Lit("LampB"));
}

// The parent's end on a system of another kind: links that take only what room they have,
// and no watch for hang-ups. What is sent, held back and dropped stays the same.
struct Pipe {
  std::string taken;
  std::size_t room = 1000;
  bool gone = false;
};

class PipeSender final : public kit::LinkSender {
 public:
  explicit PipeSender(std::shared_ptr<Pipe> pipe) : pipe_(std::move(pipe)) {}
  std::optional<std::size_t> Send(std::string_view bytes) override {
    if (pipe_->gone) return std::nullopt;
    const std::size_t n = std::min(bytes.size(), pipe_->room);
    pipe_->taken.append(bytes.substr(0, n));
    pipe_->room -= n;
    return n;
  }
  bool Gone() const override { return pipe_->gone; }

 private:
  std::shared_ptr<Pipe> pipe_;
};

class NoWatchPlatform final : public kit::Platform {
 public:
  void Start(kit::Launch) override {}
  kit::NewLink OpenLink() override { return {}; }
  void CloseReceiver(int) override {}
  std::unique_ptr<kit::HangUpWatch> WatchHangUps() override { return nullptr; }
  std::shared_ptr<kit::LaunchReports> NewLaunchReports() override { return std::make_shared<kit::LaunchReports>(); }
};

TEST(Followers, OnAnotherSystemSendWhatFitsCatchUpAfterAMissAndDropAGoneChildWithoutAWatch) {
  NoWatchPlatform platform;
  AndWindow parent(true);
  const kit::Link& link = parent.layout()[parent.layout().Id("Gate")].links.front();
  kit::Followers followers(platform);
  auto first = std::make_shared<Pipe>();
  followers.Add(std::make_unique<PipeSender>(first), link, parent.circuit());
  EXPECT_EQ(first->taken, "A=0\nB=0\nrestore\tB=0\tA=0\n");
  EXPECT_EQ(followers.HangUps(), -1);

  // No room for the whole change: the rest waits, a change while it waits is missed, and
  // room brings the rest, the latest inputs and a sync.
  first->taken.clear();
  first->room = 2;
  parent.Click("SwitchA");
  followers.Update(parent.circuit());
  EXPECT_EQ(first->taken, "A=");
  EXPECT_TRUE(followers.Backlogged());
  parent.Click("SwitchB");
  followers.Update(parent.circuit());
  EXPECT_EQ(first->taken, "A=");
  first->room = 1000;
  followers.Update(parent.circuit());
  EXPECT_EQ(first->taken, "A=1\nrestore\tB=0\tA=1\nsync\nB=1\nsync\n");
  EXPECT_FALSE(followers.Backlogged());

  // Gone at the start, gone when asked, gone when sent to: each is let go.
  auto never = std::make_shared<Pipe>();
  never->gone = true;
  followers.Add(std::make_unique<PipeSender>(never), link, parent.circuit());
  auto second = std::make_shared<Pipe>();
  followers.Add(std::make_unique<PipeSender>(second), link, parent.circuit());
  ASSERT_EQ(followers.size(), 2u);
  first->gone = true;
  EXPECT_EQ(followers.DropGone(), 1u);
  EXPECT_EQ(followers.size(), 1u);
  second->gone = true;
  parent.Click("SwitchA");
  followers.Update(parent.circuit());
  EXPECT_EQ(followers.size(), 0u);
}

// The window reads its link whenever it has something, shows in its title whether it
// follows, and offers "Sledovat znovu" while it is detached and its parent is there.
TEST(FollowingWindow, ReadsItsLinkTitlesItselfAndFollowsAgainFromItsMenu) {
  AndWindow logic;
  logic.FollowParent("hradlo AND, hradlo 1");
  testsupport::OffscreenWindow view(logic);
  kit::CircuitWindow& w = view.window();
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  w.FollowInput(ends[1]);
  const auto send = [&](const std::string& text) {
    ASSERT_EQ(::send(ends[0], text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
  };
  EXPECT_EQ(w.windowTitle(), QStringLiteral("hradlo AND ← hradlo AND, hradlo 1"));
  send("A=1\nB=1\n");
  EXPECT_TRUE(Until([&] { return logic.Lit("LampY"); }));

  QMenu& menu = w.WindowMenu();
  QAction* followAgain = nullptr;
  for (QAction* a : menu.actions())
    if (a->text() == QStringLiteral("Sledovat znovu")) followAgain = a;
  ASSERT_NE(followAgain, nullptr);
  emit menu.aboutToShow();
  EXPECT_TRUE(followAgain->isVisible());
  EXPECT_FALSE(followAgain->isEnabled());

  view.Click("SwitchA");  // the user's click
  EXPECT_EQ(w.windowTitle(), QStringLiteral("hradlo AND – nesleduje: hradlo AND, hradlo 1"));
  send("B=0\n");
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(logic.Lit("LampB"));  // the line was read and left alone
  emit menu.aboutToShow();
  EXPECT_TRUE(followAgain->isEnabled());
  followAgain->trigger();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("hradlo AND ← hradlo AND, hradlo 1"));
  EXPECT_TRUE(logic.Lit("LampA"));
  EXPECT_FALSE(logic.Lit("LampB"));

  ::close(ends[0]);  // the parent goes
  EXPECT_TRUE(Until([&] { return w.windowTitle() == QStringLiteral("Form1"); }));
  emit menu.aboutToShow();
  EXPECT_FALSE(followAgain->isVisible());
  ::close(ends[1]);
}

// The children a window feeds, ended while nothing changes, are let go by the window's
// own event loop: no click is needed for it to hear of it.
TEST(FollowingWindow, LetsGoOfEveryChildThatEndsAndHoldsTheDescriptorsItHeldBefore) {
  Family f;
  testsupport::OffscreenWindow view(*f.parent);
  kit::CircuitWindow& w = view.window();
  QCoreApplication::processEvents();
  const int before = OpenDescriptors();
  for (int round = 0; round < 50; ++round) {
    // A few at a time, gone in any order, some before a click and some after.
    for (int k = 0; k < 3; ++k) w.Serve(f.parent->layout().Id("Gate"));
    ASSERT_EQ(f.parent->followers().size(), 3u);
    if (round % 2 == 0) w.Serve(f.parent->layout().Id("SwitchA"));
    for (std::size_t k : {std::size_t{1}, std::size_t{0}, std::size_t{2}}) {
      ::close(f.children[k]->input);
      f.children[k]->input = -1;
    }
    ASSERT_TRUE(Until([&] { return f.parent->followers().size() == 0; })) << "round " << round;
    f.children.clear();
  }
  QCoreApplication::processEvents();  // the watch's notifier goes once its signal returned
  EXPECT_EQ(OpenDescriptors(), before);
}

// What could not be opened is said in the window, however many clicks fail; a start's own
// thread reports it, and the window's takes it.
TEST(FollowingWindow, SaysWhatCouldNotBeOpenedAndWhy) {
  AndWindow logic;  // the real launcher, for a program that is nowhere
  testsupport::OffscreenWindow view(logic);
  kit::CircuitWindow& w = view.window();
  const auto errorBox = [&w]() -> QMessageBox* { return w.findChild<QMessageBox*>(QStringLiteral("error")); };
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);
  w.Serve(logic.layout().Id("Gate"));
  w.Serve(logic.layout().Id("Block"));
  setenv("PATH", path.c_str(), 1);
  const QString missing = QStringLiteral("Nepodařilo se otevřít: child. Program child nebyl nalezen.");
  ASSERT_TRUE(Until([&] { return errorBox() != nullptr && errorBox()->text() == missing; }))
      << (errorBox() ? errorBox()->text().toStdString() : "no message");
  EXPECT_EQ(errorBox()->windowTitle(), QStringLiteral("Otevření okna"));
  // The links made for them went with the failed starts.
  EXPECT_TRUE(Until([&] { return logic.followers().size() == 0; }));

  // No descriptor left for the link: nothing starts, and the same message says so.
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  int highest = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    highest = std::max(highest, std::stoi(entry.path().filename().string()));
  rlimit low = limit;
  low.rlim_cur = static_cast<rlim_t>(highest + 1);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> filler;
  for (int fd; (fd = ::dup(0)) >= 0;) filler.push_back(fd);
  const int why = errno;
  int launched = 0;
  logic.SetLauncher([&launched](kit::Launch launch) {
    ++launched;
    if (launch.input >= 0) ::close(launch.input);
  });
  w.Serve(logic.layout().Id("Gate"));
  for (int fd : filler) ::close(fd);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  EXPECT_EQ(why, EMFILE);
  EXPECT_EQ(launched, 0);
  const QString full = missing + QStringLiteral("\nNepodařilo se otevřít: child. Program má otevřeno příliš mnoho souborů.");
  EXPECT_TRUE(Until([&] { return errorBox()->text() == full; })) << errorBox()->text().toStdString();
  EXPECT_EQ(w.findChildren<QMessageBox*>(QStringLiteral("error")).size(), 1);
}

TEST(SetOption, GoodSettingsAreTakenOutInOrderAndABadOneIsNamedInOneLine) {
  const std::vector<std::string> switches = {"A", "B", "vstup 4 (LSB)"};
  struct Case {
    std::vector<std::string> args;
    std::vector<Setting> settings;
    std::vector<std::string> rest;  // argv after, when good
    std::string error;              // a part of the line, when bad
  };
  const Case cases[] = {
      {{"--set", "A=1", "-platform", "offscreen", "--set=B=0", "--set", "A=0"},
       {{"A", true}, {"B", false}, {"A", false}},
       {"-platform", "offscreen"},
       {}},
      {{"--set", "vstup 4 (LSB)=1"}, {{"vstup 4 (LSB)", true}}, {}, {}},
      {{"--follow", "řadič, DEK.ZDROJE", "x"}, {}, {"x"}, {}},
      {{"--set", "Z=1"}, {}, {}, "no switch Z"},
      {{"--set", "A=2"}, {}, {}, "A=2"},
      {{"--set", "A"}, {}, {}, "--set A"},
      {{"--set=", "A=1"}, {}, {}, "--set "},
      {{"--set"}, {}, {}, "--set needs"},
      {{"--follow"}, {}, {}, "--follow needs"},
      {{"--set", "A=1\nB=1"}, {}, {}, "A=1?B=1"},
  };
  for (const Case& c : cases) {
    const std::string what = c.args.empty() ? "" : c.args.front() + " " + c.args.back();
    const auto parsed = kit::ParseLaunch({"prog", {}}, c.args);
    std::optional<kit::Refusal> refusal;
    if (const auto* r = std::get_if<kit::Refusal>(&parsed)) refusal = *r;
    const auto* line = std::get_if<kit::CommandLine>(&parsed);
    // Whatever is left once the suite's own options are taken: Qt's and the words.
    std::vector<std::string> rest;
    if (line) {
      rest.assign(line->toolkit.begin() + 1, line->toolkit.end());
      rest.insert(rest.end(), line->window.words.begin(), line->window.words.end());
      // The window here opens files, so a word stays a word.
      refusal = kit::CheckWindow(*line, {switches, true, true});
    }
    if (!c.error.empty()) {
      ASSERT_TRUE(refusal.has_value()) << what;
      EXPECT_NE(refusal->line.find(c.error), std::string::npos) << refusal->line;
      EXPECT_EQ(refusal->line.find('\n'), std::string::npos) << refusal->line;
      continue;
    }
    ASSERT_FALSE(refusal.has_value()) << refusal->line;
    EXPECT_EQ(line->window.settings, c.settings) << what;
    EXPECT_EQ(rest, c.rest) << what;
  }
}

}  // namespace
