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
