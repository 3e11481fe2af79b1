// Symbols drawn into a surface by the core alone, with a font rasteriser of fixed blocks:
// the surface's size follows the placement, outlines keep one thickness, and text is the
// rasteriser's ink fitted and centred.
#include <gtest/gtest.h>

#include "kit/core/symbol_art.h"

namespace {

using kit::art::Surface;

// Every text a solid block, a pixel wide a character and half its size high.
class BlockGlyphs : public kit::art::Glyphs {
 public:
  Scratch Ink(const std::string& text, int px, bool, bool) const override {
    Scratch s;
    s.width = static_cast<int>(text.size()) + 2;
    s.height = px / 2 + 2;
    s.coverage.assign(static_cast<std::size_t>(s.width * s.height), 0);
    for (int y = 1; y < s.height - 1; ++y)
      for (int x = 1; x < s.width - 1; ++x) s.coverage[static_cast<std::size_t>(y * s.width + x)] = 255;
    s.ink = {1, 1, s.width - 2, s.height - 2};
    return s;
  }
  void Write(Surface&, const kit::Box&, int, const std::string&, const kit::Font&) const override {}
};

constexpr kit::SymbolId kBoxed{"surface-test-boxed", 10, 10};
void DrawBoxed(Surface& s) {
  kit::art::WhiteBox(s, 2);
  kit::art::InkText(s, {2, 2, 6, 6}, "ab", true, 4);
}
constexpr kit::SymbolArt kBoxedArt = kit::Art(kBoxed, DrawBoxed);

kit::Rgb At(const Surface& s, int x, int y) { return s.Row(y)[x] & 0xFFFFFF; }

TEST(SymbolSurface, DrawsAtAnyScaleThroughTheGivenGlyphs) {
  const BlockGlyphs glyphs;
  const kit::Catalogue texts;
  const Surface one = kit::art::Draw(kBoxedArt, texts, glyphs);
  ASSERT_EQ(one.deviceWidth(), 10);
  EXPECT_EQ(At(one, 1, 5), kit::kBlack);  // the frame, 2 px
  EXPECT_EQ(At(one, 2, 5), kit::kWhite);
  // "ab" at 4 px is a 2 x 2 block, centred in the 6 x 6 area from (2, 2).
  EXPECT_EQ(At(one, 4, 4), kit::kBlack);
  EXPECT_EQ(At(one, 5, 5), kit::kBlack);
  EXPECT_EQ(At(one, 3, 3), kit::kWhite);
  EXPECT_EQ(At(one, 6, 6), kit::kWhite);
  // At 1.5 placed at 1, the edges fall where the window rounds 1 and 11: 2 and 17.
  const Surface scaled = kit::art::Draw(kBoxedArt, texts, glyphs, 1.5, {1, 1});
  EXPECT_EQ(scaled.deviceWidth(), 15);
  for (int y : {3, 7, 11}) {
    EXPECT_EQ(At(scaled, 2, y), kit::kBlack) << y;  // a 2 px frame is 3 device pixels on every side
    EXPECT_EQ(At(scaled, 3, y), kit::kWhite) << y;
    EXPECT_EQ(At(scaled, 12, y), kit::kBlack) << y;
    EXPECT_EQ(At(scaled, 11, y), kit::kWhite) << y;
  }
}

}  // namespace

// A symbol's pixels take their palette colours from what they stand for, never from their
// ordinary colour: ink that happens to be a wire's red or the window's grey keeps it.
constexpr kit::SymbolId kMeant{"surface-test-meant", 8, 2};
void DrawMeant(Surface& s) {
  kit::art::Fill(s, {0, 0, 2, 2}, kit::art::kWireAt1);
  kit::art::Fill(s, {2, 0, 2, 2}, kit::kLitRed);  // red ink, no wire
  kit::art::Fill(s, {4, 0, 2, 2}, kit::art::kWindowGrey);
  kit::art::Fill(s, {6, 0, 2, 2}, kit::kBorderGrey);  // grey ink
  kit::art::InkText(s, {4, 0, 2, 2}, "a", true, 4);  // a 1 x 2 block over the window's grey
}
constexpr kit::SymbolArt kMeantArt = kit::Art(kMeant, DrawMeant);

TEST(SymbolSurface, PalettesColourWhatPixelsStandForNotTheirOrdinaryColour) {
  const BlockGlyphs glyphs;
  const kit::Catalogue texts;
  for (double scale : {1.0, 2.0}) {
    const Surface s = kit::art::Draw(kMeantArt, texts, glyphs, scale);
    const int d = static_cast<int>(scale);
    // The last device pixel of a symbol pixel's block, where the text's ink lands too.
    const auto at = [&](kit::Palette palette, int x) {
      return s.Colours(palette)[static_cast<std::size_t>(x * d + d - 1)] & 0xFFFFFF;
    };
    struct Case {
      kit::Palette palette;
      int x;
      kit::Rgb colour;
    };
    const Case cases[] = {
        {kit::Palette::RedGreen, 0, kit::kLitRed},     {kit::Palette::ColourSafe, 0, kit::kSafeLit},
        {kit::Palette::Print, 0, kit::kPrintLit},      {kit::Palette::ColourSafe, 2, kit::kLitRed},
        {kit::Palette::Print, 2, kit::kLitRed},        {kit::Palette::ColourSafe, 5, kit::kBorderGrey},
        {kit::Palette::Print, 5, kit::kWhite},         {kit::Palette::Print, 6, kit::kBorderGrey},
        {kit::Palette::Print, 4, kit::kBlack},  // the text's block
    };
    for (const Case& c : cases)
      EXPECT_EQ(at(c.palette, c.x), c.colour) << "scale " << scale << ", x " << c.x << ", palette "
                                               << static_cast<int>(c.palette);
    EXPECT_EQ(s.Colours(kit::Palette::RedGreen), s.pixels());
  }
}

// A copy's meanings carried as runs beside its pixels (as the web page gets them) colour
// it as the drawing itself does; runs cut short or naming no meaning leave the rest ink.
TEST(SymbolSurface, MeaningsCarriedAsRunsColourAsTheDrawingDoes) {
  const BlockGlyphs glyphs;
  const kit::Catalogue texts;
  const Surface drawn = kit::art::Draw(kMeantArt, texts, glyphs);
  const std::vector<std::uint32_t> runs = kit::art::MeaningRuns(drawn);
  ASSERT_LT(runs.size(), 2 * drawn.pixels().size());
  for (const kit::Palette palette : {kit::Palette::RedGreen, kit::Palette::ColourSafe, kit::Palette::Print})
    EXPECT_EQ(kit::art::WithMeanings(drawn.pixels(), drawn.width(), drawn.height(), runs).Colours(palette),
              drawn.Colours(palette));
  const std::vector<std::uint32_t> bad{1, static_cast<std::uint32_t>(kit::Meaning::Lit), 3, 200};
  const Surface taken = kit::art::WithMeanings(drawn.pixels(), drawn.width(), drawn.height(), bad);
  EXPECT_EQ(taken.meanings()[0], kit::Meaning::Lit);
  for (std::size_t i = 1; i < taken.meanings().size(); ++i) EXPECT_EQ(taken.meanings()[i], kit::Meaning::Ink) << i;
}
