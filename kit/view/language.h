// The language the windows speak: Czech, the suite's own, or one of the catalogues built
// into the programs (":/i18n/hradla_CODE.qm", made from translations/hradla_CODE.ts).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

#include "kit/core/command_line.h"
#include "kit/core/text.h"

namespace kit {

// A text of the suite in the catalogue's language, for Qt.
QString T(const Catalogue& texts, std::string_view czech);
// The same with %1 ... filled in.
QString T(const Catalogue& texts, std::string_view pattern, std::initializer_list<std::string_view> args);

// "cs" and the code of every catalogue there is.
QStringList Languages();
// The codes, for a user to read: "cs (čeština), en (English)".
std::string LanguageList();
// A language's name in itself ("čeština", "English").
QString LanguageName(const QString& code);
// The catalogue speaks `code` from now on; false, and nothing changed, for a language
// there is not.
bool UseLanguage(Catalogue& texts, const QString& code);

// The languages there are, as the command line's parser is told them.
LanguageSet SuiteLanguages();
// The catalogue speaks the language the command line chose for this start (one of
// SuiteLanguages()), and tells the windows it opens to speak it; without one, the stored
// choice.
void StartLanguage(Catalogue& texts, const std::optional<std::string>& chosen);

// Every open window of this program speaks `code` (each window's catalogue, the program's
// one where it handed it out), and tells the windows it opens to take the stored choice;
// false for a language there is not.
bool SpeakEverywhere(const QString& code);
// Every open window of this program words its texts again.
void RetranslateWindows();
// Qt's own dialogs (file dialogs, the buttons of a question) in language `code`, from
// Qt's translations where they are installed; a no-op before the application exists.
void SpeakQtDialogs(const std::string& code);
// Once the application exists: the program's catalogue follows the stored choice when
// another window of the suite changes it.
void FollowLanguageChoice(Catalogue& texts);

}  // namespace kit
