// What every program of the suite answers on its command line before it opens a window,
// and what it tells the desktop about itself.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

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
// nothing, so Qt's own options and any other argument leave the window to open.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramText& program,
                                     std::FILE* out = stdout);

// Once the application exists: the suite's name, version, icon and desktop entry id.
void CarryDesktopIdentity();

}  // namespace kit
