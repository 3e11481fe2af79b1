#include "kit/view/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <fontconfig/fontconfig.h>

#include <map>
#include <string>
#include <tuple>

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

namespace {
// Text is measured once per face and text: windows repeat the same few captions ("0", "1",
// the numbers) many times over, and shaping text is what opening a window costs most.
class QtTextMeter final : public TextMeter {
 public:
  Extent Measure(const Font& font, const std::string& text) const override {
    Key key{font.px, font.bold, text};
    if (const auto found = measured_.find(key); found != measured_.end()) return found->second;
    // Texts that change with values (the computer's sentence) would grow it for ever.
    if (measured_.size() >= 4096) measured_.clear();
    const QFontMetrics fm(UiFont(font));
    const Extent extent{fm.horizontalAdvance(QString::fromStdString(text)), fm.height(), fm.ascent()};
    measured_.emplace(std::move(key), extent);
    return extent;
  }

 private:
  using Key = std::tuple<int, bool, std::string>;
  mutable std::map<Key, Extent> measured_;
};
}  // namespace

const TextMeter& UiTextMeter() {
  static const QtTextMeter meter;
  return meter;
}

}  // namespace kit
