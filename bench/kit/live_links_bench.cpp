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
// BM_DotToControlUnitRepainted: the computer with its microprogram edited and the
//   control unit's window open from its block: from a click on a crossing until that
//   window has read the dot, run its pass and painted it.
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "adders/adder_window.h"
#include "bench/support/bench_support.h"
#include "computer/computer_window.h"
#include "control/control_matrix_window.h"
#include "control/matrix_parts.h"
#include "gates/strokegate_window.h"
#include "kit/core/command_line.h"

namespace {

struct Follower {
  std::unique_ptr<kit::CircuitLogic> logic;
  std::unique_ptr<benchsupport::CountingWindow> window;
};

// A parent window and the windows of `Child`, program `child`, opened from its picture
// `picture` and following it.
template <class Parent, class Child>
class Family {
 public:
  // `windows`: the followers are windows; otherwise bare sockets that the benchmark
  // drains, so that only the parent's own work is measured. `setUp` clicks the parent
  // into its state first.
  Family(int followers, const char* child, const char* picture, const std::function<void(benchsupport::ServedWindow&)>& setUp,
         bool windows = true)
      : parent_(parentLogic_), child_(child) {
    parentLogic_.SetLauncher([this, windows](kit::Launch launch) {
      if (windows) {
        Open(std::move(launch));
      } else {
        sockets_.push_back(launch.input);
      }
    });
    setUp(parent_);
    for (int i = 0; i < followers; ++i) parent_.Click(picture);
    parent_.window().show();
    Settle();
  }
  ~Family() {
    for (int fd : sockets_) ::close(fd);
  }

  Parent& logic() { return parentLogic_; }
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
    f.logic = std::make_unique<Child>();
    const auto parsed = kit::ParseLaunch({child_, {}}, launch.arguments);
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

  Parent parentLogic_;
  benchsupport::ServedWindow parent_;
  const char* child_;
  std::vector<Follower> followers_;
  std::vector<int> sockets_;
};

// The adder at A = 5, B = 3 and gates of its carry stage.
using AdderFamily = Family<adders::NibbleSumWindow, gates::StrokeGateWindow>;
AdderFamily Adder(int followers, bool windows = true) {
  return AdderFamily(followers, "strokegate", "Image198", [](benchsupport::ServedWindow& w) {
    for (const char* sw : {"Button2", "Button4", "Button7", "Button8"}) w.Click(sw);
  }, windows);
}

void Report(benchmark::State& state, std::vector<double>& micros) {
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["worst_us"] = micros.back();
}

// From a served click on `component` until every follower has painted, once an iteration.
template <class F>
void ClickToFollowersRepainted(benchmark::State& state, F& family, int component) {
  std::vector<double> micros;
  for (auto _ : state) {
    std::vector<int> before;
    for (Follower& f : family.followers()) before.push_back(f.window->paints);
    QElapsedTimer timer;
    timer.start();
    family.parent().Serve(component);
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

void BM_ClickToFollowersRepainted(benchmark::State& state) {
  AdderFamily family = Adder(static_cast<int>(state.range(0)));
  ClickToFollowersRepainted(state, family, family.parent().Id("Button4"));
}
BENCHMARK(BM_ClickToFollowersRepainted)->Arg(1)->Arg(10)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ParentServedClick(benchmark::State& state) {
  AdderFamily family = Adder(static_cast<int>(state.range(0)), false);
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
    AdderFamily::Settle();
  }
  Report(state, micros);
}
BENCHMARK(BM_ParentServedClick)->Arg(0)->Arg(10)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// MOV's rows made LDB, the control unit's window open; each click takes the dot at row
// 13's PC/I away or puts it back, a change the follower draws on its row and column.
void BM_DotToControlUnitRepainted(benchmark::State& state) {
  using ComputerFamily = Family<computer::ComputerWindow, control::ControlMatrixWindow>;
  ComputerFamily family(1, "ctrlmatrix", "ControlUnit", [](benchsupport::ServedWindow& w) {
    auto& computer = static_cast<computer::ComputerWindow&>(w.window().logic());
    computer.SetEditingMicroprogram(true);
    for (control::Column c : {control::Src1, control::Dst1, control::Dst0, control::PcInc}) computer.CrossingClick(12, c);
    for (control::Column c : {control::Src0, control::Dst1, control::Dst0}) computer.CrossingClick(13, c);
  });
  const kit::WindowLayout& l = family.logic().layout();
  int crossing = -1;
  for (int id = 0; id < l.size(); ++id)
    if (l[id].accessibleName == control::CrossingName(13, control::PcInc)) crossing = id;
  ClickToFollowersRepainted(state, family, crossing);
  if (family.followers().front().logic->linkState() != kit::CircuitLogic::LinkState::Following)
    state.SkipWithError("the control unit's window stopped following");
}
BENCHMARK(BM_DotToControlUnitRepainted)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
