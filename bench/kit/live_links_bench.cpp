// Live links: the four-bit adder at A = 5, B = 3 with gates of its carry stage open and
// following it, every window shown on the offscreen platform in this process and joined
// by the sockets the kit makes. A click on A0 changes the carry into bit 1, which every
// follower shows.
//
// BM_ClickToFollowersRepainted: from the parent's click until every follower has read
//   the change, run its pass and painted it (median and worst of 1,000).
// BM_ParentServedClick: the parent's served click alone (its pass, the sends, its own
//   repaint), with ten followers and without; the followers are bare sockets read away
//   outside the timing, as the parent's cost is what this measures.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <memory>
#include <variant>
#include <vector>

#include "adders/adder_window.h"
#include "bench/support/bench_support.h"
#include "gates/strokegate_window.h"
#include "kit/core/command_line.h"

namespace {

struct Follower {
  std::unique_ptr<gates::StrokeGateWindow> logic;
  std::unique_ptr<benchsupport::CountingWindow> window;
};

class Family {
 public:
  // `windows`: the followers are gate windows; otherwise bare sockets that the benchmark
  // drains, so that only the parent's own work is measured.
  explicit Family(int followers, bool windows = true) : parent_(parentLogic_) {
    parentLogic_.SetLauncher([this, windows](kit::Launch launch) {
      if (windows) {
        Open(std::move(launch));
      } else {
        sockets_.push_back(launch.input);
      }
    });
    for (const char* sw : {"Button2", "Button4", "Button7", "Button8"}) parent_.Click(sw);
    for (int i = 0; i < followers; ++i) parent_.Click("Image198");
    parent_.window().show();
    Settle();
  }
  ~Family() {
    for (int fd : sockets_) ::close(fd);
  }

  benchsupport::ServedWindow& parent() { return parent_; }
  // Reads away what the bare followers were sent.
  void Drain() {
    char buffer[4096];
    for (int fd : sockets_)
      while (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
      }
  }
  std::vector<Follower>& followers() { return followers_; }
  // Lets every window read and paint what is pending.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

 private:
  void Open(kit::Launch launch) {
    Follower f;
    f.logic = std::make_unique<gates::StrokeGateWindow>();
    const auto parsed = kit::ParseLaunch({"strokegate", {}}, launch.arguments);
    const auto* line = std::get_if<kit::CommandLine>(&parsed);
    if (line == nullptr || kit::CheckWindow(*line, kit::FactsOf(*f.logic))) std::abort();
    const kit::WindowStart& options = line->window;
    f.logic->FollowParent(*options.follow);
    f.window = std::make_unique<benchsupport::CountingWindow>(*f.logic);
    f.window->show();
    f.window->Apply(options.settings);
    f.window->FollowInput(launch.input);
    followers_.push_back(std::move(f));
  }

  adders::NibbleSumWindow parentLogic_;
  benchsupport::ServedWindow parent_;
  std::vector<Follower> followers_;
  std::vector<int> sockets_;
};

void Report(benchmark::State& state, std::vector<double>& micros) {
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
}

void BM_ClickToFollowersRepainted(benchmark::State& state) {
  Family family(static_cast<int>(state.range(0)));
  const int a0 = family.parent().Id("Button4");
  std::vector<double> micros;
  for (auto _ : state) {
    std::vector<int> before;
    for (Follower& f : family.followers()) before.push_back(f.window->paints);
    QElapsedTimer timer;
    timer.start();
    family.parent().Serve(a0);
    for (bool all = false; !all;) {
      QApplication::processEvents();
      all = true;
      for (std::size_t i = 0; i < before.size(); ++i) all = all && family.followers()[i].window->paints > before[i];
      if (timer.elapsed() > 5000) {
        state.SkipWithError("a follower did not repaint");
        return;
      }
    }
    const double us = static_cast<double>(timer.nsecsElapsed()) / 1000;
    state.SetIterationTime(us / 1e6);
    micros.push_back(us);
  }
  Report(state, micros);
}
BENCHMARK(BM_ClickToFollowersRepainted)->Arg(1)->Arg(10)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ParentServedClick(benchmark::State& state) {
  Family family(static_cast<int>(state.range(0)), false);
  const int a0 = family.parent().Id("Button4");
  std::vector<double> micros;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    family.parent().Serve(a0);
    const double us = static_cast<double>(timer.nsecsElapsed()) / 1000;
    state.SetIterationTime(us / 1e6);
    micros.push_back(us);
    family.Drain();
    Family::Settle();
  }
  Report(state, micros);
}
BENCHMARK(BM_ParentServedClick)->Arg(0)->Arg(10)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
