// Writes a manual page from its template, its lists of options made from the command
// line's table of them:
//   manual_options en|cs TEMPLATE PAGE [PROGRAM OPTION VALUES HELP]...
// where each program that declares an option of its own names it, its values and what it
// picks, in the page's language.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/core/command_line.h"

namespace {

bool Replace(std::string& text, const std::string& marker, const std::string& with) {
  const std::size_t at = text.find(marker + "\n");
  if (at == std::string::npos) return false;
  text.replace(at, marker.size() + 1, with);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  if (args.size() < 4 || (args[1] != "en" && args[1] != "cs") || (args.size() - 4) % 4 != 0) {
    std::fprintf(stderr, "usage: manual_options en|cs TEMPLATE PAGE [PROGRAM OPTION VALUES HELP]...\n");
    return 2;
  }
  const bool czech = args[1] == "cs";
  std::vector<kit::ManualVariant> variants;
  for (std::size_t i = 4; i + 3 < args.size(); i += 4) variants.push_back({args[i], args[i + 1], args[i + 2], args[i + 3]});
  std::ifstream in(args[2], std::ios::binary);
  std::stringstream page;
  page << in.rdbuf();
  std::string text = page.str();
  if (!in || !Replace(text, "@MAN_OPTIONS@", kit::ManualOptions(czech, false, variants)) ||
      !Replace(text, "@MAN_CHECK_OPTIONS@", kit::ManualOptions(czech, true, variants))) {
    std::fprintf(stderr, "manual_options: %s: no @MAN_OPTIONS@ and @MAN_CHECK_OPTIONS@ lines to fill\n", args[2].c_str());
    return 1;
  }
  std::ofstream out(args[3], std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) {
    std::fprintf(stderr, "manual_options: %s: cannot be written\n", args[3].c_str());
    return 1;
  }
  return 0;
}
