/*
 * Answers the help and version options before a window opens, and gives the running application
 * its name, version and icon. AnswerCommandLine works on the raw arguments without a Qt
 * application; CarryDesktopIdentity needs a QGuiApplication to exist, since it makes a QPixmap.
 */
#include "kit/cli.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <string>

namespace kit {

namespace {
// %s needs a terminating NUL, which a string_view does not promise; the temporary copy lives until
// the fprintf call that uses it is done.
std::string Str(std::string_view s) { return std::string(s); }
}  // namespace

std::string_view Version() { return HRADLA_VERSION; }

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, const ProgramText& program,
                                     std::FILE* out) {
  // The first option recognised from the left decides: `--version --help` prints the version
  // alone. Index 0, the program's own name, is skipped.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      std::fprintf(out, "%s (hradla) %s\n", Str(program.name).c_str(), Str(Version()).c_str());
      return 0;
    }
    if (arg == "--help" || arg == "-h") {
      const std::string name = Str(program.name);
      std::fprintf(out,
                   "Použití / usage: %s [--help | --version | Qt options]\n"
                   "\n"
                   "  %s\n"
                   "  %s\n"
                   "\n"
                   "Opens one window. Click the \"0\"/\"1\" buttons to set inputs; a wire that carries 1\n"
                   "is red and thick, a wire at 0 green and thin. Clicking a gate or block opens the\n"
                   "program that shows its inside.\n"
                   "\n"
                   "  --help     print this help and exit\n"
                   "  --version  print the version and exit\n"
                   "Qt's own options (-platform, -display, -style, -reverse, ...) work as in any Qt\n"
                   "program. `hradla --list` lists every program of the suite.\n",
                   name.c_str(), Str(program.czech).c_str(), Str(program.english).c_str());
      return 0;
    }
  }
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
  // A row is 64 x 4 = 256 bytes, a multiple of four, so the image has no padding and one read of
  // 16384 bytes fills it.
  QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  // A missing or short file leaves the window icon unset, so a partly filled image is not shown.
  if (icon.open(QIODevice::ReadOnly) &&
      icon.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) == image.sizeInBytes())
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(std::move(image))));
}

}  // namespace kit
