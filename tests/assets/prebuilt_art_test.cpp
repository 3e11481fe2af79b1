// The programs show the symbols drawn at build time: they must be the very pixels the
// drawing code gives now, and no symbol may be left to draw at start-up.
#include <gtest/gtest.h>

#include "app/programs.h"
#include "kit/symbol_art.h"
#include "tests/support/offscreen.h"

namespace {

TEST(PrebuiltArt, EverySymbolIsPrebuiltAndMatchesItsDrawing) {
  testsupport::EnsureApp();
  int symbols = 0;
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    const kit::WindowLayout& layout = logic->layout();
    for (const kit::Component& c : layout.components) {
      if (c.art == nullptr) continue;
      ++symbols;
      EXPECT_NE(c.art->name, nullptr) << c.name << " has a symbol without a name";
      const kit::PrebuiltArt* prebuilt = kit::FindPrebuiltArt(*c.art);
      EXPECT_NE(prebuilt, nullptr) << c.name;
      if (prebuilt == nullptr) continue;
      QImage drawn(c.art->width, c.art->height, QImage::Format_RGB32);
      drawn.fill(Qt::white);
      c.art->draw(drawn);
      EXPECT_EQ(kit::ArtImage(*c.art), drawn) << c.art->name;
      EXPECT_EQ(kit::ArtImage(*c.art).constBits(), reinterpret_cast<const uchar*>(prebuilt->pixels));
    }
  }
  EXPECT_GT(symbols, 0);
}

}  // namespace
