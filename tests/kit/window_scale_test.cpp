// Every window of the suite drawn at the scale factors desktops give: crisp wires of one
// thickness per kind, and a window that fits a 1920 x 1080 screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "app/programs.h"
#include "kit/view/canvas.h"
#include "kit/view/symbol_art.h"
#include "kit/view/zoom.h"
#include "tests/support/offscreen.h"

namespace {

using kit::Component;
using kit::Rgb;

// The desktop's scale factors, and two that the window's zoom makes of them.
constexpr double kScales[] = {1.25, 1.5, 1.75, 2, 1.5 * 1.25, 3};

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
    if (IsWire(layout[id]) && layout[id].meaning == kit::Meaning::Lit) logic.circuit().SetLit(id, lit);
  logic.circuit().TakeChanges();
}

TEST(WindowScale, WiresAreWholeDevicePixelsOfOneThicknessPerKind) {
  testsupport::EnsureApp();
  for (const app::Program& program : app::Programs()) {
    for (double scale : kScales) {
      for (bool lit : {false, true}) {
        const auto logic = program.make();
        LightAll(*logic, lit);
        kit::Canvas canvas(logic->circuit(), logic->texts());
        canvas.SetScale(scale);
        const QImage image = canvas.Render();
        const std::vector<QRect> busy = Busy(canvas);
        const kit::WindowLayout& layout = logic->layout();
        std::set<Rgb> exact = {layout.frame.background, kit::kWhite};
        for (const Component& c : layout.components)
          if (IsWire(c)) exact.insert(kit::PieceColour(c));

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
              if (!image.rect().contains(p) || testsupport::PixelAt(image, p.x(), p.y()) != kit::PieceColour(c)) break;
              ++run;
            }
            const QPoint start = across ? QPoint(at, box.top()) : QPoint(box.left(), at);
            if (run > 0 && !Inside(busy, start)) narrowest = std::min(narrowest, run);
          }
          if (narrowest < (1 << 20)) thickness[{kit::PieceColour(c), across, thin}].insert(narrowest);
        }
        for (const auto& [kind, runs] : thickness) {
          // One thickness for every piece of a kind.
          EXPECT_LE(runs.size(), 1u) << program.name << " at " << scale << " colour " << std::hex << std::get<0>(kind);
        }
      }
    }
  }
}

// Every symbol the windows show.
// The symbols drawn with their Czech words.
const kit::Catalogue kCzech;

std::set<const kit::SymbolArt*> Symbols() {
  std::set<const kit::SymbolArt*> symbols;
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    for (const Component& c : logic->layout().components)
      if (c.kind == kit::Kind::Picture && c.look == kit::Look::Symbol) symbols.insert(&kit::ArtFor(c.symbol));
  }
  return symbols;
}

int Thick(int n, double scale) { return std::max(1, static_cast<int>(std::lround(n * scale))); }

// Black pixels in a row from `from`, one step `step` at a time.
int BlackRun(const QImage& image, QPoint from, QPoint step) {
  int n = 0;
  for (QPoint p = from; image.rect().contains(p) && testsupport::PixelAt(image, p.x(), p.y()) == kit::kBlack; p += step)
    ++n;
  return n;
}

// Symbols are drawn at the scale, not enlarged from their 1x pixels: at 2x none is its 1x
// picture with every pixel doubled (each has text, a ring or a slant, which doubling makes
// blocky), and at every scale each outline that meets the symbol's edge, frames and rings
// alike, is as thick on every side as its 1x thickness scaled, wherever the symbol lies.
TEST(WindowScale, SymbolsAreDrawnAtTheScaleWithEvenOutlines) {
  testsupport::EnsureApp();
  for (const kit::SymbolArt* art : Symbols()) {
    const QImage& one = kit::ArtImage(*art, kCzech);
    const QImage& two = kit::ArtImage(*art, kCzech, kit::Palette::RedGreen, 2, {0, 0});
    bool doubled = true;
    for (int y = 0; y < two.height() && doubled; ++y)
      for (int x = 0; x < two.width() && doubled; ++x) doubled = two.pixel(x, y) == one.pixel(x / 2, y / 2);
    EXPECT_FALSE(doubled) << art->name() << " is its 1x picture doubled";

    // Placed at each place a scale rounds differently.
    for (const auto& [scale, origin] : std::vector<std::pair<double, int>>{
             {1.25, 0}, {1.25, 1}, {1.25, 2}, {1.25, 3}, {1.5, 0}, {1.5, 1}, {1.75, 0}, {1.75, 1}, {1.75, 2}, {2, 0},
             {1.875, 0}, {1.875, 1}, {3, 0}}) {
      const QImage& image = kit::ArtImage(*art, kCzech, kit::Palette::RedGreen, scale, {origin, origin});
      const int shift = static_cast<int>(std::lround(origin * scale));
      // From each edge inwards, at a third, half and two thirds along it, where the
      // outline runs straight there at 1x.
      struct Side {
        bool across;  // along a row (the left and right edges)
        bool far;     // from the right or bottom edge
      };
      for (const Side side : {Side{true, false}, Side{true, true}, Side{false, false}, Side{false, true}}) {
        const int along = side.across ? one.height() : one.width();
        const int size = side.across ? one.width() : one.height();
        const QPoint step = side.across ? QPoint(side.far ? -1 : 1, 0) : QPoint(0, side.far ? -1 : 1);
        const auto start = [&](int at, int edge) { return side.across ? QPoint(edge, at) : QPoint(at, edge); };
        for (int third = 1; third <= 3; ++third) {
          const int at = along * third / 4;
          const int n = BlackRun(one, start(at, side.far ? size - 1 : 0), step);
          if (n == 0 || n > 5 || n != BlackRun(one, start(at - 1, side.far ? size - 1 : 0), step) ||
              n != BlackRun(one, start(at + 1, side.far ? size - 1 : 0), step))
            continue;
          const int deviceAt = static_cast<int>((origin + at + 0.5) * scale) - shift;
          const int deviceSize = side.across ? image.width() : image.height();
          EXPECT_EQ(BlackRun(image, start(deviceAt, side.far ? deviceSize - 1 : 0), step), Thick(n, scale))
              << art->name() << " at " << scale << " placed at " << origin << ", side " << side.across << side.far
              << ", " << at;
        }
      }
    }
  }
}

// A symbol's blended pixels by grey level: its text, the only thing drawn with grey edges.
std::map<Rgb, int> TextInk(const QImage& image) {
  std::map<Rgb, int> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Rgb px = testsupport::PixelAt(image, x, y);
      const bool grey = qRed(px) == qGreen(px) && qGreen(px) == qBlue(px);
      if (grey && px != kit::kBlack && px != kit::kWhite && px != kit::kBorderGrey) ++ink[px];
    }
  }
  return ink;
}

// A symbol's text is written at one size wherever the symbol lies, though the places
// round differently: the same grey pixels, give or take the few edge pixels that fall on
// an outline in one place and beside it in another (another size changes nearly all).
TEST(WindowScale, SymbolTextIsOneSizeWhereverTheSymbolLies) {
  testsupport::EnsureApp();
  for (const kit::SymbolArt* art : Symbols()) {
    for (double scale : {1.25, 1.5, 1.75}) {
      const std::map<Rgb, int> ink = TextInk(kit::ArtImage(*art, kCzech, kit::Palette::RedGreen, scale, {0, 0}));
      for (int origin = 1; origin < 4; ++origin) {
        std::map<Rgb, int> there = TextInk(kit::ArtImage(*art, kCzech, kit::Palette::RedGreen, scale, {origin, origin}));
        for (const auto& [grey, n] : ink) there[grey] -= n;
        int differ = 0, total = 0;
        for (const auto& [grey, n] : there) differ += std::abs(n);
        for (const auto& [grey, n] : ink) total += n;
        EXPECT_LE(differ, total / 20) << art->name() << " at " << scale << " placed at " << origin;
      }
    }
  }
}

// A wire that runs up to a symbol's ink at 1x still meets it at every scale: the symbol's
// inner edges are rounded where the window rounds the wire's end.
TEST(WindowScale, WiresMeetTheSymbolsTheyRunUpTo) {
  testsupport::EnsureApp();
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    kit::Canvas canvas(logic->circuit(), logic->texts());
    const kit::WindowLayout& layout = logic->layout();
    const QImage one = canvas.Render();
    std::vector<QRect> symbols;
    for (int id = 0; id < layout.size(); ++id)
      if (layout[id].look == kit::Look::Symbol && logic->circuit().IsLit(id)) symbols.push_back(canvas.DeviceBoxOf(id));
    // Each end of each shown horizontal wire whose next pixel, on its middle row, is a
    // symbol's black.
    struct End {
      int id;
      bool right;
    };
    std::vector<End> ends;
    const auto beyond = [](const QRect& box, bool right) {
      return QPoint(right ? box.right() + 1 : box.left() - 1, box.top() + box.height() / 2);
    };
    for (int id = 0; id < layout.size(); ++id) {
      const Component& c = layout[id];
      if (c.look != kit::Look::Solid || c.bitmapWidth < c.box.width || !logic->circuit().IsLit(id)) continue;
      for (bool right : {false, true}) {
        const QPoint p = beyond(canvas.DeviceBoxOf(id), right);
        if (one.rect().contains(p) && testsupport::PixelAt(one, p.x(), p.y()) == kit::kBlack && Inside(symbols, p))
          ends.push_back({id, right});
      }
    }
    for (double scale : kScales) {
      canvas.SetScale(scale);
      const QImage image = canvas.Render();
      for (const End& end : ends) {
        const QPoint p = beyond(canvas.DeviceBoxOf(end.id), end.right);
        EXPECT_EQ(testsupport::PixelAt(image, p.x(), p.y()), kit::kBlack)
            << program.name << " at " << scale << ": " << layout[end.id].name << " " << end.id << " at " << p.x() << ","
            << p.y();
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
      // The whole computer is as wide as a 1366 px screen allows: on Full HD it is whole up
      // to 125 %, and drawn a little smaller beyond.
      if (ratio <= (program.name == "nibblecpu" ? 1.25 : 1.5)) {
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

// The screens of a classroom, less a 40 px panel: a laptop at 100 % and at 150 %, and a
// projector. Every window lies whole on each, frame included, with text 8 device pixels
// high or more.
TEST(WindowScale, EveryWindowFitsWholeOnTheClassroomsScreens) {
  const struct {
    QSize device;
    double ratio;
  } screens[] = {{{1366, 768}, 1}, {{1920, 1080}, 1.5}, {{1024, 768}, 1}};
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    const kit::WindowLayout& layout = logic->layout();
    const QSize client(layout.clientWidth(), layout.clientHeight());
    for (const auto& screen : screens) {
      const QRect available(0, 0, static_cast<int>(screen.device.width() / screen.ratio),
                            static_cast<int>((screen.device.height() - 40) / screen.ratio));
      const double zoom = kit::WindowZoom(0, client, available.size(), screen.ratio);
      const std::string at = std::string(program.name) + " on " + std::to_string(screen.device.width()) + " at " +
                             std::to_string(screen.ratio);
      EXPECT_GE(11 * zoom * screen.ratio, 8) << at;
      const QSize device(static_cast<int>(std::lround(client.width() * screen.ratio * zoom)),
                         static_cast<int>(std::lround(client.height() * screen.ratio * zoom)));
      const QSize outer = kit::ToLogical(device, screen.ratio) + QSize(kit::kFrameWidth, kit::kFrameHeight);
      const QPoint place = kit::PlaceInside({layout.frame.left, layout.frame.top}, outer, available);
      // The frame of a layout that opens 3 px above the screen stays there.
      EXPECT_TRUE(available.adjusted(-4, -4, 4, 4).contains(QRect(place, outer))) << at;
      EXPECT_TRUE(available.contains(QRect(place, outer).adjusted(4, 23, -4, -4))) << at << ": its client area";
    }
  }
}

}  // namespace
