// What every program of the suite answers on its command line before it opens a window,
// and what it tells the desktop about itself.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/follow.h"
#include "kit/core/layout.h"
#include "kit/core/text.h"

namespace kit {

// The suite's version, one for all its programs.
std::string_view Version();

// The desktop entry's id: taskbars group and label every window of the suite under it.
inline constexpr std::string_view kDesktopId = "cz.hradla.Hradla";

struct ProgramText {
  std::string_view name;     // the program's name, as it is launched
  std::string_view czech;    // one line: what its window shows
  std::string_view english;  // the same line in English
};

// --help (-h) and --version print to `out` and give the exit code 0; anything else gives
// nothing, so Qt's own options and any other argument leave the window to open. The help
// lists the names of the window's switches, for --set, and the program's own option.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramText& program,
                                     std::FILE* out = stdout, const std::vector<std::string>& switches = {},
                                     std::string_view ownOption = {});

// What a window's layout adds to its help: the file it opens when one is named, and the
// keys of its buttons and menu entries; empty for a window that has neither.
// Its texts in the language of `texts`.
std::string LayoutHelp(const WindowLayout& layout, const Catalogue& texts);

// What the command line asks of the window: settings of its switches, applied in order
// once it shows, and the part of another window it follows (empty for none).
struct LinkOptions {
  std::vector<Setting> settings;
  std::optional<std::string> follow;
  bool quiz = false;  // --quiz: the window opens in its quiz, its answer hidden
};
// Takes "--set NAME=VALUE" (or "--set=NAME=VALUE"), "--follow TEXT" and "--quiz" out of argv,
// leaving the rest in order. `switches` are the names --set may use. On a malformed
// argument, an unknown name or a bad value it returns one line naming it, and argv is
// left as it was.
std::optional<std::string> TakeLinkOptions(int& argc, char** argv, const std::vector<std::string>& switches,
                                           LinkOptions& options);

// Once the application exists: the suite's name, version, icon and desktop entry id.
void CarryDesktopIdentity();

}  // namespace kit
