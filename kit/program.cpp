#include "kit/program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "kit/circuit_window.h"
#include "kit/cli.h"
#include "kit/fonts.h"

namespace kit {

namespace {
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}
}  // namespace

int RunProgram(int argc, char** argv, const std::function<std::unique_ptr<CircuitLogic>()>& makeLogic) {
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "%s: no display to open a window on (DISPLAY is not set)\n", argc > 0 ? argv[0] : "program");
    return 1;
  }
  UseOwnFontsOnly();
  // On dense screens scale by whole steps only, so every wire stays a crisp block of pixels.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  CarryDesktopIdentity();
  LoadFonts();
  std::unique_ptr<CircuitLogic> logic = makeLogic();
  CircuitWindow window(*logic);
  window.show();
  return app.exec();
}

}  // namespace kit
