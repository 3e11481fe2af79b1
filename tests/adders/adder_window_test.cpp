// Both adder windows driven by their switches: every state reachable by clicks, the
// gates each click evaluates, and the picture as the user sees it.
#include "adders/adder_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "kit/view/canvas.h"
#include "tests/adders/gate_order.h"
#include "tests/support/offscreen.h"

namespace {

using adders::AdderDesign;
using adders::AdderLogic;
using adders::NibbleSumWindow;
using adders::PairSumWindow;

struct Window {
  const char* name;
  int bits;
  std::function<std::unique_ptr<AdderLogic>()> make;
  std::vector<const char*> aSwitches, bSwitches, sumBits;  // by bit
  const char* sumNumber;
};

const Window kPair{"pairsum", 2, [] { return std::make_unique<PairSumWindow>(); },
                   {"Button4", "Button3"}, {"Button8", "Button7"}, {"Label5", "Label6", "Label7"}, "Label8"};
const Window kNibble{"nibblesum", 4, [] { return std::make_unique<NibbleSumWindow>(); },
                     {"Button4", "Button3", "Button2", "Button1"}, {"Button8", "Button7", "Button6", "Button5"},
                     {"Label5", "Label6", "Label7", "Label8", "Label9"}, "Label13"};

std::string Bit(int v) { return v ? "1" : "0"; }

// Every piece of every signal, every switch caption and every read-out against the
// gate equations for A and B.
void ExpectAdds(const Window& w, const AdderLogic& logic, int a, int b) {
  const AdderDesign& d = logic.design();
  const kit::Circuit& c = logic.circuit();
  const kit::WindowLayout& l = logic.layout();
  const std::string at = std::string(w.name) + " A=" + std::to_string(a) + " B=" + std::to_string(b);
  const auto expect = [&](const kit::Signal& s, bool v, const char* what, std::size_t bit) {
    for (int piece : s.pieces) EXPECT_EQ(c.IsLit(piece), v) << at << ": " << what << bit << " piece " << piece;
  };
  bool carry = false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(w.bits); ++i) {
    const bool ai = (a >> i) & 1, bi = (b >> i) & 1;
    const bool nab = !(ai && bi), h = ai != bi;
    expect(d.a[i], ai, "A", i);
    expect(d.b[i], bi, "B", i);
    expect(d.nab[i], nab, "NAB", i);
    expect(d.pa[i], !(ai && nab), "PA", i);
    expect(d.pb[i], !(nab && bi), "PB", i);
    if (i == 0) {
      expect(d.s[0], h, "S", 0);
      carry = !nab;
    } else {
      const bool nhc = !(carry && h);
      expect(d.h[i], h, "H", i);
      expect(d.nhc[i], nhc, "NHC", i);
      expect(d.qc[i], !(carry && nhc), "QC", i);
      expect(d.qh[i], !(nhc && h), "QH", i);
      expect(d.s[i], h != carry, "S", i);
      carry = !(nhc && nab);
    }
    expect(d.c[i + 1], carry, "C", i + 1);
    EXPECT_EQ(c.Caption(l.Id(w.aSwitches[i])), Bit(ai)) << at;
    EXPECT_EQ(c.Caption(l.Id(w.bSwitches[i])), Bit(bi)) << at;
  }
  const int sum = a + b;
  for (int i = 0; i <= w.bits; ++i)
    EXPECT_EQ(c.Caption(l.Id(w.sumBits[static_cast<std::size_t>(i)])), Bit((sum >> i) & 1)) << at << " S" << i;
  EXPECT_EQ(c.Caption(l.Id("Label11")), std::to_string(a)) << at;
  EXPECT_EQ(c.Caption(l.Id("Label12")), std::to_string(b)) << at;
  EXPECT_EQ(c.Caption(l.Id(w.sumNumber)), std::to_string(sum)) << at;
}

void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

class Adder : public ::testing::TestWithParam<Window> {};

// One click per step in Gray code order visits every (A, B), each from a different
// state left by the previous click, starting from the picture the layout stores.
TEST_P(Adder, EveryOperandPairReachedByClicksAdds) {
  const Window& w = GetParam();
  auto logic = w.make();
  int a = 0, b = 0;
  ExpectAdds(w, *logic, a, b);
  for (int step = 1; step < (1 << (2 * w.bits)); ++step) {
    const int s = __builtin_ctz(static_cast<unsigned>(step));
    if (s < w.bits) {
      logic->Click(w.aSwitches[static_cast<std::size_t>(s)]);
      a ^= 1 << s;
    } else {
      logic->Click(w.bSwitches[static_cast<std::size_t>(s - w.bits)]);
      b ^= 1 << (s - w.bits);
    }
    ExpectAdds(w, *logic, a, b);
  }
}

TEST_P(Adder, TheCarryRipplesThroughEveryCellInOneClick) {
  const Window& w = GetParam();
  auto logic = w.make();
  for (const char* s : w.aSwitches) logic->Click(s);
  const AdderDesign& d = logic->design();
  const auto& c = logic->circuit();
  for (int i = 1; i <= w.bits; ++i) EXPECT_FALSE(c.IsLit(d.c[static_cast<std::size_t>(i)].head()));
  logic->Click(w.bSwitches[0]);
  for (int i = 1; i <= w.bits; ++i) EXPECT_TRUE(c.IsLit(d.c[static_cast<std::size_t>(i)].head())) << "C" << i;
  ExpectAdds(w, *logic, (1 << w.bits) - 1, 1);
  EXPECT_EQ(c.Caption(logic->layout().Id(w.sumNumber)), std::to_string(1 << w.bits));
}

// Written and written back is no change: after two clicks nothing differs at all.
TEST_P(Adder, ClickingASwitchTwiceRestoresEveryPieceAndCaption) {
  const Window& w = GetParam();
  auto logic = w.make();
  for (const char* s : w.aSwitches) logic->Click(s);
  logic->Click(w.bSwitches[0]);
  logic->circuit().TakeChanges();
  std::vector<const char*> all = w.aSwitches;
  all.insert(all.end(), w.bSwitches.begin(), w.bSwitches.end());
  for (const char* s : all) {
    logic->Click(s);
    EXPECT_TRUE(logic->circuit().HasPendingChanges()) << s;
    logic->Click(s);
    EXPECT_EQ(logic->circuit().TakeChanges(), std::vector<int>{}) << s;
  }
}

TEST_P(Adder, GatePicturesLaunchTheNandWindowAndChangeNothing) {
  const Window& w = GetParam();
  auto logic = w.make();
  testsupport::LaunchLog launches;
  launches.Attach(*logic);
  const kit::WindowLayout& l = logic->layout();
  int gates = 0;
  for (const auto& cell : logic->design().gates) {
    for (int id : cell) {
      if (id < 0) continue;
      ++gates;
      logic->Click(id);
    }
  }
  EXPECT_EQ(gates, w.bits == 2 ? 14 : 32);
  EXPECT_EQ(launches.launched, std::vector<std::string>(static_cast<std::size_t>(gates), "strokegate"));
  // Bubbles and labels are not clickable.
  logic->Click("Image12");
  logic->Click("Label11");
  EXPECT_EQ(launches.launched.size(), static_cast<std::size_t>(gates));
  EXPECT_FALSE(logic->circuit().HasPendingChanges());
  EXPECT_FALSE(logic->Clickable(l.Id("Image12")));
}

enum class Shape { None, Dot, Horizontal, Vertical };
Shape ShapeOf(const kit::Component& c, kit::Rgb colour, int thickness) {
  if (c.kind != kit::Kind::Picture || c.look != kit::Look::Solid || kit::PieceColour(c) != colour) return Shape::None;
  if (c.bitmapWidth == c.bitmapHeight) return Shape::Dot;
  return c.bitmapHeight == thickness ? Shape::Horizontal : Shape::Vertical;
}

// Every lit piece lies over an idle trace of its shape drawn before it, at most one
// pixel off at either end; only the pieces the drawing lists differ from their trace.
TEST_P(Adder, EveryLitPieceLiesOverItsIdleTrace) {
  const Window& w = GetParam();
  auto logic = w.make();
  const kit::WindowLayout& l = logic->layout();
  int lit = 0, differing = 0;
  for (int id = 0; id < l.size(); ++id) {
    const Shape shape = ShapeOf(l[id], kit::kLitRed, 3);
    if (shape == Shape::None) continue;
    ++lit;
    // Along the run: start and end; across it: the row or column.
    const kit::Box& a = l[id].box;
    const bool h = shape != Shape::Vertical;
    bool exact = false, near = false;
    for (int under = 0; under < id; ++under) {
      if (ShapeOf(l[under], kit::kIdleGreen, 2) != shape) continue;
      const kit::Box& b = l[under].box;
      if ((h ? a.top != b.top : a.left != b.left)) continue;
      const int startOff = h ? a.left - b.left : a.top - b.top;
      const int endOff = shape == Shape::Dot ? startOff : h ? a.right() - b.right() : a.bottom() - b.bottom();
      exact = exact || (startOff == 0 && endOff == 0);
      near = near || (std::abs(startOff) <= 1 && std::abs(endOff) <= 1);
    }
    EXPECT_TRUE(near) << w.name << ": no idle trace under piece " << id;
    if (!exact) ++differing;
  }
  EXPECT_EQ(lit, w.bits == 2 ? 78 : 176);
  EXPECT_EQ(differing, w.bits == 2 ? 5 : 14);
}

INSTANTIATE_TEST_SUITE_P(Windows, Adder, ::testing::Values(kPair, kNibble),
                         [](const auto& info) { return std::string(info.param.name); });

// The gates a click evaluates, by picture, in order: the clicked bit's cell, then the
// carry stages above it.
TEST(AdderPass, EachSwitchEvaluatesExactlyItsGatesInOrder) {
  using Names = std::vector<std::string>;
  const Names cell0 = {"Image2", "Image1", "Image3", "Image6", "Image344"};
  const Names input1 = {"Image51", "Image50", "Image52", "Image53"};
  const Names carry1 = {"Image198", "Image197", "Image199", "Image200", "Image67"};
  const Names input2 = {"Image100", "Image99", "Image101", "Image102"};
  const Names carry2 = {"Image247", "Image246", "Image248", "Image249", "Image116"};
  const Names input3 = {"Image149", "Image148", "Image150", "Image151"};
  const Names carry3 = {"Image296", "Image295", "Image297", "Image298", "Image357"};
  const auto join = [](std::initializer_list<Names> parts) {
    Names all;
    for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  struct Case {
    const Window* window;
    std::vector<const char*> switches;
    Names gates;
  };
  const Case cases[] = {
      {&kPair, {"Button4", "Button8"}, join({cell0, carry1})},
      {&kPair, {"Button3", "Button7"}, join({input1, carry1})},
      {&kNibble, {"Button4", "Button8"}, join({cell0, carry1, carry2, carry3})},
      {&kNibble, {"Button3", "Button7"}, join({input1, carry1, carry2, carry3})},
      {&kNibble, {"Button2", "Button6"}, join({input2, carry2, carry3})},
      {&kNibble, {"Button1", "Button5"}, join({input3, carry3})},
  };
  for (const Case& k : cases) {
    auto logic = k.window->make();
    const AdderDesign& d = logic->design();
    // Each gate's output, as the cells wire them: G1 to G4 and the carry inverter of bit
    // 0, G1 to G9 above it.
    std::vector<testsupport::GateOutput> gates;
    for (int bit = 0; bit < d.bits; ++bit) {
      const auto i = static_cast<std::size_t>(bit);
      const std::vector<const kit::Signal*> outputs =
          bit == 0 ? std::vector<const kit::Signal*>{&d.nab[0], &d.pa[0], &d.pb[0], &d.s[0], &d.c[1]}
                   : std::vector<const kit::Signal*>{&d.nab[i], &d.pa[i], &d.pb[i], &d.h[i],    &d.nhc[i],
                                                     &d.qc[i],  &d.qh[i], &d.s[i],  &d.c[i + 1]};
      for (std::size_t g = 0; g < outputs.size(); ++g) gates.push_back({outputs[g], d.gates[i][g]});
    }
    for (const char* s : k.switches) {
      for (int round = 0; round < 2; ++round) {
        Names seen;
        for (int id : testsupport::EvaluatedGates(logic->circuit(), gates, [&] { logic->Click(s); }))
          seen.push_back(logic->layout()[id].name);
        EXPECT_EQ(seen, k.gates) << k.window->name << " " << s;
      }
    }
  }
  // Bits 0 to 3 of the four-bit adder: 20, 19, 14 and 9 gates.
  EXPECT_EQ(cases[2].gates.size(), 20u);
  EXPECT_EQ(cases[5].gates.size(), 9u);
}

// What one click changes, in the order it is written: the input and its switch, the
// operand read-outs, the gates in pass order, then the sum bits from the top down.
TEST(AdderPass, AClickWritesInputReadOutsGatesAndSumInThatOrder) {
  PairSumWindow logic;
  logic.Button3Click();  // A = 2
  logic.Button8Click();  // B = 1, sum 3
  logic.circuit().TakeChanges();
  logic.Button4Click();  // A = 3, sum 4: the carry runs into bit 1
  const AdderDesign& d = logic.design();
  const kit::WindowLayout& l = logic.layout();
  std::vector<int> expected = {d.a[0].head(), l.Id("Button4")};
  expected.insert(expected.end(), d.a[0].pieces.begin() + 1, d.a[0].pieces.end());
  expected.push_back(l.Id("Label11"));
  for (const kit::Signal* s : {&d.nab[0], &d.pb[0], &d.s[0], &d.c[1], &d.nhc[1], &d.qh[1], &d.s[1], &d.c[2]})
    expected.insert(expected.end(), s->pieces.begin(), s->pieces.end());
  for (const char* n : {"Label7", "Label6", "Label5", "Label8"}) expected.push_back(l.Id(n));
  EXPECT_EQ(logic.circuit().TakeChanges(), expected);
  EXPECT_EQ(logic.circuit().Caption(l.Id("Label8")), "4");
}

TEST(PairSum, ItsButtonLaunchesTheFourBitAdder) {
  PairSumWindow logic;
  testsupport::LaunchLog launches;
  launches.Attach(logic);
  logic.Click("Button1");
  EXPECT_EQ(launches.launched, std::vector<std::string>{"nibblesum"});
  EXPECT_FALSE(logic.circuit().HasPendingChanges());
}

// --- the picture ---

using testsupport::PixelAt;
constexpr kit::Rgb kRed = kit::kLitRed, kGreen = kit::kIdleGreen, kGrey = kit::kBorderGrey, kBlack = kit::kBlack,
                   kWhite = kit::kWhite;

struct Probe {
  int x, y;
  kit::Rgb colour;
};

// Each pixel at its layout coordinates; `offset` moves them all (a picture's top-left).
void ExpectPixels(const QImage& img, std::initializer_list<Probe> probes, QPoint offset = {}) {
  for (const Probe& p : probes)
    EXPECT_EQ(PixelAt(img, offset.x() + p.x, offset.y() + p.y), p.colour) << p.x << "," << p.y;
}

TEST(AdderPicture, ShiftedBranchAndLongerSumWireShowTheirOddPixels) {
  NibbleSumWindow logic;
  testsupport::OffscreenWindow w(logic);
  // NAB0's branch into G3 is lit from x 167 to 175 over a trace from 168 to 176: the
  // trace's last column stays green beside the red, over the gate's outline. S0's
  // horizontal: trace to x 721, overlay to 722.
  ExpectPixels(w.Snapshot(), {{175, 64, kRed}, {176, 64, kGreen}, {176, 65, kGreen}, {176, 66, kBlack},
                              {721, 47, kGreen}, {722, 47, kGrey}});

  w.Click("Button4");  // A0: S0 lights
  w.Click("Button8");  // B0: NAB0 goes out, S0 too, C1 lights
  w.Click("Button8");  // B0 back: NAB0 lit, S0 lit
  ExpectPixels(w.Snapshot(), {{722, 47, kRed}, {722, 49, kRed}, {723, 47, kGrey}});
  w.Click("Button8");
  ExpectPixels(w.Snapshot(), {{175, 64, kGreen}, {175, 66, kGrey}, {722, 47, kGrey}});
}

TEST(AdderPicture, PairSumSumWiresTurnDownOneRowAboveTheirTraces) {
  PairSumWindow logic;
  testsupport::OffscreenWindow w(logic);
  // Dark, the horizontal's trace ends at x 456 and the vertical's starts a row lower.
  ExpectPixels(w.Snapshot(), {{456, 47, kGreen}, {457, 47, kGrey}, {457, 48, kGreen}});
  w.Click("Button4");
  ExpectPixels(w.Snapshot(), {{456, 47, kRed}, {457, 47, kRed}, {458, 47, kRed}, {458, 100, kRed},
                              {458, 232, kRed}, {459, 100, kGrey}});
}

// The gate box and bubble at Image357 / Image358, where few wires touch them.
TEST(AdderPicture, GateBoxAndBubbleAsDrawn) {
  NibbleSumWindow logic;
  testsupport::OffscreenWindow w(logic);
  const QImage img = w.Snapshot();
  const auto gate = [&](int x, int y) { return PixelAt(img, 536 + x, 424 + y); };
  // Outline 2 px at the top and sides, 3 px at the bottom.
  ExpectPixels(img,
               {{12, 0, kBlack}, {12, 1, kBlack}, {12, 2, kWhite}, {12, 30, kBlack}, {12, 31, kBlack},
                {12, 32, kBlack}, {12, 29, kWhite}, {0, 16, kBlack}, {1, 16, kBlack}, {23, 16, kBlack},
                {24, 16, kBlack}, {2, 16, kWhite}, {22, 16, kWhite}},
               {536, 424});
  int ink = 0;
  for (int y = 2; y < 30; ++y) {
    for (int x = 2; x < 23; ++x) {
      if (gate(x, y) == kWhite) continue;
      ++ink;
      EXPECT_TRUE(x >= 9 && x <= 16 && y >= 11 && y <= 20) << "ink outside the & area at " << x << "," << y;
    }
  }
  EXPECT_GT(ink, 15);
  // The ring: black edge, white centre and corners; the rest of its 9 x 13 box is clear.
  ExpectPixels(img,
               {{2, 0, kBlack}, {0, 3, kBlack}, {5, 4, kBlack}, {3, 7, kBlack}, {2, 3, kWhite}, {0, 0, kWhite},
                {7, 1, kGrey}, {3, 10, kGrey}},
               {560, 437});
}

bool Bluish(kit::Rgb c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return b - std::max(r, g) > 60;
}
bool Dark(kit::Rgb c) { return ((c >> 16) & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80; }

TEST(AdderPicture, SwitchCaptionsAreBlackAndTheBlueLabelsBlue) {
  PairSumWindow logic;
  testsupport::OffscreenWindow w(logic);
  w.Click("Button4");
  const QImage img = w.Snapshot();
  int dark = 0, blue = 0;
  for (int y = 32; y < 49; ++y) {
    for (int x = 72; x < 89; ++x) {
      dark += Dark(PixelAt(img, x, y));
      blue += Bluish(PixelAt(img, x, y));
    }
  }
  EXPECT_GT(dark, 10);
  EXPECT_EQ(blue, 0);
  for (const char* label : {"Label3", "Label11", "Label8"}) {
    const QRect box = w.window().canvas().BoxOf(logic.layout().Id(label));
    int blueInk = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) blueInk += Bluish(PixelAt(img, x, y));
    EXPECT_GT(blueInk, 5) << label;
  }
}

TEST(AdderPicture, ATwoDigitSumWidensToTheRight) {
  NibbleSumWindow logic;
  testsupport::OffscreenWindow w(logic);
  const int id = logic.layout().Id("Label13");
  const QRect one = w.window().canvas().BoxOf(id);
  for (const char* s : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8"})
    w.Click(s);
  ASSERT_EQ(logic.circuit().Caption(id), "30");
  const QRect two = w.window().canvas().BoxOf(id);
  EXPECT_EQ(two.topLeft(), QPoint(688, 364));
  EXPECT_GT(two.width(), one.width() + 5);
  const QImage img = w.Snapshot();
  int blueRight = 0;
  for (int y = two.top(); y <= two.bottom(); ++y)
    for (int x = one.right() + 1; x <= two.right(); ++x) blueRight += Bluish(PixelAt(img, x, y));
  EXPECT_GT(blueRight, 5);
}

TEST(AdderPicture, SwitchesStandWhereLaidOutAndTabInOrder) {
  struct Case {
    std::function<std::unique_ptr<AdderLogic>()> make;
    std::vector<const char*> order;
    QRect first;
  };
  const Case cases[] = {
      {kPair.make, {"Button3", "Button4", "Button7", "Button8", "Button1"}, QRect(56, 32, 17, 17)},
      {kNibble.make,
       {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8"},
       QRect(24, 32, 17, 17)},
  };
  for (const Case& k : cases) {
    auto logic = k.make();
    testsupport::OffscreenWindow w(*logic);
    const auto button = [&](const char* n) { return w.window().button(logic->layout().Id(n)); };
    for (std::size_t i = 0; i + 1 < k.order.size(); ++i)
      EXPECT_EQ(button(k.order[i])->nextInFocusChain(), button(k.order[i + 1])) << k.order[i];
    EXPECT_EQ(button(k.order[0])->geometry(), k.first);
  }
}

// Every label where the drawing puts it, as tall as its font makes it; widths follow our
// bundled face and are left to it.
TEST(AdderPicture, LabelsStandWhereLaidOutAsTallAsTheirFonts) {
  struct Expected {
    const char* name;
    QPoint topLeft;
    int height;
    const char* caption;
  };
  struct Case {
    std::function<std::unique_ptr<AdderLogic>()> make;
    std::vector<Expected> labels;
  };
  const Case cases[] = {
      {kPair.make,
       {{"Label1", {32, 28}, 24, "A"},    {"Label2", {32, 228}, 24, "B"},
        {"Label3", {72, 16}, 13, "LSB"},  {"Label4", {72, 248}, 13, "LSB"},
        {"Label11", {8, 28}, 24, "0"},    {"Label12", {8, 228}, 24, "0"},
        {"Label7", {408, 237}, 20, "0"},  {"Label6", {432, 237}, 20, "0"},
        {"Label5", {456, 237}, 20, "0"},  {"Label10", {472, 240}, 13, "LSB"},
        {"Label8", {384, 256}, 24, "0"}}},
      {kNibble.make,
       {{"Label1", {8, 28}, 24, "A"},     {"Label2", {8, 396}, 24, "B"},
        {"Label3", {72, 16}, 13, "LSB"},  {"Label4", {72, 416}, 13, "LSB"},
        {"Label11", {16, 4}, 24, "0"},    {"Label12", {16, 428}, 24, "0"},
        {"Label9", {654, 325}, 20, "0"},  {"Label8", {670, 325}, 20, "0"},
        {"Label7", {686, 325}, 20, "0"},  {"Label6", {702, 325}, 20, "0"},
        {"Label5", {718, 325}, 20, "0"},  {"Label10", {720, 344}, 13, "LSB"},
        {"Label13", {688, 364}, 24, "0"}}},
  };
  for (const Case& k : cases) {
    auto logic = k.make();
    testsupport::OffscreenWindow w(*logic);
    int labels = 0;
    for (int id = 0; id < logic->layout().size(); ++id) labels += logic->layout()[id].kind == kit::Kind::Label;
    EXPECT_EQ(static_cast<std::size_t>(labels), k.labels.size());
    for (const Expected& e : k.labels) {
      const int id = logic->layout().Id(e.name);
      const QRect box = w.window().canvas().BoxOf(id);
      EXPECT_EQ(box.topLeft(), e.topLeft) << e.name;
      EXPECT_EQ(box.height(), e.height) << e.name;
      EXPECT_EQ(logic->circuit().Caption(id), e.caption) << e.name;
    }
  }
}

}  // namespace
