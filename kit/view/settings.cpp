#include "kit/view/settings.h"

#include <QSettings>
#include <QString>

namespace kit {

namespace {
constexpr char kKey[] = "barvy";
constexpr char kRedGreen[] = "cervena-zelena";
constexpr char kColourSafe[] = "modra-oranzova";
constexpr char kLanguageKey[] = "jazyk";

QSettings Store() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "hradla", "hradla"); }

// A file we cannot parse reads as the default, and there is nothing to say about it: what
// Qt would print about a broken value goes nowhere.
QString Stored(const char* key) {
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const QString value = Store().value(key).toString();
  qInstallMessageHandler(previous);
  return value;
}

void Store(const char* key, const QString& value) {
  QSettings settings = Store();
  settings.setValue(key, value);
}
}  // namespace

Palette LoadPalette() {
  return Stored(kKey) == QLatin1String(kColourSafe) ? Palette::ColourSafe : Palette::RedGreen;
}

void SavePalette(Palette palette) {
  Store(kKey, QString::fromLatin1(palette == Palette::ColourSafe ? kColourSafe : kRedGreen));
}

QString LoadLanguage() {
  const QString value = Stored(kLanguageKey);
  return value.isEmpty() ? QStringLiteral("cs") : value;
}

void SaveLanguage(const QString& code) { Store(kLanguageKey, code); }

QString SettingsFile() { return Store().fileName(); }

}  // namespace kit
