// A long lesson: a window opens a thousand children, a few at a time, while the user
// clicks on, and each goes again in its own time. At the end the window holds the
// descriptors it held before and about the memory; the figures are printed for the record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "adders/adder_window.h"
#include "computer/computer_window.h"
#include "tests/support/offscreen.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

struct Lesson {
  const char* name;
  std::function<std::unique_ptr<kit::CircuitLogic>()> make;
};

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

struct Figures {
  int descriptors = 0;
  long rssKiB = 0;
};

Figures Now() {
  Figures f;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++f.descriptors;
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  f.rssKiB = resident * (::sysconf(_SC_PAGESIZE) / 1024);
  return f;
}

class LongLesson : public ::testing::TestWithParam<Lesson> {};

TEST_P(LongLesson, AThousandChildrenComeAndGoAndTheWindowHoldsWhatItHeldBefore) {
  const std::unique_ptr<kit::CircuitLogic> logic = GetParam().make();
  std::vector<int> children;  // each child's end of its link, closed when the child goes
  logic->SetLauncher([&children](kit::Launch launch) {
    if (launch.input >= 0) children.push_back(launch.input);
  });
  testsupport::OffscreenWindow view(*logic);
  kit::CircuitWindow& w = view.window();
  const kit::WindowLayout& l = logic->layout();
  std::vector<int> pictures, switches;
  for (int id = 0; id < l.size(); ++id) {
    if (!l[id].links.empty()) pictures.push_back(id);
    else if (l[id].isButton() && logic->Clickable(id)) switches.push_back(id);
  }
  ASSERT_FALSE(pictures.empty());
  std::mt19937 random(24);
  const auto pick = [&random](const std::vector<int>& from) { return from[random() % from.size()]; };
  const auto lesson = [&](int count) {
    for (int opened = 0; opened < count;) {
      const unsigned what = random() % 4;
      if (what == 0 || children.size() >= 6) {
        if (children.empty()) continue;
        const std::size_t k = random() % children.size();
        ::close(children[k]);
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(k));
      } else if (what == 1 && !switches.empty()) {
        w.Serve(pick(switches));
      } else {
        const int id = pick(pictures);
        const kit::Box& b = l[id].box;
        w.ServeAt(id, QPoint(b.left + static_cast<int>(random() % static_cast<unsigned>(b.width)),
                             b.top + static_cast<int>(random() % static_cast<unsigned>(b.height))));
        ++opened;
      }
      QCoreApplication::processEvents();
    }
    for (int fd : children) ::close(fd);
    children.clear();
    for (int i = 0; i < 500 && logic->followers().size() > 0; ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
  };
  lesson(50);  // the caches and the allocator's pools fill once
  const Figures before = Now();
  lesson(1000);
  const Figures after = Now();
  std::printf("%s, 1000 children: %d -> %d descriptors, RSS %ld -> %ld KiB\n", GetParam().name, before.descriptors,
              after.descriptors, before.rssKiB, after.rssKiB);
  EXPECT_EQ(logic->followers().size(), 0u);
  EXPECT_EQ(after.descriptors, before.descriptors);
  // AddressSanitizer holds freed memory back in its quarantine, so resident memory says
  // nothing there; its leak check answers for the memory instead.
  if (!kAddressSanitizer) {
    EXPECT_LE(after.rssKiB, before.rssKiB + 512);
  }
}

const Lesson kLessons[] = {
    {"nibblesum", [] { return std::unique_ptr<kit::CircuitLogic>(std::make_unique<adders::NibbleSumWindow>()); }},
    {"nibblecpu", [] { return std::unique_ptr<kit::CircuitLogic>(std::make_unique<computer::ComputerWindow>()); }},
};

INSTANTIATE_TEST_SUITE_P(Windows, LongLesson, ::testing::ValuesIn(kLessons),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
