// The registry of the suite's programs, generated from cmake/Programs.cmake.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "kit/core/command_line.h"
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

// The window of `program`, as variant `value` (0 for its own).
std::unique_ptr<kit::CircuitLogic> Make(const Program& program, int value = 0);
// The same, as the command line picked it with the program's own option.
std::unique_ptr<kit::CircuitLogic> Make(const Program& program, const kit::WindowStart& start);

// Every program, from the top of the suite down; the first is what `hradla` opens.
std::span<const Program> Programs();
const Program* FindProgram(std::string_view name);
// What the command line's parser knows of the programs, in the same order.
std::span<const kit::ProgramSyntax> Syntax();
kit::ProgramSyntax SyntaxOf(const Program& program);

}  // namespace app
