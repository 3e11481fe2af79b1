/*
 * Builds the QFont every text is drawn with. The family name sits in one function-local static
 * with a preset value; loading may replace it with the name the font file reports, and UiFont
 * loads before it reads the name.
 */
#include "kit/view/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <fontconfig/fontconfig.h>

namespace kit {

namespace {
QString& Family() {
  static QString family = QStringLiteral("Liberation Sans");
  return family;
}
}  // namespace

void UseOwnFontsOnly() {
  static const bool done = [] {
    FcConfig* config = FcConfigCreate();
    return config != nullptr && FcConfigSetCurrent(config) == FcTrue;
  }();
  (void)done;
}

void LoadFonts() {
  static const bool loaded = [] {
    const int regular = QFontDatabase::addApplicationFont(QStringLiteral(":/kit/fonts/LiberationSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/kit/fonts/LiberationSans-Bold.ttf"));
    // addApplicationFont returns -1 when it fails; the preset family name then stays.
    if (regular >= 0) {
      const QStringList families = QFontDatabase::applicationFontFamilies(regular);
      if (!families.isEmpty()) Family() = families.front();
    }
    return true;
  }();
  (void)loaded;
}

QFont UiFont(const Font& font) {
  LoadFonts();
  QFont f(Family());
  // Pixels rather than points, so the text size does not vary with the screen's DPI.
  f.setPixelSize(font.px);
  f.setBold(font.bold);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
  f.setHintingPreference(QFont::PreferFullHinting);  // whatever the desktop's setting
  return f;
}

}  // namespace kit
