// End-to-end tests: the installed programs run as real processes on a private X server
// (Xvfb) with a private session bus, are clicked with the real pointer (xdotool) and read
// back from the screen.
//
// A test acts only on processes it caused: the test program adopts every orphan of its
// descendants (a child subreaper), so a program that a clicked window starts stays below
// the test, and a sibling is recognised by descent and by running on the test's own
// display, never by its name alone. Whatever is still running when the tests end is
// ended, and the run fails.
#pragma once

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/core/layout.h"

namespace e2e {

// The folder the suite was installed to.
std::string BinDir();

// One running program and its window.
class Program {
 public:
  // Starts `name` from `dir` (the install folder unless given) with `args` and waits for
  // its window.
  explicit Program(const std::string& name, const std::string& dir = {}, const std::vector<std::string>& args = {});
  // Ends the program (see Close).
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool windowShown() const { return window_ != 0; }
  qint64 pid() const { return pid_; }
  // The window's title.
  std::string title() const;
  // The window's client origin on the screen.
  QPoint origin() const { return origin_; }

  // A real pointer click at client coordinates; returns once the program has repainted.
  void Click(int x, int y);
  // A pixel of the screen at client coordinates.
  kit::Rgb Pixel(int x, int y) const;
  QImage Capture() const;
  // A 32-bit property of the window (such as "_NET_WM_ICON"); empty if it has none.
  std::vector<std::uint32_t> Property(const char* name) const;

  // Asks the program to end and waits until its window has left the screen and the
  // process is gone; true if both happened without a forced kill. Later calls do nothing.
  bool Close();

 private:
  friend std::unique_ptr<Program> NewWindowOf(const std::string&, const std::vector<qint64>&, int);
  struct Adopt {};
  Program(Adopt, qint64 pid);
  void FindWindow(int ms);

  qint64 pid_ = 0;
  unsigned long window_ = 0;
  QPoint origin_;
};

// Processes named `name` that this test caused (its descendants) and that run on its display.
std::vector<qint64> Ours(const std::string& name);

// The first of Ours(name) that is not in `before` and shows a window within `ms`, or null.
// The returned program is closed when it goes.
std::unique_ptr<Program> NewWindowOf(const std::string& name, const std::vector<qint64>& before, int ms = 8000);

// Runs a shell-free command and returns its standard output.
std::string Run(const std::string& program, const QStringList& args);
// Lets the X server and the programs settle.
void Settle(int ms = 150);
// Polls `done` (letting the programs settle) until it holds or `ms` have passed.
bool WaitFor(const std::function<bool()>& done, int ms = 5000);

}  // namespace e2e
