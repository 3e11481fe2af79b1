// The suite's texts are written in Czech in the code and the layouts; another language is
// a catalogue that the view installs. Texts are translated where they are shown, so a
// window's state stays in Czech and a language can change while it is open.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Looks a Czech text up in the present catalogue: its translation, or nothing.
using Catalogue = std::function<std::optional<std::string>(std::string_view czech)>;

// Installs the catalogue of language `code` ("en"); an empty catalogue is Czech, "cs".
void SetCatalogue(std::string code, Catalogue catalogue);
// The present language's code: "cs" unless a catalogue is installed.
const std::string& LanguageCode();
bool Czech();

// A text in the present language. An exact entry wins; else each run of digits counts
// as a number and the text is looked up as a pattern ("hradlo 7" as "hradlo %1", put
// back as "gate 7"); else a list ("A=0, Y=1; A=1, Y=0") is translated item by item; else
// it stays as it is. In Czech every text is itself.
std::string Tr(std::string_view czech);
// The pattern form Tr falls back to: each run of digits as %1, %2 ...
std::string Pattern(std::string_view text);
// Whether a text has a letter (any non-ASCII character counts): numbers and signs alone
// are never translated.
bool HasLetter(std::string_view text);
// The items of a list read out as one text, as Tr splits it.
inline constexpr std::string_view kListSeparator = "; ";
std::vector<std::string_view> ListItems(std::string_view text);
// Whether the catalogue holds the text, exactly or as a pattern.
bool Translates(std::string_view czech);

// What a following window names as its source, a window and its part ("čtyřbitová
// sčítačka, hradlo 7"): each side of the first ", " translated alone.
std::string TrSource(std::string_view source);

// `pattern` translated, with %1, %2 ... replaced by `args` in order.
std::string Tr(std::string_view pattern, std::initializer_list<std::string_view> args);
// %1 ... %9 of `text` replaced by `args`.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

// The language a launched sibling is told to speak ("--lang CODE"); empty: it takes the
// stored choice, as a start without the option does.
void SetLaunchLanguage(std::string code);
const std::string& LaunchLanguage();

// Every text Tr is asked for while a recorder is set goes to it: the catalogue's tools
// collect the texts a window shows this way.
void SetTextRecorder(std::function<void(std::string_view)> recorder);

}  // namespace kit
