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
}  // namespace

Palette LoadPalette() {
  // A file we cannot parse reads as the default, and there is nothing to say about it:
  // what Qt would print about a broken value goes nowhere.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const QString value = Store().value(kKey).toString();
  qInstallMessageHandler(previous);
  return value == QLatin1String(kColourSafe) ? Palette::ColourSafe : Palette::RedGreen;
}

void SavePalette(Palette palette) {
  QSettings settings = Store();
  settings.setValue(kKey, palette == Palette::ColourSafe ? kColourSafe : kRedGreen);
}

QString LoadLanguage() {
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  const QString value = Store().value(kLanguageKey).toString();
  qInstallMessageHandler(previous);
  return value.isEmpty() ? QStringLiteral("cs") : value;
}

void SaveLanguage(const QString& code) {
  QSettings settings = Store();
  settings.setValue(kLanguageKey, code);
}

QString SettingsFile() { return Store().fileName(); }

}  // namespace kit
