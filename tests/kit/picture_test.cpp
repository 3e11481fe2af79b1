// The picture as the core composes it, measured by a meter of fixed widths: what each
// piece is drawn as in each palette and under the quiz, what a clip leaves out, which boxes
// a change makes stale and what lies under a point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/core/picture.h"

namespace {

using kit::Box;
using kit::DrawList;
using kit::FillOp;
using kit::Meaning;
using kit::Palette;

// 6 px a character, lines 12 px high with the baseline 9 px down.
class FixedMeter : public kit::TextMeter {
 public:
  Extent Measure(const kit::Font&, const std::string& text) const override {
    return {static_cast<int>(text.size()) * 6, 12, 9};
  }
};

const kit::WindowLayout& Layout() {
  static const kit::WindowLayout layout = [] {
    kit::WindowLayout l;
    l.frame = {0, 0, 208, 127};  // client 200 x 100
    kit::AddHWire(l, 10, 10, 60, true, "lit");
    kit::AddHWire(l, 30, 10, 60, false, "dark");
    l.Add(kit::SolidPicture("ink", {10, 50, 20, 4}, kit::kBlue, 20, 4));
    l.Add(kit::Label("sum", 100, 10, "0", kit::kBold16));
    l.Ask("sum");
    l.Add(kit::BitButton("bit", {150, 50, 25, 25}, "1", kit::kBlueBold16, 0));
    l.Add(kit::PushButton("push", {150, 10, 40, 25}, "Takt", kit::kBlueBold16, 1));
    return l;
  }();
  return layout;
}

struct Fixture {
  FixedMeter meter;
  kit::Catalogue texts;
  kit::Circuit circuit{Layout()};
  kit::Quiz quiz{Layout()};
  kit::Scene scene{circuit, texts, meter};
  int Id(const char* name) const { return Layout().Id(name); }

  DrawList Compose(std::vector<Box> clip = {{0, 0, 200, 100}}) {
    DrawList ops;
    scene.Compose(clip, ops);
    return ops;
  }
  // The fills a component's box holds, in order.
  static std::vector<FillOp> FillsAt(const DrawList& ops, const Box& at) {
    std::vector<FillOp> fills;
    for (const kit::DrawOp& op : ops)
      if (const auto* f = std::get_if<FillOp>(&op); f && f->box.left == at.left && f->box.top == at.top &&
                                                   f->meaning != Meaning::Background)
        fills.push_back(*f);
    return fills;
  }
};

TEST(Picture, EveryPaletteColoursPiecesByWhatTheyMean) {
  struct Case {
    Palette palette;
    kit::Rgb background, idle, lit;
  };
  for (const Case& c : {Case{Palette::RedGreen, kit::kBorderGrey, kit::kIdleGreen, kit::kLitRed},
                        Case{Palette::ColourSafe, kit::kBorderGrey, kit::kSafeIdle, kit::kSafeLit},
                        Case{Palette::Print, kit::kWhite, kit::kPrintIdle, kit::kPrintLit}}) {
    Fixture f;
    f.scene.SetPalette(c.palette);
    const DrawList ops = f.Compose();
    const auto* first = std::get_if<FillOp>(&ops.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->colour, c.background);
    const auto lit = Fixture::FillsAt(ops, Layout()[f.Id("lit")].box);  // idle trace, then the overlay
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_EQ(lit[0].meaning, Meaning::Idle);
    EXPECT_EQ(lit[0].colour, c.idle);
    EXPECT_EQ(lit[1].meaning, Meaning::Lit);
    EXPECT_EQ(lit[1].colour, c.lit);
    EXPECT_EQ(lit[1].box.height, 3);
    // The unlit overlay is not drawn; the ink keeps its own colour.
    EXPECT_EQ(Fixture::FillsAt(ops, Layout()[f.Id("dark")].box).size(), 1u);
    const auto ink = Fixture::FillsAt(ops, Layout()[f.Id("ink")].box);
    ASSERT_EQ(ink.size(), 1u);
    EXPECT_EQ(ink[0].colour, kit::kBlue);
  }
}

TEST(Picture, TheClipLeavesOutWhatItDoesNotMeet) {
  Fixture f;
  const DrawList ops = f.Compose({{0, 45, 200, 20}});
  ASSERT_EQ(ops.size(), 2u);  // the background and the ink
  EXPECT_EQ(std::get<FillOp>(ops[1]).colour, kit::kBlue);
}

TEST(Picture, AHiddenAnswerShowsEveryWireAliveAndThePredictionInItsOwnColour) {
  Fixture f;
  f.scene.SetQuiz(&f.quiz);
  f.quiz.SetOn(true);
  f.quiz.Cycle(0);  // "?" -> "0"
  const DrawList ops = f.Compose();
  const auto lit = Fixture::FillsAt(ops, Layout()[f.Id("lit")].box);
  ASSERT_EQ(lit.size(), 1u);  // the overlay that tells the level is left out
  EXPECT_EQ(lit[0].meaning, Meaning::Veiled);
  EXPECT_EQ(lit[0].colour, kit::kNeutralGrey);
  bool prediction = false;
  for (const kit::DrawOp& op : ops)
    if (const auto* t = std::get_if<kit::TextOp>(&op); t && t->text == "0")
      prediction = t->font.colour == kit::kPredictionPurple && t->at.x == 100 && t->at.y == 19;
  EXPECT_TRUE(prediction);
  EXPECT_EQ(f.scene.StripHeight(), 34);
  EXPECT_EQ(f.scene.DeviceHeight(), 134);
}

TEST(Picture, AChangedLabelMakesItsOldAndNewBoxStale) {
  Fixture f;
  const int sum = f.Id("sum");
  EXPECT_EQ(f.scene.BoxOf(sum), (Box{100, 10, 6, 20}));
  f.circuit.SetCaption(sum, "123");
  const std::vector<Box> stale = f.scene.Apply(f.circuit.TakeChanges());
  // With a pixel either side, where a glyph's ink may reach past the text.
  EXPECT_EQ(stale, (std::vector<Box>{{99, 10, 8, 20}, {99, 10, 20, 20}}));
  f.scene.SetScale(1.5);
  // At a scale a label covers its scaled box and its text at the scaled face.
  EXPECT_EQ(f.scene.DeviceBoxOf(sum), (Box{150, 15, 27, 30}));
  EXPECT_EQ(f.scene.ComponentAt({110, 12}), sum);
  EXPECT_EQ(f.scene.ComponentAt({20, 11}), f.Id("lit"));
  f.circuit.SetLit(f.Id("lit"), false);
  EXPECT_NE(f.scene.ComponentAt({20, 11}), f.Id("lit"));  // a hidden overlay is not hit
  EXPECT_EQ(f.scene.ComponentAt({199, 99}), -1);
}

TEST(Picture, ASwitchIsRaisedOrDownWithItsCaptionInTheColourOfItsKind) {
  Fixture f;
  f.scene.SetScale(2);
  DrawList raised, down;
  f.scene.ComposeSwitch(raised, f.Id("bit"), {});
  f.scene.ComposeSwitch(down, f.Id("bit"), {.pressed = true, .focused = true});
  const auto caption = [](const DrawList& ops) {
    for (const kit::DrawOp& op : ops)
      if (const auto* t = std::get_if<kit::TextOp>(&op)) return *t;
    return kit::TextOp{};
  };
  EXPECT_EQ(std::get<FillOp>(raised.front()).box, (Box{300, 100, 50, 50}));  // the face, scaled
  EXPECT_EQ(caption(raised).text, "1");
  EXPECT_EQ(caption(raised).font.colour, kit::kBlue);
  EXPECT_EQ(caption(raised).font.px, 32);
  // Held down, the caption moves a bevel line's thickness; the focus adds a dotted frame.
  EXPECT_EQ(caption(down).box, (Box{302, 102, 50, 50}));
  EXPECT_GT(down.size(), raised.size() + 8);
  DrawList push;
  f.scene.ComposeSwitch(push, f.Id("push"), {});
  EXPECT_EQ(caption(push).font.colour, kit::kBlack);  // a push button's caption is black
}

TEST(Picture, BoxesOfNoWidthStillHaveAPlace) {
  const Box empty{20, 5, 0, 10};
  EXPECT_EQ(kit::Union(empty, {30, 5, 5, 5}), (Box{20, 5, 15, 10}));
  EXPECT_EQ(kit::Union(Box{}, {30, 5, 5, 5}), (Box{30, 5, 5, 5}));
  EXPECT_FALSE(kit::Intersects(empty, {10, 5, 10, 10}));  // it meets nothing
  EXPECT_FALSE(kit::Intersects(empty, {20, 5, 10, 10}));
  EXPECT_EQ(kit::Intersection({0, 0, 10, 10}, {20, 0, 5, 5}), Box{});
  const std::vector<Box> area{{0, 0, 10, 10}, {50, 50, 10, 10}};
  EXPECT_TRUE(kit::Meets(area, {55, 55, 1, 1}));
  EXPECT_FALSE(kit::Meets(area, {20, 20, 10, 10}));
}

}  // namespace
