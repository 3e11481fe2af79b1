/*
 * Builds transistors and three-level wires from pictures laid over one another, where a level is
 * shown by switching overlays on and off. The Add functions place the pieces in their starting
 * state and hand back the ids the layout gave them. Drive and ShowChannel later take those ids to
 * switch the same pieces in the running circuit, so nothing is moved or redrawn in another colour.
 */
#include "kit/core/transistors.h"

namespace kit {

namespace {

Component Overlay(Box box, Meaning meaning, bool shown) {
  return SolidPicture({}, box, meaning, box.width, box.height, shown);
}

Component Channel(Box box, Meaning meaning, bool shown) {
  Component c = Overlay(box, meaning, shown);
  c.veil = Component::Veil::Hide;
  return c;
}

// The idle trace goes in first and its id is dropped, since it is not switched: at Low both
// overlays are hidden and it shows through. The overlays share one box, and `start` shows at most
// one of them.
TriPiece AddTri(WindowLayout& layout, Box idle, Box over, Level start) {
  layout.Add(SolidPicture({}, idle, Meaning::Idle, idle.width, idle.height));
  const int lit = layout.Add(Overlay(over, Meaning::Lit, start == Level::High));
  const int floating = layout.Add(Overlay(over, Meaning::Floating, start == Level::Floating));
  return {lit, floating};
}

}  // namespace

TriPiece AddHTriWire(WindowLayout& layout, int y, int x1, int x2, Level start) {
  // The overlays are 3 px thick over a 2 px trace, as the dot's are 5 x 5 over 4 x 4.
  return AddTri(layout, HRun(y, x1, x2, 2), HRun(y, x1, x2, 3), start);
}

TriPiece AddVTriWire(WindowLayout& layout, int x, int y1, int y2, Level start) {
  return AddTri(layout, VRun(x, y1, y2, 2), VRun(x, y1, y2, 3), start);
}

TriPiece AddTriDot(WindowLayout& layout, int x, int y, Level start) {
  return AddTri(layout, {x, y, 4, 4}, {x, y, 5, 5}, start);
}

void Drive(Circuit& circuit, const TriNode& node, Level level) {
  // High gives true and false, Floating false and true, Low false twice, which leaves the idle
  // trace.
  circuit.Drive(node.lit, level == Level::High);
  circuit.Drive(node.floating, level == Level::Floating);
}

TransistorPictures AddTransistor(WindowLayout& layout, const std::string& name, const Transistor& t,
                                 bool conducts, bool passes) {
  TransistorPictures ids{};
  ids.symbol = layout.Add(SymbolPicture(name, {t.left, t.top, 30, 52}, t.pChannel ? kPTransistor : kNTransistor));
  // Both pieces cover the same box, so at most one may be shown: conducting with `passes` false
  // shows only the low one, and not conducting shows neither.
  Component high = Channel(t.channel(), Meaning::Lit, conducts && passes);
  high.name = name + "vede1";
  ids.conductsHigh = layout.Add(high);
  Component low = Channel(t.channel(), Meaning::Idle, conducts && !passes);
  low.name = name + "vede0";
  ids.conductsLow = layout.Add(low);
  return ids;
}

namespace {
const char* Conducts(bool conducts) { return conducts ? "vede" : "nevede"; }
}  // namespace

void AddConductsCaption(WindowLayout& layout, TransistorPictures& pictures, const std::string& name,
                        const Transistor& t, bool conducts) {
  // The lead column is left + 27, so the caption starts at left + 35, 5 px past the 30 px symbol.
  // The kept id lets ShowChannel change the words.
  pictures.caption = layout.Add(Label("Stav" + name, t.leadX() + 8, t.top + 19, Conducts(conducts)));
  layout.Name("Stav" + name, "tranzistor " + name);
}

void ShowChannel(Circuit& circuit, const TransistorPictures& t, bool conducts, bool passes) {
  ShowChannel(circuit, t, conducts, passes ? Level::High : Level::Low);
}

void AddFloatingChannel(WindowLayout& layout, TransistorPictures& pictures, const Transistor& t) {
  // It starts hidden whatever the nodes carry; ShowChannel with a Level shows it.
  pictures.conductsFloating = layout.Add(Channel(t.channel(), Meaning::Floating, false));
}

void ShowChannel(Circuit& circuit, const TransistorPictures& t, bool conducts, Level passes) {
  circuit.SetLit(t.conductsHigh, conducts && passes == Level::High);
  circuit.SetLit(t.conductsLow, conducts && passes == Level::Low);
  // The floating piece and the caption are optional, and their ids stay -1 until they are added.
  if (t.conductsFloating >= 0) circuit.SetLit(t.conductsFloating, conducts && passes == Level::Floating);
  if (t.caption >= 0) circuit.SetCaption(t.caption, Conducts(conducts));
}

void AddUpperTerminal(WindowLayout& layout, TriNode& node, const Transistor& t, int toY, Level start) {
  // The wires are 2 px thick, so each runs one pixel on to fill the corner. With left 100 and top
  // 50, the row at 58 runs from 114 to 128 and the column at 127 ends at 59.
  node.Add(AddHTriWire(layout, t.upperY(), t.channel().left, t.leadX() + 1, start));
  node.Add(AddVTriWire(layout, t.leadX(), toY, t.upperY() + 1, start));
}

void AddLowerTerminal(WindowLayout& layout, TriNode& node, const Transistor& t, int toY, Level start) {
  node.Add(AddHTriWire(layout, t.lowerY(), t.channel().left, t.leadX() + 1, start));
  // Starting at the terminal's own row, the column already covers the corner.
  node.Add(AddVTriWire(layout, t.leadX(), t.lowerY(), toY, start));
}

}  // namespace kit
