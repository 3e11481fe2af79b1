// The registry of the suite's programs, generated from cmake/Programs.cmake.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <span>
#include <string_view>

#include "kit/core/logic.h"

namespace app {

struct Program {
  std::string_view name;     // what it is launched as
  std::string_view shows;    // what a picture that opens it is called
  std::string_view showsEnglish;
  std::string_view czech;    // one line: what its window shows
  std::string_view english;  // the same in English
  std::unique_ptr<kit::CircuitLogic> (*make)();
  // A program that opens in variants: the option that picks one ("--inputs"), the values
  // it takes ("2 3", the first what `make` opens), a line for --help, and the factory
  // given the value. Empty and null for a program with one window.
  std::string_view option;
  std::string_view optionValues;
  std::string_view optionHelp;
  std::unique_ptr<kit::CircuitLogic> (*variant)(int value);
};

// Takes the program's own option ("--inputs 3" or "--inputs=3") out of argv into `value`
// (the first of its values when it is not given; 0 for a program with none); one line
// naming what is wrong if the option has no value or one the program does not take.
std::optional<std::string> TakeOwnOption(const Program& program, int& argc, char** argv, int& value);
// The window of `program`, as variant `value` (0 for its own).
std::unique_ptr<kit::CircuitLogic> Make(const Program& program, int value = 0);

// Every program, from the top of the suite down; the first is what `hradla` opens.
std::span<const Program> Programs();
const Program* FindProgram(std::string_view name);

}  // namespace app
