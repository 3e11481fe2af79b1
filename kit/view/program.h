// Program start and end, the same in every program of the suite.
#pragma once

#include <functional>
#include <memory>

#include "kit/core/logic.h"
#include "kit/core/text.h"

namespace kit {

// Creates the application and the one window from the logic's layout, shows it and
// serves events until it closes; the window speaks the language of `texts`, the program's
// catalogue. Without a display it says so in one line and fails.
int RunProgram(int argc, char** argv, const std::function<std::unique_ptr<CircuitLogic>()>& makeLogic,
               Catalogue& texts);

}  // namespace kit
