// Windows rendered offscreen for tests: clicks go through the real window, and the
// picture is read back pixel by pixel at layout coordinates.
#pragma once

#include <QImage>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/circuit_window.h"
#include "kit/logic.h"

namespace testsupport {

// The application every offscreen test shares; its settings live in a temporary folder.
void EnsureApp();

kit::Rgb PixelAt(const QImage& image, int x, int y);

class OffscreenWindow {
 public:
  explicit OffscreenWindow(kit::CircuitLogic& logic);
  ~OffscreenWindow();

  kit::CircuitWindow& window() { return *window_; }
  // A click served as the user's would be, repaint included.
  void Click(std::string_view name);
  QImage Snapshot() { return window_->Snapshot(); }
  kit::Rgb Pixel(int x, int y) { return PixelAt(Snapshot(), x, y); }

 private:
  std::unique_ptr<kit::CircuitWindow> window_;
};

// Records the programs a logic launches instead of starting them.
struct LaunchLog {
  std::vector<std::string> launched;
  void Attach(kit::CircuitLogic& logic) {
    logic.SetLauncher([this](std::string_view p) { launched.emplace_back(p); });
  }
};

}  // namespace testsupport
