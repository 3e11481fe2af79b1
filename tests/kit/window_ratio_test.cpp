// Every window as it opens on a screen of some device pixels a logical one, at every
// zoom step: the window shows exactly the canvas's device picture, its switches are
// raised buttons whose bevel lines lie on whole device pixels, one thickness each, and
// the focus frames keep to whole device pixels too.
// The windows open on a large screen (testsupport::LargeScreen).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/programs.h"
#include "kit/view/zoom.h"
#include "tests/support/offscreen.h"

namespace {

using kit::Rgb;

constexpr Rgb kHighlight = 0xFFFFFF, kShadow = 0x808080, kDarkShadow = 0x404040, kFace = 0xD4D0C8;

[[maybe_unused]] ::testing::Environment* const kLargeScreen =
    ::testing::AddGlobalTestEnvironment(new testsupport::LargeScreen);

QRect DeviceBox(const kit::Canvas& canvas, int id) {
  const kit::Box& b = canvas.layout()[id].box;
  return QRect(QPoint(canvas.Device(b.left), canvas.Device(b.top)),
               QPoint(canvas.Device(b.left + b.width) - 1, canvas.Device(b.top + b.height) - 1));
}

// The colours met walking in from an edge of a switch, as runs of `t` pixels each; the
// next pixel ends the last run (the face, or the caption's ink where it comes close).
void ExpectBevel(const QImage& image, QPoint from, QPoint step, const std::vector<Rgb>& runs, int t,
                 const std::string& where) {
  QPoint p = from;
  for (Rgb colour : runs) {
    for (int i = 0; i < t; ++i, p += step)
      ASSERT_EQ(testsupport::PixelAt(image, p.x(), p.y()), colour) << where << " at " << p.x() << "," << p.y();
  }
  ASSERT_NE(testsupport::PixelAt(image, p.x(), p.y()), runs.back()) << where << " at " << p.x() << "," << p.y();
}

// Raised: highlight on the top and left, dark shadow then shadow on the bottom and right;
// down: a shadow frame; with the focus, a black frame round the raised bevel (of which
// only the outer line is checked: captions may run into the inner one). Checked all
// along each side, the corners left out, except where a switch laid over it covers it.
enum class State { Raised, Down, Focused };
void ExpectSwitch(const QImage& image, const std::vector<QRect>& switches, std::size_t i, State state, int t,
                  const std::string& where) {
  const QRect& d = switches[i];
  const auto covered = [&](QPoint p) {
    for (std::size_t j = i + 1; j < switches.size(); ++j)
      if (switches[j].contains(p)) return true;
    return false;
  };
  std::vector<Rgb> light = {kHighlight}, dark = {kDarkShadow, kShadow};
  if (state == State::Down) light = dark = {kShadow};
  if (state == State::Focused) light = {kit::kBlack, kHighlight}, dark = {kit::kBlack, kDarkShadow};
  const int corner = state == State::Focused ? 3 * t : 2 * t;
  for (int x = d.left() + corner; x <= d.right() - corner; ++x) {
    if (!covered({x, d.top()})) ExpectBevel(image, {x, d.top()}, {0, 1}, light, t, where + " top");
    if (!covered({x, d.bottom()})) ExpectBevel(image, {x, d.bottom()}, {0, -1}, dark, t, where + " bottom");
  }
  for (int y = d.top() + corner; y <= d.bottom() - corner; ++y) {
    if (!covered({d.left(), y})) ExpectBevel(image, {d.left(), y}, {1, 0}, light, t, where + " left");
    if (!covered({d.right(), y})) ExpectBevel(image, {d.right(), y}, {-1, 0}, dark, t, where + " right");
  }
}

// The first launching picture with the keyboard focus: a frame 2 px of the screen outside
// its box and one screen pixel thick, black dots on white, changes those device pixels
// and no other.
void ExpectPictureFocusFrame(testsupport::OffscreenWindow& w, double ratio, const std::string& at) {
  kit::CircuitWindow& window = w.window();
  const QImage before = w.Snapshot();
  window.FocusPicture(window.LaunchPictures().front());
  ASSERT_EQ(window.FocusedPicture(), window.LaunchPictures().front()) << at;
  const QImage after = w.Snapshot();
  window.clearFocus();
  const int t = std::max(1, static_cast<int>(std::lround(ratio)));
  const int gap = static_cast<int>(std::lround(2 * ratio));
  const QRect box = DeviceBox(window.canvas(), window.LaunchPictures().front());
  const QRect outer = box.adjusted(-gap, -gap, gap, gap), inner = outer.adjusted(t, t, -t, -t);
  int black = 0;
  for (int y = 0; y < after.height(); ++y) {
    const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    for (int x = 0; x < after.width(); ++x) {
      if (outer.contains(x, y) && !inner.contains(x, y)) {
        const Rgb px = now[x] & 0xFFFFFF;
        ASSERT_TRUE(px == kit::kBlack || px == kit::kWhite) << at << ": frame at " << x << "," << y;
        black += px == kit::kBlack;
      } else {
        ASSERT_EQ(now[x], was[x]) << at << ": " << x << "," << y;
      }
    }
  }
  EXPECT_GT(black, 0) << at;
}

TEST(WindowRatio, WindowsShowTheCanvasWithWholePixelSwitchesAndFocusFramesAtEveryZoom) {
  testsupport::EnsureApp();
  const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
  if (const char* wanted = std::getenv("SUITE_DEVICE_RATIO")) {
    ASSERT_EQ(ratio, std::atof(wanted));
  }
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    testsupport::OffscreenWindow w(*logic);
    kit::CircuitWindow& window = w.window();
    window.show();
    QApplication::setActiveWindow(&window);
    double shown = 0;
    for (int step = 0; step < kit::kZoomStepCount; ++step) {
      window.SetZoomStep(step);
      if (window.zoom() == shown) continue;  // the screen holds no more
      shown = window.zoom();
      const kit::Canvas& canvas = window.canvas();
      const double scale = canvas.scale();
      ASSERT_DOUBLE_EQ(scale, ratio * window.zoom());
      const int t = std::max(1, static_cast<int>(std::lround(scale)));
      const std::string at = std::string(program.name) + " at " + std::to_string(scale);

      // Nothing has the keyboard focus to begin with.
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
      const QImage image = w.Snapshot();
      const QImage drawn = canvas.Render();
      ASSERT_GE(image.width(), drawn.width()) << at;
      ASSERT_GE(image.height(), drawn.height()) << at;
      std::vector<QRect> switches;
      // A button that hides while it has nothing to do is not drawn.
      for (int id : window.ButtonOrder())
        if (window.button(id)->isVisibleTo(&window)) switches.push_back(DeviceBox(canvas, id));
      for (int y = 0; y < drawn.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* painted = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
          if (shown[x] == painted[x]) continue;
          ASSERT_TRUE(std::any_of(switches.begin(), switches.end(), [x, y](const QRect& r) { return r.contains(x, y); }))
              << at << ": " << x << "," << y;
        }
      }
      for (std::size_t i = 0; i < switches.size(); ++i) {
        ExpectSwitch(image, switches, i, State::Raised, t, at + " switch " + std::to_string(i));
        if (HasFatalFailure()) return;
      }
      if (!window.LaunchPictures().empty()) ExpectPictureFocusFrame(w, ratio, at);
      if (HasFatalFailure()) return;
      // The first switch held down, then with the focus: a black frame round its bevel.
      if (switches.empty()) continue;
      QAbstractButton* first = window.button(window.ButtonOrder().front());
      first->setDown(true);
      ExpectSwitch(w.Snapshot(), switches, 0, State::Down, t, at + " held");
      first->setDown(false);
      if (HasFatalFailure()) return;
      first->setFocus();
      ExpectSwitch(w.Snapshot(), switches, 0, State::Focused, t, at + " focused");
      first->clearFocus();
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
