/*
 * Expands the registry of programs into one list of named makers, built on first use and kept,
 * which the lookup searches by exact name.
 */
#include "tests/support/logic_programs.h"

#include <sstream>
#include <vector>

#include "app/programs.h"

namespace replay {

std::span<const LogicProgram> LogicPrograms() {
  static const std::vector<LogicProgram> all = [] {
    std::vector<LogicProgram> programs;
    for (const app::Program& p : app::Programs()) {
      // The makers hold `p` by reference, so the registry's entries must outlive this static list.
      programs.push_back({std::string(p.name), [&p] { return app::Make(p); }});
      std::istringstream values{std::string(p.optionValues)};
      // Values are split at whitespace: "2 3" adds two entries after the plain one.
      for (int value = 0; values >> value;)
        programs.push_back({std::string(p.name) + " " + std::string(p.option) + " " + std::to_string(value),
                            [&p, value] { return app::Make(p, value); }});
    }
    return programs;
  }();
  return all;
}

const LogicProgram* FindLogicProgram(std::string_view name) {
  for (const LogicProgram& p : LogicPrograms())
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace replay
