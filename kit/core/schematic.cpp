/*
 * Builds circuit drawings out of layout components and collects the ids that tie them to nets.
 * Schematic keeps a list of pieces for each net: Wire and Dot add to it, Gates links each gate to
 * the first piece of its input nets, and Signals hands the lists out. The nets that gates read
 * must therefore be wired before Gates is called. The free functions add the switches, truth
 * table, titles and readouts around the drawing and return or store their ids in the same way.
 */
#include "kit/core/schematic.h"

#include <algorithm>
#include <utility>

#include "kit/core/controls.h"

namespace kit {

namespace {

constexpr int kBubbleWidth = kBubble6x8.width;
constexpr int kBubbleHeight = kBubble6x8.height;
// The row of the output below the box's top.
constexpr int kOutputRow = 19;

}  // namespace

// The layout is kept by pointer and must outlive this object. `pieces_` gets one list per net,
// sized from the member `startLit_`, as the parameter has been moved from by then.
Schematic::Schematic(WindowLayout& layout, std::vector<bool> startLit)
    : layout_(&layout), startLit_(std::move(startLit)), pieces_(startLit_.size()) {}

std::vector<int> AddWirePath(WindowLayout& layout, std::initializer_list<Point> path, bool lit, std::string headName) {
  // The longest step one stock strip holds, its overlay's 2 px reach included.
  constexpr int kLongestRun = 997;
  // The path needs at least one point; a single point adds nothing. Each step must be level or
  // upright, since a slanted one would be drawn as a vertical at its first x.
  std::vector<int> ids;
  const Point* from = path.begin();
  for (const Point* to = from + 1; to != path.end(); from = to++) {
    if (from->y == to->y) {
      const int x1 = std::min(from->x, to->x), x2 = std::max(from->x, to->x);
      // Neighbouring strips share their end column, so no gap opens: 0 to 2000 becomes 0 to 997,
      // 997 to 1994 and 1994 to 2000.
      for (int x = x1;; x += kLongestRun) {
        const int end = std::min(x2, x + kLongestRun);
        ids.push_back(AddHWirePair(layout, HRun(from->y, x, end + 1, 2), HRun(from->y, x, end + 2, 3), lit,
                                   ids.empty() ? std::move(headName) : std::string()));
        if (end == x2) break;
      }
    } else {
      // Unlike a level step, a vertical one is added as a single piece whatever its length.
      const int y1 = std::min(from->y, to->y), y2 = std::max(from->y, to->y);
      ids.push_back(AddVWirePair(layout, VRun(from->x, y1, y2 + 1, 2), VRun(from->x, y1, y2 + 2, 3), lit,
                                 ids.empty() ? std::move(headName) : std::string()));
    }
  }
  return ids;
}

// May be called repeatedly for one net, to add branches. `net` indexes the lists directly and must
// be in range.
void Schematic::Wire(int net, std::initializer_list<Point> path, std::string headName) {
  const auto n = static_cast<std::size_t>(net);
  // Only the net's first piece carries the given name.
  const std::vector<int> ids =
      AddWirePath(*layout_, path, startLit_[n], pieces_[n].empty() ? std::move(headName) : std::string());
  pieces_[n].insert(pieces_[n].end(), ids.begin(), ids.end());
}

void Schematic::Dot(int net, Point at) {
  const auto n = static_cast<std::size_t>(net);
  // The dot counts as a piece of the net, so Signals returns it along with the wires.
  pieces_[n].push_back(AddDot(*layout_, at.x - 1, at.y - 1, startLit_[n]));
}

// Returns the id of the box; the bubble is a separate unnamed picture. With `top` 100 the output
// row is 119 and the bubble starts at 116.
int Schematic::Gate(std::string name, int left, int top) {
  const int id = layout_->Add(SymbolPicture(std::move(name), {left, top, kGateWidth, kGateHeight}, kNandBox,
                                            "strokegate"));
  layout_->Add(SymbolPicture({}, {left + kGateWidth, top + kOutputRow - 3, kBubbleWidth, kBubbleHeight}, kBubble6x8));
  return id;
}

std::vector<NandGate> Schematic::Gates(const std::vector<GatePlace>& gates) {
  std::vector<NandGate> evaluated;
  for (const GatePlace& g : gates) {
    const int picture = Gate(g.name, g.left, g.top);
    evaluated.push_back({g.inputs, g.output, picture});
    // The gate opens `strokegate` of as many inputs, each at the level of its net.
    std::vector<int> heads;
    // front() needs a piece to be there, so every input net must have been given a wire or dot by
    // now.
    for (int net : g.inputs) heads.push_back(pieces_[static_cast<std::size_t>(net)].front());
    Component& symbol = layout_->components[static_cast<std::size_t>(picture)];
    symbol.links = {NandGateLink({}, heads)};
    if (heads.size() == 3) symbol.accessibleName = "třívstupové hradlo NAND";
  }
  NumberParts(*layout_, "strokegate", "hradlo");
  return evaluated;
}

// One signal per net in net order, nets without pieces included, so a net's number is also its
// index here.
std::vector<Signal> Schematic::Signals() const {
  std::vector<Signal> nets;
  nets.reserve(pieces_.size());
  for (const auto& pieces : pieces_) nets.emplace_back(pieces);
  return nets;
}

namespace {
// A 16 px label's top, to centre it on a wire's row.
constexpr int kTextAbove = 9;
}  // namespace

std::vector<Input> AddSwitchColumn(WindowLayout& layout, const std::vector<SwitchPlace>& switches) {
  std::vector<Control> controls;
  for (const SwitchPlace& sw : switches) {
    layout.Add(Label({}, 8, sw.row - kTextAbove, sw.name, kBold16));
    if (sw.note != nullptr) layout.Add(Label({}, kSwitchWireStart + 6, sw.row - 15, sw.note, kDefaultFont, true));
    controls.push_back({sw.name, sw.name, {kSwitchLeft, sw.row - kSwitchSize / 2, kSwitchSize, kSwitchSize}, "0",
                        sw.note != nullptr ? sw.note : ""});
  }
  const std::vector<int> ids = AddSwitches(layout, controls);
  std::vector<Input> inputs;
  // Pairs by position, so the ids must come back in the order the controls were listed, which is
  // the order of `switches`.
  for (std::size_t i = 0; i < ids.size(); ++i) inputs.push_back({ids[i], switches[i].net});
  return inputs;
}

void AddTableAndSwitches(SettlingParts& parts, const TruthTableShape& table, const std::vector<SwitchPlace>& switches) {
  parts.layout.Add(Label({}, table.left - 6, table.top - 28, table.title, kBold11));
  parts.tableRows = AddTruthTable(parts.layout, table).rows;
  parts.inputs = AddSwitchColumn(parts.layout, switches);
}

void AddTitle(WindowLayout& layout, const char* title, const char* subtitle) {
  layout.Add(Label({}, 16, 8, title, kBold19));
  layout.Add(Readable(Label({}, 16, 34, subtitle, kDefaultFont)));
}

// The captions start with Q at 0 and its inverse at 1. Only the value labels, 24 px right of the
// letters, carry names, and the Name and Ask calls must use those same names.
std::vector<Readout> AddQReadouts(WindowLayout& layout, int left, int qRow, int qNet, int notQRow, int notQNet) {
  layout.Add(Label({}, left, qRow - kTextAbove, "Q", kBold16));
  AddBarredLabel(layout, {}, left, notQRow - kTextAbove, "Q", kBold16);
  const int q = layout.Add(Label("Q", left + 24, qRow - kTextAbove, "0", kBold16));
  const int notQ = layout.Add(Label("NotQ", left + 24, notQRow - kTextAbove, "1", kBold16));
  layout.Name("Q", "Q");
  layout.Name("NotQ", "Q negované");
  layout.Ask("Q");
  layout.Ask("NotQ");
  return {{q, qNet}, {notQ, notQNet}};
}

// A 16 px font gets a bar 12 px wide and 2 px high, in the font's colour. The name goes to the
// label alone; the bar is its own unnamed picture.
void AddBarredLabel(WindowLayout& layout, std::string name, int left, int top, std::string caption, Font font) {
  // Over the letter's cap height, which starts a row below a 16 px label's top.
  const int width = font.px * 3 / 4;
  layout.Add(Label(std::move(name), left, top, std::move(caption), font, true));
  layout.Add(SolidPicture({}, {left, top + 1, width, 2}, font.colour, width, 2));
}

}  // namespace kit
