// The bare half of logic_alone_tests: walks one window's logic in a process of its own,
// which links no Qt and refuses to run with any Qt loaded; it prints the state the walk
// leaves.
//
//   logic_alone PROGRAM SEED STEPS   a window's walk ("strokegate --inputs 3" is one argument)
//   logic_alone --list               the windows it walks, one a line
#include <link.h>

#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/logic_programs.h"
#include "tests/support/replay.h"

namespace {

// The first Qt library mapped into this process, or empty: with none, no application
// object can exist here.
std::string LoadedQt() {
  std::string found;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        const char* base = std::strrchr(info->dlpi_name, '/');
        base = base != nullptr ? base + 1 : info->dlpi_name;
        if (std::strncmp(base, "libQt", 5) != 0) return 0;
        *static_cast<std::string*>(data) = info->dlpi_name;
        return 1;
      },
      &found);
  return found;
}

int Fail(const std::string& message) {
  std::cerr << "logic_alone: " << message << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::string qt = LoadedQt(); !qt.empty()) return Fail("Qt is loaded: " + qt);
  if (argc == 2 && std::string_view(argv[1]) == "--list") {
    for (const replay::LogicProgram& p : replay::LogicPrograms()) std::cout << p.name << '\n';
    return 0;
  }
  if (argc != 4) return Fail("usage: logic_alone PROGRAM SEED STEPS, or logic_alone --list");
  const replay::LogicProgram* program = replay::FindLogicProgram(argv[1]);
  if (program == nullptr) return Fail(std::string("no window \"") + argv[1] + "\" (logic_alone --list names them)");
  const std::optional<std::uint64_t> seed = replay::Whole(argv[2], UINT32_MAX);
  if (!seed) return Fail(std::string("bad seed \"") + argv[2] + "\"");
  const std::optional<std::uint64_t> steps = replay::Whole(argv[3], 1'000'000);
  if (!steps) return Fail(std::string("bad step count \"") + argv[3] + "\" (0 to 1000000)");
  const auto logic = program->make();
  std::cout << replay::ToText(replay::Walk(*logic, static_cast<std::uint32_t>(*seed), static_cast<int>(*steps)));
  std::cout.flush();
  return std::cout ? 0 : Fail("could not write the state");
}
