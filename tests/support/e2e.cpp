#include "tests/support/e2e.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2e {

namespace {

namespace fs = std::filesystem;

// The X server and the session bus of this test program; they are not its subjects.
pid_t g_server = 0;
pid_t g_bus = 0;

std::vector<pid_t> AllPids() {
  std::vector<pid_t> pids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) pids.push_back(std::stoi(name));
  }
  return pids;
}

// State letter and parent of a process, from /proc/PID/stat; {0, 0} once it is gone.
struct Stat {
  char state = 0;
  pid_t parent = 0;
};
Stat StatOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return {};
  const std::size_t close = line.rfind(')');  // the name in parentheses may hold anything
  if (close == std::string::npos) return {};
  std::istringstream rest(line.substr(close + 1));
  Stat s;
  rest >> s.state >> s.parent;
  return s;
}

bool Alive(pid_t pid) {
  const char state = StatOf(pid).state;
  return state != 0 && state != 'Z' && state != 'X';
}

bool Below(pid_t pid, pid_t ancestor) {
  for (int depth = 0; depth < 64 && pid > 1; ++depth) {
    pid = StatOf(pid).parent;
    if (pid == ancestor) return true;
  }
  return false;
}

// The name a process was started as: the programs are links to one binary, so this is
// the program's name, not its executable's.
std::string NameOf(pid_t pid) {
  std::string comm;
  std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/comm"), comm);
  return comm;
}

bool OnOurDisplay(pid_t pid) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) return false;
  std::ifstream environ("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
  const std::string ours = std::string("DISPLAY=") + display;
  for (std::string entry; std::getline(environ, entry, '\0');)
    if (entry == ours) return true;
  return false;
}

// Collects the children that have ended: launched programs and stand-ins that this
// process adopted, so none stays a zombie.
void ReapEnded() {
  for (pid_t pid : AllPids()) {
    const Stat s = StatOf(pid);
    if (s.parent == ::getpid() && s.state == 'Z') ::waitpid(pid, nullptr, WNOHANG);
  }
}

// Whether `pid` has ended; reaps it if it is a child.
bool Ended(pid_t pid) {
  const pid_t r = ::waitpid(pid, nullptr, WNOHANG);
  if (r == pid) return true;
  if (r == 0) return false;
  return !Alive(pid);  // not a child (yet): another descendant still holds it
}

// Starts `argv` with this process's environment; `fd3`, if given, becomes the child's
// descriptor 3. The child ends with this process.
pid_t Spawn(const std::vector<std::string>& argv, int fd3 = -1) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (fd3 == 3) ::fcntl(3, F_SETFD, 0);
    else if (fd3 >= 0) ::dup2(fd3, 3);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  return pid;
}

std::string Which(const char* tool) { return QStandardPaths::findExecutable(tool).toStdString(); }

// Starts a helper daemon that reports one line on descriptor 3 once it is ready.
pid_t StartReporting(std::vector<std::string> argv, std::string& line) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return 0;
  const pid_t pid = Spawn(argv, pipe[1]);
  ::close(pipe[1]);
  line.clear();
  for (char c = 0; c != '\n';) {
    pollfd p{pipe[0], POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0 || ::read(pipe[0], &c, 1) != 1) break;
    if (c != '\n') line += c;
  }
  ::close(pipe[0]);
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 100 && !Ended(pid); ++i) QThread::msleep(20);
  if (!Ended(pid)) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

}  // namespace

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

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    if (done()) return true;
    Settle(50);
  }
  return done();
}

std::vector<qint64> Ours(const std::string& name) {
  ReapEnded();
  std::vector<qint64> pids;
  for (pid_t pid : AllPids())
    if (Below(pid, ::getpid()) && Alive(pid) && NameOf(pid) == name && OnOurDisplay(pid)) pids.push_back(pid);
  return pids;
}

std::unique_ptr<Program> NewWindowOf(const std::string& name, const std::vector<qint64>& before, int ms) {
  QElapsedTimer t;
  t.start();
  do {
    for (qint64 pid : Ours(name)) {
      if (std::find(before.begin(), before.end(), pid) != before.end()) continue;
      if (!Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)}).empty())
        return std::unique_ptr<Program>(new Program(Program::Adopt{}, pid));
    }
    Settle(100);
  } while (t.elapsed() < ms);
  return nullptr;
}

Program::Program(const std::string& name, const std::string& dir, const std::vector<std::string>& args) {
  const std::string folder = dir.empty() ? BinDir() : dir;
  std::vector<std::string> argv{folder + "/" + name};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_ = Spawn(argv);
  if (pid_ > 0) FindWindow(5000);
}

Program::Program(Adopt, qint64 pid) : pid_(pid) { FindWindow(1000); }

void Program::FindWindow(int ms) {
  WaitFor(
      [&] {
        const std::string id = Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid_)});
        if (!id.empty()) window_ = std::stoul(id.substr(0, id.find('\n')));
        return window_ != 0;
      },
      ms);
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

Program::~Program() { Close(); }

bool Program::Close() {
  if (pid_ <= 0) return true;
  const auto pid = static_cast<pid_t>(pid_);
  pid_ = 0;
  // The X server drops the window only after the process has gone, so both are awaited:
  // a click right after this returns lands on what lies below, not on a dying window.
  const auto gone = [&] {
    return Ended(pid) && Run("xdotool", {"search", "--pid", QString::number(pid)}).empty();
  };
  ::kill(pid, SIGTERM);
  if (WaitFor(gone, 5000)) return true;
  ::kill(pid, SIGKILL);
  WaitFor(gone, 5000);
  return false;
}

std::vector<std::uint32_t> Program::Property(const char* name) const {
  std::vector<std::uint32_t> words;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (!xcb_connection_has_error(c)) {
    auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    if (atom && atom->atom != XCB_ATOM_NONE) {
      auto* reply = xcb_get_property_reply(
          c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window_), atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 20),
          nullptr);
      if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        words.assign(data, data + xcb_get_property_value_length(reply) / 4);
      }
      free(reply);
    }
    free(atom);
  }
  xcb_disconnect(c);
  return words;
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

namespace {

// Ends what the tests left running: first a moment for stand-ins to finish by themselves,
// then by signal. Returns how many processes outside the X server and the bus there were.
int EndLeftovers() {
  const auto left = [] {
    ReapEnded();
    std::vector<pid_t> pids;
    for (pid_t pid : AllPids())
      if (pid != g_server && pid != g_bus && Alive(pid) && Below(pid, ::getpid()) && !Below(pid, g_bus))
        pids.push_back(pid);
    return pids;
  };
  std::vector<pid_t> pids;
  for (int i = 0; i < 40 && !(pids = left()).empty(); ++i) QThread::msleep(50);
  for (pid_t pid : pids) {
    std::fprintf(stderr, "left running by the tests: %d %s\n", pid, NameOf(pid).c_str());
    ::kill(pid, SIGTERM);
  }
  for (int i = 0; i < 40 && !left().empty(); ++i) QThread::msleep(50);
  for (pid_t pid : left()) ::kill(pid, SIGKILL);
  return static_cast<int>(pids.size());
}

// Whatever the bus started for the programs ends with it.
void EndTheRest() {
  for (int round = 0; round < 40; ++round) {
    ReapEnded();
    std::vector<pid_t> pids;
    for (pid_t pid : AllPids())
      if (Alive(pid) && Below(pid, ::getpid()) && pid != g_server) pids.push_back(pid);
    if (pids.empty()) return;
    for (pid_t pid : pids) ::kill(pid, round < 20 ? SIGTERM : SIGKILL);
    QThread::msleep(50);
  }
}

}  // namespace

}  // namespace e2e

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // Programs started by the programs under test become children of this process when
  // their launchers let go of them, so they stay traceable and get reaped here.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  unsetenv("QT_QPA_PLATFORM");
  // The programs keep their settings in a folder of this test run, never the user's.
  QTemporaryDir config;
  setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  std::string display, bus;
  // Room for every window at its layout's size, the whole computer included, so a client
  // coordinate is a layout coordinate.
  e2e::g_server = e2e::StartReporting(
      {e2e::Which("Xvfb"), "-displayfd", "3", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"}, display);
  if (display.empty()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    e2e::Stop(e2e::g_server);
    return 1;
  }
  setenv("DISPLAY", (":" + display).c_str(), 1);
  // A bus of its own, so that no program starts one for itself that outlives it.
  e2e::g_bus = e2e::StartReporting({e2e::Which("dbus-daemon"), "--session", "--nofork", "--print-address=3"}, bus);
  if (bus.empty()) {
    std::fprintf(stderr, "could not start a session bus\n");
    e2e::Stop(e2e::g_bus);
    e2e::Stop(e2e::g_server);
    return 1;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
  int result = 0;
  {
    int qargc = 1;
    char name[] = "e2e";
    char* qargv[] = {name, nullptr};
    QGuiApplication app(qargc, qargv);
    result = RUN_ALL_TESTS();
    if (e2e::EndLeftovers() > 0) result = 1;
  }
  e2e::Stop(e2e::g_bus);
  e2e::EndTheRest();
  e2e::Stop(e2e::g_server);
  return result;
}
