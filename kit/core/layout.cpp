/*
 * Builds a window's layout as plain data and answers lookups on it. Factory functions fill in a
 * Component by value, WindowLayout::Add appends it, and the index it lands on becomes its id,
 * which the quiz entries then store. The methods that take a component's name look it up at once,
 * so the component has to be added before it is named, linked or asked about. A name that is not
 * found, or a failed CheckLayout, ends the program with a message on standard error.
 */
#include "kit/core/layout.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kit {

// The id is an index, so it holds only while nothing is inserted or removed before it. Appending
// may reallocate the vector: keep the id across calls, not a reference got from operator[].
int WindowLayout::Add(Component c) {
  components.push_back(std::move(c));
  return static_cast<int>(components.size()) - 1;
}

int WindowLayout::AddTimer(std::string name, int intervalMs) {
  timers.push_back({std::move(name), intervalMs});
  return static_cast<int>(timers.size()) - 1;
}

// Names are not checked for duplicates when added; the earliest component in paint order wins.
int WindowLayout::Find(std::string_view name) const {
  for (std::size_t i = 0; i < components.size(); ++i)
    if (components[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {
[[noreturn]] void MissingName(std::string_view what, std::string_view name) {
  // A string_view need not end in a NUL, so its length is passed as the precision, which printf
  // requires to be an int.
  std::fprintf(stderr, "layout has no %.*s named %.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(name.size()), name.data());
  std::abort();
}
}  // namespace

std::string WindowName(const WindowLayout& layout) {
  return layout.accessibleName.empty() ? layout.title : layout.accessibleName;
}

// Unlike an assert, this still runs in a build with NDEBUG defined.
void CheckLayout(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "layout fault: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

int WindowLayout::Id(std::string_view name) const {
  const int id = Find(name);
  if (id < 0) MissingName("component", name);
  return id;
}

int WindowLayout::TimerId(std::string_view name) const {
  for (std::size_t i = 0; i < timers.size(); ++i)
    if (timers[i].name == name) return static_cast<int>(i);
  // MissingName is [[noreturn]], which is why no return follows it.
  MissingName("timer", name);
}

void WindowLayout::Name(std::string_view component, std::string accessible) {
  components[static_cast<std::size_t>(Id(component))].accessibleName = std::move(accessible);
}

void WindowLayout::NameSwitch(std::string_view component, std::string input) {
  Component& c = components[static_cast<std::size_t>(Id(component))];
  // The copy must come before the move on the next line, which leaves `input` unspecified.
  c.accessibleName = input;
  c.input = std::move(input);
}

void WindowLayout::Describe(std::string_view component, std::string description) {
  components[static_cast<std::size_t>(Id(component))].accessibleDescription = std::move(description);
}

void WindowLayout::SetLinks(std::string_view component, std::vector<Link> links) {
  components[static_cast<std::size_t>(Id(component))].links = std::move(links);
}

void WindowLayout::Speak(std::string name, Box box, std::function<std::string(const Circuit&, const Catalogue&)> text) {
  spoken.push_back({std::move(name), box, std::move(text)});
}

void WindowLayout::Ask(std::string_view readout, bool floating, Box mark) {
  // The order of the values is the order a click goes through them; "Z" joins at the end only for
  // an output that can float.
  std::vector<std::string> values{"0", "1"};
  if (floating) values.emplace_back("Z");
  quiz.asked.push_back({Id(readout), std::move(values), -1, {}, mark});
}

void WindowLayout::AskWords(std::string_view readout, std::vector<std::string> words) {
  quiz.asked.push_back({Id(readout), std::move(words), -1, {}, {}});
}

namespace {
// 11 x 15, centred on the piece: room for one bold 11 px character and its frame, and
// narrow enough for wire ends 11 px apart.
Box TagOn(const Box& piece) {
  constexpr int kWidth = 11, kHeight = 15;
  // Integer halves, so the tag may hang over a thin piece on both sides: a box at left 100, top
  // 50, 20 wide and 3 high gives left 100 + 10 - 5 = 105 and top 50 + 1 - 7 = 44, covering rows 44
  // to 58 around row 51.
  return {piece.left + piece.width / 2 - kWidth / 2, piece.top + piece.height / 2 - kHeight / 2, kWidth, kHeight};
}
}  // namespace

void WindowLayout::AskLamp(int piece) { AskLamp(piece, TagOn((*this)[piece].box)); }

void WindowLayout::AskLamp(int piece, Box tag, Box mark) { quiz.asked.push_back({piece, {"0", "1"}, -1, tag, mark}); }

// Puts all of `lines` in one new group, numbered one past the highest in use. Ungrouped outputs
// carry -1 and so count as 0: with groups -1, 0, 0 already asked, the new one is 1. An empty
// `lines` adds nothing and leaves the number free.
void WindowLayout::AskWhichLit(const std::vector<int>& lines) {
  int group = 0;
  for (const AskedOutput& a : quiz.asked) group = std::max(group, a.group + 1);
  // In reading order, whatever order the outputs are numbered in.
  std::vector<int> order = lines;
  // Top first, then left: boxes at (left 40, top 10), (5, 20) and (5, 10) come out as (5, 10),
  // (40, 10), (5, 20). Tops are compared exactly, so one pixel of difference makes another row;
  // equal positions keep the order given.
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    const Box& x = (*this)[a].box;
    const Box& y = (*this)[b].box;
    return x.top != y.top ? x.top < y.top : x.left < y.left;
  });
  for (int line : order) quiz.asked.push_back({line, {"0", "1"}, group, TagOn((*this)[line].box), {}});
}

std::string InputName(int index, int bits) {
  std::string name = "vstup " + std::to_string(index + 1);
  // The last switch is the least significant; a word of one bit gets the mark on its only switch.
  if (index == bits - 1) name += " (LSB)";
  return name;
}

namespace {
// Common base of the one-colour pictures. `colour` counts only for Meaning::Ink; for other
// meanings the callers pass kBlack as a filler.
Component Solid(std::string name, Box box, Meaning meaning, Rgb colour, int w, int h, bool shown) {
  Component c;
  c.kind = Kind::Picture;
  c.name = std::move(name);
  c.box = box;
  c.look = Look::Solid;
  c.meaning = meaning;
  c.colour = colour;
  c.bitmapWidth = w;
  c.bitmapHeight = h;
  c.shown = shown;
  return c;
}
}  // namespace

Component IdleHSeg(std::string name, Box box, int strip) {
  return Solid(std::move(name), box, Meaning::Idle, kBlack, strip, 2, true);
}
Component IdleVSeg(std::string name, Box box, int strip) {
  return Solid(std::move(name), box, Meaning::Idle, kBlack, 2, strip, true);
}
Component LitHSeg(std::string name, Box box, bool shown, int strip) {
  return Solid(std::move(name), box, Meaning::Lit, kBlack, strip, 3, shown);
}
Component LitVSeg(std::string name, Box box, bool shown, int strip) {
  return Solid(std::move(name), box, Meaning::Lit, kBlack, 3, strip, shown);
}
Component IdleDot(std::string name, Box box) { return Solid(std::move(name), box, Meaning::Idle, kBlack, 4, 4, true); }
Component LitDot(std::string name, Box box, bool shown) {
  return Solid(std::move(name), box, Meaning::Lit, kBlack, 5, 5, shown);
}
Component MatrixDot(std::string name, Box box, Meaning meaning, bool shown) {
  Component c = Solid(std::move(name), box, meaning, kBlack, 6, 6, shown);
  // Solid has set Look::Solid, so the look is replaced afterwards.
  c.look = Look::MatrixDot;
  return c;
}
Component SolidPicture(std::string name, Box box, Rgb colour, int bitmapWidth, int bitmapHeight, bool shown) {
  return Solid(std::move(name), box, Meaning::Ink, colour, bitmapWidth, bitmapHeight, shown);
}
Component SolidPicture(std::string name, Box box, Meaning meaning, int bitmapWidth, int bitmapHeight, bool shown) {
  return Solid(std::move(name), box, meaning, kBlack, bitmapWidth, bitmapHeight, shown);
}

Component SymbolPicture(std::string name, Box box, const SymbolId& symbol, std::string launches) {
  Component c;
  c.kind = Kind::Picture;
  c.name = std::move(name);
  c.box = box;
  c.look = Look::Symbol;
  c.symbol = symbol;
  c.launches = std::move(launches);
  return c;
}

Component Label(std::string name, int left, int top, std::string caption, Font font, bool transparent) {
  Component c;
  c.kind = Kind::Label;
  c.name = std::move(name);
  // Zero width and height mean that no size was designed.
  c.box = {left, top, 0, 0};
  c.caption = std::move(caption);
  c.font = font;
  c.transparent = transparent;
  return c;
}

Component Label(std::string name, Box designed, std::string caption, Font font, bool transparent) {
  Component c = Label(std::move(name), designed.left, designed.top, std::move(caption), font, transparent);
  c.box = designed;
  return c;
}

namespace {
Component Button(Kind kind, std::string name, Box box, std::string caption, Font font, int tabOrder) {
  Component c;
  c.kind = kind;
  c.name = std::move(name);
  c.box = box;
  c.caption = std::move(caption);
  c.font = font;
  c.tabOrder = tabOrder;
  return c;
}
}  // namespace

Component Readable(Component label) {
  // Copies the caption as it is now; a later change of caption does not reach the accessible name.
  label.accessibleName = label.caption;
  return label;
}

Component PushButton(std::string name, Box box, std::string caption, Font font, int tabOrder) {
  return Button(Kind::PushButton, std::move(name), box, std::move(caption), font, tabOrder);
}
Component BitButton(std::string name, Box box, std::string caption, Font font, int tabOrder) {
  return Button(Kind::BitButton, std::move(name), box, std::move(caption), font, tabOrder);
}

// The idle trace goes in first because paint order is insertion order: the lit overlay must cover
// it. The trace has no name, and its id is one less than the id returned.
int AddHWirePair(WindowLayout& layout, Box idle, Box litBox, bool lit, std::string litName) {
  layout.Add(IdleHSeg({}, idle));
  return layout.Add(LitHSeg(std::move(litName), litBox, lit));
}
int AddVWirePair(WindowLayout& layout, Box idle, Box litBox, bool lit, std::string litName) {
  layout.Add(IdleVSeg({}, idle));
  return layout.Add(LitVSeg(std::move(litName), litBox, lit));
}
int AddHWire(WindowLayout& layout, int y, int x1, int x2, bool lit, std::string litName) {
  // Both ends count: y 20, x1 5, x2 14 gives two boxes 10 wide at (5, 20), 2 and 3 rows high, so a
  // lit overlay hides the whole trace.
  return AddHWirePair(layout, HRun(y, x1, x2, 2), HRun(y, x1, x2, 3), lit, std::move(litName));
}
int AddVWire(WindowLayout& layout, int x, int y1, int y2, bool lit, std::string litName) {
  return AddVWirePair(layout, VRun(x, y1, y2, 2), VRun(x, y1, y2, 3), lit, std::move(litName));
}
int AddDot(WindowLayout& layout, int x, int y, bool lit, std::string litName) {
  // Both dots share their top-left corner, so the 5 x 5 overlay covers the 4 x 4 dot and reaches
  // one pixel further right and down.
  layout.Add(IdleDot({}, {x, y, 4, 4}));
  return layout.Add(LitDot(std::move(litName), {x, y, 5, 5}, lit));
}

}  // namespace kit
