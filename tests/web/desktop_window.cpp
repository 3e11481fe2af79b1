// The desktop's side of the browser tests: opens PROGRAM's window offscreen, presses the
// buttons named (as the accessibility bus names them) in order, and writes what the
// desktop shows then: OUT/names.json (the window's name and each child of its accessible
// tree: role, name, value, checked), OUT/picture.png (its client area at ratio 1, or SUITE_DEVICE_RATIO)
// and OUT/picture.svg and OUT/picture-print.svg (the picture saved as SVG, and for print).
// Usage: desktop_window OUT PROGRAM [--lang CODE] [--quiz] [BUTTON...]; desktop_window --list
// prints the programs.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "app/programs.h"
#include "assets/suite_art.h"
#include "kit/core/access.h"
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const app::Program& p : app::Programs()) std::printf("%s\n", std::string(p.name).c_str());
    return 0;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: desktop_window OUT PROGRAM [BUTTON...]\n");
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
  for (; first < argc; ++first) {
    const std::string word = argv[first];
    if (word == "--lang" && first + 1 < argc) kit::UseLanguage(texts, QString::fromLocal8Bit(argv[++first]));
    else if (word == "--quiz") quiz = true;
    else break;
  }
  std::unique_ptr<kit::CircuitLogic> logic = program->make();
  logic->UseCatalogue(texts);
  logic->SetLauncher([](std::string_view) {});
  kit::CircuitWindow window(*logic);
  if (quiz) window.SetQuiz(true);
  window.show();
  for (int i = first; i < argc; ++i) {
    int pressed = -1;
    for (int id : window.access().buttons())
      if (window.access().Describe({kit::Part::Kind::Button, id}).name == argv[i]) pressed = id;
    if (pressed < 0) {
      std::fprintf(stderr, "desktop_window: %s has no button %s\n", argv[2], argv[i]);
      return 1;
    }
    window.Serve(pressed);
  }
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
