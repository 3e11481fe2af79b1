// Windows rendered offscreen for tests: clicks go through the real window, and the
// picture is read back pixel by pixel at layout coordinates.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/view/circuit_window.h"
#include "kit/core/logic.h"

namespace testsupport {

// The application every offscreen test shares; its settings live in a temporary folder.
void EnsureApp();

// The test program's catalogue, as a program owns one: every OffscreenWindow's logic speaks
// it. It speaks Czech until a test chooses another language.
kit::Catalogue& Texts();

// Windows open on a large screen (3840 x 2160 device pixels), of SUITE_DEVICE_RATIO device
// pixels a logical one where that is set, as a desktop at 125 to 200 % gives them. Register
// it before the application starts: ::testing::AddGlobalTestEnvironment(new LargeScreen).
class LargeScreen : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

 private:
  std::filesystem::path config_;
};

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
