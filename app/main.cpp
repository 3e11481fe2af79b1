// The one binary of the suite. Linked under each program's name in the private program
// folder, it opens the window its name says. Run as `hradla`, it opens the program named
// on its command line (the whole computer when none is), or lists the programs.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/check_command.h"
#include "app/programs.h"
#include "assets/suite_art.h"
#include "kit/core/command_line.h"
#include "kit/view/accessibility.h"
#include "kit/view/cli.h"
#include "kit/view/language.h"
#include "kit/view/program.h"

namespace {

std::string Str(std::string_view s) { return std::string(s); }

// What assistive technology calls a picture that opens `name`.
std::string_view Shows(std::string_view name) {
  const app::Program* program = app::FindProgram(name);
  return program ? program->shows : std::string_view{};
}

int Refuse(const kit::Refusal& refusal) {
  std::fprintf(stderr, "%s\n", refusal.line.c_str());
  return 2;
}

// The window the command line names; its --help and --version, which tell of it.
int Open(const kit::CommandLine& line, const kit::LanguageSet& languages, kit::Catalogue& texts) {
  const app::Program& program = *app::FindProgram(line.program);
  std::unique_ptr<kit::CircuitLogic> logic = app::Make(program, line.window);
  if (const std::optional<kit::Refusal> refusal = kit::CheckWindow(line, kit::FactsOf(*logic))) return Refuse(*refusal);
  if (line.action == kit::CommandLine::Action::Version) {
    std::printf("%s (hradla) %s\n", Str(program.name).c_str(), Str(kit::Version()).c_str());
    return 0;
  }
  if (line.action == kit::CommandLine::Action::Help) {
    const std::string help = kit::WindowHelp({program.name, program.czech, program.english},
                                             app::SyntaxOf(program).own, *logic, languages, texts);
    std::fputs(help.c_str(), stdout);
    return 0;
  }
  kit::SetShowsLookup(Shows);
  return kit::RunProgram(line, std::move(logic), texts);
}

void List() {
  for (const app::Program& p : app::Programs())
    std::printf("%-12s %s\n%-12s %s\n", Str(p.name).c_str(), Str(p.czech).c_str(), "", Str(p.english).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 1) return 2;
  assets::RegisterSuiteArt();
  const kit::LanguageSet languages = kit::SuiteLanguages();
  const std::vector<std::string> args(argv, argv + argc);
  const auto parsed = kit::ParseCommandLine(args, {app::Syntax(), languages});
  if (const auto* refusal = std::get_if<kit::Refusal>(&parsed)) return Refuse(*refusal);
  const kit::CommandLine& line = std::get<kit::CommandLine>(parsed);
  // The program's texts, in the language chosen first, so that help and messages speak it too.
  kit::Catalogue texts;
  kit::StartLanguage(texts, line.language);
  using Action = kit::CommandLine::Action;
  if (!line.program.empty()) return Open(line, languages, texts);
  switch (line.action) {
    case Action::List:
      List();
      return 0;
    case Action::Help:
      std::fputs(kit::SuiteHelp(app::Programs().front().name, languages).c_str(), stdout);
      return 0;
    case Action::Version:
      std::printf("hradla %s\n", Str(kit::Version()).c_str());
      return 0;
    case Action::CheckHelp:
      std::fputs(kit::CheckHelp(languages).c_str(), stdout);
      return 0;
    case Action::Check:
      // A closed pipe is a write that fails, told on standard error, not a silent death.
      std::signal(SIGPIPE, SIG_IGN);
      return app::RunCheck(line.check, texts, stdout, stderr);
    case Action::Window:
      break;
  }
  return 2;  // a window with no program: the parser names one whenever it opens a window
}
