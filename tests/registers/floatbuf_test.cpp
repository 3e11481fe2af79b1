#include "registers/floatbuf_window.h"

#include <gtest/gtest.h>

#include "kit/core/palette.h"
#include "kit/core/transistors.h"
#include "kit/core/truth_table.h"
#include "tests/support/offscreen.h"
#include "tests/support/window_checks.h"

namespace {

using kit::Level;
using registers::FloatBufWindow;

constexpr kit::Rgb kGrey = kit::kBorderGrey;

// A click sequence from the start (ČTENÍ = 1, D = 0) and what the window shows after each
// click: disconnected while ČTENÍ is 1, whatever D does; D's value while it is 0.
struct Step {
  const char* click;
  bool read, d;
  Level y;
};
const Step kWalk[] = {
    {"SwitchD", true, true, Level::Floating},   {"SwitchRead", false, true, Level::High},
    {"SwitchD", false, false, Level::Low},      {"SwitchD", false, true, Level::High},
    {"SwitchRead", true, true, Level::Floating}, {"SwitchD", true, false, Level::Floating},
    {"SwitchRead", false, false, Level::Low},   {"SwitchRead", true, false, Level::Floating},
};

const char* Caption(Level y) { return y == Level::Floating ? "Z" : y == Level::High ? "1" : "0"; }
// How a wire 3 px wide at this level shows on its third row.
kit::Rgb Overlay(Level y) { return y == Level::Floating ? kit::kFloating : y == Level::High ? kit::kLitRed : kGrey; }

// Probes at the layout's coordinates.
constexpr int kSymbolOutX = 260, kSymbolOutY = 147;  // the symbol's output wire
constexpr int kNodeX = 620, kNodeY = 196;            // the output stage's output node
constexpr int kChannelX = 545, kPGapY = 124, kNGapY = 254;
constexpr int kTableBandX = 702, kTableArrowX = 848;
int TableRowTop(int row) { return 116 + 26 * row; }

TEST(FloatBuf, ClicksFollowDOnlyWhileReading) {
  FloatBufWindow logic;
  testsupport::OffscreenWindow w(logic);
  const kit::Circuit& c = logic.circuit();
  const auto& l = logic.layout();
  for (const Step& s : kWalk) {
    SCOPED_TRACE(std::string(s.click) + " to ČTENÍ " + (s.read ? "1" : "0") + ", D " + (s.d ? "1" : "0"));
    w.Click(s.click);
    EXPECT_EQ(c.Caption(l.Id("SwitchRead")), s.read ? "1" : "0");
    EXPECT_EQ(c.Caption(l.Id("SwitchD")), s.d ? "1" : "0");
    EXPECT_EQ(c.Caption(l.Id("ReadoutY")), Caption(s.y));
    // The drive: P's gate at 0 only for D = 1 and reading, N's at 1 only for D = 0 and reading.
    EXPECT_EQ(c.IsLit(l.Id("GateP")), !(s.d && !s.read));
    EXPECT_EQ(c.IsLit(l.Id("GateN")), !(s.d || s.read));
    EXPECT_EQ(c.Caption(l.Id("StavP")), s.y == Level::High ? "vede" : "nevede");
    EXPECT_EQ(c.Caption(l.Id("StavN")), s.y == Level::Low ? "vede" : "nevede");

    const QImage img = w.Snapshot();
    const auto px = [&](int x, int y) { return testsupport::PixelAt(img, x, y); };
    EXPECT_EQ(px(kSymbolOutX, kSymbolOutY), s.y == Level::Low ? kit::kIdleGreen : Overlay(s.y));
    EXPECT_EQ(px(kSymbolOutX, kSymbolOutY + 2), Overlay(s.y));
    EXPECT_EQ(px(kNodeX, kNodeY + 2), Overlay(s.y));
    // In the Z state both transistors are off: their channels show the gap.
    EXPECT_EQ(px(kChannelX, kPGapY), s.y == Level::High ? kit::kLitRed : kGrey);
    EXPECT_EQ(px(kChannelX, kNGapY), s.y == Level::Low ? kit::kIdleGreen : kGrey);
    const int marked = (s.read ? 2 : 0) + (s.d ? 1 : 0);
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(px(kTableBandX, TableRowTop(row) + 8), row == marked ? kit::kMarkBand : kGrey) << row;
      EXPECT_EQ(px(kTableArrowX, TableRowTop(row) + 10), row == marked ? kit::kBlack : kGrey) << row;
    }
  }
}

// The window opens as register A's read switch starts: ČTENÍ = 1 and Y disconnected, and
// that picture is what a pass computes for it (D clicked and back changes nothing).
TEST(FloatBuf, OpensDisconnectedAsThePassWouldDrawIt) {
  FloatBufWindow logic;
  testsupport::OffscreenWindow w(logic);
  const auto& l = logic.layout();
  EXPECT_EQ(logic.circuit().Caption(l.Id("SwitchRead")), "1");
  EXPECT_EQ(logic.circuit().Caption(l.Id("ReadoutY")), "Z");
  EXPECT_EQ(w.Pixel(kSymbolOutX, kSymbolOutY), kit::kFloating);
  const QImage start = w.Snapshot();
  logic.Click("SwitchD");
  logic.Click("SwitchD");
  EXPECT_TRUE(logic.circuit().TakeChanges().empty());
  w.Click("SwitchRead");
  w.Click("SwitchRead");
  EXPECT_EQ(w.Snapshot(), start);
}

// In the colour-safe palette the three looks stay apart: grey for Z beside blue and orange.
TEST(FloatBuf, TheColourSafePaletteKeepsZApartFromOneAndZero) {
  FloatBufWindow logic;
  testsupport::OffscreenWindow w(logic);
  w.window().SetPalette(kit::Palette::ColourSafe);
  EXPECT_EQ(w.Pixel(kSymbolOutX, kSymbolOutY), kit::kSafeFloating);
  w.Click("SwitchRead");
  EXPECT_EQ(w.Pixel(kSymbolOutX, kSymbolOutY), kit::kSafeIdle);
  w.Click("SwitchD");
  EXPECT_EQ(w.Pixel(kSymbolOutX, kSymbolOutY), kit::kSafeLit);
}

TEST(FloatBuf, OnlyItsNandGateLaunchesAndItNamesItsControls) {
  FloatBufWindow logic;
  testsupport::LaunchLog launches;
  launches.Attach(logic);
  const kit::WindowLayout& l = logic.layout();
  for (int id = 0; id < l.size(); ++id) {
    EXPECT_EQ(l[id].launches, l[id].name == "Nand" ? "strokegate" : "") << l[id].name;
    if (!l[id].isButton()) logic.Click(id);
  }
  EXPECT_EQ(launches.launched, std::vector<std::string>{"strokegate"});
  EXPECT_FALSE(logic.circuit().HasPendingChanges());
  EXPECT_LE(l.frame.left + l.frame.outerWidth, 1024);
  EXPECT_EQ(l.title, "třístavový obvod");
  for (const auto& [component, accessible] :
       {std::pair{"SwitchD", "D"}, std::pair{"SwitchRead", "ČTENÍ"}, std::pair{"ReadoutY", "Y"}})
    EXPECT_EQ(l[l.Id(component)].accessibleName, accessible);
}

}  // namespace
