// What the two register windows share: labels clear of every picture, the switches'
// places, sizes and tab order, and blocks that launch their siblings and change nothing.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kit/view/symbol_art.h"
#include "registers/register_a_window.h"
#include "registers/register_b_window.h"
#include "tests/support/offscreen.h"

namespace {

struct Window {
  const char* program;
  std::unique_ptr<kit::CircuitLogic> (*make)();
  // Switches in tab order with their boxes.
  std::vector<std::pair<const char*, QRect>> switches;
  // Clicks on blocks and on things that do nothing, and the programs they start.
  std::vector<const char*> clicks;
  std::vector<std::string> launched;
};

template <class Logic>
std::unique_ptr<kit::CircuitLogic> Make() {
  return std::make_unique<Logic>();
}

const Window kWindows[] = {
    {"accuview",
     Make<registers::RegisterAWindow>,
     {{"BitBtn1", {128, 312, 17, 17}},
      {"BitBtn2", {304, 312, 17, 17}},
      {"BitBtn3", {24, 96, 17, 17}},
      {"BitBtn4", {45, 96, 17, 17}},
      {"BitBtn5", {66, 96, 17, 17}},
      {"BitBtn6", {88, 96, 16, 17}}},
     {"Image5", "Image8", "Image5", "Image1", "Image6", "Label17", "Label3"},
     {"edgeflop", "floatbuf", "edgeflop"}},
    {"operandview",
     Make<registers::RegisterBWindow>,
     {{"BitBtn1", {128, 288, 17, 17}},
      {"BitBtn3", {16, 72, 17, 17}},
      {"BitBtn4", {36, 72, 17, 17}},
      {"BitBtn5", {55, 72, 17, 17}},
      {"BitBtn6", {75, 72, 17, 17}}},
     {"Image5", "Image5", "Label4"},
     {"edgeflop", "edgeflop"}},
};

void PrintTo(const Window& window, std::ostream* os) { *os << window.program; }

class RegisterWindows : public ::testing::TestWithParam<Window> {};

// What a picture actually draws: its bitmap cut to its box.
QRect Drawn(const kit::Component& c) {
  int w = c.bitmapWidth, h = c.bitmapHeight;
  if (c.look == kit::Look::Symbol) {
    w = c.symbol.width;
    h = c.symbol.height;
  }
  return QRect(c.box.left, c.box.top, std::min(w, c.box.width), std::min(h, c.box.height));
}

// A label would hide whatever it covers, lit or not; none may cover a picture, including
// after every read-out has turned to "1".
TEST_P(RegisterWindows, NoLabelCoversAPicture) {
  auto logic = GetParam().make();
  testsupport::OffscreenWindow view(*logic);
  for (const auto& [name, box] : GetParam().switches) view.Click(name);
  const kit::WindowLayout& l = logic->layout();
  for (int label = 0; label < l.size(); ++label) {
    if (l[label].kind != kit::Kind::Label) continue;
    const QRect box = view.window().canvas().BoxOf(label);
    for (int pic = 0; pic < l.size(); ++pic) {
      if (l[pic].kind != kit::Kind::Picture) continue;
      EXPECT_FALSE(box.intersects(Drawn(l[pic]))) << l[label].name << " over picture " << pic << " " << l[pic].name;
    }
  }
}

TEST_P(RegisterWindows, SwitchesSitAtTheirPlacesInTabOrder) {
  auto logic = GetParam().make();
  testsupport::OffscreenWindow view(*logic);
  const auto& switches = GetParam().switches;
  for (std::size_t i = 0; i < switches.size(); ++i) {
    QAbstractButton* b = view.window().button(logic->layout().Id(switches[i].first));
    EXPECT_EQ(b->geometry(), switches[i].second) << switches[i].first;
    if (i + 1 < switches.size()) {
      EXPECT_EQ(b->nextInFocusChain(), view.window().button(logic->layout().Id(switches[i + 1].first)))
          << switches[i].first;
    }
  }
}

TEST_P(RegisterWindows, BlocksLaunchTheirSiblingsAndChangeNothing) {
  auto logic = GetParam().make();
  testsupport::LaunchLog log;
  log.Attach(*logic);
  for (const char* name : GetParam().clicks) logic->Click(name);
  EXPECT_EQ(log.launched, GetParam().launched);
  EXPECT_FALSE(logic->circuit().HasPendingChanges());
}

INSTANTIATE_TEST_SUITE_P(Programs, RegisterWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.program); });

}  // namespace
