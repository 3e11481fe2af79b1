// Saved and copied pictures of the windows: the window's own pixels at every scale, SVG with
// wires as rectangles and texts as text, black on white for print, and a save that fails
// leaving nothing behind. Windows open on a large screen, once more at a desktop of 200 %.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <map>
#include <string>
#include <vector>

#include "app/programs.h"
#include "kit/view/picture_export.h"
#include "kit/view/zoom.h"
#include "tests/support/offscreen.h"

namespace {

using kit::PictureFormat;

// Registered while static objects are built, before main runs the tests. GoogleTest owns the
// environment from then on, so nothing here deletes it; the pointer exists just to make the call
// happen.
[[maybe_unused]] ::testing::Environment* const kLargeScreen =
    ::testing::AddGlobalTestEnvironment(new testsupport::LargeScreen);

void Start() { testsupport::EnsureApp(); }

// Looks the type up by both format and print flag, since each format is offered for screen and for
// print. A missing type is reported as a failure, and the first type stands in so that the caller
// still gets a valid reference.
const kit::PictureType& TypeOf(PictureFormat format, bool print) {
  for (const kit::PictureType& type : kit::PictureTypes())
    if (type.format == format && type.print == print) return type;
  ADD_FAILURE() << "the save dialog offers no such type";
  return kit::PictureTypes().front();
}

// Where two pictures first differ, or "" where they are the same.
std::string Difference(const QImage& a, const QImage& b) {
  // Sizes are compared first because the loops below take their bounds from a alone and would read
  // outside a smaller b.
  if (a.size() != b.size())
    return "size " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " against " +
           std::to_string(b.width()) + "x" + std::to_string(b.height());
  // Goes row by row, so the pixel named is the leftmost one in the topmost row that differs.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (testsupport::PixelAt(a, x, y) != testsupport::PixelAt(b, x, y))
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return {};
}

// Compares the whole text, including a trailing "…". Returns nullptr if there is no such action,
// so callers assert before using it.
QAction* Action(QWidget& window, const QString& text) {
  for (QAction* action : window.actions())
    if (action->text() == text) return action;
  return nullptr;
}

// A window in a state of its own: its first switch clicked.
void Stir(kit::CircuitWindow& window) {
  if (!window.ButtonOrder().empty()) window.Serve(window.ButtonOrder().front());
}

// The reference snapshot is taken without focus, then focus is set, and the saved and copied
// pictures must still equal the unfocused snapshot.
TEST(PictureExport, PngAndClipboardHoldTheWindowsOwnPixelsAtEveryScaleWithoutFocusFrames) {
  Start();
  // When the variable is set, the run must really have that ratio: "2" demands a devicePixelRatio
  // of 2. Otherwise a run meant for a scaled desktop could pass at the plain scale unnoticed.
  if (const char* wanted = std::getenv("SUITE_DEVICE_RATIO")) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), std::atof(wanted));
  }
  QTemporaryDir dir;
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    testsupport::OffscreenWindow w(*logic);
    kit::CircuitWindow& window = w.window();
    window.show();
    // Qt gives keyboard focus only within the active window. Without this, focusWidget() could
    // stay null and the frame check below would be skipped.
    QApplication::setActiveWindow(&window);
    Stir(window);
    for (int step : {0, 3}) {
      // Ties the indices to their factors, step 0 to 1 and step 3 to 2, so a change to the zoom
      // table stops the test here instead of quietly testing other scales.
      ASSERT_EQ(kit::kZoomSteps[step], step == 0 ? 1 : 2);
      window.SetZoomStep(step);
      if (window.zoom() != kit::kZoomSteps[step]) continue;  // the screen does not hold it
      const std::string at = std::string(program.name) + " at " + std::to_string(window.canvas().scale());
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
      const QImage shown = w.Snapshot();

      // With the keyboard focus on a switch or a picture, the picture still has no frame.
      if (!window.ButtonOrder().empty()) window.button(window.ButtonOrder().front())->setFocus();
      else if (!window.LaunchPictures().empty()) window.FocusPicture(window.LaunchPictures().front());
      // Proves that focus really changes the window's pixels. Without that, a picture equal to the
      // unfocused snapshot would say nothing about frames being left out.
      if (QApplication::focusWidget() != nullptr) {
        ASSERT_NE(Difference(w.Snapshot(), shown), "") << at;
      }

      // The name is passed with its length, so no terminating null is relied on.
      const QString path = dir.filePath(QString::fromUtf8(program.name.data(), program.name.size()) + ".png");
      ASSERT_EQ(kit::SavePicture(window, path, TypeOf(PictureFormat::Png, false)), QString()) << at;
      QImage saved(path);
      ASSERT_FALSE(saved.isNull()) << at;
      EXPECT_EQ(Difference(saved, shown), "") << at;

      QAction* copy = Action(window, QStringLiteral("Kopírovat obrázek"));
      ASSERT_NE(copy, nullptr) << at;
      // Emptied first so that the image of an earlier round cannot pass for this copy. If the copy
      // then does nothing, the comparison reports a size difference.
      QApplication::clipboard()->clear();
      copy->trigger();
      EXPECT_EQ(Difference(QApplication::clipboard()->image(), shown), "") << at << " on the clipboard";
      if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
      // EXPECT failures do not stop a test. Leaving at the first bad scale keeps one fault from
      // being repeated for every program that follows.
      if (HasFailure()) return;
    }
  }
}

// What an SVG picture holds: its texts, its rectangles with the fill they inherit, and how
// many bitmaps.
struct Svg {
  // Empty when the file was opened and parsed to its end.
  QString error;
  std::vector<QString> texts;
  // A multimap because many rectangles share a fill. The key is the attribute's text as written,
  // so "#ff0000" and "red" would be different keys.
  std::multimap<QString, QRect> rects;  // by fill
  int images = 0;
};

// Reads the file in one pass, keeping a stack of group fills so that a rectangle without its own
// fill is filed under the one it inherits.
Svg ReadSvg(const QString& path) {
  Svg svg;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    svg.error = file.errorString();
    return svg;
  }
  QXmlStreamReader xml(&file);
  // The bottom entry is SVG's default fill. Inside <g fill="#ff0000"> the stack is black, #ff0000,
  // so a plain rect counts as #ff0000; after the closing tag black holds again.
  std::vector<QString> fills{QStringLiteral("black")};
  while (!xml.atEnd()) {
    xml.readNext();
    // Every opening g pushes one entry, even if it has no fill of its own, so each closing g must
    // pop exactly one. The reader rejects unbalanced tags, which keeps the bottom entry in place.
    if (xml.isEndElement() && xml.name() == QLatin1String("g")) fills.pop_back();
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QString fill = a.hasAttribute(QLatin1String("fill")) ? a.value(QLatin1String("fill")).toString() : fills.back();
    if (xml.name() == QLatin1String("g")) {
      fills.push_back(fill);
    } else if (xml.name() == QLatin1String("rect")) {
      // Fractions are cut off, so "12.5" becomes 12, and a missing attribute reads as 0.
      const auto n = [&a](const char* name) { return static_cast<int>(a.value(QLatin1String(name)).toDouble()); };
      svg.rects.emplace(fill, QRect(n("x"), n("y"), n("width"), n("height")));
    } else if (xml.name() == QLatin1String("text")) {
      // Also moves the reader on to the closing tag. A child element inside the text raises a
      // reader error, which ends the loop and lands in svg.error.
      svg.texts.push_back(xml.readElementText());
    } else if (xml.name() == QLatin1String("image")) {
      ++svg.images;
    }
  }
  // atEnd() is true after an error as well, so this is what tells a broken file from a finished
  // one.
  if (xml.hasError()) svg.error = xml.errorString();
  return svg;
}

// Compares the fill and the top left corner only; the size of the rectangle is not checked.
bool HasRectAt(const Svg& svg, const QString& fill, QPoint topLeft) {
  const auto [from, to] = svg.rects.equal_range(fill);
  return std::any_of(from, to, [topLeft](const auto& r) { return r.second.topLeft() == topLeft; });
}

TEST(PictureExport, SvgKeepsWiresAsRectanglesAndTextsAsText) {
  Start();
  QTemporaryDir dir;
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    testsupport::OffscreenWindow w(*logic);
    kit::CircuitWindow& window = w.window();
    Stir(window);
    const kit::WindowLayout& layout = logic->layout();
    const kit::Canvas& canvas = window.canvas();
    for (const bool print : {false, true}) {
      const std::string at = std::string(program.name) + (print ? " for print" : "");
      const QString path = dir.filePath(QStringLiteral("picture.svg"));
      // Both rounds use the same file name, so the print picture has to replace the screen one, or
      // the print checks below would read the old file.
      ASSERT_EQ(kit::SavePicture(window, path, TypeOf(PictureFormat::Svg, print)), QString()) << at;
      const Svg svg = ReadSvg(path);
      ASSERT_EQ(svg.error, QString()) << at;

      // Every caption once, as text.
      std::vector<QString> captions;
      // Both are counted from the circuit's state and set against the file: symbols must equal the
      // number of bitmaps, lit is a lower bound for rectangles in the lit colour.
      int symbols = 0, lit = 0;
      const QString litFill = print ? QStringLiteral("#000000") : QStringLiteral("#ff0000");
      for (int id = 0; id < layout.size(); ++id) {
        const kit::Component& c = layout[id];
        if (c.hides && !logic->circuit().IsLit(id)) continue;  // a hidden button: not drawn
        if (c.kind != kit::Kind::Picture) {
          const QString caption = QString::fromStdString(logic->circuit().Caption(id));
          if (!caption.isEmpty()) captions.push_back(caption);
        } else if (logic->circuit().IsLit(id)) {
          symbols += c.look == kit::Look::Symbol;
          if (c.look == kit::Look::Solid && c.meaning == kit::Meaning::Lit) {
            ++lit;
            EXPECT_TRUE(HasRectAt(svg, litFill, canvas.DeviceBoxOf(id).topLeft())) << at << ": " << c.name;
          }
        }
      }
      // Sorted on both sides because drawing order need not be component order. Duplicates are
      // kept, so a caption that two components carry must appear twice in the file.
      std::vector<QString> texts = svg.texts;
      std::sort(captions.begin(), captions.end());
      std::sort(texts.begin(), texts.end());
      EXPECT_EQ(texts, captions) << at;
      // Only symbols are bitmaps; no wire is.
      EXPECT_EQ(svg.images, symbols) << at;
      // At least, not exactly: pieces other than lit wires may be drawn with the same fill.
      EXPECT_GE(static_cast<int>(svg.rects.count(litFill)), lit) << at;
      // Print: white ground, no wire colour left.
      if (print) {
        EXPECT_TRUE(HasRectAt(svg, QStringLiteral("#ffffff"), {0, 0})) << at;
        EXPECT_EQ(svg.rects.count(QStringLiteral("#ff0000")) + svg.rects.count(QStringLiteral("#008000")), 0u) << at;
      }
    }
  }
}

// PNG bytes of any pixels read back as those pixels: noise, long runs, one column.
TEST(PictureExport, PngFilesOfTheCoreReadBackAsTheirPixels) {
  // A fixed seed gives the same noise in every run, so a failure can be repeated.
  std::mt19937 random(5);
  // Every pixel has alpha 0xFF, because the image is read back as RGB32, which always reports full
  // alpha. The stripes change every 50 rows: row 49 gives 49 / 50 = 0 and is grey, row 50 gives 1
  // and is blue. The long run has 600 equal pixels in a row, beyond the 258 bytes that a single
  // deflate match can cover.
  const struct {
    const char* what;
    int width, height;
    std::function<std::uint32_t(int, int)> pixel;
  } cases[] = {
      {"noise", 37, 23, [&random](int, int) { return 0xFF000000u | (random() & 0xFFFFFFu); }},
      {"runs longer than a match", 700, 3, [](int x, int) { return x < 600 ? 0xFFFFFFFFu : 0xFFFF0000u; }},
      {"stripes far apart", 5, 4000, [](int, int y) { return (y / 50) % 2 ? 0xFF0044CCu : 0xFFD4D0C8u; }},
      {"one pixel", 1, 1, [](int, int) { return 0xFF123456u; }},
  };
  for (const auto& c : cases) {
    // The pixels are stored once and compared from here, since the noise case returns a new value
    // at each call. They lie row by row, pixel x, y at index y * width + x.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) pixels.push_back(c.pixel(x, y));
    const std::string png = kit::PngFile(pixels, c.width, c.height);
    const QImage image = QImage::fromData(QByteArray::fromStdString(png), "png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(c.width, c.height)) << c.what;
    std::vector<std::uint32_t> read;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) read.push_back(image.pixel(x, y));
    EXPECT_EQ(read, pixels) << c.what;
    // The encoder must be deterministic: equal pixels and size give equal bytes.
    EXPECT_EQ(kit::PngFile(pixels, c.width, c.height), png) << c.what << ": the same bytes again";
  }
}

// Every symbol of the SVG is a PNG of the pixels the window shows there, in its palette.
TEST(PictureExport, SvgSymbolsAreThePixelsTheWindowShows) {
  Start();
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    testsupport::OffscreenWindow w(*logic);
    Stir(w.window());
    for (const bool print : {false, true}) {
      const std::string at = std::string(program.name) + (print ? " for print" : "");
      // Drawn with the same print flag as the SVG, so both use the same palette and can be
      // compared pixel by pixel.
      const QImage shown = kit::PictureImage(w.window(), print);
      QXmlStreamReader xml(QByteArray::fromStdString(kit::PictureSvg(w.window(), print)));
      int images = 0;
      while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("image")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto n = [&a](const char* name) { return a.value(QLatin1String(name)).toInt(); };
        const QString href = a.value(QLatin1String("xlink:href")).toString();
        const QString prefix = QStringLiteral("data:image/png;base64,");
        ASSERT_TRUE(href.startsWith(prefix)) << at;
        const QImage image = QImage::fromData(QByteArray::fromBase64(href.mid(prefix.size()).toLatin1()), "png");
        // The element must be as large as its bitmap, one pixel to a unit. Only then does the
        // pixel comparison below line up.
        ASSERT_EQ(image.size(), QSize(n("width"), n("height"))) << at << ", image " << images;
        // What the picture draws over a symbol (a wire's end, a caption) is not the symbol's.
        const QImage there = shown.copy(n("x"), n("y"), n("width"), n("height"));
        int same = 0;
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x) same += testsupport::PixelAt(image, x, y) == testsupport::PixelAt(there, x, y);
        // Half is enough because of what is drawn on top: a symbol of 20 x 10 has 200 pixels, of
        // which 100 must match.
        EXPECT_GE(same, image.width() * image.height() / 2) << at << ", image " << images;
        ++images;
      }
      // The loop also ends on a parse error, so without this check an SVG cut short would pass on
      // the images read up to that point.
      EXPECT_FALSE(xml.hasError()) << at << ": " << xml.errorString().toStdString();
    }
  }
}

// A wire at 1 and one at 0, a switch and a blue read-out.
class Sheet : public kit::CircuitLogic {
 public:
  // Built at the first call and kept until the program ends, so the reference stays valid for
  // every Sheet. A test that wants a variation has to change a copy.
  static const kit::WindowLayout& Layout() {
    static const kit::WindowLayout layout = [] {
      kit::WindowLayout l;
      l.frame = {0, 0, 128, 87};  // client 120 x 60
      kit::AddHWire(l, 10, 10, 60, true, "lit");
      kit::AddHWire(l, 30, 10, 60, false, "idle");
      l.Add(kit::Label("Sum", 10, 40, "7", {19, true, kit::kBlue}));
      l.Add(kit::BitButton("Switch", {80, 10, 17, 17}, "0", kit::kBold16, 0));
      return l;
    }();
    return layout;
  }
  Sheet() : CircuitLogic(Layout()) {}
};

TEST(PictureExport, PrintDrawsBlackOnWhiteAndLeavesTheWindowAsItWas) {
  Start();
  Sheet logic;
  testsupport::OffscreenWindow w(logic);
  const QImage before = w.Snapshot();
  const QImage print = kit::PictureImage(w.window(), true);
  // One point of the sheet in unscaled client coordinates, with the colour expected there in the
  // window and in the print picture.
  struct Probe {
    const char* what;
    QPoint at;
    kit::Rgb screen, paper;
  };
  // The wire at y 10 fills rows 10 to 12 and the one at y 30 rows 30 and 31, so y 32 is ground
  // again. The switch face is the one probe whose colour is the same in both pictures.
  const Probe probes[] = {
      {"ground", {5, 5}, kit::kBorderGrey, kit::kWhite},
      {"lit wire", {30, 12}, kit::kLitRed, kit::kPrintLit},
      {"idle wire", {30, 31}, kit::kIdleGreen, kit::kPrintIdle},
      {"switch face", {82, 13}, kit::kBorderGrey, kit::kBorderGrey},
      // The lit wire is three rows thick (the probe above is its third), the idle one two.
      {"below the idle wire", {30, 32}, kit::kBorderGrey, kit::kWhite},
  };
  const kit::Canvas& canvas = w.window().canvas();
  for (const Probe& p : probes) {
    // Converted to device pixels, so a probe still hits its piece when the desktop is scaled.
    const QPoint at(canvas.Device(p.at.x()), canvas.Device(p.at.y()));
    EXPECT_EQ(testsupport::PixelAt(before, at.x(), at.y()), p.screen) << p.what;
    EXPECT_EQ(testsupport::PixelAt(print, at.x(), at.y()), p.paper) << p.what;
  }
  // Composing for print must not leave the print palette behind in the window.
  EXPECT_EQ(Difference(w.Snapshot(), before), "");
}

// Takes the capabilities that let root write into any folder away from this thread, so a
// read-only folder refuses root too; gives them back at the end.
class WithoutOverride {
 public:
  // Saves the thread's capabilities before dropping any, because the destructor restores from
  // saved_.
  WithoutOverride() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct less[2] = {saved_[0], saved_[1]};
    // All three capabilities have numbers below 32, so they sit in the first of the two words.
    // Only the effective set is reduced; the permitted set stays whole, and that is what allows
    // the destructor to raise them again.
    less[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    syscall(SYS_capset, &header_, less);
  }
  ~WithoutOverride() { syscall(SYS_capset, &header_, saved_); }

 private:
  // Pid 0 means the calling thread, so other threads keep their rights. Version 3 of the interface
  // reads and writes two data structs, hence the arrays of two.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

// Files larger than a few hundred bytes cannot be written meanwhile, as on a full disk.
class SmallDisk {
 public:
  // By default SIGXFSZ ends the process, so it is ignored before the limit drops; a write past the
  // limit then fails with an error instead. Of 500 bytes, for example, the first 300 fit and the
  // rest are refused.
  SmallDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, since a process without privileges
    // could not raise it again.
    const rlimit small{300, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  // The limit goes back first. In the other order, a large write in between would end the process.
  ~SmallDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit saved_{};
};

// Hidden and system entries are included so that a temporary file left behind by a save shows up
// too.
QStringList Listing(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Each case saves twice, once to a new name and once over an existing file, then checks both
// messages, the folder's contents and the old file's bytes.
TEST(PictureExport, AFailedSaveSaysWhyAndLeavesNoFileAndTheOldOneWhole) {
  Start();
  const auto logic = app::Programs().front().make();
  testsupport::OffscreenWindow w(*logic);
  enum class Cause { ReadOnlyFolder, FullDisk };
  const struct {
    const char* what;
    Cause cause;
    PictureFormat format;
  } cases[] = {
      {"read-only folder, PNG", Cause::ReadOnlyFolder, PictureFormat::Png},
      {"read-only folder, SVG", Cause::ReadOnlyFolder, PictureFormat::Svg},
      {"full disk, PNG", Cause::FullDisk, PictureFormat::Png},
      {"full disk, SVG", Cause::FullDisk, PictureFormat::Svg},
  };
  for (const auto& c : cases) {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.png"));
    {
      // The block closes the file, so its three bytes are on disk before the saves begin.
      QFile file(old);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("old");
    }
    const QString fresh = dir.filePath(QStringLiteral("new.png"));
    // Without write permission on the folder no entry can be created, renamed or removed; the
    // execute bit stays so that paths inside still resolve. The old file itself remains writable,
    // so a save that wrote into it directly would succeed and fail this test.
    if (c.cause == Cause::ReadOnlyFolder) QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QString newError, oldError;
    {
      // Just one of the two is set in each case. Both end with the block, before the checks: the
      // size limit holds for the whole process and would also hit a test log written to a file.
      std::unique_ptr<WithoutOverride> user;
      std::unique_ptr<SmallDisk> disk;
      if (c.cause == Cause::ReadOnlyFolder) user = std::make_unique<WithoutOverride>();
      if (c.cause == Cause::FullDisk) disk = std::make_unique<SmallDisk>();
      newError = kit::SavePicture(w.window(), fresh, TypeOf(c.format, false));
      oldError = kit::SavePicture(w.window(), old, TypeOf(c.format, false));
    }
    Start();
    // Write permission comes back so that QTemporaryDir can delete the folder and its contents.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(newError.contains(fresh)) << c.what << ": " << newError.toStdString();
    EXPECT_TRUE(oldError.contains(old)) << c.what << ": " << oldError.toStdString();
    EXPECT_EQ(Listing(dir.path()), QStringList{QStringLiteral("old.png")}) << c.what;
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old")) << c.what;
  }
}

// Runs the save dialog as a user would: picks the file type, types a name, accepts.
void AnswerSaveDialog(const QString& filter, const QString& name) {
  // Must be called before the action is triggered: the dialog keeps trigger() busy in its own
  // event loop, and the timer fires inside that loop. Filter and name are captured by value
  // because the lambda runs after this function has returned.
  QTimer::singleShot(0, [filter, name] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(top);
      if (dialog == nullptr || !dialog->isVisible()) continue;
      dialog->selectNameFilter(filter);
      dialog->selectFile(name);
      // accept() is protected in QFileDialog, so it is called by name as a slot.
      QMetaObject::invokeMethod(dialog, "accept");
      return;
    }
    ADD_FAILURE() << "no save dialog";
  });
}

TEST(PictureExport, TheChosenFileTypeDecidesTheFormatAndFailuresShowInADialog) {
  Start();
  Sheet logic;
  testsupport::OffscreenWindow w(logic);
  kit::CircuitWindow& window = w.window();
  QAction* save = Action(window, QStringLiteral("Uložit obrázek…"));
  ASSERT_NE(save, nullptr);
  // The typed name has no suffix and each round has its own folder, so the single file found there
  // shows which suffix the chosen type added.
  for (const kit::PictureType& type : kit::PictureTypes()) {
    QTemporaryDir dir;
    AnswerSaveDialog(QString::fromUtf8(type.filter), dir.filePath(QStringLiteral("list")));
    save->trigger();
    const QString path = dir.filePath(type.format == PictureFormat::Png ? QStringLiteral("list.png")
                                                                         : QStringLiteral("list.svg"));
    EXPECT_EQ(Listing(dir.path()), QStringList{QFileInfo(path).fileName()}) << type.filter;
    if (type.format == PictureFormat::Png) {
      // Point 5,5 of the sheet is bare ground, which tells the print type from the screen type.
      EXPECT_EQ(testsupport::PixelAt(QImage(path, "png"), 5, 5), type.print ? kit::kWhite : kit::kBorderGrey)
          << type.filter;
    } else {
      const Svg svg = ReadSvg(path);
      EXPECT_EQ(svg.error, QString()) << type.filter;
      EXPECT_TRUE(HasRectAt(svg, type.print ? QStringLiteral("#ffffff") : QStringLiteral("#d4d0c8"), {0, 0}))
          << type.filter;
    }
  }

  QTemporaryDir dir;
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  AnswerSaveDialog(QString::fromUtf8(kit::PictureTypes().front().filter), dir.filePath(QStringLiteral("list.png")));
  {
    // Covers only the save, so the permissions of the folder are restored with the full rights
    // back in place.
    WithoutOverride user;
    save->trigger();
  }
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The box is looked up after trigger() has returned, so it has to stay open without blocking;
  // nothing here would answer one that waits.
  auto* box = window.findChild<QMessageBox*>(QStringLiteral("error"));
  ASSERT_NE(box, nullptr) << "the failed save said nothing";
  EXPECT_TRUE(box->text().contains(dir.filePath(QStringLiteral("list.png")))) << box->text().toStdString();
  EXPECT_TRUE(Listing(dir.path()).isEmpty());
  box->close();
}

TEST(PictureExport, MenuEntriesTakeKeysThatNoOtherKeyOfTheWindowTakes) {
  Start();
  for (const app::Program& program : app::Programs()) {
    const auto logic = program.make();
    testsupport::OffscreenWindow w(*logic);
    kit::CircuitWindow& window = w.window();
    const QList<QAction*> menu = window.WindowMenu().actions();
    // Counts the holders of each key over actions and QShortcut objects together. In Qt a key held
    // twice in one window is ambiguous and triggers neither, so each count must be 1.
    std::map<QKeySequence, int> keys;
    for (QAction* action : window.actions())
      if (!action->shortcut().isEmpty()) ++keys[action->shortcut()];
    for (QShortcut* shortcut : window.findChildren<QShortcut*>()) ++keys[shortcut->key()];
    // The key for saving depends on the layout, the one for copying does not.
    for (const auto& [text, key] : {std::pair{"Uložit obrázek…", kit::SavePictureKey(logic->layout())},
                                    std::pair{"Kopírovat obrázek", kit::CopyPictureKey()}}) {
      // The entry must be among the window's own actions, where its key works with the menu
      // closed, and in the window menu as well.
      QAction* action = Action(window, QString::fromUtf8(text));
      ASSERT_NE(action, nullptr) << program.name << ": " << text;
      EXPECT_TRUE(menu.contains(action)) << program.name << ": " << text;
      EXPECT_EQ(action->shortcut(), key) << program.name << ": " << text;
    }
    for (const auto& [key, count] : keys)
      EXPECT_EQ(count, 1) << program.name << ": " << key.toString().toStdString() << " is taken twice";
  }

  // Where the window saves its own file with Ctrl+S, the picture takes Ctrl+Shift+S.
  kit::WindowLayout own = Sheet::Layout();
  // The sheet has no commands of its own, so Ctrl+S is still free. The layout is a copy, which
  // leaves the shared one unchanged when a command is added next.
  EXPECT_EQ(kit::SavePictureKey(own), QKeySequence(QStringLiteral("Ctrl+S")));
  own.commands.push_back({"Uložit program…", "Ctrl+S", kit::CommandKind::SaveFile, {}, "Programy (*.hrd)"});
  EXPECT_EQ(kit::SavePictureKey(own), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

TEST(PictureExport, ANameGetsTheSuffixOfTheChosenType) {
  // The suffix is added unless the path already ends in it, in either letter case: a.PNG stays as
  // it is. Another type's suffix counts as part of the name, so a.svg saved as PNG becomes
  // a.svg.png, and the dot in the folder v1.2 does not count as a suffix.
  const struct {
    const char* path;
    PictureFormat format;
    const char* saved;
  } cases[] = {
      {"/tmp/a", PictureFormat::Png, "/tmp/a.png"},
      {"/tmp/a.PNG", PictureFormat::Png, "/tmp/a.PNG"},
      {"/tmp/a.svg", PictureFormat::Png, "/tmp/a.svg.png"},
      {"/tmp/a.png", PictureFormat::Svg, "/tmp/a.png.svg"},
      {"/tmp/v1.2/a", PictureFormat::Svg, "/tmp/v1.2/a.svg"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kit::WithPictureSuffix(QString::fromUtf8(c.path), c.format), QString::fromUtf8(c.saved)) << c.path;
}

}  // namespace
