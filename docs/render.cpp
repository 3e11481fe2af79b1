// Renders the picture of every window for the README, offscreen, with the windows' own
// drawing: each as it opens, the two-bit adder once more with every input at 1, the
// computer part way through its example program, a window opened from a part of another
// beside it, following it, and the control unit's window following an edited microprogram.
// Usage: render OUTDIR   (the `docs` target runs it into docs/)
//        render OUTDIR en  every window in English, to look at
//        render OUTDIR quiz  every window in its quiz, hidden and checked, to look at
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <variant>
#include <vector>
#include <sstream>
#include <string>

#include "app/programs.h"
#include "assets/suite_art.h"
#include "computer/computer_window.h"
#include "computer/examples.h"
#include "kit/view/circuit_window.h"
#include "kit/view/cli.h"
#include "kit/view/fonts.h"
#include "kit/view/language.h"
#include "kit/view/picture_export.h"

namespace {

bool Save(QImage image, const QString& file) {
  // The pictures hold few colours: a palette keeps the files small.
  image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  if (image.save(file, "PNG", 0)) return true;
  std::fprintf(stderr, "render: cannot write %s\n", qPrintable(file));
  return false;
}

// A window's client area under a plain title bar that carries its title.
QImage Titled(const QImage& client, const QString& title) {
  constexpr int kBar = 24;
  QImage framed(client.width() + 2, client.height() + kBar + 1, QImage::Format_RGB32);
  framed.fill(QColor(0x40, 0x40, 0x40));
  QPainter p(&framed);
  p.fillRect(QRect(1, 1, client.width(), kBar - 1), QColor(0x3A, 0x5F, 0x9E));
  p.setPen(Qt::white);
  p.setFont(kit::UiFont({13, true, kit::kWhite}));
  p.drawText(QRect(8, 1, client.width() - 16, kBar - 1), Qt::AlignVCenter | Qt::AlignLeft, title);
  p.drawImage(1, kBar, client);
  return framed;
}

// The window a parent opens, made in this process from the launch's own command line.
struct Opened {
  std::unique_ptr<kit::CircuitLogic> child;
  kit::WindowStart link;
};
void CatchLaunch(kit::CircuitLogic& parent, const app::Program& sibling, Opened& opened) {
  parent.SetLauncher([&sibling, &opened](kit::Launch launch) {
    const auto parsed = kit::ParseLaunch(app::SyntaxOf(sibling), launch.arguments);
    if (const auto* line = std::get_if<kit::CommandLine>(&parsed)) {
      opened.child = app::Make(sibling, line->window);
      opened.link = line->window;
      if (kit::CheckWindow(*line, kit::FactsOf(*opened.child))) opened.child.reset();
    }
    if (launch.input >= 0) ::close(launch.input);
  });
}

// The parent and the window it opened, following it, side by side with their titles.
bool SaveSideBySide(kit::CircuitLogic& parent, Opened& opened, const QString& file) {
  if (!opened.child || !opened.link.follow) return false;
  opened.child->FollowParent(*opened.link.follow);
  kit::CircuitWindow left(parent), right(*opened.child);
  right.Apply(opened.link.settings);
  const QImage a = Titled(left.Snapshot(), QString::fromStdString(parent.Title()));
  const QImage b = Titled(right.Snapshot(), QString::fromStdString(opened.child->Title()));
  QImage both(a.width() + 16 + b.width(), std::max(a.height(), b.height()), QImage::Format_RGB32);
  both.fill(Qt::white);
  QPainter p(&both);
  p.drawImage(0, 0, a);
  p.drawImage(a.width() + 16, 0, b);
  p.end();
  return Save(both, file);
}

// The four-bit adder at A = 5, B = 3 and, beside it, the gate of its carry stage opened
// from it and following it: both windows with their titles.
bool SaveDrillDown(const QString& file) {
  const app::Program& adder = *app::FindProgram("nibblesum");
  const app::Program& gate = *app::FindProgram("strokegate");
  auto parent = app::Make(adder);
  Opened opened;
  CatchLaunch(*parent, gate, opened);
  for (const char* sw : {"Button2", "Button4", "Button7", "Button8"}) parent->Click(sw);
  parent->Click("Image198");
  return SaveSideBySide(*parent, opened, file);
}

// The computer in the LDB exercise with MOV's rows clicked into LDB, stepped to the row
// that loads B, and beside it the control unit's window opened from it, following its dots.
bool SaveMicroprogram(const QString& file) {
  const app::Program& computerProgram = *app::FindProgram("nibblecpu");
  const app::Program& control = *app::FindProgram("ctrlmatrix");
  auto parent = app::Make(computerProgram);
  auto& computer = static_cast<computer::ComputerWindow&>(*parent);
  Opened opened;
  CatchLaunch(*parent, control, opened);
  const auto exercises = computer::Exercises();
  for (std::size_t k = 0; k < exercises.size(); ++k)
    if (exercises[k].file == "11-ldb.hrx") computer.RunCommand(computer::ComputerWindow::FirstExercise() + static_cast<int>(k), {});
  if (!computer.exercise()) return false;
  computer.SetEditingMicroprogram(true);
  for (control::Column c : {control::Src1, control::Dst1, control::Dst0, control::PcInc}) computer.CrossingClick(12, c);
  for (control::Column c : {control::Src0, control::Dst1, control::Dst0}) computer.CrossingClick(13, c);
  for (int i = 0; i < 6; ++i) parent->Click("Takt");
  parent->Click("ControlUnit");
  return SaveSideBySide(*parent, opened, file);
}

// The two-bit adder quizzing at A = 3, B = 1: hidden with the student's predictions for
// S2, S1, S0 (1, 0, 1), and once checked, two of the three right.
bool SaveQuiz(const QString& hidden, const QString& checked) {
  auto logic = app::Make(*app::FindProgram("pairsum"));
  logic->SetLauncher([](std::string_view) {});
  kit::CircuitWindow window(*logic);
  window.SetQuiz(true);
  for (const char* sw : {"Button4", "Button3", "Button8"}) window.Serve(logic->layout().Id(sw));
  for (int index : {0, 0, 1, 2, 2}) window.Predict(index);
  if (!Save(window.Snapshot(), hidden)) return false;
  window.CheckQuiz();
  return Save(window.Snapshot(), checked);
}

// Every window in the quiz, hidden after a click on its first switch and then checked with
// no prediction made, named PROGRAM-quiz.png and PROGRAM-checked.png: to look at.
bool SaveQuizzes(const QString& out) {
  for (const app::Program& program : app::Programs()) {
    auto logic = program.make();
    if (!logic->quiz().offered()) continue;
    logic->SetLauncher([](std::string_view) {});
    kit::CircuitWindow window(*logic);
    window.SetQuiz(true);
    window.Serve(window.ButtonOrder().front());
    const QString name = QString::fromUtf8(program.name.data(), static_cast<qsizetype>(program.name.size()));
    if (!Save(window.Snapshot(), out + '/' + name + "-quiz.png")) return false;
    window.Predict(0);
    window.CheckQuiz();
    if (!Save(window.Snapshot(), out + '/' + name + "-checked.png")) return false;
  }
  return true;
}

}  // namespace

// Every window in another language, as it opens, named PROGRAM-LANG.png: to look at.
bool SaveAll(const QString& out, const QString& language) {
  kit::Catalogue texts;
  if (!kit::UseLanguage(texts, language)) return false;
  for (const app::Program& program : app::Programs()) {
    auto logic = program.make();
    logic->UseCatalogue(texts);
    logic->SetLauncher([](std::string_view) {});
    kit::CircuitWindow window(*logic);
    const QString name = QString::fromUtf8(program.name.data(), static_cast<qsizetype>(program.name.size()));
    if (program.name == "nibblecpu")
      for (int i = 0; i < 10; ++i) window.Serve(logic->layout().Id("Takt"));
    if (!Save(window.Snapshot(), out + '/' + name + '-' + language + ".png")) return false;
    if (program.variant != nullptr) {
      std::istringstream values{std::string(program.optionValues)};
      std::string value;
      values >> value;
      while (values >> value) {
        auto variant = program.variant(std::stoi(value));
        variant->UseCatalogue(texts);
        kit::CircuitWindow shown(*variant);
        if (!Save(shown.Snapshot(), out + '/' + name + '-' + QString::fromStdString(value) + '-' + language + ".png"))
          return false;
      }
    }
  }
  return true;
}

// The computer part way through its example, in English, with its title.
bool SaveEnglishComputer(const QString& file) {
  kit::Catalogue texts;
  if (!kit::UseLanguage(texts, QStringLiteral("en"))) return false;
  auto logic = app::Make(*app::FindProgram("nibblecpu"));
  logic->UseCatalogue(texts);
  kit::CircuitWindow window(*logic);
  for (int i = 0; i < 10; ++i) window.Serve(logic->layout().Id("Takt"));
  return Save(Titled(window.Snapshot(), QString::fromStdString(logic->Title())), file);
}

// The computer in its first exercise: step 1 predicted right, step 2 predicted as a fetch
// again and marked wrong, item by item.
bool SavePrediction(const QString& file) {
  auto logic = app::Make(*app::FindProgram("nibblecpu"));
  kit::CircuitWindow window(*logic);
  const kit::WindowLayout& l = logic->layout();
  logic->RunCommand(computer::ComputerWindow::FirstExercise(), {});
  for (const char* piece : {"PredictBit1", "PredictIrW", "Takt", "Takt"}) window.Serve(l.Id(piece));
  return Save(Titled(window.Snapshot(), QString::fromStdString(logic->Title())), file);
}

// The two-bit adder with every input at 1, in English, saved as SVG by the window menu's
// own code: the README shows it.
bool SaveEnglishSvg(const QString& file) {
  kit::Catalogue texts;
  if (!kit::UseLanguage(texts, QStringLiteral("en"))) return false;
  auto logic = app::Make(*app::FindProgram("pairsum"));
  logic->UseCatalogue(texts);
  kit::CircuitWindow window(*logic);
  const auto& components = logic->layout().components;
  for (int i = 0; i < static_cast<int>(components.size()); ++i)
    if (components[i].isButton() && components[i].caption == "0") window.Serve(i);
  const QString error = kit::SavePicture(window, file, kit::PictureTypes()[1]);
  if (!error.isEmpty()) std::fprintf(stderr, "render: %s\n", qPrintable(error));
  return error.isEmpty();
}

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: render OUTDIR [LANGUAGE]\n");
    return 2;
  }
  kit::UseOwnFontsOnly();
  QApplication app(argc, argv);
  kit::LoadFonts();
  assets::RegisterSuiteArt();
  const QString out = QString::fromLocal8Bit(argv[1]);
  if (argc == 3 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("quiz")) return SaveQuizzes(out) ? 0 : 1;
  if (argc == 3) return SaveAll(out, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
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
  if (!SaveDrillDown(out + "/drilldown.png")) return 1;
  if (!SaveMicroprogram(out + "/nibblecpu-microprogram.png")) return 1;
  if (!SaveEnglishComputer(out + "/nibblecpu-english.png")) return 1;
  if (!SavePrediction(out + "/nibblecpu-prediction.png")) return 1;
  if (!SaveEnglishSvg(out + "/pairsum-ones-english.svg")) return 1;
  if (!SaveQuiz(out + "/pairsum-quiz.png", out + "/pairsum-quiz-checked.png")) return 1;
  return 0;
}
