// The options that pick a variant of a program's window.
#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/programs.h"

namespace app {

std::optional<std::string> TakeOwnOption(const Program& program, int& argc, char** argv, int& value) {
  if (program.option.empty()) return std::nullopt;
  const std::string option(program.option);
  std::istringstream values{std::string(program.optionValues)};
  // Splits on whitespace, so "2 3" becomes {"2", "3"}; the list must not be empty, because its
  // front is the default.
  const std::vector<std::string> allowed{std::istream_iterator<std::string>(values),
                                         std::istream_iterator<std::string>()};
  std::string given = allowed.front();
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i > 0 && arg == option) {
      if (i + 1 >= argc) return option + " needs one of " + std::string(program.optionValues);
      // When the option is repeated, each value is checked and the last one wins.
      given = argv[++i];
    } else if (i > 0 && arg.substr(0, option.size() + 1) == option + "=") {
      // "--inputs=" yields an empty value, which the lookup below rejects.
      given = std::string(arg.substr(option.size() + 1));
    } else {
      rest.push_back(argv[i]);
      continue;
    }
    if (std::find(allowed.begin(), allowed.end(), given) == allowed.end()) {
      // Keeps the message on one line; without the cast, UTF-8 bytes could be negative where char
      // is signed and be replaced too.
      std::replace_if(given.begin(), given.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20; }, '?');
      return option + " " + given + ": takes one of " + std::string(program.optionValues);
    }
  }
  // argv is rewritten only once every argument is accepted, so an error leaves it and argc
  // untouched.
  std::copy(rest.begin(), rest.end(), argv);
  argc = static_cast<int>(rest.size());
  argv[argc] = nullptr;
  value = std::stoi(given);
  return std::nullopt;
}

std::unique_ptr<kit::CircuitLogic> Make(const Program& program, int value) {
  // A default such as 2 is nonzero, so it goes through `variant` as well.
  return program.variant != nullptr && value != 0 ? program.variant(value) : program.make();
}

}  // namespace app
