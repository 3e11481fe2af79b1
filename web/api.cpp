// The module's C API for the page: open a window the way its command line would, serve
// its clicks and ticks, and hand over what the core describes of it (the picture's
// drawing operations, the parts a person meets, the title, the timers). Texts cross as
// UTF-8 JSON; each returned string stays valid until the next call that returns one.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/check_command.h"
#include "app/programs.h"
#include "kit/core/access.h"
#include "kit/core/command_line.h"
#include "kit/core/logic.h"
#include "kit/core/picture.h"
#include "kit/core/picture_file.h"
#include "kit/core/symbol_art.h"
#include "kit/core/window_menu.h"
#include "assets/suite_art.h"
#include "web/json.h"
#include "web/platform.h"

// The page measures text in the face it draws it in (draw.js).
EM_JS(void, hradla_measure_text, (const char* text, int px, int bold, int* out), {
  const m = HradlaDraw.measure(UTF8ToString(text), px, bold !== 0);
  HEAP32[out >> 2] = m[0];
  HEAP32[(out >> 2) + 1] = m[1];
  HEAP32[(out >> 2) + 2] = m[2];
});

// The page's font rasteriser for symbols drawn at a scale: `text` black on white into a
// scratch (its size in out[0], out[1], the coverage into `coverage`, at most `room` bytes),
// and `text` written over a surface's pixels (0xffRRGGBB) within a box by alignment flags.
EM_JS(void, hradla_ink_text, (const char* text, int px, int bold, int upward, int* out, unsigned char* coverage, int room), {
  const s = HradlaDraw.ink(UTF8ToString(text), px, bold !== 0, upward !== 0);
  HEAP32[out >> 2] = s.width;
  HEAP32[(out >> 2) + 1] = s.height;
  if (s.width * s.height <= room) HEAPU8.set(s.coverage, coverage);
});
EM_JS(void, hradla_write_text, (unsigned int* pixels, int width, int height, int left, int top, int w, int h, int align,
                                const char* text, int px, int bold, int colour), {
  HradlaDraw.write(new Uint8Array(HEAPU8.buffer, pixels, width * height * 4), width, height, [left, top, w, h], align,
                   UTF8ToString(text), px, bold !== 0, colour);
});

namespace {

class PageGlyphs final : public kit::art::Glyphs {
 public:
  Scratch Ink(const std::string& text, int px, bool bold, bool upward) const override {
    // Room for the scratch the page makes: the text's advance and line with a margin.
    const int margin = px / 2 + 2;
    const int room = (static_cast<int>(text.size()) * px * 2 + 2 * margin) * (px * 2 + 2 * margin);
    Scratch s;
    s.coverage.resize(static_cast<std::size_t>(room));
    int out[2] = {0, 0};
    hradla_ink_text(text.c_str(), px, bold ? 1 : 0, upward ? 1 : 0, out, s.coverage.data(), room);
    s.width = out[0];
    s.height = out[1];
    s.coverage.resize(static_cast<std::size_t>(s.width * s.height));
    int l = s.width, t = s.height, r = -1, b = -1;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        if (s.coverage[static_cast<std::size_t>(y * s.width + x)] != 0) {
          l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        }
    if (r >= 0) s.ink = {l, t, r - l + 1, b - t + 1};
    return s;
  }
  void Write(kit::art::Surface& surface, const kit::Box& area, int align, const std::string& text,
             const kit::Font& font) const override {
    hradla_write_text(surface.pixels().data(), surface.deviceWidth(), surface.deviceHeight(), area.left, area.top,
                      area.width, area.height, align, text.c_str(), font.px, font.bold ? 1 : 0,
                      static_cast<int>(font.colour));
  }
};
const PageGlyphs glyphs;

// Each text is measured by the page once: the faces never change once loaded, and a
// crossing to the page costs more than the pass that asks.
class PageMeter final : public kit::TextMeter {
 public:
  Extent Measure(const kit::Font& font, const std::string& text) const override {
    const auto key = std::make_tuple(font.px, font.bold, text);
    const auto found = measured_.find(key);
    if (found != measured_.end()) return found->second;
    int out[3] = {0, 0, 0};
    hradla_measure_text(text.c_str(), font.px, font.bold ? 1 : 0, out);
    // A long run words a new count every frame: what was measured is forgotten now and then.
    if (measured_.size() >= kKept) measured_.clear();
    return measured_.emplace(key, Extent{out[0], out[1], out[2]}).first->second;
  }

 private:
  static constexpr std::size_t kKept = 4096;
  mutable std::map<std::tuple<int, bool, std::string>, Extent> measured_;
};
const PageMeter meter;

std::string_view Shows(std::string_view name) {
  const app::Program* program = app::FindProgram(name);
  return program ? program->shows : std::string_view{};
}

// The quiz's "Ověřit" where a button of the layout would be named (held, focused).
constexpr int kCheck = -2;

struct Window {
  std::string program;
  std::unique_ptr<kit::Catalogue> texts;  // the language it speaks
  std::unique_ptr<kit::CircuitLogic> logic;
  std::unique_ptr<kit::Scene> scene;
  std::unique_ptr<kit::Access> access;
  int channel = -1;  // the link it follows, -1 for none
  int pressed = -1;  // the button held down, the one with the keyboard's focus
  int focused = -1;
  std::vector<std::uint32_t> symbol;  // the last symbol drawn for the page
  // The symbols' pixels at 1x in the window's language, by name, as the page holds them.
  std::map<std::string, kit::SymbolPixels, std::less<>> given;
  std::deque<std::vector<std::uint32_t>> givenPixels;
  kit::Palette palette = kit::Palette::RedGreen;
  std::vector<kit::MenuItem> menu;  // the window menu as last given to the page
  std::vector<kit::CircuitLogic::ContextItem> context;  // a component's entries, the same
  std::vector<kit::Part> partsListed;   // the parts as last told, in order
  std::vector<std::string> partsSent;   // each of them as last told
  std::map<int, kit::Access::Face> faces;  // each button's face as last told
};

std::vector<std::string> args;
std::string refusal;
std::string answer;
std::map<int, Window> windows;
int nextWindow = 0;

// Each language the page has loaded: Czech text to its own.
std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> catalogues;

// The languages besides Czech, each named in itself, as the page registered them.
std::map<std::string, std::string, std::less<>> languageNames;

kit::LanguageSet Languages() {
  std::vector<std::string> codes{"cs"};
  std::string said = "cs (čeština)";
  for (const auto& [code, name] : languageNames) {
    codes.push_back(code);
    said += ", " + code + " (" + name + ")";
  }
  return kit::LanguageSet::Of(codes, said);
}

void Speak(kit::Catalogue& catalogue, const std::string& code) {
  const auto found = catalogues.find(code);
  if (found == catalogues.end()) {
    catalogue.Use("cs", {});
    return;
  }
  const auto* entries = &found->second;
  catalogue.Use(code, [entries](std::string_view czech) -> std::optional<std::string> {
    const auto hit = entries->find(czech);
    if (hit == entries->end()) return std::nullopt;
    return hit->second;
  });
}

const char* Answer(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

Window* Find(int id) {
  const auto found = windows.find(id);
  return found == windows.end() ? nullptr : &found->second;
}

void BoxOf(web::Json& j, const kit::Box& b) { j.Array().Int(b.left).Int(b.top).Int(b.width).Int(b.height).End(); }

std::string_view KindName(kit::Part::Kind kind) {
  switch (kind) {
    case kit::Part::Kind::Button: return "button";
    case kit::Part::Kind::Check: return "check";
    case kit::Part::Kind::Readout: return "readout";
    case kit::Part::Kind::Spoken: return "spoken";
    case kit::Part::Kind::Tally: return "tally";
    case kit::Part::Kind::Picture: return "picture";
  }
  return "";
}

std::string_view RoleName(kit::Role role) {
  switch (role) {
    case kit::Role::Window: return "window";
    case kit::Role::Button: return "button";
    case kit::Role::CheckBox: return "checkbox";
    case kit::Role::StaticText: return "text";
  }
  return "";
}

// One part as a person meets it now.
std::string PartOf(const Window& w, const kit::Part& part, const kit::Component& check) {
  const kit::Heard heard = w.access->Describe(part, &check);
  web::Json j;
  j.Object().Key("kind").String(KindName(part.kind)).Key("index").Int(part.index).Key("box");
  BoxOf(j, w.scene->PartBox(part));
  j.Key("role").String(RoleName(heard.role)).Key("name").String(heard.name).Key("value").String(heard.value);
  j.Key("description").String(heard.description).Key("checkable").Bool(heard.checkable);
  j.Key("checked").Bool(heard.checked);
  if (part.kind == kit::Part::Kind::Button) j.Key("shortcut").String(w.logic->layout()[part.index].shortcut);
  j.End();
  return j.Text();
}

// Whether a part may read otherwise after a pass that left the parts as they were: a
// button whose face changed, a read-out the pass retells, a picture or "Ověřit".
bool MayHaveChanged(Window& w, const kit::Part& part, const std::vector<kit::Part>& retold) {
  switch (part.kind) {
    case kit::Part::Kind::Button: {
      const kit::Access::Face face = w.access->FaceOf(part.index);
      const auto was = w.faces.find(part.index);
      return was == w.faces.end() || was->second.value != face.value || was->second.checked != face.checked ||
             was->second.shown != face.shown;
    }
    case kit::Part::Kind::Readout:
    case kit::Part::Kind::Spoken:
    case kit::Part::Kind::Tally: return std::find(retold.begin(), retold.end(), part) != retold.end();
    case kit::Part::Kind::Check:
    case kit::Part::Kind::Picture: return true;
  }
  return true;
}

// Every part, in the order the window's children stand; unless `all`, a part told the same
// at its place last time is 0, which the page reads as the part it has there. After a
// pass that changed `changed` (with the quiz off), only what the pass may have changed is
// worded again, as the desktop's window retells it.
void PartsOf(web::Json& j, Window& w, bool all, const std::vector<int>* changed = nullptr) {
  const kit::Component check = kit::CheckButton(w.scene->CheckButtonBox());
  const std::vector<kit::Part> parts = w.access->Children();
  const bool asBefore = !all && changed != nullptr && !w.logic->quiz().on() && parts == w.partsListed;
  const std::vector<kit::Part> retold = asBefore ? w.access->Retold(*changed) : std::vector<kit::Part>{};
  w.partsSent.resize(parts.size());
  j.Key("parts").Array();
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (asBefore && !MayHaveChanged(w, parts[k], retold)) {
      j.Int(0);
      continue;
    }
    std::string part = PartOf(w, parts[k], check);
    if (!all && part == w.partsSent[k]) {
      j.Int(0);
      continue;
    }
    j.Raw(part);
    w.partsSent[k] = std::move(part);
  }
  j.End();
  for (const kit::Part& part : parts)
    if (part.kind == kit::Part::Kind::Button) w.faces[part.index] = w.access->FaceOf(part.index);
  w.partsListed = parts;
}

void TimersOf(web::Json& j, const kit::CircuitLogic& logic) {
  j.Key("timers").Array();
  for (int t = 0; t < static_cast<int>(logic.layout().timers.size()); ++t)
    j.Array().Bool(logic.circuit().TimerEnabled(t)).Int(logic.circuit().TimerInterval(t)).Int(
        static_cast<int>(logic.circuit().TimerStarts(t))).End();
  j.End();
}

// What the focus frame round picture `id` may cover: its box and two pixels of the
// screen round it, and the frame's own thickness.
kit::Box FocusBox(const Window& w, int id) {
  const kit::Box box = w.scene->Scaled(w.logic->layout()[id].box);
  const int grow = static_cast<int>(std::lround(3 * w.scene->scale())) + 1;
  return {box.left - grow, box.top - grow, box.width + 2 * grow, box.height + 2 * grow};
}

// The faces the page's buttons stand for and the focus frame, over the picture within
// `clip`, as the desktop paints them: the switches, the quiz's "Ověřit", the frame round a
// focused launching picture or asked output.
void ComposeControls(const Window& w, const std::vector<kit::Box>& clip, kit::DrawList& out) {
  for (int id : w.access->buttons()) {
    if (!kit::Meets(clip, w.scene->Scaled(w.logic->layout()[id].box))) continue;
    w.scene->ComposeSwitch(out, id, {id == w.pressed, id == w.focused});
  }
  if (w.scene->StripHeight() > 0) {
    const kit::Box box = w.scene->Scaled(w.scene->CheckButtonBox());
    if (kit::Meets(clip, box))
      w.scene->ComposeButton(out, box, kit::CheckButton(w.scene->CheckButtonBox()), {w.pressed == kCheck, w.focused == kCheck});
  }
  const kit::WindowLayout& layout = w.logic->layout();
  if (w.focused >= 0 && w.focused < layout.size() && !layout[w.focused].isButton() &&
      kit::Meets(clip, FocusBox(w, w.focused)))
    w.scene->ComposePictureFocus(out, w.focused, w.scene->scale());
}

// One drawing operation as the page's executor reads it: its kind, then its fields.
struct OpJson {
  web::Json& j;
  void operator()(const kit::FillOp& o) const {
    j.Array().String("fill").Int(o.box.left).Int(o.box.top).Int(o.box.width).Int(o.box.height).Int(o.colour).End();
  }
  void operator()(const kit::SymbolOp& o) const {
    j.Array().String("symbol").String(o.symbol.name ? o.symbol.name : "").Int(o.at.x).Int(o.at.y).Int(o.width);
    j.Int(o.height).Int(o.component).End();
  }
  void operator()(const kit::TextOp& o) const {
    j.Array().String("text").String(o.text).Int(o.font.px).Bool(o.font.bold).Int(o.font.colour).Int(o.at.x).Int(o.at.y);
    j.Bool(o.centred);
    BoxOf(j, o.box);
    j.Bool(o.spill).End();
  }
  void operator()(const kit::FrameOp& o) const {
    j.Array().String("frame").Int(o.box.left).Int(o.box.top).Int(o.box.width).Int(o.box.height).Int(o.colour);
    j.Bool(o.dotted).End();
  }
  void operator()(const kit::StrokeOp& o) const {
    j.Array().String("stroke").Int(o.thickness).Int(o.colour).Array();
    for (const kit::Point& p : o.points) j.Int(p.x).Int(p.y);
    j.End().End();
  }
};

// The drawing operations within `clip`, the picture's and then the controls'.
void OpsOf(web::Json& j, const Window& w, const std::vector<kit::Box>& clip) {
  kit::DrawList ops;
  w.scene->Compose(clip, ops);
  ComposeControls(w, clip, ops);
  j.Key("clip").Array();
  for (const kit::Box& b : clip) BoxOf(j, b);
  j.End();
  j.Key("ops").Array();
  for (const kit::DrawOp& op : ops) std::visit(OpJson{j}, op);
  j.End();
}

std::string_view LinkName(kit::CircuitLogic::LinkState state) {
  switch (state) {
    case kit::CircuitLogic::LinkState::Free: return "free";
    case kit::CircuitLogic::LinkState::Following: return "following";
    case kit::CircuitLogic::LinkState::Detached: return "detached";
  }
  return "";
}

// What the page takes after anything that may change the window: its title, the picture's
// stale boxes with their drawing (all of it where `whole`, with its device size), every
// part, the timers; `opened` adds what the window is.
const char* Reply(Window& w, std::vector<kit::Box> stale, bool whole, bool opened = false,
                  const std::vector<int>* changed = nullptr) {
  web::Json j;
  j.Object();
  if (opened) {
    j.Key("program").String(w.program).Key("name").String(w.access->WindowName());
    j.Key("language").String(w.texts->code());
  }
  if (whole) {
    const int width = w.scene->DeviceWidth(), height = w.scene->DeviceHeight();
    j.Key("width").Int(width).Key("height").Int(height);
    stale = {{0, 0, width, height}};
  }
  j.Key("title").String(w.logic->Title()).Key("link").String(LinkName(w.logic->linkState()));
  j.Key("palette").Int(static_cast<int>(w.palette));
  OpsOf(j, w, stale);
  PartsOf(j, w, whole, changed);
  TimersOf(j, *w.logic);
  j.End();
  return Answer(j.Text());
}

// Boxes that do not overlap, as the picture's clip must be: any two that meet become
// their union, until none do.
std::vector<kit::Box> Disjoint(std::vector<kit::Box> boxes) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < boxes.size() && !merged; ++a)
      for (std::size_t b = a + 1; b < boxes.size() && !merged; ++b)
        if (kit::Intersects(boxes[a], boxes[b])) {
          boxes[a] = kit::Union(boxes[a], boxes[b]);
          boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
          merged = true;
        }
  }
  return boxes;
}

// Adds what the quiz's hiding or showing of the answer changed to `stale`: what the scene
// says changed look, "Ověřit" (drawn in the picture here) and the focus frame.
void QuizTurned(const Window& w, std::vector<kit::Box>& stale) {
  const std::vector<kit::Box> turned = w.scene->QuizTurned();
  stale.insert(stale.end(), turned.begin(), turned.end());
  stale.push_back(w.scene->Scaled(w.scene->CheckButtonBox()));
  if (w.focused >= 0 && w.focused < w.logic->layout().size()) stale.push_back(FocusBox(w, w.focused));
}

// What a pass changed, as the page takes it; a timer's pass keeps the quiz's predictions.
const char* Changes(Window& w, bool byTimer = false) {
  kit::CircuitLogic& logic = *w.logic;
  logic.Publish();
  const std::vector<int> changed = logic.circuit().TakeChanges();
  std::vector<kit::Box> stale = w.scene->Apply(changed);
  // The page draws the switches' faces into the picture (the desktop's are widgets of their
  // own): a switch the pass set, by the link or the keyboard, is stale too.
  for (int id : changed)
    if (logic.layout()[id].isButton()) stale.push_back(w.scene->Scaled(logic.layout()[id].box));
  switch (kit::QuizAfterPass(logic.quiz(), changed, byTimer)) {
    case kit::QuizTurn::Hidden:
      QuizTurned(w, stale);
      break;
    case kit::QuizTurn::Again:
      // The predictions start again, and the diagram's new column may grow.
      for (int i = 0; i < logic.quiz().count(); ++i) stale.push_back(w.scene->Scaled(w.scene->QuizItemBox(i)));
      for (int id : logic.layout().quiz.fresh) stale.push_back(w.scene->DeviceBoxOf(id));
      break;
    case kit::QuizTurn::None: break;
  }
  return Reply(w, Disjoint(std::move(stale)), false, false, &changed);
}

// The languages there are, each named in itself, Czech first.
std::vector<kit::Language> MenuLanguages() {
  std::vector<kit::Language> languages{{"cs", "čeština"}};
  for (const auto& [code, name] : languageNames) languages.push_back({code, name});
  return languages;
}

const char* ActName(kit::MenuAct act) {
  switch (act) {
    case kit::MenuAct::Command: return "command";
    case kit::MenuAct::FollowAgain: return "follow";
    case kit::MenuAct::Quiz: return "quiz";
    case kit::MenuAct::SavePicture: return "save-picture";
    case kit::MenuAct::CopyPicture: return "copy-picture";
    case kit::MenuAct::Palette: return "palette";
    case kit::MenuAct::Language: return "language";
    case kit::MenuAct::About: return "about";
    case kit::MenuAct::Submenu: return "submenu";
  }
  return "";
}

// The entries as the page shows them; `path` is how the page names an entry back.
void MenuOf(web::Json& j, const std::vector<kit::MenuItem>& items, const std::string& path,
            const std::vector<kit::Command>& commands) {
  j.Array();
  for (std::size_t k = 0; k < items.size(); ++k) {
    const kit::MenuItem& m = items[k];
    if (!m.visible) continue;
    const std::string at = path.empty() ? std::to_string(k) : path + "." + std::to_string(k);
    j.Object().Key("path").String(at).Key("act").String(ActName(m.act)).Key("text").String(m.text);
    j.Key("shortcut").String(m.shortcut).Key("checkable").Bool(m.checkable).Key("checked").Bool(m.checked);
    j.Key("enabled").Bool(m.enabled).Key("radio").Bool(m.radio).Key("separatorAfter").Bool(m.separatorAfter);
    if (m.act == kit::MenuAct::Command) {
      const kit::Command& c = commands.at(static_cast<std::size_t>(m.index));
      j.Key("file").String(c.kind == kit::CommandKind::OpenFile ? "open" : c.kind == kit::CommandKind::SaveFile ? "save" : "");
      j.Key("filter").String(c.fileFilter);
    }
    if (!m.items.empty()) {
      j.Key("items");
      MenuOf(j, m.items, at, commands);
    }
    j.End();
  }
  j.End();
}

const kit::MenuItem* ItemAt(const std::vector<kit::MenuItem>& items, const std::string& path) {
  const std::vector<kit::MenuItem>* level = &items;
  const kit::MenuItem* item = nullptr;
  std::size_t from = 0;
  while (from <= path.size()) {
    const std::size_t dot = std::min(path.find('.', from), path.size());
    const std::string part = path.substr(from, dot - from);
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 4) return nullptr;
    const std::size_t k = static_cast<std::size_t>(std::stoi(part));
    if (k >= level->size()) return nullptr;
    item = &(*level)[k];
    level = &item->items;
    from = dot + 1;
  }
  return item;
}

// What a menu entry does in the module (the page does the rest): what went wrong, for the
// user to read; `whole` set where all of the picture changes.
std::string RunAct(Window& w, const kit::MenuItem& item, const char* file, bool& whole) {
  switch (item.act) {
    case kit::MenuAct::Command: return w.logic->RunCommand(item.index, file);
    case kit::MenuAct::FollowAgain: w.logic->FollowAgain(); break;
    case kit::MenuAct::Quiz:
      w.logic->quiz().SetOn(!w.logic->quiz().on());
      whole = true;
      break;
    case kit::MenuAct::Palette:
      w.palette = static_cast<kit::Palette>(item.index);
      w.scene->SetPalette(w.palette);
      whole = true;
      break;
    case kit::MenuAct::Language: {
      const std::vector<kit::Language> languages = MenuLanguages();
      if (item.index < 0 || item.index >= static_cast<int>(languages.size())) break;
      Speak(*w.texts, languages[static_cast<std::size_t>(item.index)].code);
      w.scene->Relayout();
      w.logic->Retranslated();
      whole = true;
      break;
    }
    default: break;
  }
  return {};
}

// The picture as a saved file shows it: all of it, no button held and no focus frame, in
// the print palette where asked; the window stays as it was.
kit::DrawList FilePicture(Window& w, bool print) {
  const int pressed = std::exchange(w.pressed, -1), focused = std::exchange(w.focused, -1);
  if (print) w.scene->SetPalette(kit::Palette::Print);
  const std::vector<kit::Box> all{{0, 0, w.scene->DeviceWidth(), w.scene->DeviceHeight()}};
  kit::DrawList ops;
  w.scene->Compose(all, ops);
  ComposeControls(w, all, ops);
  w.scene->SetPalette(w.palette);
  w.pressed = pressed;
  w.focused = focused;
  return ops;
}

// A message box for the page to show: {title, text}.
const char* MessageReply(const kit::Message& message) {
  web::Json j;
  j.Object().Key("title").String(message.title).Key("text").String(message.text).End();
  return Answer(j.Text());
}

// The page's own words, by the names app.js asks for them, in the language of `texts`.
std::string PageTexts(const kit::Catalogue& texts) {
  web::Json j;
  j.Object();
  j.Key("close").String(texts.Tr("Zavřít"));
  j.Key("exercise").String(texts.Tr("Soubor cvičení"));
  j.Key("solutions").String(texts.Tr("Řešení"));
  j.Key("folder").String(texts.Tr("Složka s řešeními"));
  j.Key("check").String(texts.Tr("Zkontrolovat"));
  j.Key("drop").String(texts.Tr("Sem přetáhněte cvičení a řešení, soubory i složky."));
  j.Key("savePicture").String(texts.Tr("Uložit obrázek"));
  j.Key("cancel").String(texts.Tr("Zrušit"));
  j.Key("zoom").String(texts.Tr("Zvětšení"));
  j.End();
  return j.Text();
}

}  // namespace

extern "C" {

// A language the page can load, named in itself; its catalogue comes when it is needed,
// one entry at a time (Czech text and its own).
EMSCRIPTEN_KEEPALIVE void hradla_language(const char* code, const char* name) { languageNames[code] = name; }

EMSCRIPTEN_KEEPALIVE void hradla_catalogue(const char* code, const char* czech, const char* text) {
  catalogues[code][czech] = text;
}

// The command line word by word, then open in `language` unless it names one: the
// window's id, or -1 with the refusal in hradla_refusal().
EMSCRIPTEN_KEEPALIVE void hradla_arg(const char* word) { args.emplace_back(word); }

EMSCRIPTEN_KEEPALIVE int hradla_open(const char* language) {
  std::vector<std::string> argv{"hradla"};
  argv.insert(argv.end(), args.begin(), args.end());
  args.clear();
  refusal.clear();
  kit::SetShowsLookup(Shows);
  assets::RegisterSuiteArt();
  const auto parsed = kit::ParseCommandLine(argv, {app::Syntax(), Languages()});
  if (const auto* refused = std::get_if<kit::Refusal>(&parsed)) {
    refusal = refused->line;
    return -1;
  }
  const kit::CommandLine& line = std::get<kit::CommandLine>(parsed);
  if (line.program.empty() || line.action != kit::CommandLine::Action::Window) {
    kit::Catalogue texts;
    Speak(texts, line.language.value_or(language));
    refusal = texts.Tr("hradla: stránka otevírá jen okna");
    return -1;
  }
  const app::Program& program = *app::FindProgram(line.program);
  Window w;
  w.program = line.program;
  w.logic = app::Make(program, line.window);
  if (const auto refused = kit::CheckWindow(line, kit::FactsOf(*w.logic))) {
    refusal = refused->line;
    return -1;
  }
  w.texts = std::make_unique<kit::Catalogue>();
  Speak(*w.texts, line.language.value_or(language));
  if (line.language) w.texts->SetLaunchLanguage(*line.language);
  w.logic->UseCatalogue(*w.texts);
  const kit::WindowStart& start = line.window;
  if (start.follow) w.logic->FollowParent(*start.follow);
  w.scene = std::make_unique<kit::Scene>(w.logic->circuit(), *w.texts, meter);
  w.scene->SetQuiz(&w.logic->quiz());
  if (start.quiz) w.logic->quiz().SetOn(true);
  w.logic->Apply(start.settings);
  w.scene->Apply(w.logic->circuit().TakeChanges());
  w.access = std::make_unique<kit::Access>(*w.logic, [](std::string_view key) { return std::string(key); });
  const int id = nextWindow++;
  windows[id] = std::move(w);
  return id;
}

EMSCRIPTEN_KEEPALIVE const char* hradla_refusal() { return refusal.c_str(); }

// The window as it opens: its names, its client size, its whole picture and every part.
EMSCRIPTEN_KEEPALIVE const char* hradla_describe(int id) {
  Window* w = Find(id);
  return w == nullptr ? "" : Reply(*w, {}, true, true);
}

// A click by the user on a component (a button, a launching picture), or by a pointer at
// a layout point, served as the desktop serves it: what changed.
EMSCRIPTEN_KEEPALIVE const char* hradla_click(int id, int component) {
  Window* w = Find(id);
  if (w == nullptr || component < 0 || component >= w->logic->layout().size()) return "";
  w->logic->UserClick(component);
  return Changes(*w);
}

// The quiz: on or off; the next prediction of an asked output (by its component); "Ověřit".
EMSCRIPTEN_KEEPALIVE const char* hradla_quiz(int id, int on) {
  Window* w = Find(id);
  if (w == nullptr || !w->logic->quiz().offered()) return "";
  w->logic->quiz().SetOn(on != 0);
  return Reply(*w, {}, true);
}

EMSCRIPTEN_KEEPALIVE const char* hradla_predict(int id, int component) {
  Window* w = Find(id);
  if (w == nullptr || component < 0 || component >= w->logic->layout().size()) return "";
  kit::Quiz& quiz = w->logic->quiz();
  const int index = quiz.IndexOf(component);
  if (!quiz.hidden() || index < 0) return "";
  quiz.Cycle(index);
  std::vector<kit::Box> stale;
  for (int i : kit::PredictionChanges(quiz, index)) stale.push_back(w->scene->Scaled(w->scene->QuizItemBox(i)));
  return Reply(*w, Disjoint(std::move(stale)), false);
}

EMSCRIPTEN_KEEPALIVE const char* hradla_check(int id) {
  Window* w = Find(id);
  if (w == nullptr || !w->logic->quiz().hidden()) return "";
  w->logic->quiz().Check(w->logic->circuit());
  std::vector<kit::Box> stale;
  QuizTurned(*w, stale);
  return Reply(*w, Disjoint(std::move(stale)), false);
}

EMSCRIPTEN_KEEPALIVE const char* hradla_click_point(int id, int x, int y) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  // A prediction's box takes the click while the answer is hidden.
  if (const int asked = w->scene->AskedAt({x, y}); asked >= 0)
    return hradla_predict(id, w->logic->quiz().asked(asked).component);
  const int component = w->scene->ComponentAt({x, y});
  if (component >= 0 && w->logic->Clickable(component)) w->logic->UserClickAt(component, x, y);
  return Changes(*w);
}

// A button held down or let go, or a button, launching picture or asked output given the
// keyboard's focus (-1: none has it): the faces and frames that change, as a pass's
// changes are told.
EMSCRIPTEN_KEEPALIVE const char* hradla_button_state(int id, int pressed, int focused) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  std::vector<kit::Box> stale;
  for (int b : {w->pressed, w->focused, pressed, focused})
    if (b == kCheck || (b >= 0 && b < w->logic->layout().size())) {
      const kit::Box box = b == kCheck                            ? w->scene->Scaled(w->scene->CheckButtonBox())
                           : w->logic->layout()[b].isButton() ? w->scene->Scaled(w->logic->layout()[b].box)
                                                                : FocusBox(*w, b);
      if (std::find(stale.begin(), stale.end(), box) == stale.end()) stale.push_back(box);
    }
  w->pressed = pressed;
  w->focused = focused;
  return Reply(*w, Disjoint(std::move(stale)), false);
}

// The picture at `scale` device pixels a layout pixel (the screen's ratio): all of it again.
EMSCRIPTEN_KEEPALIVE const char* hradla_scale(int id, double scale) {
  Window* w = Find(id);
  if (w == nullptr || !(scale >= 0.5 && scale <= 8)) return "";
  w->scene->SetScale(scale);
  return Reply(*w, {}, true);
}

// A picture's symbol drawn by its code at the window's scale where it is placed, as the
// desktop draws it there in the window's palette (or the print palette): its device size
// in `size`, its pixels (0xffRRGGBB) returned.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* hradla_symbol(int id, int component, int* size, int print) {
  Window* w = Find(id);
  if (w == nullptr || component < 0 || component >= w->logic->layout().size()) return nullptr;
  const kit::Component& c = w->logic->layout()[component];
  const kit::SymbolArt* art = kit::FindSymbolArt(c.symbol);
  if (art == nullptr) return nullptr;
  kit::art::Surface drawn = kit::art::Draw(*art, *w->texts, glyphs, w->scene->scale(), {c.box.left, c.box.top});
  size[0] = drawn.deviceWidth();
  size[1] = drawn.deviceHeight();
  w->symbol = drawn.Colours(print != 0 ? kit::Palette::Print : w->palette);
  return w->symbol.data();
}

EMSCRIPTEN_KEEPALIVE const char* hradla_tick(int id, int timer) {
  Window* w = Find(id);
  if (w == nullptr || timer < 0 || timer >= static_cast<int>(w->logic->layout().timers.size())) return "";
  w->logic->Tick(timer);
  return Changes(*w, true);
}

// The siblings asked for since last asked: [{program, arguments, channel}].
EMSCRIPTEN_KEEPALIVE const char* hradla_starts() {
  web::Json j;
  j.Array();
  for (const web::Started& s : web::TakeStarts()) {
    j.Object().Key("program").String(s.program).Key("channel").Int(s.channel).Key("start").Int(s.start);
    j.Key("arguments").Array();
    for (const std::string& a : s.arguments) j.String(a);
    j.End().End();
  }
  j.End();
  return Answer(j.Text());
}

// Whether the page opened the sibling of start `start`; one that failed is said by the
// window that asked for it (hradla_launch_message).
EMSCRIPTEN_KEEPALIVE void hradla_started(int start, int opened) { web::TellStart(start, opened != 0); }

// What the window says of its pictures' windows that failed to open, with the lines its
// message shows already (`shown`, one a line): {title, text}, or "" where none failed.
EMSCRIPTEN_KEEPALIVE const char* hradla_launch_message(int id, const char* shown) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  const std::vector<kit::LaunchFailure> failures = w->logic->TakeLaunchFailures();
  if (failures.empty()) return "";
  std::vector<std::string> lines;
  for (std::string_view rest = shown; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    lines.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  const kit::Message message = kit::LaunchFailures(*w->logic, std::move(lines), failures);
  return MessageReply(message);
}

// "O programu" of the window, the page being of `version`: {title, text}.
EMSCRIPTEN_KEEPALIVE const char* hradla_about(int id, const char* version) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  const kit::Message message = kit::AboutBox(*w->logic, w->program, version);
  return MessageReply(message);
}

// The file types "Uložit obrázek…" offers, in the window's language: [{filter, format, print}].
EMSCRIPTEN_KEEPALIVE const char* hradla_picture_types(int id) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  web::Json j;
  j.Array();
  for (const kit::PictureType& type : kit::PictureTypes()) {
    j.Object().Key("filter").String(w->texts->Tr(type.filter)).Key("format").String(kit::PictureSuffix(type.format));
    j.Key("print").Bool(type.print).End();
  }
  j.End();
  return Answer(j.Text());
}

// The picture as a file shows it, for the page to draw into a PNG: {width, height, ops}.
EMSCRIPTEN_KEEPALIVE const char* hradla_picture(int id, int print) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  web::Json j;
  j.Object().Key("width").Int(w->scene->DeviceWidth()).Key("height").Int(w->scene->DeviceHeight()).Key("ops").Array();
  for (const kit::DrawOp& op : FilePicture(*w, print != 0)) std::visit(OpJson{j}, op);
  j.End().End();
  return Answer(j.Text());
}

// A 1x copy's ordinary pixels (0xffRRGGBB, width x height) recoloured in place into the
// window's palette, or the print palette, by what `runs` (a count and a meaning each, as
// the site's symbols/meanings.json holds them) say they stand for.
EMSCRIPTEN_KEEPALIVE void hradla_recolour(int id, int print, std::uint32_t* pixels, int width, int height,
                                          const std::uint32_t* runs, int runCount) {
  Window* w = Find(id);
  if (w == nullptr || pixels == nullptr || width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
      runs == nullptr || runCount < 0)
    return;
  const std::span<std::uint32_t> all{pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
  const std::vector<std::uint32_t> shown =
      kit::art::WithMeanings(all, width, height, {runs, static_cast<std::size_t>(runCount)})
          .Colours(print != 0 ? kit::Palette::Print : w->palette);
  std::copy(shown.begin(), shown.end(), all.begin());
}

// The page's pixels of symbol `name` at 1x in the window's language and in the palette the
// next SVG is asked in, for that SVG.
EMSCRIPTEN_KEEPALIVE void hradla_give_symbol(int id, const char* name, const std::uint32_t* pixels, int width, int height) {
  Window* w = Find(id);
  if (w == nullptr || pixels == nullptr || width <= 0 || height <= 0 || width > 4096 || height > 4096) return;
  const std::vector<std::uint32_t>& kept =
      w->givenPixels.emplace_back(pixels, pixels + static_cast<std::ptrdiff_t>(width) * height);
  w->given.insert_or_assign(name, kit::SymbolPixels{kept, width, height});
}

// The picture as the SVG file the desktop saves of the same state: symbols at 1x from
// what the page gave, at another scale drawn here.
EMSCRIPTEN_KEEPALIVE const char* hradla_svg(int id, int print) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  const kit::Palette palette = print != 0 ? kit::Palette::Print : w->palette;
  std::deque<std::vector<std::uint32_t>> drawn;
  const kit::WindowLayout& layout = w->logic->layout();
  const auto symbols = [&](const kit::SymbolOp& op) -> kit::SymbolPixels {
    const kit::Component& c = layout[op.component];
    kit::SymbolPixels pixels;
    if (w->scene->scale() == 1) {
      const auto found = w->given.find(c.symbol.name ? c.symbol.name : "");
      if (found == w->given.end()) return {};
      return found->second;
    }
    const kit::SymbolArt* art = kit::FindSymbolArt(c.symbol);
    if (art == nullptr) return {};
    const kit::art::Surface surface = kit::art::Draw(*art, *w->texts, glyphs, w->scene->scale(), {c.box.left, c.box.top});
    pixels.width = surface.deviceWidth();
    pixels.height = surface.deviceHeight();
    drawn.push_back(surface.Colours(palette));
    pixels.pixels = drawn.back();
    return pixels;
  };
  const std::string svg = kit::SvgPicture(FilePicture(*w, print != 0), w->scene->DeviceWidth(), w->scene->DeviceHeight(),
                                          w->access->WindowName(), symbols);
  w->given.clear();
  w->givenPixels.clear();
  return Answer(svg);
}

// The zoom steps in per cent and the keys that walk them, as the desktop's:
// {steps, keys: [[key, move]]}.
EMSCRIPTEN_KEEPALIVE const char* hradla_zoom() {
  web::Json j;
  j.Object().Key("steps").Array();
  for (const double step : kit::kZoomSteps) j.Int(std::lround(step * 100));
  j.End().Key("keys").Array();
  for (const kit::ZoomKey& key : kit::ZoomKeys()) j.Array().String(key.key).Int(static_cast<int>(key.move)).End();
  j.End().End();
  return Answer(j.Text());
}

// The zoom step a key's move leads to from `step`.
EMSCRIPTEN_KEEPALIVE int hradla_zoom_after(int step, int move) {
  if (step < 0 || step >= kit::kZoomStepCount || move < 0 || move > static_cast<int>(kit::ZoomMove::Reset)) return 0;
  return kit::ZoomStepAfter(step, static_cast<kit::ZoomMove>(move));
}

// The page's own texts in `language`: {name: text}.
EMSCRIPTEN_KEEPALIVE const char* hradla_page_texts(const char* language) {
  kit::Catalogue texts;
  Speak(texts, language);
  return Answer(PageTexts(texts));
}

// A following window reads what its link carried: what changed, or "" when nothing came.
EMSCRIPTEN_KEEPALIVE const char* hradla_follow(int id, int channel) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  w->channel = channel;
  const std::optional<std::string> sent = web::TakeSent(channel);
  if (!sent) {
    w->logic->EndLink();
    w->channel = -1;
  } else if (sent->empty()) {
    return "";
  } else {
    w->logic->FeedLink(*sent);
  }
  return Changes(*w);
}

// The window menu as the window stands now.
EMSCRIPTEN_KEEPALIVE const char* hradla_menu(int id) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  w->menu = kit::WindowMenu(*w->logic, {w->palette, MenuLanguages()});
  web::Json j;
  MenuOf(j, w->menu, "", w->logic->layout().commands);
  return Answer(j.Text());
}

// What the menu of the component at layout point x, y (or of the focused component, for a
// key; -1 and -1 for the window alone) offers before the window menu: [{text, checked}].
EMSCRIPTEN_KEEPALIVE const char* hradla_context(int id, int component, int x, int y) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  const bool pointer = x >= 0 && y >= 0;
  const int at = pointer ? w->scene->ComponentAt({x, y}) : component;
  w->context = kit::ContextMenu(*w->logic, at, pointer, x, y);
  web::Json j;
  j.Array();
  for (const kit::CircuitLogic::ContextItem& item : w->context)
    j.Object().Key("text").String(item.text).Key("checked").Bool(item.checked).End();
  j.End();
  return Answer(j.Text());
}

// Runs entry `index` of the component's menu as last given: what changed.
EMSCRIPTEN_KEEPALIVE const char* hradla_context_run(int id, int index) {
  Window* w = Find(id);
  if (w == nullptr || index < 0 || index >= static_cast<int>(w->context.size())) return "";
  const auto run = w->context[static_cast<std::size_t>(index)].run;
  w->context.clear();
  if (run) run();
  return Changes(*w);
}

// Runs the entry at `path` of the menu as last given, with the file the page has put at
// `file` for a command that opens or saves one: what changed, with "error" for the user
// to read and "act" (what the page does itself: the picture saved or copied, the language
// chosen, the about box).
EMSCRIPTEN_KEEPALIVE const char* hradla_menu_run(int id, const char* path, const char* file) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  const kit::MenuItem* item = ItemAt(w->menu, path);
  if (item == nullptr || !item->enabled) return "";
  bool whole = false;
  std::string error = RunAct(*w, *item, file, whole);
  if (!error.empty()) error = w->texts->Tr(error);
  std::string reply;
  if (whole) {
    w->logic->Publish();
    w->scene->Apply(w->logic->circuit().TakeChanges());
    reply = Reply(*w, {}, true);
  } else {
    reply = Changes(*w);
  }
  // The reply is an object: what the page does itself goes in front.
  web::Json extra;
  extra.Object().Key("act").String(ActName(item->act)).Key("error").String(error).Key("language").String(w->texts->code());
  if (item->act == kit::MenuAct::Command)
    extra.Key("errorTitle").String(kit::CommandTitle(w->logic->layout().commands.at(static_cast<std::size_t>(item->index)), *w->texts));
  extra.End();
  std::string text = extra.Text();
  text.pop_back();
  return Answer(text + "," + reply.substr(1));
}

// `hradla check` over the words given with hradla_arg (its options and files, as on its
// command line), in `language`: {"status", "out", "err"}, what it would print.
EMSCRIPTEN_KEEPALIVE const char* hradla_check_files(const char* language) {
  std::vector<std::string> argv{"hradla", "check"};
  argv.insert(argv.end(), args.begin(), args.end());
  args.clear();
  kit::Catalogue texts;
  Speak(texts, language);
  const auto parsed = kit::ParseCommandLine(argv, {app::Syntax(), Languages()});
  web::Json j;
  j.Object();
  if (const auto* refused = std::get_if<kit::Refusal>(&parsed)) {
    j.Key("status").Int(2).Key("out").String("").Key("err").String(refused->line + "\n").End();
    return Answer(j.Text());
  }
  const kit::CommandLine& line = std::get<kit::CommandLine>(parsed);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (out == nullptr || err == nullptr) return "";
  const int status = line.action == kit::CommandLine::Action::Check ? app::RunCheck(line.check, texts, out, err) : 2;
  const auto read = [](std::FILE* f) {
    std::string text;
    std::rewind(f);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    return text;
  };
  j.Key("status").Int(status).Key("out").String(read(out)).Key("err").String(read(err)).End();
  return Answer(j.Text());
}

EMSCRIPTEN_KEEPALIVE void hradla_close(int id) {
  Window* w = Find(id);
  if (w == nullptr) return;
  if (w->channel >= 0) web::CloseChannel(w->channel);
  windows.erase(id);
}

}  // extern "C"
