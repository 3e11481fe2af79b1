// A window's layout: the ordered list of its components. The order is the paint
// order; nothing here touches the window toolkit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/link.h"
#include "kit/core/palette.h"
#include "kit/core/symbol.h"

namespace kit {

struct Point {
  int x = 0;
  int y = 0;
};

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width - 1; }
  int bottom() const { return top + height - 1; }
  bool contains(int x, int y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
  friend bool operator==(const Box&, const Box&) = default;
};

// A horizontal run at row y over columns x1..x2 (inclusive), `thickness` rows.
constexpr Box HRun(int y, int x1, int x2, int thickness) { return {x1, y, x2 - x1 + 1, thickness}; }
// A vertical run at column x over rows y1..y2 (inclusive), `thickness` columns.
constexpr Box VRun(int x, int y1, int y2, int thickness) { return {x, y1, thickness, y2 - y1 + 1}; }

struct Font {
  int px = 11;  // character height in pixels
  bool bold = false;
  Rgb colour = kBlack;
};

// The suite's fonts, one of each.
inline constexpr Font kDefaultFont{11, false, kBlack};  // the window's, notes
inline constexpr Font kBold11{11, true, kBlack};        // headings, row numbers, small buttons
inline constexpr Font kBold16{16, true, kBlack};        // switches, bit read-outs, names, table cells
inline constexpr Font kBold19{19, true, kBlack};        // titles, operand names, the counter's clock
inline constexpr Font kBlue11{11, false, kBlue};        // "LSB" in the adders and registers
inline constexpr Font kBlueBold16{16, true, kBlue};     // the adders' switches; push buttons show black
inline constexpr Font kBlueBold19{19, true, kBlue};     // decimal read-outs

enum class Kind : std::uint8_t { Picture, Label, PushButton, BitButton };

// How a picture's bitmap is made.
enum class Look : std::uint8_t {
  Solid,      // one colour, bitmapWidth x bitmapHeight
  MatrixDot,  // a 6 x 6 dot of one colour with white corner pixels
  Symbol,     // drawn art (gate and block symbols)
};

struct Component {
  Kind kind = Kind::Picture;
  std::string name;
  Box box{};

  // Pictures. The bitmap lies at the box's top-left and is cut to the box; at a scale
  // the view draws it again at that scale, never enlarged.
  Look look = Look::Solid;
  // What a Solid or MatrixDot picture stands for; an ink is painted in `colour`.
  Meaning meaning = Meaning::Ink;
  Rgb colour = kBlack;
  int bitmapWidth = 0;
  int bitmapHeight = 0;
  SymbolId symbol{};  // Look::Symbol: what the view draws
  bool shown = true;
  std::string launches;  // the sibling a click starts: gate and block symbols, a launch button
  // How the sibling follows the part the picture shows; several where a click picks one
  // part of a block (the bit nearest to it). None: the sibling opens in its start state.
  std::vector<Link> links;

  // Labels and buttons. A label's box follows its caption; only its top-left is fixed
  // (a designed width and height, where given, hold until the first caption change).
  std::string caption;
  Font font = kDefaultFont;
  bool transparent = false;
  int tabOrder = -1;
  // A label whose passes word its caption in the window's language (through Tr): shown as
  // it is. Other captions are Czech, translated where they are shown.
  bool worded = false;
  // A button of a panel beside the circuit (a prediction): no link or --set sets it, and
  // using it does not stop a window following its parent.
  bool aside = false;

  // What assistive technology calls it: the input a switch sets ("A0", "T"), what a
  // read-out shows ("S0", "součet"), the output a lit piece stands for ("výstup 5").
  // Empty for static labels and unnamed pieces. A note that a screen reader should read
  // too is named by its own text.
  std::string accessibleName;
  // A switch's own name for the input it sets, which links and --set know it by: it stays
  // when what a person hears of the switch is worded otherwise (see SwitchName).
  std::string input;
  // What the window says about it beside its name: a switch's note ("hodiny"), the
  // instruction written beside a row, the title on a block that opens a program.
  std::string accessibleDescription;

  // Buttons: a key that presses it ("T", "Ctrl+Z"), shown in its tooltip; and whether it
  // is a toggle, checked while its shown flag is set (a bit switch's state is its caption).
  std::string shortcut;
  bool toggle = false;
  // A push button shown only while its shown flag is set (a scroll button with something
  // to scroll).
  bool hides = false;
  // A named lamp that the window may offer as a switch (CircuitLogic::OffersSwitch): the
  // crossings of a microprogram being edited. While offered, the keyboard reaches it and
  // assistive technology meets a check box, checked while the picture is lit; a press
  // is a click on it.
  bool pictureSwitch = false;
  // What a quiz that hides the answer does with a wire-coloured picture: by its colour, a
  // trace takes the neutral look and an overlay is left out; a transistor's conducting
  // channel is left out whatever its colour; a sample in a key to the looks stays.
  enum class Veil : std::uint8_t { ByColour, Hide, Keep };
  Veil veil = Veil::ByColour;

  bool isButton() const { return kind == Kind::PushButton || kind == Kind::BitButton; }
};

// The colour a picture is painted in under a palette.
inline Rgb PieceColour(const Component& c, Palette palette = Palette::RedGreen) {
  return Colour(palette, c.meaning, c.colour);
}

struct WindowFrame {
  int left = 0;
  int top = 0;
  int outerWidth = 0;   // frame and title bar included
  int outerHeight = 0;
  Rgb background = kBorderGrey;
};

// The designed outer size includes a classic frame: 4 px borders on every side and a
// 19 px title bar. Layout coordinates are client coordinates.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 27;

class Circuit;
class Catalogue;

// A read-out that no one label holds, worded from the window's state (the marked table
// row, the timing diagram drawn so far): assistive technology reads it, nothing paints it.
struct SpokenReadout {
  std::string name;
  Box box;  // the part of the window it speaks for
  // In the window's language: it words its text through the catalogue.
  std::function<std::string(const Circuit&, const Catalogue&)> text;
};

struct TimerSetting {
  std::string name;
  int intervalMs = 0;
};

// An entry of the window menu that the window's logic serves (CircuitLogic::RunCommand).
enum class CommandKind : std::uint8_t {
  Action,    // runs at once
  OpenFile,  // the view asks for a file to open first
  SaveFile,  // the view asks for a file to save to first
};
struct Command {
  std::string text;      // the menu entry
  std::string shortcut;  // portable key text ("Ctrl+O"); empty for none
  CommandKind kind = CommandKind::Action;
  std::string submenu;     // the submenu it stands in; empty for the menu itself
  std::string fileFilter;  // file dialogs: the kinds of file offered ("Programy (*.hrd)")
};

// What a window's quiz asks the student: its outputs in reading order, each a bit read-out
// (a label) or a lamp (a named lit piece, its prediction shown in `tag`), and what else
// would tell the answer while it is hidden.
struct AskedOutput {
  int component = -1;
  // The answers a click cycles through after "?": "0", "1" (and "Z" where the output can
  // float), or a worded read-out's captions.
  std::vector<std::string> values;
  // Lines of one decoder share a group: the student picks the one that is lit.
  int group = -1;
  Box tag{};  // lamps only
  // Where its mark goes once checked, beside its value; empty: under a read-out's text, or
  // in a lamp's tag.
  Box mark{};
};
struct QuizSheet {
  std::vector<AskedOutput> asked;
  std::vector<int> derived;          // hidden whole (decimal values, the marked table row)
  std::vector<int> fresh;            // hidden where the change touched them (the diagram's new column)
  std::vector<std::string> spoken;   // worded read-outs that tell the answer
};

class WindowLayout {
 public:
  WindowFrame frame;
  // The title bar's text.
  std::string title = "Form1";
  // The window's name for assistive technology: its title label's text, or a short
  // Czech name of what it shows.
  std::string accessibleName;
  std::vector<Component> components;
  std::vector<TimerSetting> timers;
  // Read after the labelled read-outs, in the order given.
  std::vector<SpokenReadout> spoken;
  // The window's own menu entries, above the suite's (colours, about).
  std::vector<Command> commands;
  // The command a file named on the command line is opened with; -1 where the program
  // takes no file.
  int fileCommand = -1;
  QuizSheet quiz;

  int clientWidth() const { return frame.outerWidth - kFrameWidth; }
  int clientHeight() const { return frame.outerHeight - kFrameHeight; }

  // Appends a component and returns its id (its index in paint order).
  int Add(Component c);
  int AddTimer(std::string name, int intervalMs);

  // The id of the component with this name; -1 if there is none.
  int Find(std::string_view name) const;
  // Like Find, but the name must exist.
  int Id(std::string_view name) const;
  int TimerId(std::string_view name) const;
  // Gives the named component its accessible name.
  void Name(std::string_view component, std::string accessible);
  // Gives the named switch its input's name, which it is also called by until Name words
  // what a person hears otherwise.
  void NameSwitch(std::string_view component, std::string input);
  void Describe(std::string_view component, std::string description);
  // Gives the named launching picture the links its sibling follows.
  void SetLinks(std::string_view component, std::vector<Link> links);
  void Speak(std::string name, Box box, std::function<std::string(const Circuit&, const Catalogue&)> text);

  // The quiz: a bit read-out asked "0"/"1" (or also "Z"), a worded one asked its captions,
  // a lamp asked whether it is lit, the lines of which one is lit; and what it hides.
  void Ask(std::string_view readout, bool floating = false, Box mark = {});
  void AskWords(std::string_view readout, std::vector<std::string> words);
  // A lamp's prediction shows in a small tag centred on the piece.
  void AskLamp(int piece);
  void AskLamp(int piece, Box tag, Box mark = {});
  void AskWhichLit(const std::vector<int>& lines);
  void HideWhileAsking(int component) { quiz.derived.push_back(component); }
  void HideWhileAsking(std::string_view component) { HideWhileAsking(Id(component)); }
  void HideFreshWhileAsking(int component) { quiz.fresh.push_back(component); }

  const Component& operator[](int id) const { return components[static_cast<std::size_t>(id)]; }
  int size() const { return static_cast<int>(components.size()); }
};

// What links and --set call a switch: the name of its input, or for a switch that names
// none, what a person hears.
inline const std::string& SwitchName(const Component& c) { return c.input.empty() ? c.accessibleName : c.input; }

// What the window is called: its accessible name, or its title where it has none.
std::string WindowName(const WindowLayout& layout);

// Stops the program with a clear message when a window's set-up finds its layout other
// than it was built: a count that does not match, a piece that is not where it belongs.
void CheckLayout(bool holds, std::string_view what);

// What assistive technology calls input `index` (from 0) of a word of `bits` switches that
// the window does not label: "vstup 1" onwards, the least significant marked as the
// window marks it ("vstup 4 (LSB)").
std::string InputName(int index, int bits);

// Stock lamp pictures. Strips are longer than any box, so the box sets the drawn length.
Component IdleHSeg(std::string name, Box box, int strip = 1000);
Component IdleVSeg(std::string name, Box box, int strip = 1000);
Component LitHSeg(std::string name, Box box, bool shown = false, int strip = 1000);
Component LitVSeg(std::string name, Box box, bool shown = false, int strip = 1000);
Component IdleDot(std::string name, Box box);
Component LitDot(std::string name, Box box, bool shown = false);
Component MatrixDot(std::string name, Box box, Meaning meaning, bool shown = true);
// A one-colour picture of any size (the timing diagram's black strokes).
Component SolidPicture(std::string name, Box box, Rgb colour, int bitmapWidth, int bitmapHeight,
                       bool shown = true);
// The same standing for a wire's level (a lamp, a channel, a sample in a key).
Component SolidPicture(std::string name, Box box, Meaning meaning, int bitmapWidth, int bitmapHeight,
                       bool shown = true);
// A gate or block symbol; `launches` names the sibling a click starts ("" for none).
Component SymbolPicture(std::string name, Box box, const SymbolId& symbol, std::string launches = {});

Component Label(std::string name, int left, int top, std::string caption, Font font = kDefaultFont,
                bool transparent = false);
// A label with its designed box: it covers at least that box until its caption changes,
// for labels laid over wire ends they must hide.
Component Label(std::string name, Box designed, std::string caption, Font font = kDefaultFont,
                bool transparent = false);
// The label, read by assistive technology as it reads: a note on how the circuit works.
Component Readable(Component label);
Component PushButton(std::string name, Box box, std::string caption, Font font, int tabOrder);
Component BitButton(std::string name, Box box, std::string caption, Font font, int tabOrder);

// Wire pieces given as the lit run, with the idle trace under it at the same top-left:
// AddHWire(layout, y, x1, x2) adds the 2 px idle trace and then the 3 px overlay over
// x1..x2 and returns the overlay's id. The ...Pair variants take both runs apart for
// the places where the two differ.
int AddHWire(WindowLayout& layout, int y, int x1, int x2, bool lit = false, std::string litName = {});
int AddVWire(WindowLayout& layout, int x, int y1, int y2, bool lit = false, std::string litName = {});
int AddDot(WindowLayout& layout, int x, int y, bool lit = false, std::string litName = {});
int AddHWirePair(WindowLayout& layout, Box idle, Box litBox, bool lit = false, std::string litName = {});
int AddVWirePair(WindowLayout& layout, Box idle, Box litBox, bool lit = false, std::string litName = {});

}  // namespace kit
