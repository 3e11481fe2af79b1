// The programs show the symbols drawn at build time: they must be the very pixels the
// drawing code gives now, standing for what they stand for there, at 1x and, for symbols
// that scale, at 2x, in every language, and no symbol may be left to draw at start-up.
#include <gtest/gtest.h>

#include "app/programs.h"
#include "kit/view/language.h"
#include "kit/view/symbol_art.h"
#include "tests/support/offscreen.h"

namespace {

TEST(PrebuiltArt, EverySymbolIsPrebuiltAndMatchesItsDrawingInEveryLanguage) {
  testsupport::EnsureApp();
  int symbols = 0;
  kit::Catalogue texts;
  for (const QString& language : kit::Languages()) {
    ASSERT_TRUE(kit::UseLanguage(texts, language));
    SCOPED_TRACE(language.toStdString());
    for (const app::Program& program : app::Programs()) {
      const auto logic = program.make();
      for (const kit::Component& c : logic->layout().components) {
        if (c.look != kit::Look::Symbol) continue;
        const kit::SymbolArt* art = &kit::ArtFor(c.symbol);
        ++symbols;
        EXPECT_NE(art->name(), nullptr) << c.name << " has a symbol without a name";
        const kit::PrebuiltArt* prebuilt = kit::FindPrebuiltArt(*art, texts.code());
        EXPECT_NE(prebuilt, nullptr) << c.name;
        if (prebuilt == nullptr) continue;
        const QImage drawn = kit::DrawArt(*art, texts);
        EXPECT_EQ(kit::ArtImage(*art, texts), drawn) << art->name();
        EXPECT_EQ(kit::art::Unpack(*prebuilt).meanings(), kit::art::Draw(*art, texts, kit::UiGlyphs()).meanings())
            << art->name();
        // The Czech copy is shown where it lies in the program, not copied.
        if (prebuilt->language == nullptr)
          EXPECT_EQ(kit::ArtImage(*art, texts).constBits(), reinterpret_cast<const uchar*>(prebuilt->pixels));
        else
          EXPECT_EQ(kit::UnpackedImage(*prebuilt), drawn) << art->name();
        const kit::PrebuiltArt* two = kit::FindPrebuiltArt(*art, texts.code(), 2);
        EXPECT_EQ(two != nullptr, art->scales) << art->name();
        if (two == nullptr) continue;
        const QImage drawnTwice = kit::DrawArt(*art, texts, 2, QPoint(c.box.left, c.box.top));
        EXPECT_EQ(kit::UnpackedImage(*two), drawnTwice) << art->name();
        EXPECT_EQ(kit::art::Unpack(*two).meanings(),
                  kit::art::Draw(*art, texts, kit::UiGlyphs(), 2, {c.box.left, c.box.top}).meanings())
            << art->name();
        EXPECT_EQ(kit::ArtImage(*art, texts, kit::Palette::RedGreen, 2, QPoint(c.box.left, c.box.top)), drawnTwice)
            << art->name();
      }
    }
  }
  EXPECT_GT(symbols, 0);
}

}  // namespace
