// Wire colours under the two palettes, checked on rendered pixels and under simulated
// colour-vision deficiencies.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "kit/core/palette.h"
#include "kit/view/symbol_art.h"
#include "tests/support/offscreen.h"

namespace {

using kit::Rgb;

// A symbol with a wire at 1 through it, as the counter's flip-flop has.
void DrawTiedBox(kit::art::Surface& s) {
  kit::art::WhiteBox(s, 2);
  kit::art::Fill(s, {4, 4, 3, 12}, kit::art::kWireAt1);
}
constexpr kit::SymbolId kTiedBox{"palette-test-tied-box", 20, 20};
const kit::SymbolArt kTiedBoxArt = kit::Art(kTiedBox, DrawTiedBox, false);
const kit::SymbolArt* const kTiedBoxArts[] = {&kTiedBoxArt};

class Wires : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout() {
    static const kit::WindowLayout layout = [] {
      kit::RegisterSymbolArt(kTiedBoxArts);
      kit::WindowLayout l;
      l.frame = {0, 0, 128, 87};  // client 120 x 60
      kit::AddHWire(l, 10, 10, 60, false, "idle");
      kit::AddHWire(l, 30, 10, 60, true, "lit");
      kit::AddDot(l, 80, 10, true, "dot");
      l.Add(kit::MatrixDot("Matrix", {80, 30, 9, 9}, kit::Meaning::Lit));
      l.Add(kit::SymbolPicture("Tied", {95, 5, 20, 20}, kTiedBox));
      l.Add(kit::Label("Blue", 10, 40, "7", {19, true, kit::kBlue}));
      return l;
    }();
    return layout;
  }
  Wires() : CircuitLogic(Layout()) {}
};

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
struct Deficiency {
  const char* name;
  Matrix m;
};
constexpr Deficiency kDeficiencies[] = {
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

using Lab = std::array<double, 3>;

// The colour as the deficient eye sees it, in CIELAB (D65).
Lab Seen(Rgb rgb, const Matrix& m) {
  std::array<double, 3> lin{};
  for (int i = 0; i < 3; ++i) {
    const double c = ((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
    lin[static_cast<std::size_t>(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  }
  std::array<double, 3> s{};
  for (std::size_t i = 0; i < 3; ++i)
    s[i] = std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0);
  const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
  const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
  const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIE76 colour difference.
double DeltaE(const Lab& a, const Lab& b) { return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]); }

// About 2.3 is a just noticeable difference; beyond 40 two thin wires read as different
// colours at a glance. Red and green fall below it for both red/green deficiencies.
constexpr double kApart = 40;

double Closest(Rgb a, Rgb b) {
  double worst = 1e9;
  for (const Deficiency& d : kDeficiencies) worst = std::min(worst, DeltaE(Seen(a, d.m), Seen(b, d.m)));
  return worst;
}

TEST(Palette, ColourSafeWiresStayApartUnderEveryDeficiencyWhereRedAndGreenDoNot) {
  Wires logic;
  testsupport::OffscreenWindow w(logic);
  const QImage redGreen = w.Snapshot();
  w.window().SetPalette(kit::Palette::ColourSafe);
  const QImage safe = w.Snapshot();

  const auto at = [](const QImage& image, int x, int y) { return testsupport::PixelAt(image, x, y); };
  // Idle trace, lit wire, lit dot, matrix dot, the symbol's red line.
  const Rgb idle = at(safe, 30, 10), lit = at(safe, 30, 31);
  EXPECT_EQ(idle, kit::kSafeIdle);
  EXPECT_EQ(lit, kit::kSafeLit);
  for (QPoint p : {QPoint(82, 12), QPoint(82, 32), QPoint(100, 10)}) EXPECT_EQ(at(safe, p.x(), p.y()), lit) << p.x();
  const Rgb background = at(safe, 5, 5);
  for (const Deficiency& d : kDeficiencies) {
    EXPECT_GT(DeltaE(Seen(idle, d.m), Seen(lit, d.m)), kApart) << d.name;
    EXPECT_GT(DeltaE(Seen(idle, d.m), Seen(background, d.m)), kApart) << d.name;
    EXPECT_GT(DeltaE(Seen(lit, d.m), Seen(background, d.m)), kApart) << d.name;
  }
  EXPECT_LT(Closest(at(redGreen, 30, 10), at(redGreen, 30, 31)), kApart);

  // Only wire colours move: the symbol's black and white, the blue label, the background.
  for (int y = 0; y < safe.height(); ++y) {
    for (int x = 0; x < safe.width(); ++x) {
      const Rgb was = at(redGreen, x, y), now = at(safe, x, y);
      if (was == kit::kIdleGreen) EXPECT_EQ(now, kit::kSafeIdle);
      else if (was == kit::kLitRed) EXPECT_EQ(now, kit::kSafeLit);
      else EXPECT_EQ(now, was) << x << "," << y;
    }
  }

  w.window().SetPalette(kit::Palette::RedGreen);
  EXPECT_EQ(w.Snapshot(), redGreen);
}

// The rare floating wire, grey, is held to a lower bar: still ten times a just
// noticeable difference from both.
TEST(Palette, AFloatingWireStaysApartFromZeroAndOne) {
  const Rgb floating = kit::Colour(kit::Palette::ColourSafe, kit::Meaning::Floating);
  EXPECT_EQ(kit::Colour(kit::Palette::RedGreen, kit::Meaning::Floating), kit::kFloating);
  EXPECT_GT(Closest(floating, kit::kSafeIdle), 25);
  EXPECT_GT(Closest(floating, kit::kSafeLit), 25);
}

}  // namespace
