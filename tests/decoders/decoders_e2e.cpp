// The decoders as a user meets them: real processes under Xvfb, clicked with the
// pointer; a click on an AND gate starts the gate's own program beside the decoder.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "tests/support/e2e.h"

namespace {

// Whether the process runs on this test's X server; other tests may start the same
// programs elsewhere on the machine at the same time.
bool OnOurDisplay(qint64 pid) {
  std::ifstream environ("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
  const std::string ours = std::string("DISPLAY=") + std::getenv("DISPLAY");
  for (std::string entry; std::getline(environ, entry, '\0');)
    if (entry == ours) return true;
  return false;
}

// Processes of `name` on this display that were not running before, once one of them
// shows a window; empty if none did within a few seconds.
std::vector<qint64> NewWindowsOf(const std::string& name, const std::vector<qint64>& before) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 8000) {
    std::vector<qint64> fresh;
    for (qint64 pid : e2e::PidsOf(name))
      if (std::find(before.begin(), before.end(), pid) == before.end() && OnOurDisplay(pid)) fresh.push_back(pid);
    for (qint64 pid : fresh) {
      if (!e2e::Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)}).empty()) return fresh;
    }
    e2e::Settle(100);
  }
  return {};
}

// Ends the siblings a test caused to start, by their ids.
void EndAll(const std::vector<qint64>& pids) {
  for (qint64 pid : pids) kill(static_cast<pid_t>(pid), SIGTERM);
}

TEST(RowselProcess, AnAndGateOpensQuadgateAndTheWindowGoesOnWorking) {
  e2e::Program rowsel("rowsel");
  ASSERT_TRUE(rowsel.windowShown());
  const auto rowStub = [&](int r) { return rowsel.Pixel(80, 8 + 32 * r + 12); };
  EXPECT_EQ(rowStub(0), kit::kLitRed);
  const std::vector<qint64> before = e2e::PidsOf("quadgate");
  rowsel.Click(106, 8 + 32 * 5 + 12);  // the gate of row 5
  const std::vector<qint64> started = NewWindowsOf("quadgate", before);
  EXPECT_EQ(started.size(), 1u);
  EndAll(started);
  rowsel.Click(360, 276 + 8);  // Button4: address 1
  EXPECT_EQ(rowStub(1), kit::kLitRed);
  EXPECT_EQ(rowStub(0), kit::kIdleGreen);
}

TEST(OctselProcess, AnAndGateOpensTrigate) {
  e2e::Program octsel("octsel");
  ASSERT_TRUE(octsel.windowShown());
  const std::vector<qint64> before = e2e::PidsOf("trigate");
  octsel.Click(232, 326);  // the gate of output 4
  const std::vector<qint64> started = NewWindowsOf("trigate", before);
  EXPECT_EQ(started.size(), 1u);
  EndAll(started);
  // A switch click still works: code 4 lights the stub above "4".
  octsel.Click(200, 40);
  EXPECT_EQ(octsel.Pixel(233, 350), kit::kLitRed);
  EXPECT_EQ(octsel.Pixel(457, 350), kit::kIdleGreen);
}

}  // namespace
