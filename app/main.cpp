// The one binary of the suite. Linked under each program's name in the private program
// folder, it opens the window its name says. Run as `hradla`, it opens the program named
// on its command line (the whole computer when none is), or lists the programs.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/check_command.h"
#include "app/programs.h"
#include "assets/suite_art.h"
#include "kit/view/accessibility.h"
#include "kit/view/cli.h"
#include "kit/view/language.h"
#include "kit/view/program.h"

namespace {

std::string_view Basename(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string Str(std::string_view s) { return std::string(s); }

// What assistive technology calls a picture that opens `name`.
std::string_view Shows(std::string_view name) {
  const app::Program* program = app::FindProgram(name);
  return program ? program->shows : std::string_view{};
}

int Open(const app::Program& program, int argc, char** argv, kit::Catalogue& texts) {
  int value = 0;
  if (const std::optional<std::string> error = app::TakeOwnOption(program, argc, argv, value)) {
    std::fprintf(stderr, "%s: %s\n", Str(program.name).c_str(), error->c_str());
    return 2;
  }
  const auto make = [&program, value] { return app::Make(program, value); };
  // The help lists the window's switches and keys: only then is a window made for it.
  std::vector<std::string> switches;
  std::string more = Str(program.optionHelp);
  const bool help = std::any_of(argv + 1, argv + argc, [](const char* a) {
    return std::string_view(a) == "--help" || std::string_view(a) == "-h";
  });
  if (help) {
    const std::unique_ptr<kit::CircuitLogic> described = make();
    switches = described->SwitchNames();
    // The program's own option, then what its layout adds (a file to open, keys).
    const std::string layoutHelp = kit::LayoutHelp(described->layout(), texts);
    if (!more.empty() && !layoutHelp.empty()) more += "\n";
    more += layoutHelp;
    while (!more.empty() && more.back() == '\n') more.pop_back();
  }
  if (auto code = kit::AnswerCommandLine(argc, argv, {program.name, program.czech, program.english}, stdout, switches, more))
    return *code;
  kit::SetShowsLookup(Shows);
  return kit::RunProgram(argc, argv, make, texts);
}

void List() {
  for (const app::Program& p : app::Programs())
    std::printf("%-12s %s\n%-12s %s\n", Str(p.name).c_str(), Str(p.czech).c_str(), "", Str(p.english).c_str());
}

void Help() {
  const std::string first = Str(app::Programs().front().name);
  std::printf(
      "Použití / usage: hradla [PROGRAM] [--help | --version | Qt options]\n"
      "                 hradla --list\n"
      "                 hradla check [--json] EXERCISE SOLUTION...\n"
      "\n"
      "  Hradla: výuková sada oken, v nichž jsou části jednoduchého čtyřbitového počítače\n"
      "  nakresleny hradlo po hradle.\n"
      "  A teaching suite of windows that show the parts of a simple four-bit computer gate\n"
      "  by gate.\n"
      "\n"
      "Opens PROGRAM's window, or the whole computer (%s), the top of the suite, when none\n"
      "is named. Clicking a gate or block opens the program that shows its inside.\n"
      "\n"
      "  --lang LANG  the windows' language for this start: %s\n"
      "  --list     list the programs, each with one line in Czech and in English\n"
      "  check      check students' programs against an exercise, with no window;\n"
      "             `hradla check --help` tells more\n"
      "  --help     print this help and exit\n"
      "  --version  print the version and exit\n",
      first.c_str(), kit::LanguageList().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 1) return 2;
  assets::RegisterSuiteArt();
  // The program's texts, in the language chosen first, so that help and errors speak it too.
  kit::Catalogue texts;
  if (const std::optional<std::string> error = kit::TakeLanguageOption(argc, argv, texts)) {
    std::fprintf(stderr, "%s: %s\n", Str(Basename(argv[0])).c_str(), error->c_str());
    return 2;
  }
  if (const app::Program* program = app::FindProgram(Basename(argv[0]))) return Open(*program, argc, argv, texts);

  // Run as `hradla`.
  const std::string_view arg = argc > 1 ? std::string_view(argv[1]) : std::string_view();
  if (arg == "--list") {
    List();
    return 0;
  }
  if (arg == "--help" || arg == "-h") {
    Help();
    return 0;
  }
  if (arg == "check") return app::RunCheck(argc - 1, argv + 1, texts, stdout, stderr);
  if (arg == "--version") {
    std::printf("hradla %s\n", Str(kit::Version()).c_str());
    return 0;
  }
  if (arg.empty() || arg.front() == '-') return Open(app::Programs().front(), argc, argv, texts);
  const app::Program* program = app::FindProgram(arg);
  if (program == nullptr) {
    std::fprintf(stderr, "hradla: there is no program '%s'; `hradla --list` lists them\n", argv[1]);
    return 2;
  }
  // The program sees its own name first, then the rest of the command line.
  return Open(*program, argc - 1, argv + 1, texts);
}
