// The module's C API for the page: open a window the way its command line would, serve
// its clicks and ticks, and read what it shows. Texts cross as UTF-8 JSON that the page
// parses; each returned string stays valid until the next call that returns one.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/programs.h"
#include "kit/core/command_line.h"
#include "kit/core/logic.h"
#include "web/json.h"
#include "web/platform.h"

namespace {

struct Window {
  std::string program;
  std::unique_ptr<kit::CircuitLogic> logic;
  int channel = -1;  // the link it follows, -1 for none
};

std::vector<std::string> args;
std::string refusal;
std::string answer;
std::map<int, Window> windows;
int nextWindow = 0;

// Each language the page has loaded: Czech text to its own.
std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> catalogues;
std::map<int, std::unique_ptr<kit::Catalogue>> texts;  // per window, in the language it speaks

kit::LanguageSet Languages() {
  std::vector<std::string> codes{"cs"};
  std::string said = "cs (čeština)";
  for (const auto& [code, entries] : catalogues) {
    codes.push_back(code);
    const auto name = entries.find(std::string_view("čeština"));
    said += ", " + code + " (" + (name != entries.end() ? name->second : code) + ")";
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

// What assistive technology calls a picture that opens its sibling: its own name, else
// what the sibling shows.
std::string LaunchName(const kit::Component& c) {
  if (!c.accessibleName.empty()) return c.accessibleName;
  const app::Program* program = app::FindProgram(c.launches);
  return program ? std::string(program->shows) : c.launches;
}

std::string_view KindName(kit::Kind kind) {
  switch (kind) {
    case kit::Kind::Picture: return "picture";
    case kit::Kind::Label: return "label";
    case kit::Kind::PushButton: return "push";
    case kit::Kind::BitButton: return "bit";
  }
  return "";
}

std::string_view LookName(kit::Look look) {
  switch (look) {
    case kit::Look::Solid: return "solid";
    case kit::Look::MatrixDot: return "dot";
    case kit::Look::Symbol: return "symbol";
  }
  return "";
}

void BoxOf(web::Json& j, const kit::Box& b) {
  j.Array().Int(b.left).Int(b.top).Int(b.width).Int(b.height).End();
}

// A component's part of the state: shown, caption (as the window's language shows it).
void StateOf(web::Json& j, const kit::CircuitLogic& logic, int id) {
  const kit::Component& c = logic.layout()[id];
  const std::string& caption = logic.circuit().Caption(id);
  j.Array().Int(id).Bool(logic.circuit().IsLit(id)).String(c.worded ? caption : logic.texts().Tr(caption)).End();
}

void TimersOf(web::Json& j, const kit::CircuitLogic& logic) {
  j.Key("timers").Array();
  for (int t = 0; t < static_cast<int>(logic.layout().timers.size()); ++t)
    j.Array().Bool(logic.circuit().TimerEnabled(t)).Int(logic.circuit().TimerInterval(t)).Int(
        static_cast<int>(logic.circuit().TimerStarts(t))).End();
  j.End();
}

// What changed since last asked, with the title and the timers.
const char* Changes(Window& w) {
  kit::CircuitLogic& logic = *w.logic;
  web::Json j;
  j.Object().Key("title").String(logic.Title());
  j.Key("changed").Array();
  for (int id : logic.circuit().TakeChanges()) StateOf(j, logic, id);
  j.End();
  TimersOf(j, logic);
  j.Key("link").String(logic.linkState() == kit::CircuitLogic::LinkState::Following ? "following"
                       : logic.linkState() == kit::CircuitLogic::LinkState::Detached ? "detached"
                                                                                        : "free");
  j.End();
  return Answer(j.Text());
}

// The picture as operations in layout pixels, in paint order: ["fill", x, y, w, h, rgb],
// ["symbol", name, x, y, w, h], ["text", x, y, w, h, text, px,
// bold, rgb, background or -1]. Composed here from the layout and the state until the core
// composes it; the page only executes it.
const char* Picture(const Window& w) {
  const kit::CircuitLogic& logic = *w.logic;
  const kit::WindowLayout& layout = logic.layout();
  const int background = static_cast<int>(layout.frame.background);
  web::Json j;
  j.Array();
  j.Array().String("fill").Int(0).Int(0).Int(layout.clientWidth()).Int(layout.clientHeight()).Int(background).End();
  for (int id = 0; id < layout.size(); ++id) {
    const kit::Component& c = layout[id];
    const kit::Box& b = c.box;
    if (c.kind == kit::Kind::Picture) {
      if (!logic.circuit().IsLit(id)) continue;
      const int colour = static_cast<int>(c.colour);
      // A bitmap the box cuts runs from edge to edge; one the box holds keeps its size.
      const int width = c.bitmapWidth >= b.width ? b.width : c.bitmapWidth;
      const int height = c.bitmapHeight >= b.height ? b.height : c.bitmapHeight;
      switch (c.look) {
        case kit::Look::Solid: j.Array().String("fill").Int(b.left).Int(b.top).Int(width).Int(height).Int(colour).End(); break;
        case kit::Look::MatrixDot: {
          // A 6 x 6 dot with white corner pixels.
          const int w6 = std::min(6, b.width), h6 = std::min(6, b.height);
          j.Array().String("fill").Int(b.left).Int(b.top).Int(w6).Int(h6).Int(colour).End();
          for (const auto& [dx, dy] : {std::pair{0, 0}, {5, 0}, {0, 5}, {5, 5}})
            if (dx < w6 && dy < h6) j.Array().String("fill").Int(b.left + dx).Int(b.top + dy).Int(1).Int(1).Int(0xFFFFFF).End();
          break;
        }
        case kit::Look::Symbol:
          j.Array().String("symbol").String(c.symbol.name ? c.symbol.name : "").Int(b.left).Int(b.top).Int(b.width).Int(
              b.height).End();
          break;
      }
    } else if (c.kind == kit::Kind::Label) {
      const std::string& caption = logic.circuit().Caption(id);
      j.Array().String("text").Int(b.left).Int(b.top).Int(b.width).Int(b.height);
      j.String(c.worded ? caption : logic.texts().Tr(caption)).Int(c.font.px).Bool(c.font.bold);
      j.Int(static_cast<int>(c.font.colour)).Int(c.transparent ? -1 : background).End();
    }
  }
  j.End();
  return Answer(j.Text());
}

// A read-out a screen reader meets: a named label (its caption) or a named lamp (its bit).
bool IsReadout(const kit::Component& c) {
  const bool lamp = c.kind == kit::Kind::Picture && c.launches.empty();
  return (c.kind == kit::Kind::Label || lamp) && !c.accessibleName.empty();
}

// What the component under a layout point is, as a pointer finds it: the topmost shown
// piece or label, buttons aside (they take their own clicks); -1 for none.
int ComponentAt(const kit::CircuitLogic& logic, int x, int y) {
  const kit::WindowLayout& layout = logic.layout();
  for (int id = layout.size() - 1; id >= 0; --id) {
    const kit::Component& c = layout[id];
    if (c.isButton()) continue;
    if (c.kind == kit::Kind::Picture && !logic.circuit().IsLit(id)) continue;
    if (c.box.contains(x, y)) return id;
  }
  return -1;
}

}  // namespace

extern "C" {

// The read-outs' values now: each named read-out's, then each worded one's, in the order
// hradla_describe lists them; "?" where a quiz hides it.
EMSCRIPTEN_KEEPALIVE const char* hradla_readouts(int id) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  const kit::CircuitLogic& logic = *w->logic;
  const kit::WindowLayout& layout = logic.layout();
  const kit::Quiz& quiz = logic.quiz();
  web::Json j;
  j.Array();
  for (int i = 0; i < layout.size(); ++i) {
    const kit::Component& c = layout[i];
    if (!IsReadout(c)) continue;
    if (quiz.hidden() && (quiz.Veils(i) || quiz.IndexOf(i) >= 0)) {
      j.String("?");
      continue;
    }
    const std::string& caption = logic.circuit().Caption(i);
    if (c.kind == kit::Kind::Label) j.String(c.worded ? caption : logic.texts().Tr(caption));
    else j.String(logic.circuit().IsLit(i) ? "1" : "0");
  }
  for (const kit::SpokenReadout& s : layout.spoken)
    j.String(quiz.VeilsSpoken(s.name) ? "?" : s.text(logic.circuit(), logic.texts()));
  j.End();
  return Answer(j.Text());
}

// A pointer's click at a layout point: served as the desktop serves it, on what lies there.
EMSCRIPTEN_KEEPALIVE const char* hradla_click_point(int id, int x, int y) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  const int component = ComponentAt(*w->logic, x, y);
  if (component >= 0 && w->logic->Clickable(component)) w->logic->UserClickAt(component, x, y);
  return Changes(*w);
}


EMSCRIPTEN_KEEPALIVE const char* hradla_picture(int id) {
  const Window* w = Find(id);
  return w == nullptr ? "" : Picture(*w);
}


// The page's catalogue of language `code`: one entry at a time, Czech text and its own.
EMSCRIPTEN_KEEPALIVE void hradla_catalogue(const char* code, const char* czech, const char* text) {
  catalogues[code][czech] = text;
}

// The command line word by word, then open: the window's id, or -1 with the refusal in
// hradla_refusal().
EMSCRIPTEN_KEEPALIVE void hradla_arg(const char* word) { args.emplace_back(word); }

EMSCRIPTEN_KEEPALIVE int hradla_open(const char* language) {
  std::vector<std::string> argv{"hradla"};
  argv.insert(argv.end(), args.begin(), args.end());
  args.clear();
  refusal.clear();
  const kit::LanguageSet languages = Languages();
  const auto parsed = kit::ParseCommandLine(argv, {app::Syntax(), languages});
  if (const auto* refused = std::get_if<kit::Refusal>(&parsed)) {
    refusal = refused->line;
    return -1;
  }
  const kit::CommandLine& line = std::get<kit::CommandLine>(parsed);
  if (line.program.empty() || line.action != kit::CommandLine::Action::Window) {
    refusal = "hradla: the page opens windows only";
    return -1;
  }
  const app::Program& program = *app::FindProgram(line.program);
  auto logic = app::Make(program, line.window);
  if (const auto refused = kit::CheckWindow(line, kit::FactsOf(*logic))) {
    refusal = refused->line;
    return -1;
  }
  const int id = nextWindow++;
  auto catalogue = std::make_unique<kit::Catalogue>();
  Speak(*catalogue, line.language.value_or(language));
  if (line.language) catalogue->SetLaunchLanguage(*line.language);
  logic->UseCatalogue(*catalogue);
  texts[id] = std::move(catalogue);
  const kit::WindowStart& start = line.window;
  if (start.follow) logic->FollowParent(*start.follow);
  if (start.quiz) logic->quiz().SetOn(true);
  logic->Apply(start.settings);
  windows[id] = {line.program, std::move(logic), -1};
  return id;
}

EMSCRIPTEN_KEEPALIVE const char* hradla_refusal() { return refusal.c_str(); }

// The window as its layout and start state say: sizes, names, every component.
EMSCRIPTEN_KEEPALIVE const char* hradla_describe(int id) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  const kit::CircuitLogic& logic = *w->logic;
  const kit::WindowLayout& layout = logic.layout();
  const kit::Catalogue& tr = logic.texts();
  web::Json j;
  j.Object();
  j.Key("program").String(w->program);
  j.Key("name").String(tr.Tr(kit::WindowName(layout)));
  j.Key("language").String(tr.code());
  j.Key("width").Int(layout.clientWidth()).Key("height").Int(layout.clientHeight());
  j.Key("background").Int(static_cast<int>(layout.frame.background));
  j.Key("components").Array();
  for (int i = 0; i < layout.size(); ++i) {
    const kit::Component& c = layout[i];
    j.Object().Key("kind").String(KindName(c.kind)).Key("name").String(c.name).Key("box");
    BoxOf(j, c.box);
    j.Key("look").String(LookName(c.look)).Key("colour").Int(static_cast<int>(c.colour));
    j.Key("bitmap").Array().Int(c.bitmapWidth).Int(c.bitmapHeight).End();
    if (c.look == kit::Look::Symbol && c.symbol.name != nullptr) j.Key("symbol").String(c.symbol.name);
    j.Key("font").Array().Int(c.font.px).Bool(c.font.bold).Int(static_cast<int>(c.font.colour)).End();
    j.Key("transparent").Bool(c.transparent).Key("toggle").Bool(c.toggle).Key("tab").Int(c.tabOrder);
    j.Key("clickable").Bool(logic.Clickable(i));
    if (!c.launches.empty()) j.Key("launches").String(c.launches).Key("opens").String(tr.Tr(LaunchName(c)));
    if (c.isButton()) j.Key("accessible").String(tr.Tr(c.accessibleName.empty() ? c.caption : c.accessibleName));
    else if (!c.accessibleName.empty()) j.Key("accessible").String(tr.Tr(c.accessibleName));
    if (!c.accessibleDescription.empty()) j.Key("description").String(tr.Tr(c.accessibleDescription));
    if (!c.shortcut.empty()) j.Key("shortcut").String(c.shortcut);
    j.End();
  }
  j.End();
  // The read-outs in the order hradla_readouts gives their values.
  j.Key("readouts").Array();
  for (int i = 0; i < layout.size(); ++i) {
    const kit::Component& c = layout[i];
    if (!IsReadout(c)) continue;
    j.Object().Key("component").Int(i).Key("name").String(tr.Tr(c.accessibleName)).Key("box");
    BoxOf(j, c.box);
    j.End();
  }
  for (const kit::SpokenReadout& s : layout.spoken) {
    j.Object().Key("component").Int(-1).Key("name").String(tr.Tr(s.name)).Key("box");
    BoxOf(j, s.box);
    j.End();
  }
  j.End();
  j.Key("state").Array();
  for (int i = 0; i < layout.size(); ++i) StateOf(j, logic, i);
  j.End();
  j.Key("title").String(logic.Title());
  TimersOf(j, logic);
  j.End();
  w->logic->circuit().TakeChanges();
  return Answer(j.Text());
}

// The worded read-outs' texts now, in layout order.
EMSCRIPTEN_KEEPALIVE const char* hradla_spoken(int id) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  web::Json j;
  j.Array();
  for (const kit::SpokenReadout& s : w->logic->layout().spoken)
    j.String(w->logic->quiz().VeilsSpoken(s.name) ? "?" : s.text(w->logic->circuit(), w->logic->texts()));
  j.End();
  return Answer(j.Text());
}

// A click by the user on a component, or at a point of one: what changed.
EMSCRIPTEN_KEEPALIVE const char* hradla_click(int id, int component) {
  Window* w = Find(id);
  if (w == nullptr || component < 0 || component >= w->logic->layout().size()) return "";
  w->logic->UserClick(component);
  return Changes(*w);
}

EMSCRIPTEN_KEEPALIVE const char* hradla_click_at(int id, int component, int x, int y) {
  Window* w = Find(id);
  if (w == nullptr || component < 0 || component >= w->logic->layout().size()) return "";
  w->logic->UserClickAt(component, x, y);
  return Changes(*w);
}

EMSCRIPTEN_KEEPALIVE const char* hradla_tick(int id, int timer) {
  Window* w = Find(id);
  if (w == nullptr || timer < 0 || timer >= static_cast<int>(w->logic->layout().timers.size())) return "";
  w->logic->Tick(timer);
  return Changes(*w);
}

// The siblings asked for since last asked: [{program, arguments, channel}].
EMSCRIPTEN_KEEPALIVE const char* hradla_starts() {
  web::Json j;
  j.Array();
  for (const web::Started& s : web::TakeStarts()) {
    j.Object().Key("program").String(s.program).Key("channel").Int(s.channel).Key("arguments").Array();
    for (const std::string& a : s.arguments) j.String(a);
    j.End().End();
  }
  j.End();
  return Answer(j.Text());
}

// A following window reads what its link carried: what changed, or "" when nothing did.
EMSCRIPTEN_KEEPALIVE const char* hradla_follow(int id, int channel) {
  Window* w = Find(id);
  if (w == nullptr) return "";
  w->channel = channel;
  const std::optional<std::string> sent = web::TakeSent(channel);
  if (!sent) w->logic->EndLink();
  else if (sent->empty()) return "";
  else w->logic->FeedLink(*sent);
  return Changes(*w);
}

EMSCRIPTEN_KEEPALIVE void hradla_close(int id) {
  Window* w = Find(id);
  if (w == nullptr) return;
  if (w->channel >= 0) web::CloseChannel(w->channel);
  windows.erase(id);
  texts.erase(id);
}

}  // extern "C"
