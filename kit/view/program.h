// Program start and end, the same in every program of the suite.
#pragma once

#include <memory>

#include "kit/core/command_line.h"
#include "kit/core/logic.h"
#include "kit/core/text.h"

namespace kit {

// Creates the application and the one window of `logic`, as the command line asks (its
// settings, the part it follows, the quiz, the file it opens, Qt's options), shows it and
// serves events until it closes, in the language of `texts`, the program's catalogue. The
// command line was checked against the window before.
// Without a display it says so in one line and fails; a file it cannot open is one line
// and status 2.
int RunProgram(const CommandLine& line, std::unique_ptr<CircuitLogic> logic, Catalogue& texts);

}  // namespace kit
