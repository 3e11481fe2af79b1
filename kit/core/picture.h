// A window's picture as data: the drawing operations that paint it for a state, a palette,
// a quiz, a scale and a clip, the boxes a pass makes stale, and what lies under a point.
// A front-end carries the operations out in order and decides nothing of its own.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "kit/core/access.h"
#include "kit/core/circuit.h"
#include "kit/core/layout.h"
#include "kit/core/palette.h"
#include "kit/core/quiz.h"
#include "kit/core/text.h"

namespace kit {

// Text measured in the face the front-end draws it in; the front-end implements it.
class TextMeter {
 public:
  struct Extent {
    int advance = 0;  // how far the pen moves over the text
    int height = 0;   // the face's line height
    int ascent = 0;   // from the top of a line to its baseline
  };
  virtual ~TextMeter() = default;
  virtual Extent Measure(const Font& font, const std::string& text) const = 0;
};

// The operations, in device pixels of the scale they were composed for (layout pixels at
// 1x). Every rectangle is whole pixels; nothing asks for blending but the ink of text.
struct FillOp {
  Box box;
  Rgb colour = kBlack;
  Meaning meaning = Meaning::Ink;  // what the box stands for
};
// A symbol's pixels (as SymbolPixels gives them) with their top-left at `at`, cut to
// `width` x `height` of them where those are not negative.
struct SymbolOp {
  int component = -1;
  SymbolId symbol;
  Point at;
  Point placed;  // the picture's top-left in layout pixels: its pixels depend on it at a scale
  int width = -1;
  int height = -1;
};
// A run of text in `font` (its size already scaled): from `at` on its baseline, or centred
// in `box` where `centred` is set, cut to the box unless it may `spill` past it.
struct TextOp {
  std::string text;
  Font font;
  Point at;
  Box box;
  bool centred = false;
  bool spill = false;
};
// An open line through `points`, `thickness` thick with square ends, without blending.
struct StrokeOp {
  std::vector<Point> points;
  int thickness = 1;
  Rgb colour = kBlack;
};
// A line one device pixel thick round the inside edge of `box`, solid or dotted (a dot, two
// pixels apart, as the toolkit dots its lines).
struct FrameOp {
  Box box;
  Rgb colour = kBlack;
  bool dotted = false;
};
using DrawOp = std::variant<FillOp, SymbolOp, TextOp, StrokeOp, FrameOp>;
using DrawList = std::vector<DrawOp>;

// Rectangles with the edge rules of the toolkit the windows were first drawn with: a box
// of no width still has a place, and one of no size is nothing.
Box Union(const Box& a, const Box& b);
Box Intersection(const Box& a, const Box& b);
bool Intersects(const Box& a, const Box& b);
// Whether any rectangle of `area` (one that is not empty) meets `box`.
bool Meets(std::span<const Box> area, const Box& box);

// Rectangles that do not overlap with every run of them of one left edge and width,
// stacked edge to edge, joined into one: the same area in fewer pieces, as a region
// split into bands at every edge of its parts gives them.
std::vector<Box> Stacked(std::span<const Box> rects);

// What a component's drawing may touch, given its box: a label's text may ink a pixel past
// its advance at either end.
Box Reach(const Component& c, const Box& box);

class Scene {
 public:
  // Composes `circuit` with its texts in the language of `texts`, measured by `meter`; all
  // three must outlive it.
  Scene(const Circuit& circuit, const Catalogue& texts, const TextMeter& meter);

  const WindowLayout& layout() const { return circuit_->layout(); }
  const Catalogue& texts() const { return *texts_; }

  void SetPalette(Palette palette) { palette_ = palette; }
  Palette palette() const { return palette_; }

  // The quiz whose hidden answer, predictions and marks the picture shows (null for none).
  // While it is on, a strip below the circuit holds its button and its tally.
  void SetQuiz(const Quiz* quiz) { quiz_ = quiz; }
  const Quiz* quiz() const { return quiz_; }
  // The strip's height in layout pixels: 0 while the quiz is off.
  int StripHeight() const;
  // Layout boxes: what an asked output's prediction takes (its read-out or tag), which a
  // click on it hits; where its mark goes once checked; the check button; the tally.
  Box QuizItemBox(int index) const;
  Box QuizMarkBox(int index) const;
  Box CheckButtonBox() const;
  Box TallyBox() const;
  // The box of a part the keyboard is on, in layout pixels: an asked output's prediction
  // while the answer is hidden, "Ověřit", the tally, a worded read-out's box, else what
  // the component's frame goes round (a dot, not its whole cell). Its frame goes round it, and the Menu key opens the menu at its centre.
  Box FocusBox(const Part& part) const;
  // Where a part lies, for a screen reader and the page's element over it: the same boxes
  // where the part is not a component's, else the component's box now, in layout pixels
  // and in device pixels.
  Box PartBox(const Part& part) const;
  Box DevicePartBox(const Part& part) const;
  // The asked output whose prediction lies under a layout point while the answer is
  // hidden, or -1.
  int AskedAt(Point point) const;

  // Device pixels per layout pixel: every edge goes to the nearest device pixel and every
  // piece of one kind gets one thickness, so nothing is blended at any scale.
  void SetScale(double scale);
  double scale() const { return scale_; }
  int Device(int v) const;
  // The client area, strip included, in device pixels.
  int DeviceWidth() const;
  int DeviceHeight() const;
  // A box of layout pixels in device pixels: its edges go where the picture puts them.
  Box Scaled(const Box& b) const;

  // The box a component covers now, in layout pixels (a label's follows its caption), and
  // in device pixels (a label's text may run a pixel beyond its scaled box).
  const Box& BoxOf(int id) const { return boxes_[static_cast<std::size_t>(id)]; }
  const Box& DeviceBoxOf(int id) const { return deviceBoxes_[static_cast<std::size_t>(id)]; }
  // The device boxes that the given changes make stale (old and new box of every changed
  // label, the box of every changed picture); label boxes follow their new captions. Many
  // small boxes are merged into a few bands, which cost less to paint. Their union is
  // what to repaint.
  std::vector<Box> Apply(const std::vector<int>& changed);
  // The device boxes whose look changes when the quiz hides the answer or shows it, called
  // after the turn: every shown wire, what the hidden answer leaves out, each asked
  // output's read-out or tag with its prediction and its mark, and on showing the tally.
  // Each is exact; the caller adds them to what the pass made stale.
  std::vector<Box> QuizTurned() const;
  // Measures every label again, after the language changed.
  void Relayout();

  // A label's caption as it shows in the window's language.
  std::string Shown(int id) const;
  // The topmost shown picture or label under a layout point, or -1.
  int ComponentAt(Point point) const;

  // The background, then pictures and labels in layout order, then the quiz's tags, marks
  // and tally, within `clip` (device rectangles that do not overlap). Buttons are not
  // part of it. Replaces what `out` held.
  void Compose(std::span<const Box> clip, DrawList& out) const;
  // The same for each rectangle of `clip` on its own, into `out` one list a rectangle: a
  // front-end that cuts to one rectangle at a time then draws only what lies in it.
  void ComposeEach(std::span<const Box> clip, std::vector<DrawList>& out) const;

  // Switches are drawn in the classic raised style, caption centred, every bevel line one
  // thickness. A switch is down while it is held (`pressed`) or is a toggle that is on; a
  // focus frame shows where `focused` is set. Appended to `out`.
  struct SwitchState {
    bool pressed = false;
    bool focused = false;
  };
  // Layout switch `id` at its scaled box.
  void ComposeSwitch(DrawList& out, int id, SwitchState state) const;
  // A push button beside the circuit (the quiz's "Ověřit") in `device`.
  void ComposeButton(DrawList& out, const Box& device, const Component& button, SwitchState state) const;
  // The dotted frame round a focused picture or asked output, a pixel of the screen thick
  // and two outside its box, over white: `screen` device pixels to a pixel of the screen.
  void ComposePictureFocus(DrawList& out, int id, double screen) const;

 private:
  // A part's own box where it is not its component's: "Ověřit", the tally, a worded
  // read-out, an asked output's prediction while the answer is hidden.
  std::optional<Box> OwnBox(const Part& part) const;
  Box MeasureLabel(int id) const;
  Box StartBox(int id) const;
  Box DeviceBox(int id) const;
  TextMeter::Extent Measure(const Font& font, const std::string& text) const { return meter_->Measure(font, text); }
  // The device box a picture's drawing covers: a piece its bitmap's size within its box.
  Box PieceBox(const Component& c) const;
  // A picture drawn as standing for `shown` (its own meaning, or veiled by the quiz).
  void ComposePicture(DrawList& out, int id, const Component& c, Meaning shown) const;
  void ComposeVeiled(DrawList& out, int id, const Component& c) const;
  void ComposeLabel(DrawList& out, int id, const Component& c, Rgb background) const;
  // What a component's drawing may touch now, and its drawing.
  Box ComposedBox(int id) const;
  void ComposeComponent(DrawList& out, int id, Rgb background) const;
  // The tags, marks and tally that `inClip` says the clip meets.
  void ComposeQuiz(DrawList& out, const std::function<bool(const Box&)>& inClip) const;
  // An asked read-out's device box while its prediction shows.
  Box PredictionBox(int index) const;
  void ComposeMark(DrawList& out, const Box& device, Quiz::Mark mark) const;
  void ComposeFace(DrawList& out, const Box& device, std::string caption, Font font, bool down, bool focused,
                   bool on = false) const;

  const Circuit* circuit_;
  const Catalogue* texts_;
  const TextMeter* meter_;
  const Quiz* quiz_ = nullptr;
  std::vector<Box> boxes_;
  std::vector<Box> deviceBoxes_;
  Palette palette_ = Palette::RedGreen;
  double scale_ = 1;
};

}  // namespace kit
