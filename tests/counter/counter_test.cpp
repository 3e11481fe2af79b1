// The ripple counter's passes: clock clicks, reset, the clear pulse's timer, the diagram.
#include "counter/counter_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/offscreen.h"

namespace {

using counter::CounterWindow;

// Pieces of each output, head first, as the window names them.
const std::vector<std::vector<const char*>> kOutputs = {
    {"Image23", "Image24", "Image34", "Image263", "Image283"},  // a
    {"Image26", "Image27", "Image35", "Image265", "Image282"},  // b
    {"Image28", "Image29", "Image36", "Image267", "Image281"},  // c
    {"Image31", "Image33", "Image269"},                         // d
};
const char* const kNotOutputs[] = {"Image22", "Image25", "Image30", "Image32"};
const char* const kReadouts[] = {"Label8", "Label9", "Label10", "Label6"};
const char* const kClearLine[] = {"Image288", "Image289", "Image290", "Image291",
                                  "Image287", "Image284", "Image285", "Image286"};

bool Lit(const CounterWindow& w, const char* name) { return w.circuit().IsLit(w.layout().Id(name)); }
const std::string& Caption(const CounterWindow& w, const char* name) {
  return w.circuit().Caption(w.layout().Id(name));
}

// The whole visible state for a clock level, a pulse count since start or reset, and
// the last diagram column that should be shown.
void ExpectState(const CounterWindow& w, bool clock, int pulses, int lastColumn) {
  SCOPED_TRACE("clock " + std::to_string(clock) + ", pulses " + std::to_string(pulses));
  EXPECT_EQ(Lit(w, "Image21"), clock);
  EXPECT_EQ(Lit(w, "Image261"), clock);
  EXPECT_EQ(Caption(w, "BitBtn1"), clock ? "1" : "0");
  for (int bit = 0; bit < 4; ++bit) {
    const bool on = ((pulses % 16) >> bit) & 1;
    for (const char* piece : kOutputs[bit]) EXPECT_EQ(Lit(w, piece), on) << piece;
    EXPECT_EQ(Lit(w, kNotOutputs[bit]), !on) << kNotOutputs[bit];
    EXPECT_EQ(Caption(w, kReadouts[bit]), on ? "1" : "0") << kReadouts[bit];
  }
  EXPECT_EQ(w.pulseCount(), pulses);
  EXPECT_EQ(Caption(w, "Label11"), std::to_string(pulses));
  for (int k = 0; k < counter::kColumns; ++k) {
    for (int t = 0; t < counter::kTraceCount; ++t) {
      EXPECT_EQ(w.circuit().IsLit(CounterWindow::LevelPiece(t, k)), k <= lastColumn) << "level " << t << "/" << k;
      if (const int edge = CounterWindow::EdgePiece(t, k); edge >= 0) {
        EXPECT_EQ(w.circuit().IsLit(edge), k <= lastColumn) << "edge " << t << "/" << k;
      }
    }
  }
}

void ClickClock(CounterWindow& w, int times) {
  for (int i = 0; i < times; ++i) w.BitBtn1Click();
}

TEST(Counter, StartsAtZeroWithTheInvertedOutputsLitAndTheFirstColumnShown) {
  CounterWindow w;
  ExpectState(w, false, 0, 0);
  for (const char* piece : kClearLine) EXPECT_FALSE(Lit(w, piece)) << piece;
  EXPECT_FALSE(w.circuit().TimerEnabled(w.layout().TimerId("Timer1")));
}

// Two clicks per pulse: the counter follows PulseCount mod 16, never wrapping the count,
// and the diagram shows columns 0 .. clicks mod 32 (it restarts on click 32, 64).
TEST(Counter, EveryClockClickMatchesAnIdealCount) {
  CounterWindow w;
  for (int click = 1; click <= 66; ++click) {
    SCOPED_TRACE("click " + std::to_string(click));
    w.BitBtn1Click();
    ExpectState(w, click % 2 == 1, click / 2, click % 32);
  }
}

// What one click changes, and nothing else: the ripple settles in the same pass.
TEST(Counter, AClickChangesExactlyItsOwnPieces) {
  CounterWindow w;
  const auto& l = w.layout();
  w.circuit().TakeChanges();
  const auto changedSet = [&w] {
    std::vector<int> changed = w.circuit().TakeChanges();
    std::sort(changed.begin(), changed.end());
    return changed;
  };
  const auto sorted = [](std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  const auto column = [](int k) {
    std::vector<int> ids;
    for (int t = 0; t < counter::kTraceCount; ++t) {
      ids.push_back(CounterWindow::LevelPiece(t, k));
      if (CounterWindow::EdgePiece(t, k) >= 0) ids.push_back(CounterWindow::EdgePiece(t, k));
    }
    return ids;
  };

  // Click 1 raises the clock: no pulse, so the count label is written but unchanged.
  w.BitBtn1Click();
  std::vector<int> expected = {l.Id("Image21"), l.Id("BitBtn1"), l.Id("Image261")};
  for (int id : column(1)) expected.push_back(id);
  EXPECT_EQ(changedSet(), sorted(expected));

  // Click 2: the falling edge lights a everywhere and darkens not a.
  w.BitBtn1Click();
  expected = {l.Id("Image21"), l.Id("BitBtn1"), l.Id("Image261"), l.Id("Label11"), l.Id("Label8"), l.Id("Image22")};
  for (const char* piece : kOutputs[0]) expected.push_back(l.Id(piece));
  for (int id : column(2)) expected.push_back(id);
  EXPECT_EQ(changedSet(), sorted(expected));

  // Click 16: a, b, c fall and d rises within the one pass.
  ClickClock(w, 13);
  w.circuit().TakeChanges();
  w.BitBtn1Click();
  const std::vector<int> changed = changedSet();
  for (const auto& pieces : kOutputs)
    for (const char* piece : pieces)
      EXPECT_TRUE(std::binary_search(changed.begin(), changed.end(), l.Id(piece))) << piece;
  EXPECT_EQ(Caption(w, "Label6"), "1");
  EXPECT_EQ(Caption(w, "Label11"), "8");
}

// Click 32 hides the 31 columns at once: 155 level and 57 edge pieces.
TEST(Counter, TheSixteenthPulseClearsTheDiagramInOnePass) {
  CounterWindow w;
  ClickClock(w, 31);
  w.circuit().TakeChanges();
  w.BitBtn1Click();
  const std::vector<int> changed = w.circuit().TakeChanges();
  int diagram = 0;
  for (int k = 1; k < counter::kColumns; ++k)
    for (int t = 0; t < counter::kTraceCount; ++t)
      diagram += (std::count(changed.begin(), changed.end(), CounterWindow::LevelPiece(t, k)) > 0) +
                 (CounterWindow::EdgePiece(t, k) >= 0 &&
                  std::count(changed.begin(), changed.end(), CounterWindow::EdgePiece(t, k)) > 0);
  EXPECT_EQ(diagram, 155 + 57);
  ExpectState(w, false, 16, 0);
}

TEST(Counter, TheDiagramHoldsFiftySevenEdgesOfAnIdealCount) {
  const int expectedPerTrace[] = {31, 15, 7, 3, 1};
  for (int t = 0; t < counter::kTraceCount; ++t) {
    int edges = 0;
    for (int k = 0; k < counter::kColumns; ++k) edges += CounterWindow::EdgePiece(t, k) >= 0;
    EXPECT_EQ(edges, expectedPerTrace[t]) << "trace " << t;
  }
  EXPECT_GE(CounterWindow::EdgePiece(counter::kD, 16), 0);
  EXPECT_TRUE(CounterWindow::HighInColumn(counter::kD, 31));
  EXPECT_FALSE(CounterWindow::HighInColumn(counter::kD, 15));
}

struct ResetMoment {
  const char* what;
  int clicksBefore;
};
const ResetMoment kResetMoments[] = {
    {"at start", 0}, {"clock high", 3}, {"after eight pulses", 16}, {"clock high, counter 15", 31}, {"past a wrap", 35}};

void PrintTo(const ResetMoment& m, std::ostream* os) { *os << m.what; }

class CounterReset : public ::testing::TestWithParam<ResetMoment> {};

// Reset clears at once, lights the clear line and starts the timer; the next clicks count
// from zero, the first one raising the clock without a pulse.
TEST_P(CounterReset, ClearsEverythingAndCountingStartsAfresh) {
  CounterWindow w;
  ClickClock(w, GetParam().clicksBefore);
  w.Button1Click();
  ExpectState(w, false, 0, 0);
  for (const char* piece : kClearLine) EXPECT_TRUE(Lit(w, piece)) << piece;
  EXPECT_TRUE(w.circuit().TimerEnabled(w.layout().TimerId("Timer1")));
  for (int click = 1; click <= 3; ++click) {
    w.BitBtn1Click();
    ExpectState(w, click % 2 == 1, click / 2, click);
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, CounterReset, ::testing::ValuesIn(kResetMoments), [](const auto& info) {
  std::string name = info.param.what;
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

// The timer is served by hand here: no time passes, so only the handler order matters.
TEST(CounterClearPulse, TheTimerEventDarkensTheLineOnceAndAStillLitResetDoesNotRestartIt) {
  CounterWindow w;
  const int timer = w.layout().TimerId("Timer1");
  ClickClock(w, 5);
  w.Button1Click();
  EXPECT_EQ(w.circuit().TimerStarts(timer), 1u);

  // Clicks during the pulse count as usual and leave the line lit.
  ClickClock(w, 4);
  ExpectState(w, false, 2, 4);
  for (const char* piece : kClearLine) EXPECT_TRUE(Lit(w, piece)) << piece;

  // A second press clears again, but the running timer keeps its start.
  w.Button1Click();
  ExpectState(w, false, 0, 0);
  EXPECT_TRUE(w.circuit().TimerEnabled(timer));
  EXPECT_EQ(w.circuit().TimerStarts(timer), 1u);

  w.BitBtn1Click();
  w.circuit().TakeChanges();
  w.Tick(timer);
  std::vector<int> expected;
  for (const char* piece : kClearLine) expected.push_back(w.layout().Id(piece));
  EXPECT_EQ(w.circuit().TakeChanges(), expected);
  EXPECT_FALSE(w.circuit().TimerEnabled(timer));
  // The counter is untouched by the end of the pulse.
  ExpectState(w, true, 0, 1);

  // The next reset starts a fresh interval.
  w.Button1Click();
  EXPECT_EQ(w.circuit().TimerStarts(timer), 2u);
}

// The window runs a real QTimer from the enabled flag: started by the reset, left alone
// by a second reset, stopped by its own event.
TEST(CounterClearPulse, TheWindowsTimerFollowsTheEnabledFlag) {
  CounterWindow logic;
  testsupport::OffscreenWindow w(logic);
  const auto timers = w.window().findChildren<QTimer*>();
  ASSERT_EQ(timers.size(), 1);
  QTimer* timer = timers.front();
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(timer->interval(), 500);
  w.Click("Button1");
  EXPECT_TRUE(timer->isActive());
  w.Click("Button1");
  EXPECT_TRUE(timer->isActive());
  w.window().ServeTimer(0);
  EXPECT_FALSE(timer->isActive());
  for (const char* piece : kClearLine) EXPECT_FALSE(Lit(logic, piece)) << piece;
}

TEST(CounterLaunch, EachFlipFlopStartsToggleflopAndChangesNothing) {
  CounterWindow w;
  testsupport::LaunchLog log;
  log.Attach(w);
  ClickClock(w, 3);
  w.circuit().TakeChanges();
  for (const char* image : {"Image1", "Image2", "Image3", "Image4"}) w.Click(image);
  EXPECT_EQ(log.launched, std::vector<std::string>(4, "toggleflop"));
  EXPECT_FALSE(w.circuit().HasPendingChanges());
}

// A pointer click goes to the topmost picture or label under it: the flip-flop's own
// pixels launch, the "1" label and a wire laid over the picture do not.
TEST(CounterLaunch, PointerClicksHitTheTopmostComponent) {
  CounterWindow logic;
  testsupport::LaunchLog log;
  log.Attach(logic);
  testsupport::OffscreenWindow w(logic);
  const auto click = [&w](int x, int y) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(x, y), w.window().mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&w.window(), &event);
    }
  };
  click(250, 200);  // inside flip-flop 2's box
  click(553, 265);  // flip-flop 4's bottom margin
  EXPECT_EQ(log.launched, std::vector<std::string>(2, "toggleflop"));
  click(68, 260);   // the "1" over flip-flop 1
  click(80, 216);   // the clock wire over flip-flop 1
  click(200, 300);  // the bare background
  EXPECT_EQ(log.launched.size(), 2u);
  EXPECT_FALSE(logic.circuit().HasPendingChanges());
}

}  // namespace
