#include "kit/view/program.h"

#include <unistd.h>

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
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

const char* g_program = "program";

void SayNoDisplay() { std::fprintf(stderr, "%s: no display to open a window on\n", g_program); }

// While the application starts, the toolkit's messages are held back: when it cannot
// reach a display (a dead server, a name that is none, an unknown platform) it reports
// that in several lines and aborts; the user gets the one line instead, and exit code 1.
std::vector<std::pair<QtMsgType, QString>>& Held() {
  static std::vector<std::pair<QtMsgType, QString>> held;
  return held;
}

void HoldWhileStarting(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    SayNoDisplay();
    ::_exit(1);
  }
  Held().emplace_back(type, message);
}

// Creates the application; once it stands, what was held goes out as usual.
class StartedApplication {
 public:
  StartedApplication(int& argc, char** argv) : previous_(qInstallMessageHandler(HoldWhileStarting)), app_(argc, argv) {
    qInstallMessageHandler(previous_);
    for (const auto& [type, message] : std::exchange(Held(), {})) qt_message_output(type, QMessageLogContext(), message);
  }
  int exec() { return app_.exec(); }

 private:
  QtMessageHandler previous_;
  QApplication app_;
};
}  // namespace

int RunProgram(int argc, char** argv, const std::function<std::unique_ptr<CircuitLogic>()>& makeLogic,
               Catalogue& texts) {
  if (argc > 0) g_program = argv[0];
  // The window's own options are checked before anything opens, and taken out of what
  // the toolkit and the file command see.
  std::unique_ptr<CircuitLogic> logic = makeLogic();
  logic->UseCatalogue(texts);
  LinkOptions link;
  if (const std::optional<std::string> error = TakeLinkOptions(argc, argv, logic->SwitchNames(), link)) {
    std::fprintf(stderr, "%s: %s\n", g_program, error->c_str());
    return 2;
  }
  if (link.quiz && !logic->quiz().offered()) {
    std::fprintf(stderr, "%s: --quiz: this window asks no outputs\n", g_program);
    return 2;
  }
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
    SayNoDisplay();
    return 1;
  }
  UseOwnFontsOnly();
  // Take the desktop's scale as it is (150 % stays 1.5, so windows fit the screen); the
  // canvas paints device pixels itself, so every wire stays crisp at any factor.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  StartedApplication app(argc, argv);
  CarryDesktopIdentity();
  LoadFonts();
  if (const int open = logic->layout().fileCommand; open >= 0) {
    // A file named on the command line is opened before the window shows; one that
    // cannot be opened is reported in one line, and no window opens.
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
      // The suite's own options are gone from the arguments by now; Qt's are not files.
      if (args[i].startsWith(QLatin1Char('-'))) continue;
      const std::string error = logic->RunCommand(open, args[i].toStdString());
      if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n", g_program, error.c_str());
        return 2;
      }
      break;
    }
  }
  if (link.follow) logic->FollowParent(*link.follow);
  CircuitWindow window(*logic);
  window.SetPalette(LoadPalette());
  FollowLanguageChoice(texts);
  if (link.quiz) window.SetQuiz(true);
  window.show();
  window.Apply(link.settings);
  // Only a window that follows reads its standard input: that is the link to its parent.
  if (link.follow) window.FollowInput(STDIN_FILENO);
  return app.exec();
}

}  // namespace kit
