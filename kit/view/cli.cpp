#include "kit/view/cli.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <string>

#include "kit/core/text.h"
#include "kit/view/language.h"

namespace kit {

namespace {
std::string Str(std::string_view s) { return std::string(s); }
// An argument as one line can show it: control characters as '?'.
std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& ch : shown)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
  return shown;
}
// A name as the shell takes it: quoted where it holds a space or a bracket.
std::string Quoted(const std::string& name) {
  return name.find_first_of(" ()") == std::string::npos ? name : "\"" + name + "\"";
}
}  // namespace

std::string_view Version() { return HRADLA_VERSION; }

std::string LayoutHelp(const WindowLayout& layout, const Catalogue& texts) {
  std::string help;
  if (layout.fileCommand >= 0) {
    const std::string open = texts.Tr(layout.commands[static_cast<std::size_t>(layout.fileCommand)].text);
    help += "  FILE              open FILE as \"" + open + "\" does; a file it cannot open is\n"
            "                    reported in one line, with exit status 2\n";
  }
  std::string keys;
  const auto key = [&keys](const std::string& shortcut, const std::string& what) {
    if (shortcut.empty()) return;
    char line[160];
    std::snprintf(line, sizeof line, "    %-16s%s\n", shortcut.c_str(), what.c_str());
    keys += line;
  };
  for (const Component& c : layout.components)
    if (c.isButton()) key(c.shortcut, texts.Tr(c.accessibleName.empty() ? c.caption : c.accessibleName));
  for (const Command& c : layout.commands) key(c.shortcut, texts.Tr(c.text));
  if (!keys.empty()) help += "Keys:\n" + keys;
  return help;
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramText& program,
                                     std::FILE* out, const std::vector<std::string>& switches,
                                     std::string_view ownOption) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      std::fprintf(out, "%s (hradla) %s\n", Str(program.name).c_str(), Str(Version()).c_str());
      return 0;
    }
    if (arg == "--help" || arg == "-h") {
      const std::string name = Str(program.name);
      std::string names;
      for (const std::string& s : switches) names += (names.empty() ? "" : ", ") + Quoted(s);
      std::fprintf(out,
                   "Použití / usage: %s [--set NAME=VALUE ...] [--quiz] [--help | --version | Qt options]\n"
                   "\n"
                   "  %s\n"
                   "  %s\n"
                   "\n"
                   "Opens one window. Click the \"0\"/\"1\" buttons to set inputs; a wire that carries 1\n"
                   "is red and thick, a wire at 0 green and thin. Clicking a gate or block opens the\n"
                   "program that shows its inside.\n"
                   "\n"
                   "  --set NAME=VALUE  set the switch NAME to VALUE (0 or 1) once the window shows,\n"
                   "                    by a click where it differs; repeatable, applied in order.\n"
                   "                    Switches: %s\n"
                   "%s"
                   "  --quiz            open in the quiz (\"Zkoušet\" in the window menu, key F): after\n"
                   "                    each change the outputs stay hidden until you predict them\n"
                   "                    (click or Space on each) and check them (\"Ověřit\", Enter)\n"
                   "  --lang LANG       the windows' language for this start: %s\n"
                   "  --follow TEXT     follow the part TEXT names, as its standard input tells (the\n"
                   "                    suite starts a window so when a picture of another opens it)\n"
                   "  --help            print this help and exit\n"
                   "  --version         print the version and exit\n"
                   "Qt's own options (-platform, -display, -style, -reverse, ...) work as in any Qt\n"
                   "program. `hradla --list` lists every program of the suite.\n",
                   name.c_str(), Str(program.czech).c_str(), Str(program.english).c_str(),
                   names.empty() ? "none" : names.c_str(),
                   ownOption.empty() ? "" : (Str(ownOption) + "\n").c_str(), LanguageList().c_str());
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<std::string> TakeLinkOptions(int& argc, char** argv, const std::vector<std::string>& switches,
                                           LinkOptions& options) {
  LinkOptions taken;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i > 0 && arg == "--quiz") {
      taken.quiz = true;
      continue;
    }
    if (i == 0 || (arg != "--set" && arg.substr(0, 6) != "--set=" && arg != "--follow")) {
      rest.push_back(argv[i]);
      continue;
    }
    if (arg == "--follow") {
      if (i + 1 >= argc) return "--follow needs the text of what it follows";
      taken.follow = argv[++i];
      continue;
    }
    std::string_view text;
    if (arg == "--set") {
      if (i + 1 >= argc) return "--set needs NAME=VALUE";
      text = argv[++i];
    } else {
      text = arg.substr(6);
    }
    const std::optional<Setting> setting = ParseSetting(text);
    if (!setting) return "--set " + Printable(text) + ": not NAME=VALUE with VALUE 0 or 1";
    bool known = false;
    for (const std::string& s : switches) known = known || s == setting->name;
    if (!known) return "--set " + Printable(text) + ": the window has no switch " + Quoted(setting->name);
    taken.settings.push_back(*setting);
  }
  for (std::size_t i = 0; i < rest.size(); ++i) argv[i] = rest[i];
  argc = static_cast<int>(rest.size());
  argv[argc] = nullptr;
  options = std::move(taken);
  return std::nullopt;
}

void CarryDesktopIdentity() {
  QGuiApplication::setApplicationName(QStringLiteral("hradla"));
  QGuiApplication::setApplicationVersion(QString::fromUtf8(Version().data(), static_cast<qsizetype>(Version().size())));
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(kDesktopId.data(), static_cast<qsizetype>(kDesktopId.size())));
  // The binary that runs the programs carries the icon; a test linking the kit alone has none.
  // Raw 64 x 64 pixels: an image reader would first ask every image format plugin.
  QFile icon(QStringLiteral(":/hradla/cz.hradla.Hradla.argb"));
  constexpr int kSide = 64;
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  if (icon.open(QIODevice::ReadOnly) &&
      icon.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) == image.sizeInBytes())
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(std::move(image))));
}

}  // namespace kit
