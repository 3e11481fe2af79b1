#include "kit/view/program.h"

#include <unistd.h>

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "kit/view/circuit_window.h"
#include "kit/view/cli.h"
#include "kit/view/fonts.h"
#include "kit/view/language.h"
#include "kit/view/settings.h"

namespace kit {

namespace {
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

void SayNoDisplay(const std::string& program) {
  std::fprintf(stderr, "%s: no display to open a window on\n", program.c_str());
}

// While the application starts, the toolkit's messages are held back: when it cannot
// reach a display (a dead server, a name that is none, an unknown platform) it reports
// that in several lines and aborts; the user gets the one line instead, and exit code 1.
struct Starting {
  const std::string& program;
  std::vector<std::pair<QtMsgType, QString>> held;
};
// A message handler takes no context of its own: this one is set only while starting.
Starting* g_starting = nullptr;

void HoldWhileStarting(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    SayNoDisplay(g_starting->program);
    ::_exit(1);
  }
  g_starting->held.emplace_back(type, message);
}

// Qt's argv: the program and Qt's own options, kept while the application lives.
class ToolkitArguments {
 public:
  explicit ToolkitArguments(std::vector<std::string> args) : args_(std::move(args)) {
    for (std::string& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(args_.size());
  }
  int& argc() { return argc_; }
  char** argv() { return argv_.data(); }

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
  int argc_ = 0;
};

// Creates the application; once it stands, what was held goes out as usual.
class StartedApplication {
 public:
  StartedApplication(const std::string& program, ToolkitArguments& args)
      : starting_{program, {}}, previous_(Hold(starting_)), app_(args.argc(), args.argv()) {
    qInstallMessageHandler(previous_);
    g_starting = nullptr;
    for (const auto& [type, message] : std::exchange(starting_.held, {}))
      qt_message_output(type, QMessageLogContext(), message);
  }
  int exec() { return app_.exec(); }

 private:
  static QtMessageHandler Hold(Starting& starting) {
    g_starting = &starting;
    return qInstallMessageHandler(HoldWhileStarting);
  }
  Starting starting_;
  QtMessageHandler previous_;
  QApplication app_;
};
}  // namespace

int RunProgram(const CommandLine& line, std::unique_ptr<CircuitLogic> logic, Catalogue& texts) {
  // Asked before anything opens a file, which would take the number of a closed input.
  const bool follows = line.window.follow && InputOpen(STDIN_FILENO);
  logic->UseCatalogue(texts);
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
    SayNoDisplay(line.name);
    return 1;
  }
  UseOwnFontsOnly();
  // Take the desktop's scale as it is (150 % stays 1.5, so windows fit the screen); the
  // canvas paints device pixels itself, so every wire stays crisp at any factor.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  ToolkitArguments toolkit(line.toolkit);
  StartedApplication app(line.name, toolkit);
  CarryDesktopIdentity();
  LoadFonts();
  // A file named on the command line is opened before the window shows; one that cannot
  // be opened is reported in one line, and no window opens.
  if (!line.window.words.empty()) {
    const std::string error = logic->OpenAtStart(line.window.words);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: %s\n", line.name.c_str(), error.c_str());
      return 2;
    }
  }
  const WindowStart& start = line.window;
  if (follows) logic->FollowParent(*start.follow);
  CircuitWindow window(*logic);
  window.SetPalette(LoadPalette());
  FollowLanguageChoice(texts);
  if (start.quiz) window.SetQuiz(true);
  window.show();
  window.Apply(start.settings);
  // Only a window that follows reads its standard input: that is the link to its parent.
  if (follows) window.FollowInput(STDIN_FILENO);
  return app.exec();
}

}  // namespace kit
