// What the window benchmarks share: an offscreen application and main(), a window's
// passes run alone, its construction with the first frame, and a click served by the real
// window with its repaint, measured against the boxes the click really changed.
#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstddef>
#include <string_view>
#include <vector>

#include "kit/view/circuit_window.h"
#include "kit/core/logic.h"
#include "tests/support/offscreen.h"

namespace benchsupport {

double Area(const QRegion& region);

// Paints what the window's last served event repainted, as its paint event would.
void Repaint(kit::CircuitWindow& window, QImage& target);

// The box of every component as the window shows it now; a label's follows its caption.
std::vector<QRect> Boxes(const kit::CircuitWindow& window);

// The union of the boxes of the pictures and labels the last served event changed, given
// the boxes from before it: a label counts with its old and its new box, since a caption
// that got shorter leaves its old text to wipe, with the pixel either side that its ink may
// reach (buttons paint themselves).
QRegion ChangedBoxes(const kit::CircuitWindow& window, const std::vector<QRect>& before);

// A window to be shown that counts its paint events and what they cover.
class CountingWindow : public kit::CircuitWindow {
 public:
  using kit::CircuitWindow::CircuitWindow;
  double painted = 0;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A window as a user's click reaches it: served by the real window, which takes the
// changes and works out the repaint region, and that region painted into a picture of
// the client area.
class ServedWindow {
 public:
  // The logic must already hold its set-up state if it was set up without a window.
  // `scale` is device pixels per layout pixel, as on a dense screen or a zoomed window.
  explicit ServedWindow(kit::CircuitLogic& logic, double scale = 1);

  kit::CircuitWindow& window() { return offscreen_.window(); }
  // Draws from now on at `scale` device pixels a layout pixel, the picture repainted whole.
  void SetScale(double scale);
  // The client area as painted so far: the first frame, then every repaint over it.
  const QImage& picture() const { return picture_; }
  int Id(std::string_view name) { return window().logic().layout().Id(name); }

  // A set-up click, served and painted like any other.
  void Click(std::string_view name) { Serve(Id(name)); }
  // The measured event.
  void Serve(int component) {
    window().Serve(component);
    Repaint(window(), picture_);
  }
  // "Ověřit", with its repaint.
  void Check() {
    window().CheckQuiz();
    Repaint(window(), picture_);
  }

  // Serves `clicks` more clicks on the component, outside the timed loop, and adds their
  // average counters: px_repainted, px_changed_boxes, px_bounding_rect (of the repaint
  // region) and px_client. A switch's click and the click that takes it back are 2.
  void CountClicks(benchmark::State& state, int component, int clicks);

 private:
  testsupport::OffscreenWindow offscreen_;
  QImage picture_;
};

// A switch clicked over and over in a window that Logic's constructor sets up, each click
// served and repainted; the counters average a click and the click that takes it back.
template <class Logic>
void ServedSwitchClicks(benchmark::State& state, std::string_view control, double scale = 1) {
  Logic logic;
  ServedWindow window(logic, scale);
  const int id = window.Id(control);
  for (auto _ : state) window.Serve(id);
  window.CountClicks(state, id, 2);
}

// A handler's pass alone, on the logic with no window, repeated: `pass` runs the
// handlers of one iteration and the changes are then taken as the window would take
// them. Counter "changes": the components one iteration changed, on average.
template <class Pass>
void RunPasses(benchmark::State& state, kit::CircuitLogic& logic, Pass pass) {
  std::size_t changes = 0;
  for (auto _ : state) {
    pass();
    const std::vector<int> changed = logic.circuit().TakeChanges();
    changes += changed.size();
    benchmark::DoNotOptimize(changed.data());
  }
  state.counters["changes"] = benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
}

// Program start: the window's logic, its window with every button, and the first frame.
template <class Logic>
void BM_ConstructAndFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    Logic logic;
    testsupport::OffscreenWindow window(logic);
    benchmark::DoNotOptimize(window.Snapshot());
  }
}

}  // namespace benchsupport
