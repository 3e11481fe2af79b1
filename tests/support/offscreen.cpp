/*
 * Sets up the one Qt application of a test program and drives real windows through it from code.
 * LargeScreen only prepares a screen description and environment variables, which count only when
 * set before EnsureApp creates the application. An OffscreenWindow calls EnsureApp itself, then
 * gives the logic the shared catalogue and builds the window on it.
 */
#include "tests/support/offscreen.h"

#include <unistd.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>

#include "assets/suite_art.h"
#include "kit/view/fonts.h"

namespace testsupport {

void EnsureApp() {
  if (QApplication::instance() != nullptr) return;
  // QApplication keeps referring to argc and argv after its constructor returns, so they are
  // static.
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  // Settings go to a folder of this test program's own, never to the user's.
  static QTemporaryDir config;
  setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
  kit::UseOwnFontsOnly();
  new QApplication(argc, argv);  // lives for the whole test program
  kit::LoadFonts();
  assets::RegisterSuiteArt();
}

void LargeScreen::SetUp() {
  // The process id keeps test programs that run at the same time from overwriting each other's
  // file.
  config_ = std::filesystem::temp_directory_path() / ("hradla-screen-" + std::to_string(getpid()) + ".json");
  std::ofstream(config_) << R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 3840, "height": 2160,)"
                         << R"( "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config_.string()).c_str(), 1);
  if (const char* ratio = std::getenv("SUITE_DEVICE_RATIO")) setenv("QT_SCALE_FACTOR", ratio, 1);
}

void LargeScreen::TearDown() { std::filesystem::remove(config_); }

// The mask drops the alpha byte: 0xFF102030 becomes 0x102030.
kit::Rgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

kit::Catalogue& Texts() {
  static kit::Catalogue texts;
  return texts;
}

OffscreenWindow::OffscreenWindow(kit::CircuitLogic& logic) {
  EnsureApp();
  logic.UseCatalogue(Texts());
  window_ = std::make_unique<kit::CircuitWindow>(logic);
}

OffscreenWindow::~OffscreenWindow() = default;

void OffscreenWindow::Click(std::string_view name) { window_->Serve(window_->logic().layout().Id(name)); }

}  // namespace testsupport
