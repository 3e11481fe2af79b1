// A window zoomed for a projector: everything scales, wires stay crisp, clicks land on
// what is shown, and the window never grows beyond the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <map>

#include "kit/view/symbol_art.h"
#include "kit/view/zoom.h"
#include "tests/support/offscreen.h"

namespace {

using kit::Rgb;

class Small : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout(int width) {
    static std::map<int, kit::WindowLayout> layouts;
    auto [it, added] = layouts.try_emplace(width);
    if (added) {
      kit::WindowLayout& l = it->second;
      l.frame = {0, 0, width + kit::kFrameWidth, 100 + kit::kFrameHeight};
      kit::AddHWire(l, 11, 10, 60, false, "wire");
      kit::AddVWire(l, 81, 10, 60, true, "down");
      l.Add(kit::SymbolPicture("Gate", {120, 40, 25, 33}, kit::kBubble6x8, "strokegate"));
      l.Add(kit::PushButton("Push", {10, 70, 17, 17}, "0", kit::kBold16, 0));
    }
    return it->second;
  }
  explicit Small(int width = 200) : CircuitLogic(Layout(width)) {
    OnClick("Push", [this] { circuit_.Toggle(Id("wire")); });
  }
};

int RunOf(const QImage& image, int x, int y, Rgb colour, bool down) {
  int n = 0;
  while (testsupport::PixelAt(image, x, y) == colour) {
    ++n;
    (down ? y : x) += 1;
  }
  return n;
}

TEST(Zoom, StepsScaleThePictureTheButtonsAndTheClicks) {
  Small logic;
  testsupport::LaunchLog launched;
  launched.Attach(logic);
  testsupport::OffscreenWindow w(logic);
  kit::CircuitWindow& window = w.window();
  const QImage one = w.Snapshot();
  window.SetZoomStep(3);
  ASSERT_EQ(window.zoom(), 2);
  EXPECT_EQ(window.size(), QSize(400, 200));
  EXPECT_EQ(window.button(logic.layout().Id("Push"))->geometry(), QRect(20, 140, 34, 34));
  EXPECT_EQ(window.button(logic.layout().Id("Push"))->font().pixelSize(), 32);

  window.Serve(logic.layout().Id("Push"));
  const QImage two = w.Snapshot();
  EXPECT_EQ(RunOf(two, 40, 22, kit::kLitRed, true), 6);    // 3 px lit, twice
  EXPECT_EQ(RunOf(two, 162, 40, kit::kLitRed, false), 6);
  EXPECT_EQ(testsupport::PixelAt(two, 19, 22), kit::kBorderGrey);

  // The gate shown at twice its place opens its sibling; its old place is empty.
  const auto click = [&window](QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QCoreApplication::sendEvent(&window, &release);
  };
  click({122, 42});
  EXPECT_TRUE(launched.launched.empty());
  click({244, 84});
  EXPECT_EQ(launched.launched.size(), 1u);


  window.Serve(logic.layout().Id("Push"));
  window.SetZoomStep(0);
  EXPECT_EQ(window.size(), QSize(200, 100));
  EXPECT_EQ(w.Snapshot(), one);

  // The keyboard focus frame runs 2 px outside the gate where it is shown now.
  window.SetZoomStep(3);
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  window.FocusPicture(logic.layout().Id("Gate"));
  const QImage framed = w.Snapshot();
  int dots = 0;
  for (int x = 238; x <= 238 + 53; ++x) {
    const Rgb rgb = testsupport::PixelAt(framed, x, 78);
    dots += rgb == kit::kBlack || rgb == kit::kWhite;
  }
  EXPECT_EQ(dots, 54);
  EXPECT_EQ(testsupport::PixelAt(framed, 118, 38), kit::kBorderGrey);  // nothing at the 100 % place
}

TEST(Zoom, NeverBeyondTheScreen) {
  testsupport::EnsureApp();
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  // Fits at 100 % but not at 125 %: the step in clamps to what fits, the next is refused.
  Small logic(static_cast<int>(screen.width() / 1.15));
  testsupport::OffscreenWindow w(logic);
  kit::CircuitWindow& window = w.window();
  EXPECT_EQ(window.zoom(), 1);
  window.SetZoomStep(1);
  EXPECT_GT(window.zoom(), 1);
  EXPECT_LT(window.zoom(), 1.25);
  EXPECT_LE(window.width() + kit::kFrameWidth, screen.width());
  window.SetZoomStep(2);
  EXPECT_EQ(window.zoomStep(), 1);
  window.SetZoomStep(0);
  EXPECT_EQ(window.zoom(), 1);

  // Wider than the screen at 100 %: drawn for a picture it keeps its size; shown, it
  // shrinks to fit and lies whole on the screen.
  Small wide(screen.width() + 100);
  testsupport::OffscreenWindow v(wide);
  EXPECT_EQ(v.window().zoom(), 1);
  v.window().show();
  EXPECT_LT(v.window().zoom(), 1);
  EXPECT_GE(v.window().zoom(), kit::kLegibleZoom);
  EXPECT_LE(v.window().x() + v.window().width() + kit::kFrameWidth, screen.width());
  // Far too wide, it stays legible rather than fit.
  EXPECT_EQ(kit::WindowZoom(0, {screen.width() * 3, 100}, screen, 1), kit::kLegibleZoom);
  // On a screen of two device pixels a logical one, it shrinks to fit.
  const double dense = kit::WindowZoom(0, {screen.width() + 100, 100}, screen, 2);
  EXPECT_LT(dense, 1);
  EXPECT_GE(dense, 0.5);
}

TEST(Zoom, AWindowIsPlacedWholeInsideTheAvailableArea) {
  const QRect available(0, 30, 1024, 738);  // a panel on top
  const struct {
    QPoint wanted;
    QSize outer;
    QPoint at;
  } cases[] = {
      {{10, 10}, {400, 300}, {10, 30}},      // below the panel
      {{15, 15}, {1016, 700}, {8, 30}},      // moved left just enough
      {{900, 600}, {200, 200}, {824, 568}},  // off the bottom right
      {{10, 40}, {1100, 800}, {0, 30}},      // larger than the screen: its corner inside
      {{106, 27}, {600, 400}, {106, 27}},    // its layout's place, 3 px above the area: kept
      {{106, 25}, {600, 400}, {106, 30}},    // more than a border's width above it: moved
  };
  for (const auto& c : cases) EXPECT_EQ(kit::PlaceInside(c.wanted, c.outer, available), c.at) << c.wanted.x();
}

}  // namespace
