// End-to-end tests: the installed programs run as real processes on a private X server
// (Xvfb), are clicked with the real pointer (xdotool) and read back from the screen.
#pragma once

#include <QImage>
#include <QProcess>
#include <memory>
#include <string>

#include "kit/layout.h"

namespace e2e {

// The folder the suite was installed to.
std::string BinDir();

// One running program and its window.
class Program {
 public:
  // Starts `name` from `dir` (the install folder unless given) and waits for its window.
  explicit Program(const std::string& name, const std::string& dir = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool windowShown() const { return window_ != 0; }
  qint64 pid() const { return process_.processId(); }
  // The window's title.
  std::string title() const;
  // The window's client origin on the screen.
  QPoint origin() const { return origin_; }

  // A real pointer click at client coordinates; returns once the program has repainted.
  void Click(int x, int y);
  // A pixel of the screen at client coordinates.
  kit::Rgb Pixel(int x, int y) const;
  QImage Capture() const;

 private:
  QProcess process_;
  unsigned long window_ = 0;
  QPoint origin_;
};

// Runs a shell-free command and returns its standard output.
std::string Run(const std::string& program, const QStringList& args);
// Pids of running processes started as `name`.
std::vector<qint64> PidsOf(const std::string& name);
// Lets the X server and the programs settle.
void Settle(int ms = 150);

}  // namespace e2e
