// Pictures and labels as the user sees them, read back at layout coordinates.
#include <gtest/gtest.h>

#include "kit/view/symbol_art.h"
#include "tests/support/offscreen.h"

namespace {

using kit::Rgb;
// The colours the pixel checks compare with: an idle wire, a lit wire, and the bare window around
// them.
constexpr Rgb kGreen = kit::kIdleGreen, kRed = kit::kLitRed, kGrey = kit::kBorderGrey;

// A 7 x 5 red block in a 10 x 8 box: the rest of the box must stay see-through.
void DrawRedBlock(kit::art::Surface& s) { kit::art::Fill(s, kit::art::Whole(s), kit::kLitRed); }
constexpr kit::SymbolId kRedBlock{"render-test-red-block", 7, 5};
const kit::SymbolArt kRedBlockArt = kit::Art(kRedBlock, DrawRedBlock, false);
const kit::SymbolArt* const kRedBlockArts[] = {&kRedBlockArt};

// A window without gates: a click on a named component changes that component alone, so a changed
// pixel or repaint can be traced to one box. The pixel numbers in the tests are read off this
// layout; moving a component here means changing them too.
class Probe : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout() {
    static const kit::WindowLayout layout = [] {
      // Runs once, since the layout is a function-local static shared by every Probe, and comes
      // before the picture that names kRedBlock.
      kit::RegisterSymbolArt(kRedBlockArts);
      kit::WindowLayout l;
      l.frame = {0, 0, 208, 127};  // client 200 x 100
      // Both end columns belong to the wire, so 10 to 60 is 51 columns. Idle, the trace fills rows
      // 10 and 11; lit, the overlay fills rows 10 to 12.
      kit::AddHWire(l, 10, 10, 60, false, "same");                       // overlay on its trace
      // A run is given as row, first column, last column and thickness: the trace lies on rows 30
      // and 31, its overlay on rows 29 to 31.
      kit::AddHWirePair(l, kit::HRun(30, 10, 60, 2), kit::HRun(29, 10, 60, 3), false, "above");
      kit::AddHWirePair(l, kit::HRun(50, 10, 60, 2), kit::HRun(50, 10, 59, 3), false, "shorter");
      kit::AddDot(l, 80, 10, false, "dot");
      // The one wire lit from the start, so the test of the label over it needs no click.
      kit::AddVWire(l, 100, 10, 60, true, "under");
      l.Add(kit::Label("Cover", 95, 40, "XXX"));                          // hides the wire
      l.Add(kit::Label("Count", 130, 10, "9", {19, true, kit::kBlue}));
      // Given a whole box, wider than its text needs, where the two labels above get only a
      // corner.
      l.Add(kit::Label("Wide", {10, 60, 40, 13}, "ab"));
      l.Add(kit::SymbolPicture("Block", {130, 60, 10, 8}, kRedBlock));
      l.Add(kit::MatrixDot("Dot6", {170, 60, 25, 24}, kit::Meaning::Lit));
      l.Add(kit::PushButton("Push", {10, 70, 25, 25}, "1", {16, true, kit::kBlue}, 1));
      l.Add(kit::BitButton("Bit", {40, 70, 25, 25}, "1", {16, true, kit::kBlue}, 0));
      return l;
    }();
    return layout;
  }
  Probe() : CircuitLogic(Layout()) {
    OnClick("same", [this] { circuit_.Toggle(Id("same")); });
    OnClick("above", [this] { circuit_.Toggle(Id("above")); });
    OnClick("shorter", [this] { circuit_.Toggle(Id("shorter")); });
    OnClick("dot", [this] { circuit_.Toggle(Id("dot")); });
    OnClick("under", [this] { circuit_.Toggle(Id("under")); });
    // Going from "9" to "10" adds a digit, which forces the label's box to widen.
    OnClick("Count", [this] { circuit_.ShowNumber(Id("Count"), 10); });
    OnClick("Wide", [this] { circuit_.SetCaption(Id("Wide"), "cd"); });
  }
};

TEST(Render, ALitOverlayCoversItsTraceAndHidingItRestoresTheTrace) {
  Probe logic;
  testsupport::OffscreenWindow w(logic);
  const QImage before = w.Snapshot();
  EXPECT_EQ(testsupport::PixelAt(before, 10, 10), kGreen);
  EXPECT_EQ(testsupport::PixelAt(before, 60, 11), kGreen);
  EXPECT_EQ(testsupport::PixelAt(before, 60, 12), kGrey);
  EXPECT_EQ(testsupport::PixelAt(before, 61, 10), kGrey);

  w.Click("same");
  const QImage lit = w.Snapshot();
  // Row 12 belongs to the overlay alone; the columns are both ends of the wire and a point
  // between.
  for (int y : {10, 11, 12}) {
    for (int x : {10, 35, 60}) EXPECT_EQ(testsupport::PixelAt(lit, x, y), kRed) << x << "," << y;
  }
  EXPECT_EQ(testsupport::PixelAt(lit, 61, 10), kGrey);
  EXPECT_EQ(testsupport::PixelAt(lit, 10, 13), kGrey);

  w.Click("same");
  // Whole pictures are compared, so a red pixel left anywhere, say in row 12 under the trace,
  // fails the test.
  EXPECT_EQ(w.Snapshot(), before);
}

TEST(Render, ShiftedAndShorterOverlaysLeaveTheirEdgesAsDesigned) {
  Probe logic;
  testsupport::OffscreenWindow w(logic);
  w.Click("above");
  w.Click("shorter");
  w.Click("dot");
  const QImage img = w.Snapshot();
  // One red row above the trace, which is covered.
  for (int y : {29, 30, 31}) EXPECT_EQ(testsupport::PixelAt(img, 20, y), kRed) << y;
  EXPECT_EQ(testsupport::PixelAt(img, 20, 32), kGrey);
  // One pixel shorter: the trace's last column stays green.
  EXPECT_EQ(testsupport::PixelAt(img, 59, 50), kRed);
  // The overlay stops at column 59, so column 60 still shows the idle trace on rows 50 and 51. Row
  // 52 is bare there, because only the overlay is three rows thick.
  EXPECT_EQ(testsupport::PixelAt(img, 60, 50), kGreen);
  EXPECT_EQ(testsupport::PixelAt(img, 60, 51), kGreen);
  EXPECT_EQ(testsupport::PixelAt(img, 60, 52), kGrey);
  // A lit dot: 5 x 5 over the 4 x 4 idle square.
  EXPECT_EQ(testsupport::PixelAt(img, 84, 14), kRed);
  EXPECT_EQ(testsupport::PixelAt(img, 85, 10), kGrey);
}

TEST(Render, AnOpaqueLabelHidesWhatLiesUnderItLitOrNot) {
  Probe logic;
  testsupport::OffscreenWindow w(logic);
  const QRect cover = w.window().canvas().BoxOf(logic.layout().Id("Cover"));
  ASSERT_EQ(cover.topLeft(), QPoint(95, 40));
  // QRect::right() is the last column inside the box. The lit wire fills columns 100 to 102, so a
  // narrower label would leave part of it uncovered and the loop below would fail for the text's
  // width.
  ASSERT_GT(cover.right(), 102);
  const QImage img = w.Snapshot();
  EXPECT_EQ(testsupport::PixelAt(img, 100, 39), kRed);
  EXPECT_EQ(testsupport::PixelAt(img, 102, 39), kRed);
  // With a label 13 rows tall, bottom() is 52 and this reads row 53, still on the wire, which runs
  // down to row 60.
  EXPECT_EQ(testsupport::PixelAt(img, 100, cover.bottom() + 1), kRed);
  for (int y = 40; y <= cover.bottom(); ++y) {
    // Text and background pixels may have any colour here but the wire's.
    for (int x = 100; x <= 102; ++x) EXPECT_NE(testsupport::PixelAt(img, x, y), kRed) << x << "," << y;
  }
}

TEST(Render, ADecimalLabelGrowsToTheRightOnly) {
  Probe logic;
  testsupport::OffscreenWindow w(logic);
  const int id = logic.layout().Id("Count");
  // Taken before the click, because BoxOf answers for the caption shown at the time of the call.
  const QRect nine = w.window().canvas().BoxOf(id);
  w.Click("Count");
  const QRect ten = w.window().canvas().BoxOf(id);
  EXPECT_EQ(ten.topLeft(), nine.topLeft());
  EXPECT_GT(ten.width(), nine.width());
  EXPECT_EQ(ten.height(), nine.height());
  // Blue ink lies left of where "9" ended and beyond it now.
  const QImage img = w.Snapshot();
  // The low byte is blue and the bits from 16 up are red. The limits are loose so that the
  // softened edges of a glyph count as ink too.
  const auto blueish = [](Rgb c) { return (c & 0xFF) > 0x80 && (c >> 16) < 0x40; };
  bool beyond = false;
  for (int x = nine.right() + 1; x <= ten.right(); ++x)
    for (int y = ten.top(); y <= ten.bottom(); ++y) beyond = beyond || blueish(testsupport::PixelAt(img, x, y));
  EXPECT_TRUE(beyond);
  EXPECT_TRUE(w.window().LastRepaint().contains(ten));
}

// Labels keep the cell heights the layouts were drawn with, whatever the text.
TEST(Render, LabelsAreAsTallAsTheirDesignedCells) {
  Probe logic;
  testsupport::OffscreenWindow w(logic);
  const auto& canvas = w.window().canvas();
  // Both labels were added with a corner and no size, so these heights come from their fonts.
  EXPECT_EQ(canvas.BoxOf(logic.layout().Id("Cover")).height(), 13);  // regular 11
  EXPECT_EQ(canvas.BoxOf(logic.layout().Id("Count")).height(), 24);  // bold 19
}

// A designed box holds until the caption first changes; then the box follows the text.
TEST(Render, ADesignedLabelBoxHoldsUntilItsCaptionChanges) {
  Probe logic;
  testsupport::OffscreenWindow w(logic);
  const int id = logic.layout().Id("Wide");
  EXPECT_EQ(w.window().canvas().BoxOf(id), QRect(10, 60, 40, 13));
  w.Click("Wide");
  const QRect after = w.window().canvas().BoxOf(id);
  EXPECT_EQ(after.topLeft(), QPoint(10, 60));
  // The new text is as short as the old one, so a width still at 40 would mean the designed box
  // was kept.
  EXPECT_LT(after.width(), 40);
  EXPECT_TRUE(w.window().LastRepaint().contains(QRect(10, 60, 40, 13)));  // the old box is wiped
}

TEST(Render, BitmapsAreDrawnUnscaledAndDotsHaveWhiteCorners) {
  Probe logic;
  testsupport::OffscreenWindow w(logic);
  const QImage img = w.Snapshot();
  EXPECT_EQ(testsupport::PixelAt(img, 130, 60), kRed);
  EXPECT_EQ(testsupport::PixelAt(img, 136, 64), kRed);
  // The bitmap fills columns 130 to 136 and rows 60 to 64. Stretched to its 10 x 8 box, it would
  // turn this pixel and the one at row 65 red.
  EXPECT_EQ(testsupport::PixelAt(img, 137, 60), kGrey);  // box wider than the bitmap
  EXPECT_EQ(testsupport::PixelAt(img, 130, 65), kGrey);
  // Two opposite corners of the dot, which spans columns 170 to 175; column 176 is bare again
  // although the box is 25 wide.
  EXPECT_EQ(testsupport::PixelAt(img, 170, 60), kit::kWhite);
  EXPECT_EQ(testsupport::PixelAt(img, 175, 65), kit::kWhite);
  EXPECT_EQ(testsupport::PixelAt(img, 171, 60), kRed);
  EXPECT_EQ(testsupport::PixelAt(img, 176, 62), kGrey);
}

// A push button writes in the button-text colour whatever its font says; a bit button
// in its font's colour.
TEST(Render, PushButtonCaptionsAreBlackBitButtonCaptionsTakeTheirFontColour) {
  Probe logic;
  testsupport::OffscreenWindow w(logic);
  const QImage img = w.Snapshot();
  // Counts matching pixels in the middle 19 x 19 of a 25 x 25 button, leaving out three pixels on
  // each side so that the border adds nothing to the caption's count.
  const auto count = [&](int left, auto pred) {
    int n = 0;
    for (int y = 73; y < 92; ++y)
      for (int x = left + 3; x < left + 22; ++x) n += pred(testsupport::PixelAt(img, x, y)) ? 1 : 0;
    return n;
  };
  const auto blue = [](Rgb c) { return (c & 0xFF) > 0xC0 && (c >> 16) < 0x40; };
  const auto black = [](Rgb c) { return c == kit::kBlack; };
  // The push button starts at column 10, the bit button at 40. Both have the same caption and the
  // same blue font, so a difference in ink comes from the kind of button.
  EXPECT_EQ(count(10, blue), 0);
  EXPECT_GT(count(10, black), 5);
  EXPECT_GT(count(40, blue), 5);
  EXPECT_EQ(count(40, black), 0);
}

TEST(Render, ARepaintCoversExactlyTheChangedBoxes) {
  Probe logic;
  testsupport::OffscreenWindow w(logic);
  w.Click("same");
  // The wire's 51 columns by the overlay's three rows. Equality also rules out a repaint that is
  // larger than needed.
  EXPECT_EQ(w.window().LastRepaint(), QRegion(10, 10, 51, 3));
  w.Click("dot");
  // Only the dot's lit size, 5 x 5: the wire repainted by the earlier click is no longer in the
  // region.
  EXPECT_EQ(w.window().LastRepaint(), QRegion(80, 10, 5, 5));
}

}  // namespace
