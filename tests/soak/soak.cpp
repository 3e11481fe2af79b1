/*
 * Drives a window's circuit logic with long random runs of clicks and timer ticks and holds it
 * against a separate model of what should happen. The model's builder methods fill parallel lists
 * of nets and captions. Run then repeats one cycle: draw an action the model allows, perform it on
 * the real logic, apply it to the model, publish, and compare lamps, captions, timers and
 * variables. A rendered run sends its actions through a real window and compares pixels at
 * intervals too. Checks report by string: an empty one means agreement, and the first non-empty
 * one ends the run.
 */
#include "tests/soak/soak.h"

#include <QDir>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <sstream>

#include "kit/view/circuit_window.h"
#include "tests/support/offscreen.h"

namespace soak {

// The returned index addresses nets_, netNames_ and values_ alike, so the three must grow
// together. A net needs at least one piece because CheckState takes its front piece as the head.
int Model::AddNet(std::string name, std::vector<int> pieces) {
  if (pieces.empty()) Fail("net " + name + " has no piece");
  nets_.push_back(std::move(pieces));
  netNames_.push_back(std::move(name));
  values_.push_back(0);
  return static_cast<int>(nets_.size()) - 1;
}

int Model::AddNet(std::string name, std::initializer_list<const char*> pieces) {
  std::vector<int> ids;
  for (const char* piece : pieces) ids.push_back(Id(piece));
  return AddNet(std::move(name), std::move(ids));
}

// The scan goes on after a match so that a second control with the same name is noticed. When
// nothing matches, the 0 returned after Fail is not a real answer.
int Model::Accessible(std::string_view name) {
  int found = -1;
  for (int id = 0; id < layout_->size(); ++id) {
    if ((*layout_)[id].accessibleName != name) continue;
    if (found >= 0) Fail("two controls are called " + std::string(name));
    found = id;
  }
  if (found < 0) {
    Fail("no control is called " + std::string(name));
    return 0;
  }
  return found;
}

// The model starts from the layout's own caption. The result is a position in captioned_ and
// captions_, not the component id that was passed in.
int Model::AddCaption(int id) {
  captioned_.push_back(id);
  captions_.push_back((*layout_)[id].caption);
  return static_cast<int>(captioned_.size()) - 1;
}

// An action's id means two things: an index into the layout's timers when the timer flag is set, a
// component id otherwise.
std::string Model::ActionName(const Action& action) const {
  if (action.timer) return layout_->timers[static_cast<std::size_t>(action.id)].name + " fires";
  return (*layout_)[action.id].name;
}

// Unset or empty variables keep the defaults. The seed is parsed with base 0, so "0x10" gives 16
// and "010" gives 8. The scale multiplies the action count and is raised to at least 1, so "0" or
// plain text leaves the count as it was. pictureEvery is later used as a divisor in Run and must
// not be zero.
Settings FromEnvironment(long defaultActions, long pictureEvery) {
  Settings s{1216, defaultActions, pictureEvery};
  if (const char* seed = std::getenv("SOAK_SEED"); seed != nullptr && *seed != '\0')
    s.seed = std::strtoull(seed, nullptr, 0);
  if (const char* scale = std::getenv("SOAK_SCALE"); scale != nullptr && *scale != '\0')
    s.actions *= std::max(1L, std::strtol(scale, nullptr, 10));
  return s;
}

namespace {

std::string Name(const kit::WindowLayout& l, int id) { return l[id].name.empty() ? "#" + std::to_string(id) : l[id].name; }

// What the model leaves to the layout: pictures in no net, captions it does not name.
struct Rest {
  std::vector<int> pictures;
  std::vector<int> captions;
  std::string error;

  // Sorts the components the model leaves out into two lists and checks the nets on the way. A
  // piece may belong to one net only, since two nets could demand different states of it; listing
  // it twice in the same net is an error too. With several errors the last one found is kept.
  explicit Rest(const Model& m) {
    const kit::WindowLayout& l = m.layout();
    // Net index that owns each component, with -1 for none.
    std::vector<int> netOf(static_cast<std::size_t>(l.size()), -1);
    for (std::size_t n = 0; n < m.nets().size(); ++n) {
      for (int piece : m.nets()[n]) {
        if (l[piece].kind != kit::Kind::Picture) error = Name(l, piece) + " in " + m.netName(n) + " is no picture";
        int& owner = netOf[static_cast<std::size_t>(piece)];
        if (owner >= 0) error = Name(l, piece) + " is in " + m.netName(static_cast<std::size_t>(owner)) + " and " + m.netName(n);
        owner = static_cast<int>(n);
      }
    }
    std::vector<bool> named(static_cast<std::size_t>(l.size()), false);
    for (int id : m.captioned()) named[static_cast<std::size_t>(id)] = true;
    for (int id = 0; id < l.size(); ++id) {
      if (l[id].kind == kit::Kind::Picture) {
        if (netOf[static_cast<std::size_t>(id)] < 0) pictures.push_back(id);
      } else if (!named[static_cast<std::size_t>(id)]) {
        captions.push_back(id);
      }
    }
  }
};

// A stable hash of the window's name, so each window draws its own sequence.
std::uint32_t Fnv(std::string_view text) {
  // The cast to unsigned char keeps bytes above 127 from being sign-extended into the upper bits;
  // the multiplication wraps modulo 2^32.
  std::uint32_t h = 2166136261u;
  for (char ch : text) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  return h;
}

const char* Flag(bool lit) { return lit ? "lit" : "dark"; }

// A window's whole state: every shown flag and every caption, by component.
struct State {
  // Both vectors are indexed by component id and have one entry per component, whatever its kind.
  std::vector<std::uint8_t> lit;
  std::vector<std::string> captions;
};

State Capture(const kit::Circuit& c) {
  State s;
  for (int id = 0; id < c.layout().size(); ++id) {
    s.lit.push_back(c.IsLit(id));
    s.captions.push_back(c.Caption(id));
  }
  return s;
}

// The states that fresh windows reach by the model's replay clicks, one per state key.
class References {
 public:
  explicit References(const Window& w) : window_(&w) {}

  // Builds a state the first time its key is seen and serves the stored one afterwards, so models
  // with equal keys must stand for the same window state. The reference stays valid while later
  // keys are added, because std::map does not move its elements.
  const State& For(const Model& m) {
    auto [it, added] = states_.try_emplace(m.ReplayKey());
    if (added) {
      std::unique_ptr<kit::CircuitLogic> fresh = window_->make();
      // The replayed clicks may launch programs; this empty launcher keeps them out of the list
      // that Run counts.
      fresh->SetLauncher([](std::string_view) {});
      for (int id : m.Replay()) fresh->Click(id);
      it->second = Capture(fresh->circuit());
    }
    return it->second;
  }

 private:
  const Window* window_;
  std::map<int, State> states_;
};

// What the model says the whole window holds: the layout, overridden by its nets and
// captions, or the replayed fresh window's state.
State Expected(const Model& m, References& references) {
  if (m.Replays()) return references.For(m);
  const kit::WindowLayout& l = m.layout();
  State s;
  for (const kit::Component& k : l.components) {
    s.lit.push_back(k.shown);
    s.captions.push_back(k.caption);
  }
  // The order of the nets does not matter here, as Run has already turned down models in which two
  // nets share a piece.
  for (std::size_t n = 0; n < m.nets().size(); ++n)
    for (int piece : m.nets()[n]) s.lit[static_cast<std::size_t>(piece)] = m.value(n);
  for (std::size_t k = 0; k < m.captioned().size(); ++k)
    s.captions[static_cast<std::size_t>(m.captioned()[k])] = m.caption(k);
  return s;
}

// The whole state against the model: every piece of a net agrees with its head, every
// head with the model, and nothing the model leaves alone has moved.
std::string CheckState(const kit::CircuitLogic& logic, const Model& m, const Rest& rest, References& references) {
  const kit::Circuit& c = logic.circuit();
  const kit::WindowLayout& l = m.layout();
  for (std::size_t n = 0; n < m.nets().size(); ++n) {
    const std::vector<int>& pieces = m.nets()[n];
    const bool head = c.IsLit(pieces.front());
    // Pieces are compared with their head before the head is compared with the model, so a net
    // that is split is reported by its odd piece rather than as a wrong value.
    for (int piece : pieces) {
      if (c.IsLit(piece) != head)
        return m.netName(n) + ": piece " + Name(l, piece) + " is " + Flag(!head) + " but its head " +
               Name(l, pieces.front()) + " is " + Flag(head);
    }
    if (head != m.value(n)) return m.netName(n) + " is " + Flag(head) + ", the model says " + Flag(m.value(n));
  }
  for (std::size_t k = 0; k < m.captioned().size(); ++k) {
    const int id = m.captioned()[k];
    if (c.Caption(id) != m.caption(k))
      return Name(l, id) + " reads \"" + c.Caption(id) + "\", the model says \"" + m.caption(k) + "\"";
  }
  // A replaying model is compared on the whole window, including components it does not name. The
  // two loops below then get empty lists, because such components may rightly have left their
  // layout state.
  if (m.Replays()) {
    const State& want = references.For(m);
    for (int id = 0; id < l.size(); ++id) {
      const auto k = static_cast<std::size_t>(id);
      if (c.IsLit(id) != (want.lit[k] != 0) || c.Caption(id) != want.captions[k])
        return Name(l, id) + " differs from a fresh window brought to the model's state";
    }
  }
  for (int id : m.Replays() ? std::vector<int>{} : rest.pictures) {
    if (c.IsLit(id) != l[id].shown) return "picture " + Name(l, id) + " left its layout state";
  }
  for (int id : m.Replays() ? std::vector<int>{} : rest.captions) {
    if (c.Caption(id) != l[id].caption) return Name(l, id) + " changed its caption to \"" + c.Caption(id) + "\"";
  }
  for (int t = 0; t < static_cast<int>(l.timers.size()); ++t) {
    if (c.TimerEnabled(t) != m.TimerRunning(t))
      return l.timers[static_cast<std::size_t>(t)].name + (c.TimerEnabled(t) ? " runs" : " is stopped") +
             ", the model says otherwise";
  }
  return m.CheckVariables(logic);
}

// A bitmap is drawn unscaled from the box's top left corner and clipped to the box: a 16 pixel
// wide bitmap in a 20 pixel box covers 16, leaving the other 4 to whatever lies beneath.
QRect Drawn(const kit::Component& c) {
  return {c.box.left, c.box.top, std::min(c.box.width, c.bitmapWidth), std::min(c.box.height, c.bitmapHeight)};
}

// The colour the topmost drawn thing at (x, y) must give, or -1 where it is text or art.
long long ExpectedColour(kit::CircuitWindow& w, int x, int y) {
  const kit::WindowLayout& l = w.logic().layout();
  const kit::Circuit& c = w.logic().circuit();
  // Higher ids lie on top, so the walk runs from the last component down and the first one that
  // covers the point decides. Dark pictures are passed over and let the ones below show. Buttons
  // are not considered; CheckPicture leaves out points under them.
  for (int id = l.size() - 1; id >= 0; --id) {
    const kit::Component& k = l[id];
    if (k.kind == kit::Kind::Picture) {
      if (!c.IsLit(id)) continue;
      if (k.look == kit::Look::Symbol) {  // art that need not fill its box
        if (kit::ToQRect(k.box).contains(x, y)) return -1;
        continue;
      }
      if (!Drawn(k).contains(x, y)) continue;
      if (k.look == kit::Look::Solid) return kit::PieceColour(k);
      if (k.look == kit::Look::MatrixDot) {
        const int dx = x - k.box.left, dy = y - k.box.top;
        // A matrix dot is 6 by 6 pixels with its four corners white: offset (5, 0) is a corner,
        // while (5, 2) has the dot's colour.
        const bool corner = (dx == 0 || dx == 5) && (dy == 0 || dy == 5);
        return corner ? kit::kWhite : kit::PieceColour(k);
      }
      return -1;
    }
    if (k.kind == kit::Kind::Label && w.canvas().BoxOf(id).contains(x, y)) return -1;
  }
  return l.frame.background;
}

// Digits are not padded, so 0x0000ff prints as "#ff".
std::string Hex(unsigned long long rgb) {
  std::ostringstream s;
  s << "#" << std::hex << rgb;
  return s.str();
}

// The picture: every lamp shows its colour where nothing covers it, and the whole
// window looks like a fresh window put straight into the model's state.
std::string CheckPicture(const char* windowName, kit::CircuitWindow& soaked, const Model& m, References& references) {
  const kit::WindowLayout& l = m.layout();
  const State expected = Expected(m, references);
  for (int id = 0; id < l.size(); ++id) {
    if (!l[id].isButton()) continue;
    const std::string& want = expected.captions[static_cast<std::size_t>(id)];
    const std::string shown = soaked.button(id)->text().toStdString();
    if (shown != want) return "button " + Name(l, id) + " shows \"" + shown + "\", the model says \"" + want + "\"";
  }
  const QImage got = soaked.Snapshot();
  std::vector<QRect> buttons;
  for (const kit::Component& k : l.components)
    if (k.isButton()) buttons.push_back(kit::ToQRect(k.box));
  for (int id = 0; id < l.size(); ++id) {
    const kit::Component& k = l[id];
    if (k.kind != kit::Kind::Picture || k.look == kit::Look::Symbol) continue;
    // One pixel in from the corner, which on a matrix dot is offset (1, 1) and so avoids its white
    // corners. Dark lamps are sampled as well: there the expected colour is that of whatever lies
    // below, which exposes a lamp still painted after going out.
    const int x = k.box.left + 1, y = k.box.top + 1;
    if (std::any_of(buttons.begin(), buttons.end(), [&](const QRect& b) { return b.contains(x, y); })) continue;
    const long long want = ExpectedColour(soaked, x, y);
    if (want < 0) continue;
    const kit::Rgb pixel = testsupport::PixelAt(got, x, y);
    if (pixel != static_cast<kit::Rgb>(want))
      return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") at " + Name(l, id) + " is " + Hex(pixel) +
             ", expected " + Hex(static_cast<unsigned long long>(want));
  }

  // This logic gets its state set directly, without clicks, so its picture depends on the model's
  // state alone and not on the path that led there. Stale painting in the soaked window then shows
  // up as a difference.
  kit::CircuitLogic fresh(l);
  fresh.SetLauncher([](std::string_view) {});
  kit::CircuitWindow window(fresh);
  for (int id = 0; id < l.size(); ++id) {
    fresh.circuit().SetLit(id, expected.lit[static_cast<std::size_t>(id)] != 0);
    fresh.circuit().SetCaption(id, expected.captions[static_cast<std::size_t>(id)]);
  }
  int still = 0;
  while (fresh.Clickable(still)) ++still;
  window.Serve(still);  // nothing to handle; shows the state set above
  const QImage want = window.Snapshot();
  if (got == want) return {};
  int differing = 0, fx = -1, fy = -1;
  // The counter is only touched for differing pixels, so the position is stored once, for the
  // topmost differing row and its leftmost differing pixel.
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      if (got.pixel(x, y) != want.pixel(x, y) && differing++ == 0) fx = x, fy = y;
  // The folder is named after the window alone, so a later failure of the same window replaces
  // these pictures.
  const QString dir = QDir::temp().filePath(QString("soak-") + windowName);
  QDir().mkpath(dir);
  got.save(dir + "/soaked.png");
  want.save(dir + "/expected.png");
  return std::to_string(differing) + " pixels differ from a fresh window in the model's state, the first at (" +
         std::to_string(fx) + "," + std::to_string(fy) + "); pictures in " + dir.toStdString();
}

}  // namespace

// Returns an empty string when the run passes, otherwise a message for the first failure. Setup is
// checked before any action, as the later checks index by component id and rely on sound nets.
std::string Run(const Window& w, const Settings& s, bool rendered) {
  std::unique_ptr<kit::CircuitLogic> logic = w.make();
  std::unique_ptr<Model> model = w.model();
  const kit::WindowLayout& l = logic->layout();
  // Compares addresses, not contents: logic and model must share one layout object.
  if (&l != &model->layout()) return std::string(w.name) + ": the model reads another layout";
  if (!model->setupError().empty()) return std::string(w.name) + ": " + model->setupError();
  const Rest rest(*model);
  if (!rest.error.empty()) return std::string(w.name) + ": " + rest.error;
  References references(w);

  std::vector<std::string> launched;
  logic->SetLauncher([&launched](std::string_view program) { launched.emplace_back(program); });
  // Declared after logic, which it refers to, so that it is destroyed first.
  std::unique_ptr<kit::CircuitWindow> window;
  if (rendered) {
    testsupport::EnsureApp();
    window = std::make_unique<kit::CircuitWindow>(*logic);
  }

  // The gate and block pictures (and the adder's launch button): clicked now and then,
  // each must start one program and change nothing.
  const auto& actions = model->actions();
  std::vector<int> launchers;
  for (int id = 0; id < l.size(); ++id) {
    // Timer actions are left out because their ids count timers: timer 3 says nothing about
    // component 3.
    const bool isAction = std::any_of(actions.begin(), actions.end(), [id](const Model::Action& a) { return !a.timer && a.id == id; });
    if (!isAction && logic->Clickable(id)) launchers.push_back(id);
  }

  // Both halves of the 64-bit seed and the window's name go in, so one SOAK_SEED gives a
  // repeatable run per window. The distribution's algorithm is left to the standard library, so
  // another library may draw a different sequence from the same seed.
  std::seed_seq seq{static_cast<std::uint32_t>(s.seed), static_cast<std::uint32_t>(s.seed >> 32),
                    Fnv(w.name)};
  std::mt19937_64 rng(seq);
  std::vector<int> weights;
  for (const auto& a : actions) weights.push_back(a.weight);
  // Weights are listed in action order, so a drawn number is directly the index that Can and Do
  // take.
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());

  std::deque<std::string> recent;
  // Index 0 stands for the state before any action. The trail holds up to eight names; a failed
  // launch check returns before its action is added, so its message names the action itself.
  const auto fail = [&](long index, const std::string& what) {
    std::string trail;
    for (const std::string& r : recent) trail += (trail.empty() ? "" : ", ") + r;
    return std::string(w.name) + (rendered ? " (rendered)" : "") + ", seed " + std::to_string(s.seed) + ", action " +
           std::to_string(index) + (trail.empty() ? "" : " (last: " + trail + ")") + ": " + what +
           ". Replay: SOAK_SEED=" + std::to_string(s.seed);
  };

  model->Publish();
  if (std::string e = CheckState(*logic, *model, rest, references); !e.empty()) return fail(0, "at start: " + e);
  if (rendered)
    if (std::string e = CheckPicture(w.name, *window, *model, references); !e.empty()) return fail(0, "at start: " + e);

  for (long i = 1; i <= s.actions; ++i) {
    const std::size_t before = launched.size();
    std::string name;
    // About one step in 64 clicks a launcher. The model is neither advanced nor published here, so
    // the CheckState below proves that the click changed nothing.
    if (!launchers.empty() && rng() % 64 == 0) {
      const int id = launchers[static_cast<std::size_t>(rng() % launchers.size())];
      name = Name(l, id);
      if (rendered) window->Serve(id);
      else logic->Click(id);
      if (launched.size() != before + 1) return fail(i, name + " started " + std::to_string(launched.size() - before) + " programs");
      // A component whose layout names no program may start any, as long as it is exactly one.
      if (!l[id].launches.empty() && launched.back() != l[id].launches)
        return fail(i, name + " started " + launched.back() + ", its layout names " + l[id].launches);
    } else {
      // Draws again until the model allows the action, which keeps the relative weights of the
      // allowed ones: with weights 3, 1, 1 and the first barred, the others get half each. At
      // least one action with a positive weight must be allowed in every state, or this loop does
      // not end.
      std::size_t a = pick(rng);
      while (!model->Can(a)) a = pick(rng);
      const Model::Action& action = actions[a];
      name = model->ActionName(action);
      if (action.timer) {
        if (rendered) window->ServeTimer(action.id);
        else logic->Tick(action.id);
      } else if (rendered) {
        window->Serve(action.id);
      } else {
        logic->Click(action.id);
      }
      // Can was asked in the state before the action, so the model moves only now. Publish must
      // follow Do, ahead of the comparison below.
      model->Do(a);
      model->Publish();
      if (launched.size() != before) return fail(i, name + " started " + launched.back());
    }
    recent.push_back(name);
    if (recent.size() > 8) recent.pop_front();
    if (std::string e = CheckState(*logic, *model, rest, references); !e.empty()) return fail(i, e);
    // The last action is pictured even off the interval: with 1200 actions and a picture every
    // 500, the checks fall at 500, 1000 and 1200.
    if (rendered && (i % s.pictureEvery == 0 || i == s.actions))
      if (std::string e = CheckPicture(w.name, *window, *model, references); !e.empty()) return fail(i, e);
  }
  return {};
}

}  // namespace soak
