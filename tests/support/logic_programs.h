// Every window of the suite as its bare logic, variants included, from the programs'
// registry; it links the windows' logic and the kit's core, no Qt.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kit/core/logic.h"

namespace replay {

struct LogicProgram {
  // The program, with its option where the window is a variant ("strokegate --inputs 3").
  std::string name;
  std::function<std::unique_ptr<kit::CircuitLogic>()> make;
};

std::span<const LogicProgram> LogicPrograms();
// The entry of that name, or null.
const LogicProgram* FindLogicProgram(std::string_view name);

}  // namespace replay
