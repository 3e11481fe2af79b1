// Renders the picture of every window for the README, offscreen, with the windows' own
// drawing: each as it opens, the two-bit adder once more with every input at 1, and the
// computer part way through its example program.
// Usage: render OUTDIR   (the `docs` target runs it into docs/)
#include <QApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <sstream>
#include <string>

#include "app/programs.h"
#include "kit/circuit_window.h"
#include "kit/fonts.h"

namespace {

bool Save(QImage image, const QString& file) {
  // The pictures hold few colours: a palette keeps the files small.
  image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  if (image.save(file, "PNG", 0)) return true;
  std::fprintf(stderr, "render: cannot write %s\n", qPrintable(file));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render OUTDIR\n");
    return 2;
  }
  kit::UseOwnFontsOnly();
  QApplication app(argc, argv);
  kit::LoadFonts();
  const QString out = QString::fromLocal8Bit(argv[1]);
  for (const app::Program& program : app::Programs()) {
    auto logic = program.make();
    logic->SetLauncher([](std::string_view) {});
    kit::CircuitWindow window(*logic);
    const QString name = QString::fromUtf8(program.name.data(), static_cast<qsizetype>(program.name.size()));
    if (!Save(window.Snapshot(), out + '/' + name + ".png")) return 1;
    if (program.name == "nibblecpu") {
      // The computer halfway through its example: LDA 3 and MOV done, LDA 5 under way.
      for (int i = 0; i < 10; ++i) window.Serve(logic->layout().Id("Takt"));
      if (!Save(window.Snapshot(), out + "/nibblecpu-running.png")) return 1;
    }
    if (program.variant != nullptr) {
      // The other variants: "strokegate-3" for the gate of three inputs.
      std::istringstream values{std::string(program.optionValues)};
      std::string value;
      values >> value;  // the first is the program's own picture
      while (values >> value) {
        auto variant = program.variant(std::stoi(value));
        kit::CircuitWindow shown(*variant);
        if (!Save(shown.Snapshot(), out + '/' + name + '-' + QString::fromStdString(value) + ".png")) return 1;
      }
    }
    if (program.name != "pairsum") continue;
    const auto& components = logic->layout().components;
    for (int i = 0; i < static_cast<int>(components.size()); ++i)
      if (components[i].isButton() && components[i].caption == "0") window.Serve(i);
    if (!Save(window.Snapshot(), out + "/pairsum-ones.png")) return 1;
  }
  return 0;
}
