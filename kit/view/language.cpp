/*
 * Turns language codes into the words that windows show. UseLanguage gives a Catalogue a lookup
 * function over a translator kept by LoadedCatalogue, and T asks the Catalogue for a text and
 * converts it for Qt. StartLanguage makes the first choice; afterwards SpeakEverywhere switches
 * the open windows directly, while FollowLanguageChoice reacts to changes in the settings folder.
 * StartLanguage belongs before FollowLanguageChoice, which compares later readings with the stored
 * choice that StartLanguage leaves in StoredAtStart, or reads the setting itself when there is
 * none.
 */
#include "kit/view/language.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <map>
#include <memory>

#include "kit/core/text.h"
#include "kit/view/circuit_window.h"
#include "kit/view/settings.h"

namespace kit {

namespace {
constexpr char kContext[] = "hradla";
constexpr char kCzech[] = "cs";

// The stored choice as the start read it, for the watcher to compare with.
std::optional<QString>& StoredAtStart() {
  static std::optional<QString> stored;
  return stored;
}

QString CataloguePath(const QString& code) { return QStringLiteral(":/i18n/hradla_%1.qm").arg(code); }

// Loaded once each, kept while the program runs.
const QTranslator* LoadedCatalogue(const QString& code) {
  // Entries are never removed, so the raw pointers handed out, also those held by the lookups
  // UseLanguage makes, stay valid. A failed load is not recorded: it gives null, and the next call
  // tries again.
  static std::map<QString, std::unique_ptr<QTranslator>> loaded;
  if (const auto found = loaded.find(code); found != loaded.end()) return found->second.get();
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(CataloguePath(code))) return nullptr;
  return loaded.emplace(code, std::move(translator)).first->second.get();
}
}  // namespace

QString T(const Catalogue& texts, std::string_view czech) { return QString::fromStdString(texts.Tr(czech)); }

QString T(const Catalogue& texts, std::string_view pattern, std::initializer_list<std::string_view> args) {
  return QString::fromStdString(texts.Tr(pattern, args));
}

QStringList Languages() {
  QStringList codes{QString::fromLatin1(kCzech)};
  // "hradla_" takes 7 characters and ".qm" 3, so "hradla_en.qm", 12 long, yields the 2 characters
  // from position 7: "en".
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("hradla_*.qm")}, QDir::Files, QDir::Name))
    codes << file.mid(7, file.size() - 10);
  return codes;
}

QString LanguageName(const QString& code) {
  // Each catalogue names its language as its translation of "čeština".
  const QString czech = QStringLiteral("čeština");
  if (code == QLatin1String(kCzech)) return czech;
  const QTranslator* catalogue = LoadedCatalogue(code);
  const QString name = catalogue ? catalogue->translate(kContext, "čeština") : QString();
  // A code without a catalogue, or a catalogue that does not translate the word, is shown as the
  // bare code.
  return name.isEmpty() ? code : name;
}

std::string LanguageList() {
  QStringList said;
  for (const QString& code : Languages()) said << QStringLiteral("%1 (%2)").arg(code, LanguageName(code));
  return said.join(QStringLiteral(", ")).toStdString();
}

bool UseLanguage(Catalogue& texts, const QString& code) {
  // The texts are looked up by their Czech wording, so Czech needs no translator and this branch
  // cannot fail.
  if (code == QLatin1String(kCzech)) {
    texts.Use(kCzech, {});
    return true;
  }
  const QTranslator* catalogue = LoadedCatalogue(code);
  if (catalogue == nullptr) return false;
  // The view need not end in a zero byte, which translate() relies on, hence the copy into a
  // string. An empty answer means the catalogue lacks the text and is passed on as nullopt, not as
  // an empty caption.
  texts.Use(code.toStdString(), [catalogue](std::string_view czech) -> std::optional<std::string> {
    const std::string key(czech);
    const QString text = catalogue->translate(kContext, key.c_str());
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
  });
  return true;
}

LanguageSet SuiteLanguages() {
  LanguageSet languages;
  languages.codes = [] {
    std::vector<std::string> codes;
    for (const QString& code : Languages()) codes.push_back(code.toStdString());
    return codes;
  };
  languages.list = [] { return LanguageList(); };
  return languages;
}

void StartLanguage(Catalogue& texts, const std::optional<std::string>& chosen) {
  if (!chosen) {
    StoredAtStart() = LoadLanguage();
    // The result is not looked at: a stored code without a catalogue leaves the texts in the
    // language they had.
    UseLanguage(texts, *StoredAtStart());
    return;
  }
  UseLanguage(texts, QString::fromStdString(*chosen));
  // Windows opened from this one speak the same.
  texts.SetLaunchLanguage(*chosen);
}

bool SpeakEverywhere(const QString& code) {
  if (!Languages().contains(code)) return false;
  bool changed = false;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<CircuitWindow*>(widget);
    if (window == nullptr) continue;
    Catalogue& texts = window->logic().catalogue();
    // A choice made here is kept: the one start's --lang no longer goes to new windows.
    texts.SetLaunchLanguage({});
    // Windows may share one catalogue. The first of them switches it and the others are skipped
    // here, which is why rewording waits until after the loop and then covers every window, not
    // just those whose catalogue was switched in their own turn.
    if (QString::fromStdString(texts.code()) == code) continue;
    UseLanguage(texts, code);
    changed = true;
  }
  if (changed) RetranslateWindows();
  return true;
}

void SpeakQtDialogs(const std::string& code) {
  static std::unique_ptr<QTranslator> installed;
  static std::string speaking;
  // Only a successful load counts as done: where Qt's translation was not found, installed stays
  // empty and the next call for the same code tries again.
  if (QCoreApplication::instance() == nullptr || (installed && speaking == code)) return;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  speaking = code;
  auto qt = std::make_unique<QTranslator>();
  if (!qt->load(QStringLiteral("qtbase_") + QString::fromStdString(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  QCoreApplication::installTranslator(qt.get());
  installed = std::move(qt);
}

void RetranslateWindows() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<CircuitWindow*>(widget)) window->Retranslate();
}

// The catalogue is captured by reference and used whenever the folder changes, so it must outlive
// the application's event handling.
void FollowLanguageChoice(Catalogue& texts) {
  auto* watcher = new QFileSystemWatcher(qApp);
  const QFileInfo file(SettingsFile());
  // The file is replaced on every save, so its folder is what is watched; where it does not
  // exist yet, the folder above it.
  const QString folder = file.absolutePath();
  watcher->addPath(QFileInfo::exists(folder) ? folder : QFileInfo(folder).absolutePath());
  auto seen = std::make_shared<QString>(StoredAtStart() ? *StoredAtStart() : LoadLanguage());
  const auto reread = [watcher, seen, folder, &texts] {
    // When the watch began on the folder above, this moves on to the settings folder once it has
    // been created.
    if (QFileInfo::exists(folder) && !watcher->directories().contains(folder)) watcher->addPath(folder);
    const QString stored = LoadLanguage();
    // Any change in the folder leads here, so only a different stored choice counts. Started with
    // "en" on the command line while "cs" is stored, the program stays English until the stored
    // value itself changes.
    if (stored == *seen) return;
    *seen = stored;
    if (stored == QString::fromStdString(texts.code()) || !UseLanguage(texts, stored)) return;
    texts.SetLaunchLanguage({});
    RetranslateWindows();
  };
  QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, qApp, reread);
}

}  // namespace kit
