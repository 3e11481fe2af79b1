#include "tests/support/e2e.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace e2e {

std::string BinDir() {
  const char* dir = std::getenv("SUITE_BIN_DIR");
  return dir ? dir : "";
}

std::string Run(const std::string& program, const QStringList& args) {
  QProcess p;
  p.start(QString::fromStdString(program), args);
  p.waitForFinished(10000);
  return p.readAllStandardOutput().trimmed().toStdString();
}

void Settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QGuiApplication::processEvents();
    QThread::msleep(10);
  }
}

std::vector<qint64> PidsOf(const std::string& name) {
  std::vector<qint64> pids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    // The programs are links to one binary, so the name is the one the process was
    // started as; a process without an executable (a zombie) does not count.
    std::error_code ec;
    const bool running = !std::filesystem::read_symlink(entry.path() / "exe", ec).empty() && !ec;
    std::string comm;
    std::getline(std::ifstream(entry.path() / "comm"), comm);
    if (running && comm == name) pids.push_back(std::stoll(pid));
  }
  return pids;
}

Program::Program(const std::string& name, const std::string& dir) {
  const std::string folder = dir.empty() ? BinDir() : dir;
  process_.setProgram(QString::fromStdString(folder + "/" + name));
  process_.start();
  if (!process_.waitForStarted(5000)) return;
  const std::string pid = std::to_string(process_.processId());
  for (int attempt = 0; attempt < 100 && window_ == 0; ++attempt) {
    const std::string id = Run("xdotool", {"search", "--onlyvisible", "--pid", QString::fromStdString(pid)});
    if (!id.empty()) window_ = std::stoul(id.substr(0, id.find('\n')));
    else QThread::msleep(50);
  }
  if (window_ == 0) return;
  Settle(300);
  // "X=..\nY=..": the client area's place on the root window (no window manager runs).
  const std::string geo = Run("xdotool", {"getwindowgeometry", "--shell", QString::number(window_)});
  int x = 0, y = 0;
  for (const auto& line : QString::fromStdString(geo).split('\n')) {
    if (line.startsWith("X=")) x = line.mid(2).toInt();
    if (line.startsWith("Y=")) y = line.mid(2).toInt();
  }
  origin_ = QPoint(x, y);
}

Program::~Program() {
  if (process_.state() != QProcess::NotRunning) {
    process_.terminate();
    if (!process_.waitForFinished(2000)) process_.kill();
    process_.waitForFinished(2000);
  }
}

std::string Program::title() const { return Run("xdotool", {"getwindowname", QString::number(window_)}); }

void Program::Click(int x, int y) {
  const QPoint at = origin_ + QPoint(x, y);
  Run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  // Give the program its turn, then wait until its window has stopped changing, so that a
  // slow machine does not read the screen before the repaint.
  Settle();
  QScreen* screen = QGuiApplication::primaryScreen();
  QImage last = screen->grabWindow(window_).toImage();
  for (int i = 0; i < 40; ++i) {
    Settle(50);
    QImage now = screen->grabWindow(window_).toImage();
    if (now == last) break;
    last = std::move(now);
  }
}

QImage Program::Capture() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

kit::Rgb Program::Pixel(int x, int y) const {
  const QPoint at = origin_ + QPoint(x, y);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QImage img = screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
  return img.pixel(0, 0) & 0xFFFFFFu;
}

}  // namespace e2e

namespace {

// A private X server for the whole test program.
class XServer {
 public:
  bool Start() {
    for (int n = 90 + getpid() % 50; n < 400; ++n) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
      server_.start("Xvfb", {QStringLiteral(":%1").arg(n), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
      if (!server_.waitForStarted(5000)) return false;
      for (int i = 0; i < 100; ++i) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
          display_ = QStringLiteral(":%1").arg(n).toStdString();  // not ":" + to_string: GCC 12 -O3 warns falsely
          setenv("DISPLAY", display_.c_str(), 1);
          QThread::msleep(100);
          return true;
        }
        if (server_.state() == QProcess::NotRunning) break;
        QThread::msleep(50);
      }
      server_.kill();
      server_.waitForFinished();
    }
    return false;
  }
  ~XServer() {
    server_.terminate();
    server_.waitForFinished(3000);
  }

 private:
  QProcess server_;
  std::string display_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  unsetenv("QT_QPA_PLATFORM");
  XServer server;
  if (!server.Start()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  int qargc = 1;
  char name[] = "e2e";
  char* qargv[] = {name, nullptr};
  QGuiApplication app(qargc, qargv);
  return RUN_ALL_TESTS();
}
