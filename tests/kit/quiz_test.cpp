// The quiz of every window: a change hides the answer (no wire shows a level, every asked
// read-out reads "?", what would tell the answer is gone), the student's predictions are
// marked against what the window's own pass wrote, the tally counts, and leaving the mode
// gives back the exact picture of the circuit as it is.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "app/programs.h"
#include "kit/core/quiz.h"
#include "kit/core/palette.h"
#include "tests/support/offscreen.h"

namespace {

using kit::Quiz;

QAccessibleInterface* Child(QAccessibleInterface* tree, const QString& name) {
  for (int i = 0; i < tree->childCount(); ++i)
    if (tree->child(i)->text(QAccessible::Name) == name) return tree->child(i);
  return nullptr;
}

QString NameOf(const kit::CircuitLogic& logic, int component) {
  return QString::fromStdString(logic.layout()[component].accessibleName);
}

// What the output holds, read from the circuit as the window's pass left it.
std::string Holds(const kit::CircuitLogic& logic, int component) {
  if (logic.layout()[component].kind == kit::Kind::Label) return logic.circuit().Caption(component);
  return logic.circuit().IsLit(component) ? "1" : "0";
}

// Every pixel in a wire's colour (any level) lies in a symbol's box or in the key to the
// wire looks: none tells a level.
void ExpectNoLevelShown(const kit::WindowLayout& layout, const QImage& image) {
  std::vector<QRect> allowed;
  for (const kit::Component& c : layout.components)
    if (c.kind == kit::Kind::Picture && (c.look == kit::Look::Symbol || c.veil == kit::Component::Veil::Keep))
      allowed.push_back(kit::ToQRect(c.box));
  int shown = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const kit::Rgb rgb = testsupport::PixelAt(image, x, y);
      if (rgb != kit::kLitRed && rgb != kit::kIdleGreen && rgb != kit::kFloating) continue;
      if (std::none_of(allowed.begin(), allowed.end(), [x, y](const QRect& r) { return r.contains(x, y); })) ++shown;
    }
  EXPECT_EQ(shown, 0) << "pixels in a wire's level colour while the answer is hidden";
}

// Paints what the window's last served event repainted over `picture`, as its paint event
// would.
void PaintOver(const kit::CircuitWindow& w, QImage& picture) {
  QPainter p(&picture);
  w.canvas().Paint(p, w.LastRepaint());
}

// The repaint after an event leaves the picture as a whole new one draws it.
void ExpectRepaintCovers(const kit::CircuitWindow& w, QImage picture) {
  PaintOver(w, picture);
  EXPECT_EQ(picture, w.canvas().Render()) << "a change the repaint region missed";
}

// Each program whose window asks, with the switch whose clicks change its inputs.
std::vector<const app::Program*> Quizzed() {
  std::vector<const app::Program*> programs;
  for (const app::Program& program : app::Programs())
    if (program.make()->quiz().offered()) programs.push_back(&program);
  return programs;
}

TEST(Quiz, EveryGateLevelWindowAsks) {
  std::vector<std::string> names;
  for (const app::Program* program : Quizzed()) names.emplace_back(program->name);
  // All fourteen windows of gates; the computer has a prediction of its own.
  EXPECT_EQ(names.size(), app::Programs().size() - 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "nibblecpu"), 0);
}

TEST(Quiz, HidesAfterAChangeMarksPredictionsCountsAndLeavesThePictureAsItWas) {
  testsupport::EnsureApp();
  for (const app::Program* program : Quizzed()) {
    SCOPED_TRACE(std::string(program->name));
    auto logic = program->make();
    auto plainLogic = program->make();
    logic->SetLauncher([](std::string_view) {});
    testsupport::OffscreenWindow view(*logic), plain(*plainLogic);
    kit::CircuitWindow& w = view.window();
    const Quiz& quiz = logic->quiz();
    // With the mode off the picture is the one a canvas that knows no quiz draws.
    ASSERT_EQ(w.canvas().Render(), kit::Canvas(logic->circuit(), logic->texts()).Render());

    w.SetQuiz(true);
    // The picture as the window repaints it from here on: only where it says it changed.
    QImage before = w.canvas().Render();
    const std::vector<std::string> switches = logic->SwitchNames();
    ASSERT_FALSE(switches.empty());
    const int first = logic->SwitchNamed(switches.front()), last = logic->SwitchNamed(switches.back());
    for (int id : {first, last}) {
      PaintOver(w, before);
      w.Serve(id);
      plain.window().Serve(id);
    }
    ASSERT_TRUE(quiz.hidden());
    ExpectRepaintCovers(w, before);
    const QImage hidden = view.Snapshot();
    ExpectNoLevelShown(logic->layout(), hidden.copy(0, 0, logic->layout().clientWidth(), logic->layout().clientHeight()));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&w);
    for (int i = 0; i < quiz.count(); ++i) {
      QAccessibleInterface* asked = Child(tree, NameOf(*logic, quiz.asked(i).component));
      ASSERT_NE(asked, nullptr) << NameOf(*logic, quiz.asked(i).component).toStdString();
      EXPECT_EQ(asked->role(), QAccessible::Button);
      EXPECT_EQ(asked->text(QAccessible::Value), "?");
    }
    for (int id : logic->layout().quiz.derived) {
      if (logic->layout()[id].accessibleName.empty()) continue;
      EXPECT_EQ(Child(tree, NameOf(*logic, id))->text(QAccessible::Value), "?");
    }

    // Round one: every other output predicted right, the rest wrong; a decoder's pick right.
    int expectRight = 0, expectAsked = 0;
    std::vector<int> groupsSeen;
    for (int i = 0; i < quiz.count(); ++i) {
      const kit::AskedOutput& a = quiz.asked(i);
      const std::string truth = Holds(*logic, a.component);
      if (a.group >= 0) {
        if (std::find(groupsSeen.begin(), groupsSeen.end(), a.group) == groupsSeen.end()) {
          groupsSeen.push_back(a.group);
          ++expectAsked;
          ++expectRight;
        }
        if (truth == "1") Child(tree, NameOf(*logic, a.component))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        continue;
      }
      ++expectAsked;
      const bool right = i % 2 == 0;
      expectRight += right ? 1 : 0;
      for (std::size_t turn = 0; turn <= a.values.size(); ++turn) {
        if ((quiz.Prediction(i) == truth) == right && quiz.Prediction(i) != "?") break;
        w.Predict(i);
      }
    }
    QAccessibleInterface* check = Child(tree, "Ověřit");
    ASSERT_TRUE(check && check->actionInterface());
    before = w.canvas().Render();
    check->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_FALSE(quiz.hidden());
    ExpectRepaintCovers(w, before);
    for (int i = 0; i < quiz.count(); ++i) {
      const kit::AskedOutput& a = quiz.asked(i);
      const std::string truth = Holds(*logic, a.component);
      const bool right = a.group >= 0 || i % 2 == 0;
      EXPECT_EQ(quiz.MarkOf(i), right ? Quiz::Mark::Right : Quiz::Mark::Wrong) << i;
      QAccessibleInterface* asked = Child(tree, NameOf(*logic, a.component));
      EXPECT_EQ(asked->text(QAccessible::Value), QString::fromStdString(truth));
      EXPECT_EQ(asked->text(QAccessible::Description).toStdString(), right ? "správně" : "chybně, je " + truth);
    }
    const std::string tally = "správně " + std::to_string(expectRight) + " z " + std::to_string(expectAsked);
    EXPECT_EQ(Child(tree, "zkoušení")->text(QAccessible::Value).toStdString(), tally);
    // Checked, the circuit shows as it is; only the marks lie over it, each at its output.
    const QImage revealed = view.Snapshot(), as = plain.Snapshot();
    std::vector<QRect> marks;
    for (int i = 0; i < quiz.count(); ++i) marks.push_back(w.canvas().QuizMarkRect(i));
    int astray = 0, marked = 0;
    for (int y = 0; y < as.height(); ++y)
      for (int x = 0; x < as.width(); ++x) {
        if (revealed.pixel(x, y) == as.pixel(x, y)) continue;
        ++marked;
        if (std::none_of(marks.begin(), marks.end(), [x, y](const QRect& r) { return r.contains(x, y); })) ++astray;
      }
    EXPECT_EQ(astray, 0) << "pixels changed beyond the marks";
    EXPECT_GT(marked, 0) << "no mark drawn";

    // Round two: nothing predicted, all wrong; the tally goes on.
    before = w.canvas().Render();
    w.Serve(first);
    plain.window().Serve(first);
    ASSERT_TRUE(quiz.hidden());
    ExpectRepaintCovers(w, before);
    w.CheckQuiz();
    EXPECT_EQ(quiz.right(), expectRight);
    EXPECT_EQ(quiz.askedSoFar(), 2 * expectAsked);

    w.SetQuiz(false);
    EXPECT_EQ(view.Snapshot(), plain.Snapshot()) << "leaving the quiz shows the circuit exactly as it is";
  }
}

}  // namespace

namespace {

// Where outputs stand close together, each mark sits beside its value: over no asked
// read-out's text and no asked wire, so the answer stays in sight beside its mark.
TEST(QuizMarks, SitBesideTheValuesNeverOverThem) {
  testsupport::EnsureApp();
  for (const char* name : {"ticker", "ctrlmatrix"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<kit::CircuitLogic> logic = app::Make(*app::FindProgram(name));
    testsupport::OffscreenWindow view(*logic);
    const kit::Canvas& canvas = view.window().canvas();
    const kit::WindowLayout& l = logic->layout();
    const kit::Quiz& quiz = logic->quiz();
    std::vector<QRect> values;
    for (int i = 0; i < quiz.count(); ++i) {
      const kit::AskedOutput& a = quiz.asked(i);
      const kit::Box b = l[a.component].box;
      values.push_back(l[a.component].kind == kit::Kind::Label ? canvas.QuizItemRect(i) : QRect(b.left, b.top, b.width, b.height));
    }
    for (int i = 0; i < quiz.count(); ++i)
      for (int j = 0; j < quiz.count(); ++j)
        EXPECT_FALSE(canvas.QuizMarkRect(i).intersects(values[static_cast<std::size_t>(j)]))
            << "the mark of " << i << " over the value of " << j;
  }
}

}  // namespace

namespace {

// Hiding and showing the answer repaint only what changes look: after each, painting the
// repaint region over the picture from before leaves exactly the picture a fresh render of
// the same state draws, at any scale and in any palette.
TEST(QuizRepaint, LeavesNoStalePixelAfterHidingAndShowing) {
  testsupport::EnsureApp();
  struct Case {
    std::string_view program;
    double scale;
    kit::Palette palette;
  };
  const Case cases[] = {
      {"ticker", 1, kit::Palette::RedGreen},      {"accuview", 2, kit::Palette::RedGreen},
      {"rowsel", 1.5, kit::Palette::RedGreen},    {"floatbuf", 1, kit::Palette::ColourSafe},
      {"pairsum", 1.25, kit::Palette::Print},     {"toggleflop", 1, kit::Palette::RedGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " at " + std::to_string(c.scale));
    const app::Program* program = app::FindProgram(c.program);
    ASSERT_NE(program, nullptr);
    auto logic = program->make();
    logic->SetLauncher([](std::string_view) {});
    testsupport::OffscreenWindow view(*logic);
    kit::CircuitWindow& w = view.window();
    w.SetQuiz(true);
    w.SetPalette(c.palette);
    w.canvas().SetScale(c.scale);
    QImage picture = w.canvas().Render();
    const std::vector<std::string> switches = logic->SwitchNames();
    const int first = logic->SwitchNamed(switches.front()), last = logic->SwitchNamed(switches.back());
    w.CheckQuiz();
    PaintOver(w, picture);
    ASSERT_EQ(picture, w.canvas().Render()) << "stale after the first check";
    for (int round = 0; round < 2; ++round) {
      w.Serve(round == 0 ? first : last);
      ASSERT_TRUE(logic->quiz().hidden());
      PaintOver(w, picture);
      EXPECT_EQ(picture, w.canvas().Render()) << "stale after hiding, round " << round;
      for (int i = 0; i < logic->quiz().count(); ++i) w.Predict(i);  // a prediction of each
      picture = w.canvas().Render();
      w.CheckQuiz();
      PaintOver(w, picture);
      EXPECT_EQ(picture, w.canvas().Render()) << "stale after showing, round " << round;
    }
  }
}

// A hiding click in a window of a few gates repaints its wires, not the whole window.
TEST(QuizRepaint, HidingRepaintsLessThanTheWindow) {
  testsupport::EnsureApp();
  auto logic = app::FindProgram("strokegate")->make();
  testsupport::OffscreenWindow view(*logic);
  kit::CircuitWindow& w = view.window();
  w.SetQuiz(true);
  w.CheckQuiz();
  w.Serve(logic->SwitchNamed(logic->SwitchNames().front()));
  ASSERT_TRUE(logic->quiz().hidden());
  double area = 0;
  for (const QRect& r : w.LastRepaint()) area += double(r.width()) * r.height();
  const QSize client = w.canvas().DeviceSize();
  EXPECT_LT(area, 0.5 * client.width() * client.height());
}

}  // namespace

namespace {

// A region of many pieces is painted one rectangle at a time: inside the region every
// pixel is the whole picture's, outside it nothing is touched, hidden answer or not.
TEST(PaintInPieces, MatchesTheWholePictureInsideAndLeavesTheRest) {
  testsupport::EnsureApp();
  for (std::string_view name : {"nibblesum", "ticker", "rowsel", "strokegate"}) {
    SCOPED_TRACE(std::string(name));
    auto logic = app::FindProgram(name)->make();
    logic->SetLauncher([](std::string_view) {});
    testsupport::OffscreenWindow view(*logic);
    kit::CircuitWindow& w = view.window();
    w.Serve(logic->SwitchNamed(logic->SwitchNames().front()));
    for (const bool quiz : {false, true}) {
      w.SetQuiz(quiz);
      const QImage whole = w.canvas().Render();
      // Overlapping strips and boxes of every size, as a region cuts them.
      QRegion region;
      for (int i = 0; i < 40; ++i) {
        const int x = (i * 97) % whole.width(), y = (i * 61) % whole.height();
        region += QRect(x, y, 3 + (i * 37) % 120, 2 + (i * 53) % 90);
      }
      region &= QRect(QPoint(0, 0), whole.size());
      ASSERT_GT(region.rectCount(), 40);
      QImage painted(whole.size(), QImage::Format_RGB32);
      painted.fill(Qt::magenta);
      {
        QPainter p(&painted);
        w.canvas().Paint(p, region);
      }
      QImage inside(whole.size(), QImage::Format_RGB32);
      inside.fill(Qt::black);
      {
        QPainter p(&inside);
        p.setClipRegion(region);
        p.fillRect(inside.rect(), Qt::white);
      }
      int wrong = 0, touched = 0;
      for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
          const bool in = inside.pixel(x, y) == QColor(Qt::white).rgb();
          if (in && painted.pixel(x, y) != whole.pixel(x, y)) ++wrong;
          if (!in && painted.pixel(x, y) != QColor(Qt::magenta).rgb()) ++touched;
        }
      EXPECT_EQ(wrong, 0) << "pixels inside the region unlike the whole picture, quiz " << quiz;
      EXPECT_EQ(touched, 0) << "pixels outside the region painted, quiz " << quiz;
    }
  }
}

}  // namespace

namespace {

// While the answer is hidden an asked output lies where its prediction is taken: its part's
// box for a screen reader and the page, and the point a click predicts at; once checked it
// is its component again.
TEST(QuizParts, AnAskedOutputLiesAtItsPredictionWhileTheAnswerIsHidden) {
  testsupport::EnsureApp();
  for (const char* name : {"pairsum", "toggleflop"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<kit::CircuitLogic> logic = app::Make(*app::FindProgram(name));
    testsupport::OffscreenWindow view(*logic);
    kit::CircuitWindow& w = view.window();
    const kit::Scene& scene = w.canvas().scene();
    const kit::Quiz& quiz = logic->quiz();
    w.SetQuiz(true);
    w.Serve(logic->SwitchNamed(logic->SwitchNames().front()));
    ASSERT_TRUE(quiz.hidden());
    ASSERT_GT(quiz.count(), 0);
    for (int i = 0; i < quiz.count(); ++i) {
      const kit::Part part{kit::Part::Kind::Readout, quiz.asked(i).component};
      const kit::Box item = scene.QuizItemBox(i);
      EXPECT_EQ(scene.PartBox(part), item) << i;
      EXPECT_EQ(scene.AskedAt({item.left + item.width / 2, item.top + item.height / 2}), i);
    }
    w.CheckQuiz();
    for (int i = 0; i < quiz.count(); ++i) {
      const kit::Part part{kit::Part::Kind::Readout, quiz.asked(i).component};
      EXPECT_EQ(scene.PartBox(part), scene.BoxOf(part.index)) << i;
      const kit::Box item = scene.QuizItemBox(i);
      EXPECT_EQ(scene.AskedAt({item.left + item.width / 2, item.top + item.height / 2}), -1);
    }
  }
}

}  // namespace
