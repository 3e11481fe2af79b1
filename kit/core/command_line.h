// The suite's command line: one table of its options, one parser of it, and the help and
// manual texts written from that table. Qt's own options pass through untouched; anything
// else is refused in one line before a window opens.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/core/follow.h"
#include "kit/core/text.h"

namespace kit {

class CircuitLogic;

// Where an option applies; a row may apply in several.
enum Scope : unsigned {
  kWindows = 1U << 0,  // every program's window
  kVariant = 1U << 1,  // the one program that declares it, to pick its window's variant
  kSuite = 1U << 2,    // `hradla` itself, before a program's name
  kCheck = 1U << 3,    // `hradla check`
};

enum class OptionId { Set, Quiz, Variant, File, Follow, Json, Csv, Trace, Language, List, Check, Help, Version, EndOfOptions };

struct OptionRow {
  OptionId id;
  unsigned scopes;
  std::string_view name;   // "--set"; "check" and "FILE" are words, not options
  std::string_view alias;  // "-h"
  std::string_view value;  // what it takes, "NAME=VALUE"; empty for one that takes nothing
  std::string_view valueCzech;
  // One line or a few for --help, English; "%1" is what only the start knows (the
  // switches, the languages, the file command).
  std::string_view help;
  std::string_view needs;  // what a missing value is told: "--set needs NAME=VALUE"
  // Its entry in the manual, roff, English and Czech; empty for one the manual tells of
  // in its own words. "%1" and "%2" in the variant's row: the program and its help.
  std::string_view manual;
  std::string_view manualCzech;
};
std::span<const OptionRow> OptionTable();

// A program's own option, picking a variant of its window ("--inputs", "2 3": the first
// value what the window opens without it).
struct OwnOption {
  std::string_view name;
  std::string_view values;
  std::string_view help;
};
struct ProgramSyntax {
  std::string_view name;
  OwnOption own;
};
struct LanguageSet {
  // The codes there are ("cs", "en") and the codes for a user to read ("cs (čeština), en
  // (English)"): asked for only where --lang is given, or by help and refusals, since
  // finding the languages reads the program's resources and naming one loads its catalogue.
  std::function<std::vector<std::string>()> codes;
  std::function<std::string()> list;
  // Languages known beforehand.
  static LanguageSet Of(std::vector<std::string> codes, std::string list) {
    return {[codes] { return codes; }, [list] { return list; }};
  }
};
// What the parser knows of the suite: its programs (the first is what `hradla` opens)
// and its languages.
struct Suite {
  std::span<const ProgramSyntax> programs;
  LanguageSet languages;
};

// What the command line asks of a window.
struct WindowStart {
  std::vector<Setting> settings;  // applied in order once it shows
  std::optional<std::string> follow;
  bool quiz = false;
  std::optional<std::string> variant;  // the own option's value as given
  std::vector<std::string> words;      // FILE: the window says whether it takes one
};
struct CheckStart {
  bool json = false;
  bool csv = false;
  bool trace = false;
  std::vector<std::string> files;  // the exercise, then the solutions
};

struct CommandLine {
  // Help and Version: the window's when `program` is set, else the suite's.
  enum class Action { Window, List, Help, Version, Check, CheckHelp };
  Action action = Action::Window;
  // Who speaks in messages ("/usr/libexec/hradla/quadgate", "quadgate", "hradla check"),
  // and how to ask for help again ("hradla quadgate").
  std::string name;
  std::string usage;
  std::string program;  // the window's program; empty for the suite's own answers and check
  std::optional<std::string> language;
  WindowStart window;
  CheckStart check;
  std::vector<std::string> toolkit;  // argv[0] and Qt's options with their values, in order
};
// One line for standard error, "PROGRAM: what is wrong"; the exit status is 2.
struct Refusal {
  std::string line;
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

std::variant<CommandLine, Refusal> ParseCommandLine(std::span<const std::string> argv, const Suite& suite);

// What a window itself decides: its switches, whether it opens a file, whether it quizzes.
struct WindowFacts {
  std::vector<std::string> switches;
  bool opensFiles = false;
  bool quizzes = false;
};
WindowFacts FactsOf(const CircuitLogic& logic);
std::optional<Refusal> CheckWindow(const CommandLine& line, const WindowFacts& facts);

// A launched sibling's arguments read as its command line: `program` and then them.
std::variant<CommandLine, Refusal> ParseLaunch(const ProgramSyntax& program, const std::vector<std::string>& arguments,
                                               const LanguageSet& languages = LanguageSet::Of({"cs"}, "cs"));

// The texts --help prints.
struct ProgramText {
  std::string_view name;     // the program's name, as it is launched
  std::string_view czech;    // one line: what its window shows
  std::string_view english;  // the same line in English
};
// The window's help names its keys and file command in the language of `texts`.
std::string WindowHelp(const ProgramText& program, const OwnOption& own, const CircuitLogic& logic,
                       const LanguageSet& languages, const Catalogue& texts);
std::string SuiteHelp(std::string_view firstProgram, const LanguageSet& languages);
std::string CheckHelp(const LanguageSet& languages);

// The manual's lists of options, roff: those of the windows and `hradla` (check false)
// or those of `hradla check` alone (check true). A variant's help is in the manual's language.
struct ManualVariant {
  std::string program;
  std::string option;
  std::string values;
  std::string help;
};
std::string ManualOptions(bool czech, bool check, std::span<const ManualVariant> variants);

}  // namespace kit
