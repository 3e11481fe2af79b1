// The registry of the suite's programs, generated from cmake/Programs.cmake.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "kit/logic.h"

namespace app {

struct Program {
  std::string_view name;     // what it is launched as
  std::string_view shows;    // what a picture that opens it is called
  std::string_view showsEnglish;
  std::string_view czech;    // one line: what its window shows
  std::string_view english;  // the same in English
  std::unique_ptr<kit::CircuitLogic> (*make)();
};

// Every program, from the top of the suite down; the first is what `hradla` opens.
std::span<const Program> Programs();
const Program* FindProgram(std::string_view name);

}  // namespace app
