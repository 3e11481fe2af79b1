#include "tests/support/offscreen.h"

#include <QApplication>

#include "kit/fonts.h"

namespace testsupport {

void EnsureApp() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  kit::UseOwnFontsOnly();
  new QApplication(argc, argv);  // lives for the whole test program
  kit::LoadFonts();
}

kit::Rgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

OffscreenWindow::OffscreenWindow(kit::CircuitLogic& logic) {
  EnsureApp();
  window_ = std::make_unique<kit::CircuitWindow>(logic);
}

OffscreenWindow::~OffscreenWindow() = default;

void OffscreenWindow::Click(std::string_view name) { window_->Serve(window_->logic().layout().Id(name)); }

}  // namespace testsupport
