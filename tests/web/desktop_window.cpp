// The desktop's side of the browser tests: opens PROGRAM's window offscreen, takes the
// steps named in order, and writes what the desktop shows then: OUT/names.json (the
// window's name and each child of its accessible tree: role, name, value, checked) and
// OUT/picture.png (its client area at ratio 1, or SUITE_DEVICE_RATIO), OUT/picture.svg and
// OUT/picture-print.svg (the picture saved as SVG, and for print). A step is the name
// of a part as the accessibility bus names it, pressed as a screen reader presses it (a
// switch, a button, "Ověřit", an asked output's next prediction, a picture that opens a
// sibling; "NAME#K" the K-th of that name), or "menu:TEXT", the window's own menu entry TEXT. A sibling opened by a step
// opens here too, following the window through its link as it would as a program: the
// steps after it still go to the first window, and what is written is the last sibling's.
// Usage: desktop_window OUT PROGRAM [--lang CODE] [--quiz] [--palette N] [STEP...];
// desktop_window --list prints the programs.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <sys/ioctl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/programs.h"
#include "assets/suite_art.h"
#include "kit/core/access.h"
#include "kit/core/command_line.h"
#include "kit/view/circuit_window.h"
#include "kit/view/fonts.h"
#include "kit/view/language.h"
#include "kit/view/picture_export.h"

namespace {

std::string_view Shows(std::string_view name) {
  const app::Program* program = app::FindProgram(name);
  return program ? program->shows : std::string_view{};
}

QString RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button: return "button";
    case QAccessible::CheckBox: return "checkbox";
    case QAccessible::StaticText: return "text";
    default: return QString::number(role);
  }
}

// A window of the run and the logic it shows; `input` the link it reads, -1 for none.
struct Opened {
  std::unique_ptr<kit::CircuitLogic> logic;
  std::unique_ptr<kit::CircuitWindow> window;
  int input = -1;
};

// The sibling a launch asks for, opened as its program would open it from those arguments.
bool OpenSibling(const kit::Launch& launch, kit::Catalogue& texts, kit::Palette palette, Opened& out) {
  const app::Program* program = app::FindProgram(launch.program);
  if (program == nullptr) return false;
  const auto parsed = kit::ParseLaunch(app::SyntaxOf(*program), launch.arguments);
  const auto* line = std::get_if<kit::CommandLine>(&parsed);
  if (line == nullptr) return false;
  out.logic = app::Make(*program, line->window);
  out.logic->UseCatalogue(texts);
  out.logic->SetLauncher([](std::string_view) {});
  if (line->window.follow && launch.input >= 0) out.logic->FollowParent(*line->window.follow);
  out.window = std::make_unique<kit::CircuitWindow>(*out.logic);
  out.window->SetPalette(palette);
  if (line->window.quiz) out.window->SetQuiz(true);
  out.window->show();
  out.window->Apply(line->window.settings);
  if (line->window.follow && launch.input >= 0) {
    out.window->FollowInput(launch.input);
    out.input = launch.input;
  }
  return true;
}

// Lets every window read what its link has carried, as its event loop would.
void Carry(const std::vector<Opened>& opened) {
  for (const Opened& o : opened) {
    if (o.input < 0) continue;
    for (int pending = 1; pending > 0;) {
      if (::ioctl(o.input, FIONREAD, &pending) != 0) pending = 0;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
  }
}

// Takes one step in `window`; false where it names nothing there.
bool Take(kit::CircuitWindow& window, kit::CircuitLogic& logic, const std::string& step) {
  if (step.rfind("menu:", 0) == 0) {
    const std::vector<kit::Command>& commands = logic.layout().commands;
    for (std::size_t k = 0; k < commands.size(); ++k)
      if (commands[k].text == step.substr(5)) {
        window.RunCommand(static_cast<int>(k));
        return true;
      }
    return false;
  }
  // "NAME#K": the K-th part of that name, counted from 1.
  const std::size_t hash = step.rfind('#');
  const std::string name = hash == std::string::npos ? step : step.substr(0, hash);
  int nth = hash == std::string::npos ? 1 : std::atoi(step.c_str() + hash + 1);
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
  const std::vector<kit::Part> parts = window.access().Children();
  for (int i = 0; i < tree->childCount() && i < static_cast<int>(parts.size()); ++i)
    if (tree->child(i)->text(QAccessible::Name).toStdString() == name && --nth == 0) {
      window.Perform(parts[static_cast<std::size_t>(i)], kit::Act::Press);
      return true;
    }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const app::Program& p : app::Programs()) std::printf("%s\n", std::string(p.name).c_str());
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: desktop_window OUT PROGRAM [--lang CODE] [--quiz] [--palette N] [STEP...]\n");
    return 2;
  }
  const app::Program* program = app::FindProgram(argv[2]);
  if (program == nullptr) {
    std::fprintf(stderr, "desktop_window: no program %s\n", argv[2]);
    return 2;
  }
  // A screen large enough for every window at 100 %, and settings of its own.
  QTemporaryDir home;
  const QString screen = home.filePath("screen.json");
  QFile config(screen);
  if (!config.open(QIODevice::WriteOnly)) return 1;
  config.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 3840, "height": 2160,)"
               R"( "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})");
  config.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toLocal8Bit());
  // SUITE_DEVICE_RATIO device pixels a logical one, as a desktop at 125 to 300 % gives them.
  if (const QByteArray ratio = qgetenv("SUITE_DEVICE_RATIO"); !ratio.isEmpty()) qputenv("QT_SCALE_FACTOR", ratio);
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
  kit::UseOwnFontsOnly();
  QApplication application(argc, argv);
  kit::LoadFonts();
  assets::RegisterSuiteArt();
  kit::SetShowsLookup(Shows);
  int first = 3;
  kit::Catalogue texts;
  bool quiz = false;
  kit::Palette palette = kit::Palette::RedGreen;
  for (; first < argc; ++first) {
    const std::string word = argv[first];
    if (word == "--lang" && first + 1 < argc) kit::UseLanguage(texts, QString::fromLocal8Bit(argv[++first]));
    else if (word == "--quiz") quiz = true;
    else if (word == "--palette" && first + 1 < argc) palette = static_cast<kit::Palette>(std::atoi(argv[++first]));
    else break;
  }
  // The first window, then each sibling in the order the steps opened them.
  std::vector<Opened> opened(1);
  std::vector<kit::Launch> launches;
  opened[0].logic = program->make();
  opened[0].logic->UseCatalogue(texts);
  opened[0].logic->SetLauncher([&launches](kit::Launch launch) { launches.push_back(std::move(launch)); });
  opened[0].window = std::make_unique<kit::CircuitWindow>(*opened[0].logic);
  opened[0].window->SetPalette(palette);
  if (quiz) opened[0].window->SetQuiz(true);
  opened[0].window->show();
  for (int i = first; i < argc; ++i) {
    if (!Take(*opened[0].window, *opened[0].logic, argv[i])) {
      std::fprintf(stderr, "desktop_window: %s has no part or command %s\n", argv[2], argv[i]);
      return 1;
    }
    for (kit::Launch& launch : std::exchange(launches, {})) {
      Opened sibling;
      if (!OpenSibling(launch, texts, palette, sibling)) {
        std::fprintf(stderr, "desktop_window: %s could not open %s\n", argv[2], launch.program.c_str());
        return 1;
      }
      if (launch.told) launch.told(kit::LaunchResult::Started);
      opened.push_back(std::move(sibling));
    }
    Carry(opened);
  }
  kit::CircuitWindow& window = *opened.back().window;
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
  QJsonArray children;
  for (int i = 0; i < tree->childCount(); ++i) {
    QAccessibleInterface* child = tree->child(i);
    children.append(QJsonObject{{"role", RoleName(child->role())},
                                {"name", child->text(QAccessible::Name)},
                                {"value", child->text(QAccessible::Value)},
                                {"checked", bool(child->state().checked)}});
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  QFile names(out + "/names.json");
  if (!names.open(QIODevice::WriteOnly)) return 1;
  names.write(QJsonDocument(QJsonObject{{"window", tree->text(QAccessible::Name)}, {"children", children}}).toJson());
  // The client area as the window paints it, switches included, with no focus frame.
  QImage picture(window.canvas().DeviceSize(), QImage::Format_RGB32);
  QPainter painter(&picture);
  window.PaintClient(painter, window.canvas(), QRegion(picture.rect()), false);
  painter.end();
  for (const bool print : {false, true}) {
    QFile svg(out + (print ? "/picture-print.svg" : "/picture.svg"));
    const std::string text = kit::PictureSvg(window, print);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
      return 1;
  }
  return picture.save(out + "/picture.png") ? 0 : 1;
}
