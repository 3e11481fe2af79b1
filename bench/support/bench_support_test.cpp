// The measuring helpers must see what the window really changed: a label whose caption
// got shorter counts with its old box, buttons not at all, and the painted picture
// keeps up with the window.
#include <gtest/gtest.h>

#include "bench/support/bench_support.h"

namespace {

// A wire, a read-out that shrinks from "10" to "1" while the wire is lit, and a switch
// that drives both and captions itself.
class Shrinking : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout() {
    static const kit::WindowLayout layout = [] {
      kit::WindowLayout l;
      l.frame = {0, 0, 208, 127};  // client 200 x 100
      kit::AddHWire(l, 10, 10, 60, false, "Wire");
      l.Add(kit::Label("Count", 100, 40, "10", {19, true, kit::kBlue}));
      l.Add(kit::PushButton("Switch", {10, 70, 25, 25}, "0", kit::kBold16, 0));
      return l;
    }();
    return layout;
  }
  Shrinking() : CircuitLogic(Layout()) {
    OnClick("Switch", [this] {
      circuit_.Toggle(Id("Wire"));
      const bool lit = circuit_.IsLit(Id("Wire"));
      circuit_.ShowBit(Id("Switch"), lit);
      circuit_.SetCaption(Id("Count"), lit ? "1" : "10");
    });
  }
};

TEST(BenchSupport, ChangedBoxesHoldTheOldBoxOfAShrunkLabelAndNoButton) {
  Shrinking logic;
  benchsupport::ServedWindow w(logic);
  const kit::CircuitWindow& window = w.window();
  const int count = w.Id("Count");
  const QRect wide = window.canvas().BoxOf(count);

  const std::vector<QRect> before = benchsupport::Boxes(window);
  w.Click("Switch");
  const QRect narrow = window.canvas().BoxOf(count);
  ASSERT_LT(narrow.width(), wide.width());

  const QRegion changed = benchsupport::ChangedBoxes(window, before);
  EXPECT_TRUE(changed.contains(wide));
  EXPECT_TRUE(changed.contains(window.canvas().BoxOf(w.Id("Wire"))));
  EXPECT_FALSE(changed.intersects(QRect(10, 70, 25, 25)));
  // Nothing more than the window had to repaint, and nothing less.
  EXPECT_EQ(changed, window.LastRepaint());
}

TEST(BenchSupport, ThePaintedPictureFollowsEveryServedClick) {
  Shrinking logic;
  benchsupport::ServedWindow w(logic);
  for (int click = 0; click < 3; ++click) {
    const QImage before = w.picture();
    w.Click("Switch");
    EXPECT_NE(w.picture(), before) << "click " << click;
    EXPECT_EQ(w.picture(), w.window().canvas().Render()) << "click " << click;
  }
}

}  // namespace
