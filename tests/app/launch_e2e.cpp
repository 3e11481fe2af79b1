// Every picture that opens another program, as a user meets it: the real program under
// Xvfb, a real click on the picture, and the sibling's window on the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/programs.h"
#include "tests/support/e2e.h"

namespace {

struct Launcher {
  std::string program;
  std::string picture;
  std::string sibling;
  QPoint at;  // in the window's client area
};

// A point of the component's box that no component painted above it covers at start
// (a hidden picture does not take clicks), so the click reaches the component itself.
std::optional<QPoint> OpenPoint(const kit::CircuitLogic& logic, int id) {
  const kit::WindowLayout& l = logic.layout();
  const kit::Box& b = l[id].box;
  for (int y = b.top + b.height / 2, dy = 0; dy < b.height / 2; ++dy)
    for (int y2 : {y + dy, y - dy})
      for (int x = b.left + 1; x < b.left + b.width - 1; ++x) {
        bool covered = false;
        for (int above = id + 1; above < l.size() && !covered; ++above) {
          const kit::Component& c = l[above];
          if (c.kind == kit::Kind::Picture && !logic.circuit().IsLit(above)) continue;
          covered = x >= c.box.left - 2 && x < c.box.left + c.box.width + 2 && y2 >= c.box.top - 2 &&
                    y2 < c.box.top + c.box.height + 2;
        }
        if (!covered) return QPoint(x, y2);
      }
  return std::nullopt;
}

// For every program, the first picture that opens each of its siblings.
std::vector<Launcher> Launchers() {
  std::vector<Launcher> all;
  for (const app::Program& p : app::Programs()) {
    const std::unique_ptr<kit::CircuitLogic> logic = p.make();
    const kit::WindowLayout& l = logic->layout();
    std::map<std::string, bool> seen;
    for (int id = 0; id < l.size(); ++id) {
      const kit::Component& c = l[id];
      if (c.launches.empty() || seen[c.launches]) continue;
      seen[c.launches] = true;
      const std::optional<QPoint> at = OpenPoint(*logic, id);
      all.push_back({std::string(p.name), c.name, c.launches, at.value_or(QPoint(-1, -1))});
    }
  }
  return all;
}

TEST(EveryLaunchingPicture, AClickOpensItsSiblingsWindow) {
  const std::vector<Launcher> launchers = Launchers();
  std::map<std::string, int> perProgram;
  for (const Launcher& s : launchers) ++perProgram[s.program];
  // The programs whose pictures open others; each sibling is a program of the suite.
  for (const char* program : {"pairsum", "nibblesum", "ticker", "accuview", "operandview", "octsel", "rowsel",
                              "ctrlmatrix"})
    EXPECT_GT(perProgram[program], 0) << program << " opens nothing";
  for (const Launcher& s : launchers) {
    const std::string what = s.program + "'s " + s.picture + " opening " + s.sibling;
    SCOPED_TRACE(what);
    ASSERT_NE(app::FindProgram(s.sibling), nullptr) << s.sibling << " is not a program of the suite";
    ASSERT_GE(s.at.x(), 0) << "no point of the picture is free to click";
    e2e::Program launcher(s.program);
    ASSERT_TRUE(launcher.windowShown());
    const std::vector<qint64> before = e2e::Ours(s.sibling);
    launcher.Click(s.at.x(), s.at.y());
    const auto sibling = e2e::NewWindowOf(s.sibling, before);
    ASSERT_NE(sibling, nullptr) << "no window after a click at " << s.at.x() << "," << s.at.y();
    EXPECT_TRUE(sibling->Close());
  }
  std::printf("%zu pictures clicked\n", launchers.size());
}

}  // namespace
