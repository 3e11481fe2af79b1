// The variants of a program's window, and what the command line's parser knows of them.
#include <string>
#include <vector>

#include "app/programs.h"

namespace app {

std::unique_ptr<kit::CircuitLogic> Make(const Program& program, int value) {
  // A default such as 2 is nonzero, so it goes through `variant` as well.
  return program.variant != nullptr && value != 0 ? program.variant(value) : program.make();
}

std::unique_ptr<kit::CircuitLogic> Make(const Program& program, const kit::WindowStart& start) {
  // The parser took only the values the program declares, and they are numbers.
  return Make(program, start.variant ? std::stoi(*start.variant) : 0);
}

kit::ProgramSyntax SyntaxOf(const Program& program) {
  return {program.name, {program.option, program.optionValues, program.optionHelp}};
}

std::span<const kit::ProgramSyntax> Syntax() {
  static const std::vector<kit::ProgramSyntax> syntax = [] {
    std::vector<kit::ProgramSyntax> all;
    for (const Program& p : Programs()) all.push_back(SyntaxOf(p));
    return all;
  }();
  return syntax;
}

}  // namespace app
