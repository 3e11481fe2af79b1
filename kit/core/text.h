// The suite's texts are written in Czech in the code and the layouts; another language is
// a catalogue's lookup that the view installs. Texts are translated where they are shown, so a
// window's state stays in Czech and a language can change while it is open.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kit {

// The texts of one program in the language it speaks: the program owns one and hands it to
// its windows and to whatever words a text. Without a catalogue installed it is Czech, and
// every text is itself.
class Catalogue {
 public:
  // Looks a Czech text up: its translation, or nothing.
  using Lookup = std::function<std::optional<std::string>(std::string_view czech)>;

  // Speaks language `code` ("en") through `lookup` from now on; an empty lookup is Czech, "cs".
  void Use(std::string code, Lookup lookup);
  // The language's code: "cs" unless a lookup is installed.
  const std::string& code() const { return code_; }
  bool czech() const { return !lookup_; }

  // A text in the language. An exact entry wins; else each run of digits counts as a
  // number and the text is looked up as a pattern ("hradlo 7" as "hradlo %1", put back as
  // "gate 7"); else a list ("A=0, Y=1; A=1, Y=0") is translated item by item; else it stays
  // as it is.
  std::string Tr(std::string_view czech) const;
  // `pattern` translated, with %1, %2 ... replaced by `args` in order.
  std::string Tr(std::string_view pattern, std::initializer_list<std::string_view> args) const;
  // What a following window names as its source, a window and its part ("čtyřbitová
  // sčítačka, hradlo 7"): each side of the first ", " translated alone.
  std::string TrSource(std::string_view source) const;
  // Whether the lookup holds the text, exactly or as a pattern.
  bool Translates(std::string_view czech) const;

  // The language a launched sibling is told to speak ("--lang CODE"); empty: it takes the
  // stored choice, as a start without the option does.
  void SetLaunchLanguage(std::string code) { launch_ = std::move(code); }
  const std::string& launchLanguage() const { return launch_; }

  // Every text Tr is asked for while a recorder is set goes to it: the catalogue's tools
  // collect the texts a window shows this way.
  void SetRecorder(std::function<void(std::string_view)> recorder) { recorder_ = std::move(recorder); }

 private:
  std::optional<std::string> LookupOne(std::string_view czech) const;
  std::optional<std::string> Find(std::string_view czech) const;

  std::string code_ = "cs";
  Lookup lookup_;
  std::string launch_;
  std::function<void(std::string_view)> recorder_;
  // Painting asks for the same captions over and over.
  mutable std::unordered_map<std::string, std::string> cache_;
};

// The pattern form Tr falls back to: each run of digits as %1, %2 ...
std::string Pattern(std::string_view text);
// Whether a text has a letter (any non-ASCII character counts): numbers and signs alone
// are never translated.
bool HasLetter(std::string_view text);
// The items of a list read out as one text, as Tr splits it.
inline constexpr std::string_view kListSeparator = "; ";
std::vector<std::string_view> ListItems(std::string_view text);
// %1 ... %9 of `text` replaced by `args`.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace kit
