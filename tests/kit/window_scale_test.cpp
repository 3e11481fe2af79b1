// Every window of the suite drawn at the scale factors desktops give: crisp wires of one
// thickness per kind, and a window that fits a 1920 x 1080 screen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "app/programs.h"
#include "kit/canvas.h"
#include "kit/zoom.h"
#include "tests/support/offscreen.h"

namespace {

using kit::Component;
using kit::Rgb;

constexpr double kScales[] = {1.25, 1.5, 1.75, 2};

bool IsWire(const Component& c) { return c.kind == kit::Kind::Picture && c.look != kit::Look::Symbol; }

// Where text, symbols and buttons lie: their pixels may be anything.
std::vector<QRect> Busy(const kit::Canvas& canvas) {
  std::vector<QRect> busy;
  for (int id = 0; id < canvas.layout().size(); ++id) {
    const Component& c = canvas.layout()[id];
    if (!IsWire(c)) busy.push_back(canvas.DeviceBoxOf(id));
  }
  return busy;
}

bool Inside(const std::vector<QRect>& boxes, QPoint p) {
  for (const QRect& r : boxes)
    if (r.contains(p)) return true;
  return false;
}

// Lights every overlay, so lit and idle pieces both show somewhere.
void LightAll(kit::CircuitLogic& logic, bool lit) {
  const kit::WindowLayout& layout = logic.layout();
  for (int id = 0; id < layout.size(); ++id)
    if (IsWire(layout[id]) && layout[id].colour == kit::kLitRed) logic.circuit().SetLit(id, lit);
  logic.circuit().TakeChanges();
}

TEST(WindowScale, WiresAreWholeDevicePixelsOfOneThicknessPerKind) {
  testsupport::EnsureApp();
  for (const app::Program& program : app::Programs()) {
    for (double scale : kScales) {
      for (bool lit : {false, true}) {
        const auto logic = program.make();
        LightAll(*logic, lit);
        kit::Canvas canvas(logic->circuit());
        canvas.SetScale(scale);
        const QImage image = canvas.Render();
        const std::vector<QRect> busy = Busy(canvas);
        const kit::WindowLayout& layout = logic->layout();
        std::set<Rgb> exact = {layout.frame.background, kit::kWhite};
        for (const Component& c : layout.components)
          if (IsWire(c)) exact.insert(c.colour);

        // Kind: colour, which way it runs, its drawn thickness in layout pixels.
        std::map<std::tuple<Rgb, bool, int>, std::set<int>> thickness;
        for (int id = 0; id < layout.size(); ++id) {
          const Component& c = layout[id];
          if (!IsWire(c) || !logic->circuit().IsLit(id)) continue;
          const QRect box = canvas.DeviceBoxOf(id);
          // Nothing blended on the piece or the pixel ring around it.
          for (int y = box.top() - 1; y <= box.bottom() + 1; ++y) {
            for (int x = box.left() - 1; x <= box.right() + 1; ++x) {
              if (!image.rect().contains(x, y) || Inside(busy, {x, y})) continue;
              const Rgb px = testsupport::PixelAt(image, x, y);
              ASSERT_TRUE(exact.count(px)) << program.name << " at " << scale << ": " << c.name << " " << x << ","
                                           << y << " is " << std::hex << px;
            }
          }
          if (c.look != kit::Look::Solid) continue;
          const bool across = c.bitmapWidth >= c.box.width;  // a horizontal strip
          const int thin = across ? c.bitmapHeight : c.bitmapWidth;
          if (across == (c.bitmapHeight >= c.box.height)) continue;  // a dot: both or neither
          // Narrowest run of its colour across the piece at a quarter, half and three
          // quarters of its length: crossings only ever widen a run.
          int narrowest = 1 << 20;
          for (int q = 1; q <= 3; ++q) {
            const int at = across ? box.left() + box.width() * q / 4 : box.top() + box.height() * q / 4;
            int run = 0;
            for (int d = 0;; ++d) {
              const QPoint p = across ? QPoint(at, box.top() + d) : QPoint(box.left() + d, at);
              if (!image.rect().contains(p) || testsupport::PixelAt(image, p.x(), p.y()) != c.colour) break;
              ++run;
            }
            const QPoint start = across ? QPoint(at, box.top()) : QPoint(box.left(), at);
            if (run > 0 && !Inside(busy, start)) narrowest = std::min(narrowest, run);
          }
          if (narrowest < (1 << 20)) thickness[{c.colour, across, thin}].insert(narrowest);
        }
        for (const auto& [kind, runs] : thickness) {
          // One thickness for every piece of a kind.
          EXPECT_LE(runs.size(), 1u) << program.name << " at " << scale << " colour " << std::hex << std::get<0>(kind);
        }
      }
    }
  }
}

// A 1920 x 1080 screen less a 40 px panel, in logical pixels at each desktop scale.
TEST(WindowScale, EveryWindowFitsAFullHdScreenAndWholeAt150) {
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    const kit::WindowLayout& layout = logic->layout();
    const QSize client(layout.clientWidth(), layout.clientHeight());
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
      const QSize available(static_cast<int>(1920 / ratio), static_cast<int>(1040 / ratio));
      const double zoom = kit::WindowZoom(0, client, available, ratio);
      if (ratio <= 1.5) {
        EXPECT_EQ(zoom, 1) << program.name << " at " << ratio;
      }
      const QSize device(static_cast<int>(std::lround(client.width() * ratio * zoom)),
                         static_cast<int>(std::lround(client.height() * ratio * zoom)));
      const QSize window = kit::ToLogical(device, ratio) + QSize(kit::kFrameWidth, kit::kFrameHeight);
      EXPECT_LE(window.width(), available.width()) << program.name << " at " << ratio;
      EXPECT_LE(window.height(), available.height()) << program.name << " at " << ratio;
      // Zooming in never leaves the screen either.
      for (int step = 1; step < kit::kZoomStepCount; ++step)
        EXPECT_LE(client.height() * kit::WindowZoom(step, client, available, ratio) + kit::kFrameHeight, available.height())
            << program.name;
    }
  }
}

}  // namespace
