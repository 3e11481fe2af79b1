/*
 * Builds transistor symbols and three-level wiring into a layout, and later switches them in the
 * circuit. A piece of wire is an idle green picture with two overlays, one for high and one for
 * floating, and a low level is simply both overlays unlit. The Add functions run while the layout
 * is being built and return picture ids; Drive, ShowChannel and ToggleInput use those ids
 * afterwards to show levels. A transistor's channel works the same way, with its own overlay for
 * each level it can pass and an optional caption.
 */
#include "kit/transistor_art.h"

namespace kit {

namespace {

constexpr Font kBold16{16, true, kBlack};

// Rows of the channel's three dashes; the terminal stubs cover its ends.
constexpr int kDashes[3][2] = {{8, 15}, {22, 29}, {36, 43}};

void DrawTransistor(QImage& image, bool pChannel) {
  image.fill(art::ToQRgb(kBorderGrey));
  art::Fill(image, QRect(9, 12, 2, 28), kBlack);  // gate plate
  // Both rows of a dash are inclusive, so {8, 15} is 15 - 8 + 1 = 8 rows high.
  for (const auto& dash : kDashes) art::Fill(image, QRect(14, dash[0], 2, dash[1] - dash[0] + 1), kBlack);
  // The ring takes columns 1 to 8 and so ends right beside the gate plate, which starts at column
  // 9.
  if (pChannel) art::Ring(image, QRect(1, 22, 8, 8), kBlack, kBorderGrey);
  art::InkText(image, QRect(18, 19, 9, 14), pChannel ? QStringLiteral("P") : QStringLiteral("N"), true, 14);
}

Component Overlay(Box box, Rgb colour, bool shown) {
  return SolidPicture({}, box, colour, box.width, box.height, shown);
}

TriPiece AddTri(WindowLayout& layout, Box idle, Box over, Level start) {
  // The idle picture's id is dropped because no level switches it; only the two overlays are
  // driven.
  layout.Add(SolidPicture({}, idle, kIdleGreen, idle.width, idle.height));
  const int lit = layout.Add(Overlay(over, kLitRed, start == Level::High));
  const int floating = layout.Add(Overlay(over, kFloating, start == Level::Floating));
  return {lit, floating};
}

}  // namespace

const SymbolArt kPTransistor{30, 52, [](QImage& image) { DrawTransistor(image, true); }, "p-transistor-30x52", true};
const SymbolArt kNTransistor{30, 52, [](QImage& image) { DrawTransistor(image, false); }, "n-transistor-30x52", true};

const SymbolArt kRing11{11, 11,
                        [](QImage& image) {
                          image.fill(art::ToQRgb(kBorderGrey));
                          art::Ring(image, QRect(0, 0, 11, 11));
                        },
                        "ring-11x11", true};

TriPiece AddHTriWire(WindowLayout& layout, int y, int x1, int x2, Level start) {
  // Idle runs are 2 px thick and the overlays 3, so the overlay needs a box of its own.
  return AddTri(layout, HRun(y, x1, x2, 2), HRun(y, x1, x2, 3), start);
}

TriPiece AddVTriWire(WindowLayout& layout, int x, int y1, int y2, Level start) {
  return AddTri(layout, VRun(x, y1, y2, 2), VRun(x, y1, y2, 3), start);
}

TriPiece AddTriDot(WindowLayout& layout, int x, int y, Level start) {
  return AddTri(layout, {x, y, 4, 4}, {x, y, 5, 5}, start);
}

// One level can match at most one of the two comparisons, so driving both on each call also clears
// the overlay of the previous level.
void Drive(Circuit& circuit, const TriNode& node, Level level) {
  circuit.Drive(node.lit, level == Level::High);
  circuit.Drive(node.floating, level == Level::Floating);
}

TransistorPictures AddTransistor(WindowLayout& layout, const std::string& name, const Transistor& t,
                                 bool conducts, bool passes) {
  TransistorPictures ids{};
  ids.symbol = layout.Add(SymbolPicture(name, {t.left, t.top, 30, 52}, t.pChannel ? kPTransistor : kNTransistor));
  // The two overlays exclude each other: a conducting channel starts with one of them shown, a
  // blocked one with neither.
  Component high = Overlay(t.channel(), kLitRed, conducts && passes);
  high.name = name + "vede1";
  ids.conductsHigh = layout.Add(high);
  Component low = Overlay(t.channel(), kIdleGreen, conducts && !passes);
  low.name = name + "vede0";
  ids.conductsLow = layout.Add(low);
  return ids;
}

namespace {
const char* Conducts(bool conducts) { return conducts ? "vede" : "nevede"; }
}  // namespace

void AddConductsCaption(WindowLayout& layout, TransistorPictures& pictures, const std::string& name,
                        const Transistor& t, bool conducts) {
  // Writes the caption's id into `pictures`, so it needs the struct that AddTransistor returned;
  // ShowChannel then keeps the text in step.
  pictures.caption = layout.Add(Label("Stav" + name, t.leadX() + 8, t.top + 19, Conducts(conducts)));
  layout.Name("Stav" + name, "tranzistor " + name);
}

void ShowChannel(Circuit& circuit, const TransistorPictures& t, bool conducts, bool passes) {
  ShowChannel(circuit, t, conducts, passes ? Level::High : Level::Low);
}

void AddFloatingChannel(WindowLayout& layout, TransistorPictures& pictures, const Transistor& t) {
  // Starts hidden whatever the channel passes, so a channel that is floating from the start needs
  // a ShowChannel call to show it.
  pictures.conductsFloating = layout.Add(Overlay(t.channel(), kFloating, false));
}

void ShowChannel(Circuit& circuit, const TransistorPictures& t, bool conducts, Level passes) {
  // Every overlay is set on each call, so a channel that stops conducting loses its colour
  // whatever level it passed before.
  circuit.SetLit(t.conductsHigh, conducts && passes == Level::High);
  circuit.SetLit(t.conductsLow, conducts && passes == Level::Low);
  // The floating overlay and the caption are optional; a negative id stands for one that was not
  // added and is skipped.
  if (t.conductsFloating >= 0) circuit.SetLit(t.conductsFloating, conducts && passes == Level::Floating);
  if (t.caption >= 0) circuit.SetCaption(t.caption, Conducts(conducts));
}

void AddUpperTerminal(WindowLayout& layout, TriNode& node, const Transistor& t, int toY, Level start) {
  // The two runs meet at the lead and overlap there: this one goes on to leadX() + 1, and the
  // upright one down to upperY() + 1, which leaves no gap in the corner.
  node.Add(AddHTriWire(layout, t.upperY(), t.channel().left, t.leadX() + 1, start));
  node.Add(AddVTriWire(layout, t.leadX(), toY, t.upperY() + 1, start));
}

void AddLowerTerminal(WindowLayout& layout, TriNode& node, const Transistor& t, int toY, Level start) {
  // The mirror of the upper terminal: the upright run starts at lowerY() and goes down to toY.
  // Both pieces join the same node, so one Drive switches them together.
  node.Add(AddHTriWire(layout, t.lowerY(), t.channel().left, t.leadX() + 1, start));
  node.Add(AddVTriWire(layout, t.leadX(), t.lowerY(), toY, start));
}

int AddNamedStub(WindowLayout& layout, const char* name, int labelLeft, int y, int x1, int x2, bool lit) {
  layout.Add(Label({}, labelLeft, y - 9, name, kBold16));
  return AddHWire(layout, y, x1, x2, lit);
}

std::vector<int> AddSwitches(WindowLayout& layout, std::initializer_list<Control> switches) {
  std::vector<int> ids;
  for (const Control& s : switches) {
    // The size of `ids` before the push numbers the buttons 0, 1, 2 in list order, and the ids
    // come back in that same order.
    ids.push_back(layout.Add(PushButton(s.name, s.box, s.caption, kBold16, static_cast<int>(ids.size()))));
    layout.Name(s.name, s.signal);
  }
  return ids;
}

int AddReadout(WindowLayout& layout, const Control& readout) {
  const int id = layout.Add(Label(readout.name, readout.box.left, readout.box.top, readout.caption, kBold16));
  layout.Name(readout.name, readout.signal);
  return id;
}

bool ToggleInput(Circuit& circuit, const Signal& input, int button) {
  // The head holds the input's state: it is flipped first, and the value read back goes to the
  // button and the whole signal, so the two cannot disagree.
  circuit.Toggle(input.head());
  const bool value = circuit.IsLit(input.head());
  circuit.ShowBit(button, value);
  circuit.Drive(input, value);
  return value;
}

void AddWireLegend(WindowLayout& layout, int left, int top, bool floating, bool transistors) {
  constexpr int kRun = 24, kLine = 18;
  // y is the row of the wire sample, and the text beside it starts 6 px higher. With top = 10 the
  // samples lie at rows 16 and 34, the floating one at 52, and their texts start at 10, 28 and 46.
  int y = top + 6;
  layout.Add(SolidPicture({}, HRun(y, left, left + kRun - 1, 3), kLitRed, kRun, 3));
  layout.Add(Label({}, left + kRun + 8, y - 6, "log. 1"));
  y += kLine;
  layout.Add(SolidPicture({}, HRun(y, left, left + kRun - 1, 2), kIdleGreen, kRun, 2));
  layout.Add(Label({}, left + kRun + 8, y - 6, "log. 0"));
  if (floating) {
    y += kLine;
    layout.Add(SolidPicture({}, HRun(y, left, left + kRun - 1, 3), kFloating, kRun, 3));
    layout.Add(Label({}, left + kRun + 8, y - 6, "odpojeno (Z)"));
  }
  if (!transistors) return;
  // Continues from the last row used, so the notes move up by one line when the floating sample is
  // left out.
  y += kLine;
  layout.Add(Label({}, left, y - 6, "plný kanál tranzistoru: vede, přerušený: nevede"));
  y += kLine;
  layout.Add(Readable(Label({}, left, y - 6, "tranzistor P vede při 0 na hradle, N při 1")));
}

}  // namespace kit
