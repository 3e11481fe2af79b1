// The language the windows speak: Czech, the suite's own, or one of the catalogues built
// into the programs (":/i18n/hradla_CODE.qm", made from translations/hradla_CODE.ts).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// A text of the suite in the present language, for Qt.
QString T(std::string_view czech);
// The same with %1 ... filled in.
QString T(std::string_view pattern, std::initializer_list<std::string_view> args);

// "cs" and the code of every catalogue there is.
QStringList Languages();
// The codes, for a user to read: "cs (čeština), en (English)".
std::string LanguageList();
// A language's name in itself ("čeština", "English").
QString LanguageName(const QString& code);
// Speaks `code` from now on; false, and nothing changed, for a language there is not.
bool UseLanguage(const QString& code);

// "--lang CODE" (or "--lang=CODE"), taken out of argv: the language for this start. On a
// language there is not it returns one line naming those there are, and argv is left as
// it was. Without the option: the stored choice.
std::optional<std::string> TakeLanguageOption(int& argc, char** argv);

// Every open window of this program speaks the present language again.
void RetranslateWindows();
// Once the application exists: follows the stored choice when another window of the suite
// changes it.
void FollowLanguageChoice();

}  // namespace kit
