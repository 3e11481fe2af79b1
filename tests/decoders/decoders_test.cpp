#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoders/octsel_window.h"
#include "decoders/rowsel_window.h"
#include "kit/view/canvas.h"
#include "tests/support/offscreen.h"

namespace {

using decoders::OctselWindow;
using decoders::RowselWindow;
using kit::Rgb;
constexpr Rgb kGreen = kit::kIdleGreen, kRed = kit::kLitRed, kGrey = kit::kBorderGrey;
constexpr Rgb kBlack = kit::kBlack, kWhite = kit::kWhite;

// Both decoders name their switches from the most significant bit: Button1 is the top
// bit, the last button bit 0.
template <class W>
struct Decoder {
  static int Bits() { return W::Designed().bits(); }
  static std::string Switch(int bit) { return "Button" + std::to_string(Bits() - bit); }
  static const std::vector<int>& Outputs() { return W::Designed().outputs; }
};

template <class W>
class Decoders : public ::testing::Test {};
using Windows = ::testing::Types<OctselWindow, RowselWindow>;
TYPED_TEST_SUITE(Decoders, Windows);

// Every piece, caption and output as the code demands.
template <class W>
void ExpectCode(const W& logic, int code) {
  using D = Decoder<W>;
  const kit::Circuit& c = logic.circuit();
  const auto& design = W::Designed();
  for (int bit = 0; bit < D::Bits(); ++bit) {
    const bool on = (code >> bit) & 1;
    const auto b = static_cast<std::size_t>(bit);
    for (int piece : design.in[b].pieces) EXPECT_EQ(c.IsLit(piece), on) << "code " << code << " In" << bit;
    for (int piece : design.notIn[b].pieces) EXPECT_EQ(c.IsLit(piece), !on) << "code " << code << " NotIn" << bit;
    EXPECT_EQ(c.Caption(logic.layout().Id(D::Switch(bit))), on ? "1" : "0") << "code " << code;
  }
  std::vector<int> lit;
  for (int k = 0; k < static_cast<int>(D::Outputs().size()); ++k)
    if (c.IsLit(D::Outputs()[static_cast<std::size_t>(k)])) lit.push_back(k);
  EXPECT_EQ(lit, std::vector<int>{code}) << "code " << code;
}

// A Gray-code walk clicks one switch at a time through every code and back to 0, so
// every switch is clicked on and off from many codes.
TYPED_TEST(Decoders, EveryCodeLightsExactlyItsOutput) {
  using D = Decoder<TypeParam>;
  TypeParam logic;
  ExpectCode(logic, 0);
  const int codes = 1 << D::Bits();
  for (int n = 1; n <= codes; ++n) {
    const int from = (n - 1) ^ ((n - 1) >> 1), to = (n % codes) ^ ((n % codes) >> 1);
    const int bit = __builtin_ctz(static_cast<unsigned>(from ^ to));
    logic.Click(D::Switch(bit));
    ExpectCode(logic, to);
  }
}

// Each code reached from the start by clicking its bits, lowest first.
TYPED_TEST(Decoders, EveryCodeFromTheStart) {
  using D = Decoder<TypeParam>;
  for (int code = 0; code < (1 << D::Bits()); ++code) {
    TypeParam logic;
    for (int bit = 0; bit < D::Bits(); ++bit)
      if ((code >> bit) & 1) logic.Click(D::Switch(bit));
    ExpectCode(logic, code);
  }
}

// The layout's picture is the one the passes give for code 0: after every piece has been
// written both ways, each flag is back at its layout value and the picture is unchanged.
TYPED_TEST(Decoders, StartPictureIsWhatTheLogicGivesForCodeZero) {
  using D = Decoder<TypeParam>;
  TypeParam logic;
  testsupport::OffscreenWindow w(logic);
  const QImage start = w.Snapshot();
  for (int bit = D::Bits() - 1; bit >= 0; --bit) w.Click(D::Switch(bit));
  ExpectCode(logic, (1 << D::Bits()) - 1);
  for (int bit = 0; bit < D::Bits(); ++bit) w.Click(D::Switch(bit));
  const auto& l = logic.layout();
  for (int id = 0; id < l.size(); ++id) {
    if (l[id].kind != kit::Kind::Picture) continue;
    EXPECT_EQ(logic.circuit().IsLit(id), l[id].shown) << "component " << id;
  }
  EXPECT_EQ(w.Snapshot(), start);
}

TYPED_TEST(Decoders, ASwitchClickedTwiceRestoresThePicture) {
  using D = Decoder<TypeParam>;
  TypeParam logic;
  testsupport::OffscreenWindow w(logic);
  w.Click(D::Switch(D::Bits() - 1));
  w.Click(D::Switch(0));  // a code with the top and bottom bits set
  for (int bit = 0; bit < D::Bits(); ++bit) {
    const QImage before = w.Snapshot();
    w.Click(D::Switch(bit));
    EXPECT_NE(w.Snapshot(), before);
    w.Click(D::Switch(bit));
    EXPECT_EQ(w.Snapshot(), before) << D::Switch(bit);
  }
}

// A click changes the clicked bit's pieces, its caption and the two outputs, nothing else.
TYPED_TEST(Decoders, AClickRewritesOnlyItsOwnBit) {
  using D = Decoder<TypeParam>;
  for (int bit = 0; bit < D::Bits(); ++bit) {
    TypeParam logic;
    const auto& design = TypeParam::Designed();
    const auto b = static_cast<std::size_t>(bit);
    logic.Click(D::Switch(bit));
    std::vector<int> expected = design.in[b].pieces;
    expected.insert(expected.begin() + 1, logic.layout().Id(D::Switch(bit)));
    expected.insert(expected.end(), design.notIn[b].pieces.begin(), design.notIn[b].pieces.end());
    expected.push_back(D::Outputs()[0]);
    expected.push_back(D::Outputs()[1u << bit]);
    EXPECT_EQ(logic.circuit().TakeChanges(), expected) << D::Switch(bit);
  }
}

struct GateClick {
  int x, y;
  const char* component;
  const char* launches;  // "" for nothing
};

// Clicks at points on the window, hit-tested as the window does it.
template <class W>
void ExpectLaunches(const std::vector<GateClick>& clicks) {
  W logic;
  logic.Click(Decoder<W>::Switch(1));  // whatever the inputs are
  logic.circuit().TakeChanges();
  testsupport::LaunchLog launches;
  launches.Attach(logic);
  testsupport::OffscreenWindow w(logic);
  for (const GateClick& g : clicks) {
    const int id = w.window().canvas().ComponentAt({g.x, g.y});
    ASSERT_GE(id, 0) << g.component;
    EXPECT_EQ(logic.layout()[id].name, g.component);
    launches.launched.clear();
    logic.Click(id);
    const std::vector<std::string> expected =
        *g.launches ? std::vector<std::string>{g.launches} : std::vector<std::string>{};
    EXPECT_EQ(launches.launched, expected) << g.component;
    EXPECT_FALSE(logic.circuit().HasPendingChanges()) << g.component;
  }
}

TEST(Octsel, GatesLaunchTheirSiblingsAndBubblesNothing) {
  ExpectLaunches<OctselWindow>({
      {64, 325, "Image1", "trigate"},  {120, 330, "Image2", "trigate"}, {232, 314, "Image4", "trigate"},
      {456, 338, "Image8", "trigate"}, {180, 122, "Image9", "strokegate"},
      {256, 130, "Image10", "strokegate"}, {330, 140, "Image11", "strokegate"},
      {200, 150, "Image178", ""},  // the bubble's control lies over the box's bottom rows
      {215, 146, "Image178", ""},  {456, 350, "", ""},
  });
}

TEST(Rowsel, GatesLaunchTheirSiblingsAndBubblesNothing) {
  ExpectLaunches<RowselWindow>({
      {100, 12, "Image1", "quadgate"},
      {106, 8 + 32 * 13 + 12, "Image27", "quadgate"},
      {106, 8 + 32 * 14 + 12, "Image37", "quadgate"},
      {116, 8 + 32 * 15 + 24, "Image39", "quadgate"},
      {250, 160, "Image29", "strokegate"},
      {250, 200, "Image31", "strokegate"},
      {250, 240, "Image35", "strokegate"},
      {250, 280, "Image33", "strokegate"},
      {237, 164, "Image32", ""},
      {239, 290, "Image38", ""},
  });
}

// The wire pieces the drawing rules give, checked against runs worked out by hand.
TEST(Rowsel, GeometryMatchesTheTellingRuns) {
  const auto& d = RowselWindow::Designed();
  const kit::WindowLayout& l = d.layout;
  // A run belongs to a signal when one of its overlays has the 3 px box and the idle
  // trace painted just before it has the 2 px box at the same top-left.
  const auto has = [&](const kit::Signal& s, kit::Box idle, kit::Box lit) {
    for (int piece : s.pieces)
      if (l[piece].box == lit && l[piece - 1].box == idle && kit::PieceColour(l[piece - 1]) == kGreen) return true;
    return false;
  };
  const auto h = [&](const kit::Signal& s, int y, int x1, int x2) {
    return has(s, kit::HRun(y, x1, x2, 2), kit::HRun(y, x1, x2, 3));
  };
  const auto v = [&](const kit::Signal& s, int x, int y1, int y2) {
    return has(s, kit::VRun(x, y1, y2, 2), kit::VRun(x, y1, y2, 3));
  };
  const auto dot = [&](const kit::Signal& s, int x, int y) { return has(s, {x, y, 4, 4}, {x, y, 5, 5}); };
  const kit::Signal &in3 = d.in[3], &notIn3 = d.notIn[3];
  EXPECT_TRUE(h(in3, 163, 270, 345));
  EXPECT_EQ(l[in3.head()].name, "Image163");
  EXPECT_TRUE(v(in3, 280, 163, 492));
  EXPECT_TRUE(h(in3, 491, 117, 280));
  EXPECT_TRUE(v(in3, 168, 267, 492));
  EXPECT_TRUE(h(in3, 299, 117, 168));
  EXPECT_TRUE(dot(in3, 167, 298));
  EXPECT_TRUE(v(notIn3, 232, 11, 164));
  EXPECT_TRUE(h(notIn3, 163, 232, 235));
  EXPECT_TRUE(h(notIn3, 11, 117, 231));
  EXPECT_TRUE(dot(notIn3, 127, 10));
  EXPECT_TRUE(v(notIn3, 128, 11, 237));
  EXPECT_TRUE(v(d.in[0], 192, 61, 510));
  EXPECT_TRUE(v(d.notIn[0], 152, 29, 479));
  EXPECT_EQ(l[d.outputs[0]].box, kit::HRun(19, 68, 95, 3));
  EXPECT_EQ(l[d.outputs[0]].name, "Image257");
  EXPECT_EQ(l[d.outputs[15]].box, kit::HRun(499, 68, 95, 3));
  EXPECT_EQ(l[d.outputs[15]].name, "Image272");
  const char* const heads[4] = {"Image162", "Image161", "Image164", "Image163"};
  for (std::size_t bit = 0; bit < 4; ++bit) {
    EXPECT_EQ(d.in[bit].pieces.size(), 23u) << bit;
    EXPECT_EQ(d.notIn[bit].pieces.size(), 18u) << bit;
    EXPECT_EQ(l[d.in[bit].head()].name, heads[bit]);
    // Dots: fork, trunk, six inner lines and the row-15 line; seven on the inverted side.
    int inDots = 0, notDots = 0;
    for (int p : d.in[bit].pieces) inDots += l[p].bitmapWidth == 5 && l[p].bitmapHeight == 5;
    for (int p : d.notIn[bit].pieces) notDots += l[p].bitmapWidth == 5 && l[p].bitmapHeight == 5;
    EXPECT_EQ(inDots, 9) << bit;
    EXPECT_EQ(notDots, 7) << bit;
  }
}

TEST(Rowsel, BubblesShowFourOfTheirFiveColumns) {
  RowselWindow logic;
  testsupport::OffscreenWindow w(logic);
  EXPECT_EQ(logic.layout()[logic.layout().Id("Image32")].box, (kit::Box{236, 162, 4, 15}));
  const QImage img = w.Snapshot();
  const auto px = [&](int x, int y) { return testsupport::PixelAt(img, x, y); };
  for (int i = 0; i < 4; ++i) {
    const int top = 162 + 40 * i;
    EXPECT_EQ(px(236, top), kGrey) << i;        // outside the ring
    EXPECT_EQ(px(237, top), kBlack) << i;       // its top
    EXPECT_EQ(px(236, top + 2), kBlack) << i;   // its left side
    EXPECT_EQ(px(238, top + 2), kWhite) << i;   // inside
    EXPECT_EQ(px(237, top + 4), kBlack) << i;   // its bottom
    // The ring's fifth column would put its grey corner here; the gate's outline shows.
    EXPECT_EQ(px(240, top), kBlack) << i;
    EXPECT_EQ(px(240, top + 4), kBlack) << i;
    EXPECT_EQ(px(237, top + 5), kGrey) << i;    // below the 5 x 5 bitmap the box is see-through
    EXPECT_EQ(px(235, top + 1), kRed) << i;     // the inverted stub ends against the ring
  }
}

// Address 8: the upper half of the column, seen at the layout's coordinates.
TEST(Rowsel, Button1LightsTheLowerHalfAndDarkensTheUpper) {
  RowselWindow logic;
  testsupport::OffscreenWindow w(logic);
  const auto row = [&](int r) { return w.Pixel(80, 8 + 32 * r + 12); };
  EXPECT_EQ(row(0), kRed);
  EXPECT_EQ(w.Pixel(129, 100), kRed);  // the NotIn3 distribution vertical
  EXPECT_EQ(w.Pixel(169, 400), kGreen);
  w.Click("Button1");
  EXPECT_EQ(row(0), kGreen);
  EXPECT_EQ(row(8), kRed);
  for (int r : {1, 7, 9, 15}) EXPECT_EQ(row(r), kGreen) << r;
  EXPECT_EQ(w.Pixel(129, 100), kGreen);
  EXPECT_EQ(w.Pixel(233, 100), kGreen);   // NotIn3 trunk
  EXPECT_EQ(w.Pixel(120, 11), kGreen);    // NotIn3 row-0 line
  EXPECT_EQ(w.Pixel(120, 17), kRed);      // NotIn2 row-0 line, untouched
  for (int y : {267, 400, 491}) EXPECT_EQ(w.Pixel(169, y), kRed) << y;
  EXPECT_EQ(w.Pixel(169, 266), kGrey);    // the vertical starts at row 8's line
  EXPECT_EQ(w.Pixel(120, 299), kRed);     // row 9's input line
  EXPECT_EQ(w.Pixel(120, 491), kRed);     // row 15's
  EXPECT_EQ(w.Pixel(120, 11 + 32 * 7), kGreen);  // row 7 takes NotIn3
}

// First click on Button3 from the start, at the coordinates of the drawing.
TEST(Octsel, Button3LightsIn0AndMovesTheOutputToOne) {
  OctselWindow logic;
  testsupport::OffscreenWindow w(logic);
  const auto stub = [&](int k) { return w.Pixel(64 + 56 * (7 - k) + 1, 350); };
  EXPECT_EQ(stub(0), kRed);
  EXPECT_EQ(w.Pixel(473, 200), kRed);
  w.Click("Button3");
  EXPECT_EQ(logic.circuit().Caption(logic.layout().Id("Button3")), "1");
  // Switch wire, fork, bus, and the drops into the gates of outputs 7, 5, 3 and 1.
  for (auto [x, y] : {std::pair{313, 60}, {305, 110}, {321, 110}, {310, 105}, {200, 89}, {81, 200},
                      {150, 297}, {193, 305}, {305, 305}, {417, 305}})
    EXPECT_EQ(w.Pixel(x, y), kRed) << x << "," << y;
  // NotIn0, from the bubble down and across, dark.
  for (auto [x, y] : {std::pair{313, 155}, {400, 161}, {473, 200}, {300, 249}, {137, 300}, {249, 300}, {361, 300}})
    EXPECT_EQ(w.Pixel(x, y), kGreen) << x << "," << y;
  EXPECT_EQ(w.Pixel(201, 100), kGreen);  // In2 and In1 untouched
  EXPECT_EQ(w.Pixel(201, 170), kRed);    // NotIn2
  for (int k = 0; k < 8; ++k) EXPECT_EQ(stub(k), k == 1 ? kRed : kGreen) << k;
}

TEST(Octsel, BubblesHangBelowTheirBoxes) {
  OctselWindow logic;
  testsupport::OffscreenWindow w(logic);
  const QImage img = w.Snapshot();
  const auto px = [&](int x, int y) { return testsupport::PixelAt(img, x, y); };
  for (int i = 0; i < 3; ++i) {
    const int x = 197 + 56 * i;  // bubble's left
    EXPECT_EQ(px(x + 3, 145), kWhite) << i;   // inside the gate box
    EXPECT_EQ(px(x + 3, 147), kBlack) << i;   // bottom outline and the bubble's top rows
    EXPECT_EQ(px(x - 1, 148), kGrey) << i;    // the box has ended
    EXPECT_EQ(px(x, 148), kBlack) << i;       // the ring's side
    EXPECT_EQ(px(x + 3, 149), kWhite) << i;   // inside the ring, over the wire
    EXPECT_EQ(px(x + 3, 152), kBlack) << i;   // its bottom
    EXPECT_EQ(px(x + 3, 153), kRed) << i;     // the inverted output leaves it
    EXPECT_EQ(px(x + 8, 150), kGrey) << i;    // the 25 x 25 box is see-through past the bitmap
  }
}

TEST(Octsel, LayoutNamesAndCounts) {
  const auto& d = OctselWindow::Designed();
  const kit::WindowLayout& l = d.layout;
  const char* const heads[3] = {"Image118", "Image117", "Image116"};
  for (std::size_t bit = 0; bit < 3; ++bit) {
    EXPECT_EQ(d.in[bit].pieces.size(), 15u);
    EXPECT_EQ(d.notIn[bit].pieces.size(), 10u);
    EXPECT_EQ(l[d.in[bit].head()].name, heads[bit]);
  }
  for (int k = 0; k < 8; ++k) {
    const int id = d.outputs[static_cast<std::size_t>(k)];
    EXPECT_EQ(l[id].name, "Image" + std::to_string(137 + k));
    EXPECT_EQ(l[id].box, kit::VRun(64 + 56 * (7 - k), 339, 360, 3));
  }
}

}  // namespace
