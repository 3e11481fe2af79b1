// Program start and end, the same in every program of the suite.
#pragma once

#include <functional>
#include <memory>

#include "kit/core/logic.h"

namespace kit {

// Creates the application and the one window from the logic's layout, shows it and
// serves events until it closes. Without a display it says so in one line and fails.
int RunProgram(int argc, char** argv, const std::function<std::unique_ptr<CircuitLogic>()>& makeLogic);

}  // namespace kit
