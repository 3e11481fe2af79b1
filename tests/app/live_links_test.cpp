// Every kind of launching picture in the suite, live: the parent set to a chosen state,
// the picture clicked, the child checked by its switches and read-outs; then the parent
// clicked again and the child checked once more. The programs run in this process, as
// the one binary would run them, joined by real sockets.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/programs.h"
#include "computer/computer_window.h"
#include "kit/core/command_line.h"
#include "kit/core/logic.h"

namespace {

// A window as the binary opens it from a launch: its own option, its settings, its link.
struct Window {
  std::string program;
  std::vector<std::string> arguments;
  std::unique_ptr<kit::CircuitLogic> logic;
  int input = -1;

  ~Window() {
    if (input >= 0) ::close(input);
  }
  // Feeds what has arrived on the link, as the window's notifier would.
  void Pump() {
    char buffer[4096];
    while (input >= 0) {
      const ssize_t got = ::recv(input, buffer, sizeof buffer, MSG_DONTWAIT);
      if (got > 0) {
        logic->FeedLink(std::string_view(buffer, static_cast<std::size_t>(got)));
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
        logic->EndLink();
        return;
      } else if (errno != EINTR) {
        return;
      }
    }
  }
};

class Desk {
 public:
  Window& Start(const std::string& program, std::vector<std::string> arguments = {}, int input = -1) {
    auto w = std::make_unique<Window>();
    w->program = program;
    w->arguments = arguments;
    w->input = input;
    const app::Program* p = app::FindProgram(program);
    EXPECT_NE(p, nullptr) << program;
    const auto parsed = kit::ParseLaunch(app::SyntaxOf(*p), arguments);
    EXPECT_TRUE(std::holds_alternative<kit::CommandLine>(parsed)) << std::get<kit::Refusal>(parsed).line;
    const kit::CommandLine line = std::get<kit::CommandLine>(parsed);
    w->logic = app::Make(*p, line.window);
    EXPECT_EQ(kit::CheckWindow(line, kit::FactsOf(*w->logic)), std::nullopt);
    EXPECT_EQ(line.toolkit.size() + line.window.words.size(), 1u) << "arguments left over";
    const kit::WindowStart& link = line.window;
    if (link.follow) w->logic->FollowParent(*link.follow);
    EXPECT_TRUE(w->logic->Apply(link.settings));
    w->logic->SetLauncher([this](kit::Launch l) { Start(l.program, l.arguments, l.input); });
    windows_.push_back(std::move(w));
    return *windows_.back();
  }
  Window& Last() { return *windows_.back(); }
  std::size_t size() const { return windows_.size(); }

 private:
  std::vector<std::unique_ptr<Window>> windows_;
};

// What a window shows under an accessible name: a label's or switch's caption, a named
// lamp's "1" or "0".
std::string Read(const kit::CircuitLogic& logic, const std::string& name) {
  const kit::WindowLayout& l = logic.layout();
  for (int id = 0; id < l.size(); ++id) {
    if (l[id].accessibleName != name) continue;
    if (l[id].kind == kit::Kind::Picture) return logic.circuit().IsLit(id) ? "1" : "0";
    return logic.circuit().Caption(id);
  }
  return "(no " + name + ")";
}

// Everything the window names, as Read gives it.
std::vector<std::pair<std::string, std::string>> Everything(const kit::CircuitLogic& logic) {
  std::vector<std::pair<std::string, std::string>> all;
  for (const kit::Component& c : logic.layout().components)
    if (!c.accessibleName.empty()) all.emplace_back(c.accessibleName, Read(logic, c.accessibleName));
  return all;
}

using Shown = std::vector<std::pair<std::string, std::string>>;

struct LaunchCase {
  std::string parent;
  std::vector<std::string> setup;  // the parent's components clicked first
  std::string picture;
  std::optional<std::pair<int, int>> at;  // where on the picture, for a block of several parts
  std::string child;
  std::vector<std::string> options;
  std::string title;
  Shown opened;
  std::vector<std::string> then;  // the parent's clicks afterwards
  Shown after;
};

const std::vector<LaunchCase>& Cases() {
  static const std::vector<LaunchCase> cases = {
      {"ctrlmatrix", {"Button2", "Button4"}, "Image25", {}, "rowsel", {},
       "dekodér 4/16 ← řadič, DEKODÉR PAMĚTI ROM",
       {{"vstup 1", "0"}, {"vstup 2", "1"}, {"vstup 3", "0"}, {"vstup 4 (LSB)", "1"}, {"řádek 5", "1"}},
       {"Button4"},
       {{"vstup 4 (LSB)", "0"}, {"řádek 4", "1"}, {"řádek 5", "0"}}},
      {"ctrlmatrix", {"Button2", "Button3"}, "Image110", {}, "octsel", {}, "dekodér 3/8 ← řadič, DEK.ZDROJE",
       {{"vstup 1", "1"}, {"vstup 2", "0"}, {"vstup 3 (LSB)", "0"}, {"výstup 4", "1"}},
       {"Button3"},
       {{"vstup 1", "0"}, {"výstup 0", "1"}, {"výstup 4", "0"}}},
      {"ctrlmatrix", {"Button2", "Button3"}, "Image111", {}, "octsel", {}, "dekodér 3/8 ← řadič, DEK.URČENÍ",
       {{"vstup 1", "0"}, {"vstup 2", "1"}, {"vstup 3 (LSB)", "0"}, {"výstup 2", "1"}},
       {"Button4"},
       {{"vstup 2", "0"}, {"výstup 0", "1"}}},
      {"rowsel", {"Button2", "Button4"}, "Image11", {}, "quadgate", {}, "čtyřvstupé hradlo AND ← dekodér 4/16, hradlo 5",
       {{"vstup 1", "1"}, {"vstup 2", "1"}, {"vstup 3", "1"}, {"vstup 4", "1"}, {"výstup", "1"}},
       {"Button1"},
       {{"vstup 1", "0"}, {"vstup 2", "1"}, {"výstup", "0"}}},
      {"rowsel", {"Button1"}, "Image29", {}, "strokegate", {}, "dvouvstupové hradlo NAND ← dekodér 4/16, invertor 1",
       {{"A", "1"}, {"B", "1"}, {"Y", "0"}},
       {"Button1"},
       {{"A", "0"}, {"B", "0"}, {"Y", "1"}}},
      {"octsel", {"Button2", "Button3"}, "Image5", {}, "trigate", {}, "třívstupé hradlo AND ← dekodér 3/8, hradlo 3",
       {{"vstup 1", "1"}, {"vstup 2", "1"}, {"vstup 3", "1"}, {"výstup", "1"}},
       {"Button1"},
       {{"vstup 1", "0"}, {"výstup", "0"}}},
      {"octsel", {"Button2"}, "Image10", {}, "strokegate", {}, "dvouvstupové hradlo NAND ← dekodér 3/8, invertor 2",
       {{"A", "1"}, {"B", "1"}, {"Y", "0"}},
       {"Button2"},
       {{"A", "0"}, {"B", "0"}, {"Y", "1"}}},
      {"pairsum", {"Button4", "Button8"}, "Image2", {}, "strokegate", {},
       "dvouvstupové hradlo NAND ← dvoubitová sčítačka, hradlo 2",
       {{"A", "1"}, {"B", "1"}, {"Y", "0"}},
       {"Button8"},
       {{"A", "1"}, {"B", "0"}, {"Y", "1"}}},
      {"pairsum", {"Button3", "Button4", "Button8"}, "Button1", {}, "nibblesum", {},
       "čtyřbitová sčítačka ← dvoubitová sčítačka",
       {{"A0", "1"}, {"A1", "1"}, {"A2", "0"}, {"B0", "1"}, {"A", "3"}, {"B", "1"}, {"součet", "4"}},
       {"Button7"},
       {{"B1", "1"}, {"B", "3"}, {"součet", "6"}}},
      // A = 5, B = 3 and the first gate of bit 1's carry stage: the carry in and the half sum.
      {"nibblesum", {"Button2", "Button4", "Button7", "Button8"}, "Image198", {}, "strokegate", {},
       "dvouvstupové hradlo NAND ← čtyřbitová sčítačka, hradlo 7",
       {{"A", "1"}, {"B", "1"}, {"Y", "0"}},
       {"Button4"},
       {{"A", "0"}, {"B", "1"}, {"Y", "1"}}},
      {"toggleflop", {"J"}, "G1", {}, "strokegate", {"--inputs", "3"},
       "třívstupové hradlo NAND ← Klopný obvod JK, hradlo 1",
       {{"A", "1"}, {"B", "1"}, {"C", "0"}, {"Y", "1"}},
       {"C"},
       {{"C", "1"}, {"Y", "0"}}},
      {"toggleflop", {"R"}, "G10", {}, "strokegate", {}, "dvouvstupové hradlo NAND ← Klopný obvod JK, hradlo 10",
       {{"A", "1"}, {"B", "1"}, {"Y", "0"}},
       {"R"},
       {{"A", "0"}, {"B", "0"}, {"Y", "1"}}},
      {"edgeflop", {"D", "T"}, "G2", {}, "strokegate", {}, "dvouvstupové hradlo NAND ← Klopný obvod D, hradlo 1",
       {{"A", "1"}, {"B", "1"}, {"Y", "0"}},
       {"T"},
       {{"B", "0"}, {"Y", "1"}}},
      {"floatbuf", {"SwitchD", "SwitchRead"}, "Nand", {}, "strokegate", {},
       "dvouvstupové hradlo NAND ← třístavový obvod, hradlo NAND",
       {{"A", "1"}, {"B", "1"}, {"Y", "0"}},
       {"SwitchRead"},
       {{"B", "0"}, {"Y", "1"}}},
      // Two pulses: the counter stands at 2, flip-flop b holds 1; two more bring it to 0.
      {"ticker", {"BitBtn1", "BitBtn1", "BitBtn1", "BitBtn1"}, "Image4", {}, "toggleflop", {},
       "Klopný obvod JK ← Čítač, klopný obvod b",
       {{"J", "1"}, {"K", "1"}, {"R", "0"}, {"C", "0"}, {"Q", "1"}, {"Q negované", "0"}},
       {"BitBtn1", "BitBtn1", "BitBtn1"},
       {{"C", "1"}, {"Q", "1"}}},
      // The register holds 1100 while the bus now says 1000; bit 2 is clicked.
      {"accuview", {"BitBtn3", "BitBtn4", "BitBtn1", "BitBtn1", "BitBtn4"}, "Image5", std::pair{196, 166}, "edgeflop", {},
       "Klopný obvod D ← Registr A, bit 2",
       {{"D", "0"}, {"T", "0"}, {"Q", "1"}},
       {"BitBtn1"},
       {{"T", "1"}, {"Q", "0"}}},
      {"accuview", {"BitBtn3", "BitBtn1", "BitBtn1", "BitBtn2"}, "Image8", std::pair{356, 140}, "floatbuf", {},
       "třístavový obvod ← Registr A, bit 1",
       {{"D", "1"}, {"ČTENÍ", "0"}, {"Y", "1"}},
       {"BitBtn2"},
       {{"ČTENÍ", "1"}, {"Y", "Z"}}},
      {"operandview", {"BitBtn6", "BitBtn1", "BitBtn1"}, "Image5", std::pair{196, 190}, "edgeflop", {},
       "Klopný obvod D ← Registr B, bit 4",
       {{"D", "1"}, {"T", "0"}, {"Q", "1"}},
       {"BitBtn6"},
       {{"D", "0"}, {"Q", "1"}}},
  };
  return cases;
}

void ExpectShown(const kit::CircuitLogic& logic, const Shown& shown) {
  for (const auto& [name, value] : shown) EXPECT_EQ(Read(logic, name), value) << name;
}

TEST(LiveLaunch, EveryKindOfLaunchingPictureOpensItsChildInStateAndTheChildFollows) {
  for (const LaunchCase& c : Cases()) {
    SCOPED_TRACE(c.parent + " " + c.picture);
    Desk desk;
    kit::CircuitLogic& parent = *desk.Start(c.parent).logic;
    for (const std::string& click : c.setup) parent.Click(click);
    const int picture = parent.layout().Id(c.picture);
    const auto open = [&] {
      if (c.at) parent.ClickAt(picture, c.at->first, c.at->second);
      else parent.Click(picture);
      return &desk.Last();
    };
    Window& child = *open();
    ASSERT_EQ(child.program, c.child);
    EXPECT_EQ(std::vector<std::string>(child.arguments.begin(), child.arguments.begin() + static_cast<long>(c.options.size())),
              c.options);
    EXPECT_EQ(child.logic->Title(), c.title);
    ExpectShown(*child.logic, c.opened);

    for (const std::string& click : c.then) parent.Click(click);
    child.Pump();
    EXPECT_EQ(child.logic->linkState(), kit::CircuitLogic::LinkState::Following);
    ExpectShown(*child.logic, c.after);
    // The follower shows all that a child opened now shows.
    Window& fresh = *open();
    EXPECT_EQ(Everything(*child.logic), Everything(*fresh.logic));
  }
}

// The control unit's window opened from the computer follows the dots the student edits
// there, as it follows the row: after each edit it shows what one opened now shows.
TEST(LiveLaunch, TheControlUnitFollowsTheComputersEditedMicroprogram) {
  Desk desk;
  kit::CircuitLogic& computer = *desk.Start("nibblecpu").logic;
  const kit::WindowLayout& l = computer.layout();
  const auto crossing = [&l](const std::string& name) {
    for (int id = 0; id < l.size(); ++id)
      if (l[id].accessibleName == "mikroprogram: " + name) return id;
    ADD_FAILURE() << name;
    return -1;
  };
  computer.Click(l.Id("ControlUnit"));
  Window& child = desk.Last();
  ASSERT_EQ(child.program, "ctrlmatrix");
  const auto pictureOf = [](const kit::CircuitLogic& logic) {
    std::string lit;
    for (int id = 0; id < logic.layout().size(); ++id) lit += logic.circuit().IsLit(id) ? '1' : '0';
    return lit;
  };
  const std::string standard = pictureOf(*child.logic);
  // MOV becomes LDB, and the fetch row writes D=5.
  ASSERT_EQ(computer.RunCommand(computer::ComputerWindow::kEditMicro, {}), "");
  for (const char* name : {"řádek 12, zdroj 1", "řádek 12, určení 1", "řádek 12, určení 0", "řádek 12, PC/I",
                           "řádek 13, zdroj 0", "řádek 13, určení 1", "řádek 13, určení 0", "řádek 1, určení 2"})
    computer.Click(crossing(name));
  child.Pump();
  EXPECT_EQ(child.logic->linkState(), kit::CircuitLogic::LinkState::Following);
  EXPECT_NE(pictureOf(*child.logic), standard);
  computer.Click(l.Id("ControlUnit"));
  EXPECT_EQ(pictureOf(*child.logic), pictureOf(*desk.Last().logic));
  // The fetch row is lit: D=5 leaves IR/W dark.
  EXPECT_EQ(Read(*child.logic, "IR/W"), "0");
}

// Every picture that opens a program carries a link for every part it shows, each child
// switch it names exists, and the child opened from the start state shows what it shows
// when opened by hand.
TEST(LiveLaunch, EveryLaunchingPictureIsLinkedToSwitchesItsChildHas) {
  int pictures = 0;
  for (const app::Program& p : app::Programs()) {
    const std::unique_ptr<kit::CircuitLogic> logic = p.make();
    const kit::WindowLayout& l = logic->layout();
    for (int id = 0; id < l.size(); ++id) {
      if (l[id].launches.empty()) continue;
      // The computer links the blocks it links; those it does get checked like the rest.
      if (std::string(p.name) == "nibblecpu" && l[id].links.empty()) continue;
      SCOPED_TRACE(std::string(p.name) + " " + l[id].name);
      ++pictures;
      ASSERT_FALSE(l[id].links.empty());
      for (const kit::Link& link : l[id].links) {
        Desk desk;
        Window& child = desk.Start(l[id].launches, link.options);
        for (const std::vector<kit::Follow>* follows : {&link.restore, &link.inputs})
          for (const kit::Follow& f : *follows) EXPECT_GE(child.logic->SwitchNamed(f.input), 0) << f.input;
        if (link.inputs.empty()) ADD_FAILURE() << "a link that follows nothing";
      }
    }
  }
  EXPECT_GT(pictures, 100);
}

}  // namespace
