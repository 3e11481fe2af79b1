#include "kit/core/picture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "kit/core/access.h"

namespace kit {

namespace {
// A box's edges as the first and last pixel on each axis; a box of no width ends before
// it starts.
struct Edges {
  int l, r, t, b;
};
bool Null(const Box& a) { return a.width == 0 && a.height == 0; }
Edges EdgesOf(const Box& a) {
  const int x2 = a.left + a.width - 1, y2 = a.top + a.height - 1;
  return {a.width < 0 ? x2 : a.left, a.width < 0 ? a.left : x2, a.height < 0 ? y2 : a.top, a.height < 0 ? a.top : y2};
}
Box FromEdges(int l, int t, int r, int b) { return {l, t, r - l + 1, b - t + 1}; }
}  // namespace

Box Union(const Box& a, const Box& b) {
  if (Null(a)) return b;
  if (Null(b)) return a;
  const Edges x = EdgesOf(a), y = EdgesOf(b);
  return FromEdges(std::min(x.l, y.l), std::min(x.t, y.t), std::max(x.r, y.r), std::max(x.b, y.b));
}

Box Intersection(const Box& a, const Box& b) {
  if (Null(a) || Null(b)) return {};
  const Edges x = EdgesOf(a), y = EdgesOf(b);
  if (x.l > y.r || y.l > x.r || x.t > y.b || y.t > x.b) return {};
  return FromEdges(std::max(x.l, y.l), std::max(x.t, y.t), std::min(x.r, y.r), std::min(x.b, y.b));
}

bool Intersects(const Box& a, const Box& b) {
  if (Null(a) || Null(b)) return false;
  const Edges x = EdgesOf(a), y = EdgesOf(b);
  return !(x.l > y.r || y.l > x.r || x.t > y.b || y.t > x.b);
}

bool Meets(std::span<const Box> area, const Box& box) {
  if (area.empty() || Null(box)) return false;
  const auto meets = [](const Box& p, const Box& q) {
    return p.left + p.width - 1 >= q.left && p.left <= q.left + q.width - 1 && p.top + p.height - 1 >= q.top &&
           p.top <= q.top + q.height - 1;
  };
  return std::any_of(area.begin(), area.end(), [&](const Box& r) { return meets(box, r); });
}

std::vector<Box> Stacked(std::span<const Box> rects) {
  std::vector<Box> joined;
  joined.reserve(rects.size());
  // The last rectangle of each left edge and width, where the next may go on under it.
  std::map<std::pair<int, int>, std::size_t> open;
  for (const Box& r : rects) {
    const auto [at, fresh] = open.try_emplace({r.left, r.width}, joined.size());
    if (!fresh) {
      Box& above = joined[at->second];
      if (above.bottom() + 1 == r.top) {
        above.height += r.height;
        continue;
      }
      at->second = joined.size();
    }
    joined.push_back(r);
  }
  return joined;
}

Scene::Scene(const Circuit& circuit, const Catalogue& texts, const TextMeter& meter)
    : circuit_(&circuit), texts_(&texts), meter_(&meter) {
  const WindowLayout& layout = circuit.layout();
  boxes_.reserve(layout.components.size());
  for (int id = 0; id < layout.size(); ++id)
    boxes_.push_back(layout[id].kind == Kind::Label ? StartBox(id) : layout[id].box);
  deviceBoxes_ = boxes_;
}

void Scene::Relayout() {
  const WindowLayout& layout = circuit_->layout();
  for (int id = 0; id < layout.size(); ++id) {
    if (layout[id].kind != Kind::Label) continue;
    // A label still showing its first caption keeps its designed box.
    const std::size_t i = static_cast<std::size_t>(id);
    boxes_[i] = circuit_->Caption(id) == layout[id].caption ? StartBox(id) : MeasureLabel(id);
    deviceBoxes_[i] = DeviceBox(id);
  }
}

void Scene::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  for (int id = 0; id < layout().size(); ++id) deviceBoxes_[static_cast<std::size_t>(id)] = DeviceBox(id);
}

int Scene::Device(int v) const { return scale_ == 1 ? v : static_cast<int>(std::lround(v * scale_)); }

int Scene::DeviceWidth() const { return Device(layout().clientWidth()); }
int Scene::DeviceHeight() const { return Device(layout().clientHeight() + StripHeight()); }

namespace {
// The quiz's strip under the circuit: "Ověřit" at its left, the tally beside it.
constexpr int kStrip = 34;
constexpr int kMark = 9;  // a right or wrong mark under a read-out, square
}  // namespace

int Scene::StripHeight() const { return quiz_ != nullptr && quiz_->on() ? kStrip : 0; }

Box Scene::CheckButtonBox() const { return {8, layout().clientHeight() + 5, 72, 25}; }

Box Scene::TallyBox() const { return {92, layout().clientHeight() + 10, std::max(0, layout().clientWidth() - 100), 16}; }

std::optional<Box> Scene::OwnBox(const Part& part) const {
  switch (part.kind) {
    case Part::Kind::Check: return CheckButtonBox();
    case Part::Kind::Tally: return TallyBox();
    case Part::Kind::Spoken: return layout().spoken[static_cast<std::size_t>(part.index)].box;
    case Part::Kind::Readout:
      if (quiz_ != nullptr && quiz_->hidden())
        if (const int asked = quiz_->IndexOf(part.index); asked >= 0) return QuizItemBox(asked);
      break;
    case Part::Kind::Button:
    case Part::Kind::Picture: break;
  }
  return std::nullopt;
}

Box Scene::FocusBox(const Part& part) const {
  if (const std::optional<Box> own = OwnBox(part)) return *own;
  return FramedBox(layout()[part.index]);
}

Box Scene::PartBox(const Part& part) const {
  if (const std::optional<Box> own = OwnBox(part)) return *own;
  return BoxOf(part.index);
}

Box Scene::DevicePartBox(const Part& part) const {
  if (const std::optional<Box> own = OwnBox(part)) return Scaled(*own);
  return DeviceBoxOf(part.index);
}

int Scene::AskedAt(Point point) const {
  if (quiz_ == nullptr || !quiz_->hidden()) return -1;
  for (int i = 0; i < quiz_->count(); ++i)
    if (QuizItemBox(i).contains(point.x, point.y)) return i;
  return -1;
}

Box Scene::Scaled(const Box& r) const {
  const int left = Device(r.left), top = Device(r.top);
  return {left, top, Device(r.left + r.width) - left, Device(r.top + r.height) - top};
}

namespace {
// Label heights as the layouts were designed: the text cell of the original face at the
// character heights the suite uses. Our face is a little shorter and fits inside them.
int CellHeight(const Font& font, int height) {
  switch (font.px) {
    case 11: return std::max(13, height);
    case 16: return std::max(20, height);
    case 19: return std::max(24, height);
    default: return height;
  }
}

Font ScaledFont(const Font& font, double scale) {
  return scale == 1 ? font : Font{static_cast<int>(std::lround(font.px * scale)), font.bold, font.colour};
}
}  // namespace

Box Scene::MeasureLabel(int id) const {
  const Component& c = circuit_->layout()[id];
  const TextMeter::Extent text = Measure(c.font, Shown(id));
  return {c.box.left, c.box.top, text.advance, CellHeight(c.font, text.height)};
}

// Our face runs a little narrower than the one the layouts were drawn with; a label with a
// designed box covers all of it as well as its text.
Box Scene::StartBox(int id) const {
  const Box text = MeasureLabel(id);
  const Box& designed = circuit_->layout()[id].box;
  return {text.left, text.top, std::max(text.width, designed.width), std::max(text.height, designed.height)};
}

std::string Scene::Shown(int id) const { return ShownCaption(layout()[id], circuit_->Caption(id), *texts_); }

// A label covers its scaled box and its text at the scaled face, which may run a pixel
// wider.
Box Scene::DeviceBox(int id) const {
  const Box box = boxes_[static_cast<std::size_t>(id)];
  if (scale_ == 1) return box;
  const Component& c = layout()[id];
  Box device = Scaled(box);
  if (c.kind == Kind::Label) {
    const TextMeter::Extent text = Measure(ScaledFont(c.font, scale_), Shown(id));
    device = Union(device, {device.left, device.top, text.advance, text.height});
  }
  return device;
}

namespace {
// Past this many boxes a region costs more to build and to clip against than the
// extra pixels of painting the bands that hold them.
constexpr int kExactBoxes = 24;
// How many pixels a merge may paint beyond the boxes it joins.
constexpr long long kBandSlack = 4096;

// The boxes merged into a few rectangles: boxes sorted by top, each joining the first
// rectangle it overlaps vertically whose bounds grow by little more than the box itself,
// else starting one of its own. Boxes of one row merge into a band, and a long wire does
// not draw a band across the whole window.
std::vector<Box> Bands(std::vector<Box>& boxes) {
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.top < b.top; });
  const auto area = [](const Box& r) { return static_cast<long long>(r.width) * r.height; };
  std::vector<Box> bands;
  for (const Box& box : boxes) {
    bool joined = false;
    for (Box& band : bands) {
      if (box.top > band.bottom() + 1) continue;
      const Box both = Union(band, box);
      if (area(both) <= area(band) + area(box) + kBandSlack) {
        band = both;
        joined = true;
        break;
      }
    }
    if (!joined) bands.push_back(box);
  }
  return bands;
}
// Rectangles that overlap joined into their bounds until none overlaps another: a region
// cuts overlapping rectangles into many pieces, rectangles apart it keeps whole.
std::vector<Box> Apart(std::vector<Box> boxes) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (!Intersects(boxes[i], boxes[j])) continue;
        boxes[i] = Union(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        j = i;
        joined = true;
      }
  }
  return boxes;
}
}  // namespace

Box Reach(const Component& c, const Box& box) {
  return c.kind == Kind::Label ? Box{box.left - 1, box.top, box.width + 2, box.height} : box;
}

std::vector<Box> Scene::Apply(const std::vector<int>& changed) {
  std::vector<Box> boxes;
  boxes.reserve(changed.size() * 2);
  const WindowLayout& layout = circuit_->layout();
  for (int id : changed) {
    const Component& c = layout[id];
    if (c.isButton()) continue;
    const std::size_t i = static_cast<std::size_t>(id);
    boxes.push_back(Reach(c, deviceBoxes_[i]));
    if (c.kind == Kind::Label) {
      boxes_[i] = MeasureLabel(id);
      deviceBoxes_[i] = DeviceBox(id);
      boxes.push_back(Reach(c, deviceBoxes_[i]));
    }
  }
  if (static_cast<int>(boxes.size()) > kExactBoxes) return Bands(boxes);
  return boxes;
}

namespace {
// A wire piece whose look tells its level: the hidden answer draws it otherwise.
bool ShowsLevel(const Component& c) {
  const bool level = c.meaning == Meaning::Idle || c.meaning == Meaning::Lit || c.meaning == Meaning::Floating;
  return c.kind == Kind::Picture && c.look != Look::Symbol && c.veil != Component::Veil::Keep && level;
}
}  // namespace

Box Scene::PredictionBox(int index) const {
  const int id = quiz_->asked(index).component;
  const Box& box = deviceBoxes_[static_cast<std::size_t>(id)];
  const int advance = Measure(ScaledFont(layout()[id].font, scale_), texts_->Tr(quiz_->Prediction(index))).advance;
  return Union(box, {box.left, box.top, advance, box.height});
}

std::vector<Box> Scene::QuizTurned() const {
  std::vector<Box> boxes;
  if (quiz_ == nullptr || !quiz_->on()) return boxes;
  const WindowLayout& layout = circuit_->layout();
  for (int id = 0; id < layout.size(); ++id) {
    const Component& c = layout[id];
    if (c.kind == Kind::Label) {
      if (quiz_->Veiling(id)) boxes.push_back(Reach(c, deviceBoxes_[static_cast<std::size_t>(id)]));
    } else if (c.kind == Kind::Picture && circuit_->IsLit(id) && (quiz_->Veiling(id) || ShowsLevel(c))) {
      boxes.push_back(PieceBox(c));
    }
  }
  for (int i = 0; i < quiz_->count(); ++i) {
    const AskedOutput& a = quiz_->asked(i);
    const Component& c = layout[a.component];
    if (c.kind == Kind::Label) {
      // The caption one way, the prediction the other.
      boxes.push_back(Reach(c, PredictionBox(i)));
    } else {
      boxes.push_back(Scaled(a.tag));
    }
    if (a.mark.width > 0 || c.kind == Kind::Label) boxes.push_back(Scaled(QuizMarkBox(i)));
  }
  if (!quiz_->hidden()) {
    const Box tally = Scaled(TallyBox());
    boxes.push_back({tally.left - 1, tally.top, tally.width + 2, tally.height});
  }
  // Every wire at once: in bands apart, each painted whole, a wire across several
  // is drawn once in each.
  if (static_cast<int>(boxes.size()) <= kExactBoxes) return boxes;
  return Apart(Bands(boxes));
}

namespace {
// Thickness in device pixels of a stroke `n` layout pixels thick. Lit overlays round up
// and everything else down, so an overlay laid one pixel off its trace still covers it.
int Thickness(int n, bool lit, double scale) {
  if (scale == 1) return n;
  const double t = n * scale;
  return std::max(1, static_cast<int>(lit ? std::ceil(t - 1e-9) : std::floor(t + 1e-9)));
}

void Fill(DrawList& out, const Box& box, Rgb colour, Meaning meaning = Meaning::Ink) {
  out.push_back(FillOp{box, colour, meaning});
}

Point TopLeft(const Box& b) { return {b.left, b.top}; }
}  // namespace

Box Scene::PieceBox(const Component& c) const {
  const Box& box = c.box;
  const Box device = Scaled(box);
  if (c.look == Look::Symbol) return device;
  const bool lit = c.meaning == Meaning::Lit;
  // A bitmap the box cuts (a stock strip) runs from edge to edge of the box; one the box
  // holds keeps its own size, as one thickness wherever it lies.
  const auto along = [&](int bitmap, int boxSize, int deviceBox) {
    return bitmap >= boxSize ? deviceBox : Thickness(bitmap, lit, scale_);
  };
  const int w = c.look == Look::MatrixDot ? 6 : c.bitmapWidth, h = c.look == Look::MatrixDot ? 6 : c.bitmapHeight;
  return {device.left, device.top, along(w, box.width, device.width), along(h, box.height, device.height)};
}

void Scene::ComposePicture(DrawList& out, int id, const Component& c, Meaning shown) const {
  const Rgb colour = Colour(palette_, shown, c.colour);
  switch (c.look) {
    case Look::Solid: Fill(out, PieceBox(c), colour, shown); break;
    case Look::MatrixDot: {
      const Box device = Scaled(c.box);
      const int size = Thickness(6, false, scale_), corner = Thickness(1, false, scale_);
      const Box dot = PieceBox(c);
      Fill(out, dot, colour, shown);
      for (Point at : {Point{0, 0}, Point{size - corner, 0}, Point{0, size - corner}, Point{size - corner, size - corner}})
        Fill(out, Intersection({device.left + at.x, device.top + at.y, corner, corner}, dot), kWhite);
      break;
    }
    case Look::Symbol: {
      // Cut to the box where the box is smaller than the bitmap.
      const Box& box = c.box;
      const Box device = Scaled(box);
      out.push_back(SymbolOp{id, c.symbol, TopLeft(device), TopLeft(box),
                             c.symbol.width > box.width ? device.width : -1,
                             c.symbol.height > box.height ? device.height : -1});
      break;
    }
  }
}

namespace {
// The clip's rectangles filed by the rows of the picture they cross, so that a box is
// tested only against those of its own rows: a clip of many small rectangles costs no
// more than the few near each box.
class ClipIndex {
 public:
  explicit ClipIndex(std::span<const Box> clip) : clip_(clip), seen_(clip.size(), 0) {
    for (std::size_t i = 0; i < clip.size(); ++i) {
      const Box& r = clip[i];
      if (r.width <= 0 || r.height <= 0) continue;
      const auto [first, last] = Rows(r);
      if (rows_.size() <= static_cast<std::size_t>(last)) rows_.resize(static_cast<std::size_t>(last) + 1);
      for (int row = first; row <= last; ++row) rows_[static_cast<std::size_t>(row)].push_back(i);
    }
  }
  // Calls `meets` once with the index of every rectangle that meets `box`, until it says
  // stop.
  template <class Meets>
  void Each(const Box& box, Meets meets) const {
    ++query_;
    auto [first, last] = Rows({box.left, box.top - 1, box.width, std::max(box.height, 0) + 2});
    last = std::min(last, static_cast<int>(rows_.size()) - 1);
    for (int row = first; row <= last; ++row)
      for (std::size_t i : rows_[static_cast<std::size_t>(row)]) {
        if (seen_[i] == query_) continue;
        seen_[i] = query_;
        if (kit::Meets(clip_.subspan(i, 1), box) && !meets(i)) return;
      }
  }
  bool Meets(const Box& box) const {
    bool any = false;
    Each(box, [&any](std::size_t) { return !(any = true); });
    return any;
  }

 private:
  static constexpr int kRow = 32;
  static std::pair<int, int> Rows(const Box& r) {
    return {std::max(0, r.top) / kRow, std::max(0, r.top + r.height - 1) / kRow};
  }
  std::span<const Box> clip_;
  std::vector<std::vector<std::size_t>> rows_;
  mutable std::vector<unsigned> seen_;  // the last query that met each rectangle
  mutable unsigned query_ = 0;
};
}  // namespace

Box Scene::ComposedBox(int id) const {
  const Component& c = layout()[id];
  // A prediction may run past its read-out's box.
  if (c.kind == Kind::Label && quiz_ != nullptr && quiz_->hidden())
    if (const int asked = quiz_->IndexOf(id); asked >= 0) return Reach(c, PredictionBox(asked));
  return Reach(c, deviceBoxes_[static_cast<std::size_t>(id)]);
}

void Scene::ComposeComponent(DrawList& out, int id, Rgb background) const {
  const Component& c = layout()[id];
  if (c.kind == Kind::Picture) {
    if (!circuit_->IsLit(id)) return;
    if (quiz_ != nullptr && quiz_->hidden()) ComposeVeiled(out, id, c);
    else ComposePicture(out, id, c, c.meaning);
  } else if (c.kind == Kind::Label) {
    ComposeLabel(out, id, c, background);
  }
}

void Scene::Compose(std::span<const Box> clip, DrawList& out) const {
  out.clear();
  const WindowLayout& layout = circuit_->layout();
  const Rgb background = Colour(palette_, Meaning::Background, layout.frame.background);
  const ClipIndex index(clip);
  for (const Box& r : clip) Fill(out, r, background, Meaning::Background);
  for (int id = 0; id < layout.size(); ++id)
    if (index.Meets(ComposedBox(id))) ComposeComponent(out, id, background);
  if (quiz_ != nullptr && quiz_->on()) ComposeQuiz(out, [&index](const Box& b) { return index.Meets(b); });
}

void Scene::ComposeEach(std::span<const Box> clip, std::vector<DrawList>& out) const {
  out.resize(clip.size());
  const WindowLayout& layout = circuit_->layout();
  const Rgb background = Colour(palette_, Meaning::Background, layout.frame.background);
  for (std::size_t i = 0; i < clip.size(); ++i) {
    out[i].clear();
    Fill(out[i], clip[i], background, Meaning::Background);
  }
  const ClipIndex index(clip);
  DrawList piece;
  for (int id = 0; id < layout.size(); ++id) {
    piece.clear();
    index.Each(ComposedBox(id), [&](std::size_t i) {
      if (piece.empty()) ComposeComponent(piece, id, background);
      out[i].insert(out[i].end(), piece.begin(), piece.end());
      return !piece.empty();
    });
  }
  if (quiz_ == nullptr || !quiz_->on()) return;
  // The quiz's pieces where they lie; the rest of the rectangles hold none.
  std::vector<std::uint8_t> quizzed(clip.size(), 0);
  ComposeQuiz(piece, [&](const Box& b) {
    index.Each(b, [&quizzed](std::size_t i) { return (quizzed[i] = 1) != 0; });
    return false;
  });
  for (std::size_t i = 0; i < clip.size(); ++i)
    if (quizzed[i]) ComposeQuiz(out[i], [r = clip.subspan(i, 1)](const Box& b) { return kit::Meets(r, b); });
}

void Scene::ComposeLabel(DrawList& out, int id, const Component& c, Rgb background) const {
  Box box = deviceBoxes_[static_cast<std::size_t>(id)];
  const bool veiled = quiz_ != nullptr && quiz_->hidden();
  if (veiled && quiz_->Veils(id)) {
    if (!c.transparent) Fill(out, box, background, Meaning::Background);
    return;
  }
  const Font font = ScaledFont(c.font, scale_);
  const int asked = veiled ? quiz_->IndexOf(id) : -1;
  std::string text = asked >= 0 ? texts_->Tr(quiz_->Prediction(asked)) : Shown(id);
  const TextMeter::Extent extent = Measure(font, text);
  if (asked >= 0) box = PredictionBox(asked);
  if (!c.transparent) Fill(out, box, background, Meaning::Background);
  const int baseline = box.top + extent.ascent;
  if (asked < 0) {
    out.push_back(TextOp{std::move(text), font, {box.left, baseline}, {}, false});
    return;
  }
  // A prediction is the student's, not the circuit's: in its own colour, underlined.
  const Rgb own = Colour(palette_, Meaning::Prediction);
  const int t = std::max(1, static_cast<int>(std::lround(scale_)));
  out.push_back(TextOp{std::move(text), {font.px, font.bold, own}, {box.left, baseline}, {}, false});
  Fill(out, {box.left, baseline + 2 * t, extent.advance, t}, own, Meaning::Prediction);
}

void Scene::ComposeVeiled(DrawList& out, int id, const Component& c) const {
  if (quiz_->Veils(id)) return;
  if (!ShowsLevel(c)) {
    ComposePicture(out, id, c, c.meaning);
    return;
  }
  // Every trace in one look whatever its level; what shows a level is left out.
  if (c.meaning != Meaning::Idle || c.veil == Component::Veil::Hide) return;
  ComposePicture(out, id, c, Meaning::Veiled);
}

Box Scene::QuizItemBox(int index) const {
  const AskedOutput& a = quiz_->asked(index);
  const Component& c = circuit_->layout()[a.component];
  if (c.kind != Kind::Label) return a.tag;
  const Box box = boxes_[static_cast<std::size_t>(a.component)];
  int width = box.width;
  for (const std::string& value : a.values) width = std::max(width, Measure(c.font, texts_->Tr(value)).advance);
  width = std::max(width, Measure(c.font, "?").advance);
  return {box.left, box.top, width, box.height};
}

// Under the read-out's text, over the foot of its cell: read-outs stand closer side by
// side than any mark beside them would fit.
Box Scene::QuizMarkBox(int index) const {
  const AskedOutput& a = quiz_->asked(index);
  if (a.mark.width > 0) return a.mark;
  if (circuit_->layout()[a.component].kind != Kind::Label) return a.tag;
  const Box box = boxes_[static_cast<std::size_t>(a.component)];
  return {box.left + (box.width - kMark) / 2, box.bottom() - 2, kMark, kMark};
}

void Scene::ComposeMark(DrawList& out, const Box& r, Quiz::Mark mark) const {
  if (mark == Quiz::Mark::None) return;
  const int t = std::max(1, static_cast<int>(std::lround(2 * scale_)));
  const Rgb ink = Colour(palette_, mark == Quiz::Mark::Right ? Meaning::Right : Meaning::Wrong);
  const auto at = [&r](double x, double y) {
    return Point{r.left + static_cast<int>(std::lround(x * (r.width - 1))),
                 r.top + static_cast<int>(std::lround(y * (r.height - 1)))};
  };
  // A tick for right, a cross for wrong: the shape tells, whatever the colours.
  if (mark == Quiz::Mark::Right) {
    out.push_back(StrokeOp{{at(0.1, 0.55), at(0.4, 0.85), at(0.9, 0.15)}, t, ink});
  } else {
    out.push_back(StrokeOp{{at(0.15, 0.15), at(0.85, 0.85)}, t, ink});
    out.push_back(StrokeOp{{at(0.85, 0.15), at(0.15, 0.85)}, t, ink});
  }
}

void Scene::ComposeQuiz(DrawList& out, const std::function<bool(const Box&)>& inClip) const {
  const WindowLayout& layout = circuit_->layout();
  const int t = std::max(1, static_cast<int>(std::lround(scale_)));
  const Font small = ScaledFont(kBold11, scale_);
  for (int i = 0; i < quiz_->count(); ++i) {
    const AskedOutput& a = quiz_->asked(i);
    const Quiz::Mark mark = quiz_->MarkOf(i);
    if (layout[a.component].kind == Kind::Label) {
      if (const Box at = Scaled(QuizMarkBox(i)); inClip(at)) ComposeMark(out, at, mark);
      continue;
    }
    if (!inClip(Scaled(a.tag)) && !(a.mark.width > 0 && inClip(Scaled(a.mark)))) continue;
    // A lamp's tag: a white box with its prediction while hidden, its mark once checked; of
    // a decoder's lines only the one picked and the one lit.
    if (!quiz_->hidden() && mark == Quiz::Mark::None) continue;
    if (!quiz_->hidden() && a.group >= 0 && quiz_->Prediction(i) != "1" && !circuit_->IsLit(a.component)) continue;
    if (!quiz_->hidden() && a.mark.width > 0) {
      ComposeMark(out, Scaled(QuizMarkBox(i)), mark);
      continue;
    }
    const Box tag = Scaled(a.tag);
    Fill(out, tag, kBlack);
    Fill(out, {tag.left + t, tag.top + t, tag.width - 2 * t, tag.height - 2 * t}, kWhite);
    if (quiz_->hidden()) {
      out.push_back(TextOp{texts_->Tr(quiz_->Prediction(i)), small, {}, tag, true});
    } else {
      ComposeMark(out, {tag.left + 2 * t, tag.top + 2 * t, tag.width - 4 * t, tag.height - 4 * t}, mark);
    }
  }
  const Box tally = Scaled(TallyBox());
  if (inClip({tally.left - 1, tally.top, tally.width + 2, tally.height}))
    out.push_back(TextOp{texts_->Tr(quiz_->Tally()), small, {tally.left, tally.top + Measure(small, "").ascent}, {}, false});
}

namespace {
// The classic scheme's 3D colours.
constexpr Rgb kHighlight = 0xFFFFFF;
constexpr Rgb kShadow = 0x808080;
constexpr Rgb kDarkShadow = 0x404040;
constexpr Rgb kFace = kBorderGrey;
// A toggle that is on: dark, its caption light, whatever the palette of the wires.
constexpr Rgb kOnFace = 0x303030;

Box Corners(int left, int top, int right, int bottom) { return {left, top, right - left + 1, bottom - top + 1}; }

// A dotted frame `t` device pixels thick just inside `outer`, over a solid one in `under`
// where that is given: black dots as long as the line is thick, as far apart.
void DottedFrame(DrawList& out, const Box& outer, int t, const Rgb* under = nullptr) {
  if (t == 1) {
    if (under) out.push_back(FrameOp{outer, *under, false});
    out.push_back(FrameOp{outer, kBlack, true});
    return;
  }
  const auto square = [&out, t](int x, int y) { Fill(out, {x, y, t, t}, kBlack); };
  const int right = outer.right(), bottom = outer.bottom();
  if (under) {
    Fill(out, {outer.left, outer.top, outer.width, t}, *under);
    Fill(out, {outer.left, bottom - t + 1, outer.width, t}, *under);
    Fill(out, {outer.left, outer.top, t, outer.height}, *under);
    Fill(out, {right - t + 1, outer.top, t, outer.height}, *under);
  }
  for (int x = outer.left; x + t - 1 <= right; x += 2 * t) {
    square(x, outer.top);
    square(x, bottom - t + 1);
  }
  for (int y = outer.top; y + t - 1 <= bottom; y += 2 * t) {
    square(outer.left, y);
    square(right - t + 1, y);
  }
}
}  // namespace

void Scene::ComposeFace(DrawList& out, const Box& r, std::string caption, Font font, bool down, bool focus,
                        bool on) const {
  // One thickness for every line of the bevel, as a 1 px stroke of a symbol gets.
  const int t = std::max(1, static_cast<int>(std::lround(scale_)));
  const auto fill = [&out](Rgb colour, int left, int top, int right, int bottom) {
    Fill(out, Corners(left, top, right, bottom), colour);
  };
  const auto frame = [&fill, t](Rgb colour, const Box& f) {
    fill(colour, f.left, f.top, f.right(), f.top + t - 1);
    fill(colour, f.left, f.bottom() - t + 1, f.right(), f.bottom());
    fill(colour, f.left, f.top, f.left + t - 1, f.bottom());
    fill(colour, f.right() - t + 1, f.top, f.right(), f.bottom());
  };
  Fill(out, r, on ? kOnFace : kFace);
  Box bevel = r;
  if (focus) {
    frame(kBlack, r);
    bevel = {r.left + t, r.top + t, r.width - 2 * t, r.height - 2 * t};
  }
  const int l = bevel.left, top = bevel.top, rr = bevel.right(), b = bevel.bottom();
  if (down) {
    frame(kShadow, bevel);
  } else {
    fill(kHighlight, l, top, rr - t, top + t - 1);
    fill(kHighlight, l, top, l + t - 1, b - t);
    fill(kDarkShadow, l, b - t + 1, rr, b);
    fill(kDarkShadow, rr - t + 1, top, rr, b);
    fill(kShadow, l + t, b - 2 * t + 1, rr - t, b - t);
    fill(kShadow, rr - 2 * t + 1, top + t, rr - t, b - t);
  }
  font.px = static_cast<int>(std::lround(font.px * scale_));
  if (on) font.colour = kWhite;
  const Box at = down ? Box{r.left + t, r.top + t, r.width, r.height} : r;
  out.push_back(TextOp{std::move(caption), font, {}, at, true, true});
  if (focus) DottedFrame(out, {r.left + 4 * t, r.top + 4 * t, r.width - 8 * t, r.height - 8 * t}, t);
}

void Scene::ComposeButton(DrawList& out, const Box& device, const Component& c, SwitchState state) const {
  // A push button writes in the button-text colour whatever its font says.
  Font font = c.font;
  if (c.kind != Kind::BitButton) font.colour = kBlack;
  ComposeFace(out, device, texts_->Tr(c.caption), font, state.pressed, state.focused);
}

void Scene::ComposeSwitch(DrawList& out, int id, SwitchState state) const {
  const Component& c = layout()[id];
  // A button that hides while its flag is off is not there to draw.
  if (c.hides && !circuit_->IsLit(id)) return;
  Font font = c.font;
  if (c.kind != Kind::BitButton) font.colour = kBlack;
  const bool on = c.toggle && circuit_->IsLit(id);
  ComposeFace(out, Scaled(c.box), ShownCaption(c, circuit_->Caption(id), *texts_), font, state.pressed || on,
              state.focused, on);
}

void Scene::ComposePictureFocus(DrawList& out, int id, double screen) const {
  const int t = std::max(1, static_cast<int>(std::lround(screen)));
  const int gap = static_cast<int>(std::lround(2 * screen));
  const Box box = Scaled(FramedBox(layout()[id]));
  const Rgb white = kWhite;
  DottedFrame(out, Corners(box.left - gap, box.top - gap, box.right() + gap, box.bottom() + gap), t, &white);
}

int Scene::ComponentAt(Point point) const {
  const WindowLayout& layout = circuit_->layout();
  for (int id = layout.size() - 1; id >= 0; --id) {
    const Component& c = layout[id];
    if (c.isButton()) continue;
    if (c.kind == Kind::Picture && !circuit_->IsLit(id)) continue;
    if (boxes_[static_cast<std::size_t>(id)].contains(point.x, point.y)) return id;
  }
  return -1;
}

}  // namespace kit
