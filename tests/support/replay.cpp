/*
 * Drives a logic through a repeatable random walk, records what it leaves, and writes, reads and
 * compares such records. Walk picks from Controls and the running timers, acts through the given
 * Hands, digests the logic after each step and ends with Capture. ToText and FromText carry the
 * resulting State through lines of tab-separated fields, and FirstDifference words where two
 * States part. Ids are positions in the layout, so the component and timer lists must stay in id
 * order.
 */
#include "tests/support/replay.h"

#include <unistd.h>

#include <charconv>
#include <cinttypes>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <random>
#include <utility>

namespace replay {

// from_chars takes no leading space, no plus sign and, for an unsigned value, no minus. It stops
// at the first character that is not a digit, so "12x" leaves `stop` short of `end` and is
// refused; a number too big for 64 bits comes back as an error.
std::optional<std::uint64_t> Whole(std::string_view text, std::uint64_t most, int base) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  if (text.empty() || error != std::errc() || stop != end || value > most) return std::nullopt;
  return value;
}

// Both functions hold the logic by reference, so it must outlive the Hands.
Hands BareHands(kit::CircuitLogic& logic) {
  return {[&logic](int component) { logic.UserClick(component); }, [&logic](int timer) { logic.Tick(timer); }};
}

std::vector<int> Controls(const kit::CircuitLogic& logic) {
  const kit::WindowLayout& layout = logic.layout();
  std::vector<int> controls;
  // A clickable component is left out only if it is no button and launches a program.
  for (int id = 0; id < layout.size(); ++id)
    if (logic.Clickable(id) && (layout[id].isButton() || layout[id].launches.empty())) controls.push_back(id);
  return controls;
}

namespace {

// FNV-1a over every shown flag, caption and timer, each field ended so that no two
// states run together into one text.
std::uint64_t Digest(const kit::CircuitLogic& logic) {
  std::uint64_t hash = 14695981039346656037u;
  const auto add = [&hash](std::string_view bytes) {
    for (const char ch : bytes) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211u;
    // The byte 0xFF does not occur in valid UTF-8, so it can end a field: "ab", "c" and "a", "bc"
    // give different byte streams.
    hash = (hash ^ 0xFFu) * 1099511628211u;
  };
  const kit::Circuit& circuit = logic.circuit();
  for (int id = 0; id < logic.layout().size(); ++id) {
    add(circuit.IsLit(id) ? "1" : "0");
    add(circuit.Caption(id));
  }
  for (int t = 0; t < static_cast<int>(logic.layout().timers.size()); ++t) {
    add(circuit.TimerEnabled(t) ? "1" : "0");
    add(std::to_string(circuit.TimerInterval(t)));
  }
  return hash;
}

}  // namespace

// Each step lists the running timers, picks a tick or a click, performs it through `hands` and
// digests the result. `hands` must act on this same `logic`, since the choices and digests are
// read from it.
State Walk(kit::CircuitLogic& logic, std::uint32_t seed, int steps, const Hands& hands) {
  std::vector<LaunchRecord> launches;
  logic.SetLauncher([&launches](kit::Launch launch) {
    // The child's end of its link goes at once: the logic drops the follower on its next update.
    if (launch.input >= 0) ::close(launch.input);
    launches.push_back({std::move(launch.program), std::move(launch.arguments)});
  });
  const std::vector<int> controls = Controls(logic);
  const int timers = static_cast<int>(logic.layout().timers.size());
  // The generator's raw numbers, reduced here, are the same in every library and build.
  std::mt19937 random(seed);
  // `count` must not be zero, as the remainder would be undefined; the branches below check their
  // lists before they pick.
  const auto pick = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
  std::vector<int> running;
  std::vector<Step> trail;
  for (int step = 0; step < steps; ++step) {
    // The last step may have started or stopped timers, so the list is made afresh each time.
    running.clear();
    for (int t = 0; t < timers; ++t)
      if (logic.circuit().TimerEnabled(t)) running.push_back(t);
    // A running timer ticks about once in four steps: clicks land between its ticks too.
    Step taken;
    // The order of these tests decides how many random numbers are drawn: pick(4) runs only when
    // there is both a timer to tick and a control to click. An extra draw would shift all later
    // choices and make recorded walks differ.
    if (!running.empty() && (controls.empty() || pick(4) == 0)) {
      taken = {true, running[pick(running.size())]};
      hands.tick(taken.id);
    } else if (!controls.empty()) {
      taken = {false, controls[pick(controls.size())]};
      hands.click(taken.id);
    } else {
      // With no control and no running timer there is nothing left to do, so the trail may be
      // shorter than `steps`.
      break;
    }
    taken.digest = Digest(logic);
    trail.push_back(taken);
  }
  State state = Capture(logic, std::move(launches));
  state.trail = std::move(trail);
  // The list above is gone once this returns; later launches start nothing either.
  logic.SetLauncher([](std::string_view) {});
  return state;
}

// Entries are added in id order, which lets FirstDifference find a name by a step's id. The trail
// stays empty; Walk fills it in afterwards.
State Capture(const kit::CircuitLogic& logic, std::vector<LaunchRecord> launches) {
  const kit::WindowLayout& layout = logic.layout();
  const kit::Circuit& circuit = logic.circuit();
  State state;
  for (int id = 0; id < layout.size(); ++id)
    state.components.push_back({layout[id].name, circuit.IsLit(id), circuit.Caption(id)});
  for (int t = 0; t < static_cast<int>(layout.timers.size()); ++t)
    state.timers.push_back({layout.timers[static_cast<std::size_t>(t)].name, circuit.TimerEnabled(t),
                            circuit.TimerInterval(t)});
  state.launches = std::move(launches);
  return state;
}

namespace {

// A field may hold any text: its tabs, line ends and backslashes are written escaped.
void AppendField(std::string& line, std::string_view field) {
  // The tab goes before the field, so the record's kind, written first, becomes field 0 when the
  // line is split.
  line += '\t';
  for (const char ch : field) {
    switch (ch) {
      case '\\': line += "\\\\"; break;
      case '\t': line += "\\t"; break;
      case '\n': line += "\\n"; break;
      default: line += ch;
    }
  }
}

// Undoes AppendField. A raw tab can only be a separator, because one inside a field is written as
// a backslash and a "t". The list starts with one empty field, so even an empty line yields a
// field for ReadLine to take as its kind.
std::optional<std::vector<std::string>> SplitFields(std::string_view line) {
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (ch == '\t') {
      fields.emplace_back();
    } else if (ch != '\\') {
      fields.back() += ch;
    } else if (i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == 't' || line[i + 1] == 'n')) {
      // Steps onto the escaped character, so the loop does not read it again as plain text or as
      // the start of another escape.
      ++i;
      fields.back() += line[i] == 't' ? '\t' : line[i] == 'n' ? '\n' : '\\';
    } else {
      // Reached for a backslash at the end of the line or before any other character.
      return std::nullopt;
    }
  }
  return fields;
}

std::optional<bool> Flag(const std::string& field) {
  if (field == "0") return false;
  if (field == "1") return true;
  return std::nullopt;
}

// One line into `state`; what is wrong with it, or empty.
std::string ReadLine(const std::vector<std::string>& f, State& state) {
  const std::string& kind = f.front();
  if (kind == "component") {
    if (f.size() != 4) return "a component needs a name, a shown flag and a caption";
    const std::optional<bool> shown = Flag(f[2]);
    if (!shown) return "a shown flag is 0 or 1, not \"" + f[2] + "\"";
    state.components.push_back({f[1], *shown, f[3]});
  } else if (kind == "timer") {
    if (f.size() != 4) return "a timer needs a name, an enabled flag and an interval";
    const std::optional<bool> enabled = Flag(f[2]);
    // The limit INT_MAX keeps the cast to int below from changing the value.
    const std::optional<std::uint64_t> interval = Whole(f[3], INT_MAX);
    if (!enabled || !interval) return "a timer's flag is 0 or 1 and its interval a number";
    state.timers.push_back({f[1], *enabled, static_cast<int>(*interval)});
  } else if (kind == "click" || kind == "tick") {
    // The field count is tested before f[1] and f[2] are read, so a short line ends in the message
    // below.
    const std::optional<std::uint64_t> id = f.size() == 3 ? Whole(f[1], INT_MAX) : std::nullopt;
    const std::optional<std::uint64_t> digest = f.size() == 3 ? Whole(f[2], UINT64_MAX, 16) : std::nullopt;
    if (!id || !digest) return "a step needs a number and a digest";
    state.trail.push_back({kind == "tick", static_cast<int>(*id), *digest});
  } else if (kind == "launch") {
    if (f.size() < 2) return "a launch needs a program";
    // Arguments begin at the third field; with a program alone, begin() + 2 equals end() and the
    // list is empty.
    state.launches.push_back({f[1], std::vector<std::string>(f.begin() + 2, f.end())});
  } else {
    return "unknown record \"" + kind + "\"";
  }
  return {};
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Shown(const ComponentState& c) {
  return std::string("shown ") + (c.shown ? "1" : "0") + ", caption " + Quoted(c.caption);
}

std::string Shown(const TimerState& t) {
  return std::string(t.enabled ? "running" : "stopped") + " at " + std::to_string(t.intervalMs) + " ms";
}

std::string Shown(const LaunchRecord& l) {
  std::string text = l.program;
  for (const std::string& a : l.arguments) text += " " + Quoted(a);
  return text;
}

// The first entry where two lists differ: its index and what each side holds.
template <typename T>
std::string FirstOf(const char* what, const char* all, const std::vector<T>& expected, const std::vector<T>& actual) {
  // Entries are compared up to the shorter length first, and the lengths only if those agree:
  // lists of 3 and 5 entries that differ at index 1 report entry 1, not the counts.
  for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
    if (expected[i] == actual[i]) continue;
    std::string named = std::string(what) + " " + std::to_string(i);
    // Launch records have no `name`, so for them this line is compiled out.
    if constexpr (requires { expected[i].name; }) named += " (" + (expected[i].name.empty() ? "unnamed" : expected[i].name) + ")";
    return named + ": expected " + Shown(expected[i]) + ", got " + Shown(actual[i]);
  }
  if (expected.size() != actual.size())
    return std::string(all) + ": expected " + std::to_string(expected.size()) + ", got " + std::to_string(actual.size());
  return {};
}

}  // namespace

std::string ToText(const State& state) {
  std::string text;
  for (const ComponentState& c : state.components) {
    text += "component";
    AppendField(text, c.name);
    AppendField(text, c.shown ? "1" : "0");
    AppendField(text, c.caption);
    text += '\n';
  }
  for (const TimerState& t : state.timers) {
    text += "timer";
    AppendField(text, t.name);
    AppendField(text, t.enabled ? "1" : "0");
    AppendField(text, std::to_string(t.intervalMs));
    text += '\n';
  }
  for (const LaunchRecord& l : state.launches) {
    text += "launch";
    AppendField(text, l.program);
    for (const std::string& a : l.arguments) AppendField(text, a);
    text += '\n';
  }
  for (const Step& s : state.trail) {
    // Sixteen hex digits, padded with zeros, and the terminating null.
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, s.digest);
    text += s.tick ? "tick" : "click";
    AppendField(text, std::to_string(s.id));
    AppendField(text, digest);
    text += '\n';
  }
  return text;
}

// Stops at the first bad line and returns nothing of what was read before it. The last line needs
// its line end too, so a text cut off in mid-line is refused, while an empty text gives an empty
// State. `error` may be null.
std::optional<State> FromText(std::string_view text, std::string* error) {
  State state;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      if (error) *error = "line " + std::to_string(number) + ": no line end";
      return std::nullopt;
    }
    const std::optional<std::vector<std::string>> fields = SplitFields(text.substr(0, end));
    const std::string wrong = fields ? ReadLine(*fields, state) : "a backslash escapes only \\, t and n";
    if (!wrong.empty()) {
      if (error) *error = "line " + std::to_string(number) + ": " + wrong;
      return std::nullopt;
    }
    text.remove_prefix(end + 1);
  }
  return state;
}

std::string FirstDifference(const State& expected, const State& actual) {
  std::string difference;
  // All three comparisons are made, but only the first that found something is kept: components
  // before timers before launches.
  for (std::string found : {FirstOf("component", "components", expected.components, actual.components),
                            FirstOf("timer", "timers", expected.timers, actual.timers),
                            FirstOf("launch", "launches", expected.launches, actual.launches)})
    if (difference.empty()) difference = std::move(found);
  const std::vector<Step>& a = expected.trail;
  const std::vector<Step>& b = actual.trail;
  std::size_t step = 0;
  while (step < a.size() && step < b.size() && a[step] == b[step]) ++step;
  // Equal trails do not prove equal states: the digest leaves launches out, so a differing launch
  // shows only in `difference`.
  if (step == a.size() && step == b.size()) return difference;
  // Steps are counted from 1 here: three equal steps leave `step` at 3 and the text says step 4.
  std::string parted = "the walks part at step " + std::to_string(step + 1);
  // If the expected trail ended first, it has no step to name, and only the two lengths are given
  // below.
  if (step < a.size()) {
    const Step& s = a[step];
    parted += s.tick ? ", a tick of timer " + std::to_string(s.id) : ", a click on component " + std::to_string(s.id);
    // The trail may come from a text whose lists are shorter than its ids, so each index is
    // checked before a name is read.
    const auto i = static_cast<std::size_t>(s.id);
    if (s.tick && i < expected.timers.size()) parted += " (" + expected.timers[i].name + ")";
    if (!s.tick && i < expected.components.size()) parted += " (" + expected.components[i].name + ")";
  }
  if (a.size() != b.size()) parted += " (" + std::to_string(a.size()) + " steps against " + std::to_string(b.size()) + ")";
  // No difference in the final lists means that the walks parted only on the way.
  return difference.empty() ? parted + ", and meet again by their end" : difference + "; " + parted;
}

}  // namespace replay
