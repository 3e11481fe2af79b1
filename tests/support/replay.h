// A seeded walk of a window's controls, and the state it leaves: the same walk can be
// made on a bare logic or through its window, and the two results compared. No Qt here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/logic.h"

namespace replay {

// A sibling's start as the logic asked for it.
struct LaunchRecord {
  std::string program;
  std::vector<std::string> arguments;
  friend bool operator==(const LaunchRecord&, const LaunchRecord&) = default;
};

struct ComponentState {
  std::string name;  // the layout's, for the reader of a difference
  bool shown = false;
  std::string caption;
  friend bool operator==(const ComponentState&, const ComponentState&) = default;
};

struct TimerState {
  std::string name;
  bool enabled = false;
  int intervalMs = 0;
  friend bool operator==(const TimerState&, const TimerState&) = default;
};

// One step of a walk and a digest of every shown flag, caption and timer after it: two
// walks that part and meet again by their end still differ here.
struct Step {
  bool tick = false;  // a timer's tick; else a click
  int id = 0;         // the component clicked or the timer ticked
  std::uint64_t digest = 0;
  friend bool operator==(const Step&, const Step&) = default;
};

// What a window holds after a walk: every component and timer by id, the launches, and
// the walk's steps.
struct State {
  std::vector<ComponentState> components;
  std::vector<TimerState> timers;
  std::vector<LaunchRecord> launches;
  std::vector<Step> trail;
  friend bool operator==(const State&, const State&) = default;
};

// How a step reaches the window: straight to the logic, or through its view.
struct Hands {
  std::function<void(int component)> click;
  std::function<void(int timer)> tick;
};
// The logic's own entry points, as a user's click and a timer's tick reach it.
Hands BareHands(kit::CircuitLogic& logic);

// What a walk clicks, read from the layout: every button the logic serves (switches,
// push buttons, launch buttons) and every other component with a handler of its own (a
// clickable lamp). Pictures that only open a sibling are left to the launch tests.
std::vector<int> Controls(const kit::CircuitLogic& logic);

// Makes `steps` steps, each a click on one of the controls or, while a timer runs, now
// and then a tick of a running one, chosen by a generator seeded with `seed`; the
// choices depend only on the seed and on the window's state as the steps leave it.
// Launches are recorded, never started. Returns the state the walk leaves.
State Walk(kit::CircuitLogic& logic, std::uint32_t seed, int steps, const Hands& hands);
inline State Walk(kit::CircuitLogic& logic, std::uint32_t seed, int steps) {
  return Walk(logic, seed, steps, BareHands(logic));
}

// The logic's state as it stands, with `launches` as its launches.
State Capture(const kit::CircuitLogic& logic, std::vector<LaunchRecord> launches = {});

// The number `text` spells in `base`, all of it, if it is at most `most`.
std::optional<std::uint64_t> Whole(std::string_view text, std::uint64_t most, int base = 10);

// A state as lines of text, and back; nothing (and `error` says what and where) for a
// text that is not one.
std::string ToText(const State& state);
std::optional<State> FromText(std::string_view text, std::string* error = nullptr);

// Where two states differ, named: the first component, timer or launch that differs (a
// component by its id and name), and the step after which the walks part; empty when
// they are the same.
std::string FirstDifference(const State& expected, const State& actual);

}  // namespace replay
