// What every program of the suite tells about itself: its version on the command line,
// and its name, icon and desktop entry to the desktop.
#pragma once

#include <string_view>

namespace kit {

// The suite's version, one for all its programs.
std::string_view Version();

// The desktop entry's id: taskbars group and label every window of the suite under it.
inline constexpr std::string_view kDesktopId = "cz.hradla.Hradla";

// Once the application exists: the suite's name, version, icon and desktop entry id.
void CarryDesktopIdentity();

}  // namespace kit
