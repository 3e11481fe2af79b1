// The state of a window: shown flags, captions, timers. A handler's pass reads and
// writes it; every real change is recorded so the view repaints only what changed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/layout.h"

namespace kit {

// One logic net: its lit overlays, head first, then the followers in write order.
struct Signal {
  std::vector<int> pieces;

  Signal() = default;
  Signal(std::initializer_list<int> p) : pieces(p) {}
  explicit Signal(std::vector<int> p) : pieces(std::move(p)) {}
  int head() const { return pieces.front(); }
};

// A value a window keeps beside its pictures: a 0/1 flag or a signed 32-bit integer,
// zero at start.
using WindowVariable = std::int32_t;

class Circuit {
 public:
  explicit Circuit(const WindowLayout& layout);

  const WindowLayout& layout() const { return *layout_; }

  bool IsLit(int piece) const { return shown_[Index(piece)] != 0; }
  // A real change records the piece; writing the present value does nothing at all.
  void SetLit(int piece, bool lit);
  void Toggle(int piece) { SetLit(piece, !IsLit(piece)); }
  // The head first, then every follower in list order, each with the head's flag.
  void Drive(const Signal& signal, bool value);
  // A switch's click: toggles its input's head, captions the switch from it and copies
  // it into the followers. Returns the new value.
  bool ToggleInput(const Signal& input, int switchId);
  // A decoder's outputs: output k lit when the inputs spell `selected`, every other one
  // dark, written from output 0 up; an output of -1 has no lit overlay and is skipped.
  void Select(std::span<const int> outputs, int selected);

  const std::string& Caption(int id) const { return captions_[Index(id)]; }
  void SetCaption(int id, std::string_view text);
  void ShowBit(int id, bool bit) { SetCaption(id, bit ? "1" : "0"); }
  void ShowNumber(int id, std::int32_t number);

  // Timers: enabling a running timer or disabling a stopped one changes nothing.
  bool TimerEnabled(int timer) const { return timers_[Index(timer)].enabled; }
  void EnableTimer(int timer, bool enabled);
  // Counts the times a stopped timer was started; the view restarts its interval only
  // when this moves.
  std::uint32_t TimerStarts(int timer) const { return timers_[Index(timer)].starts; }
  // The interval the timer runs at: the layout's until a pass sets another.
  int TimerInterval(int timer) const { return timers_[Index(timer)].intervalMs; }
  void SetTimerInterval(int timer, int intervalMs) { timers_[Index(timer)].intervalMs = intervalMs; }

  // Components whose flag or caption differs from the last TakeChanges, each once, in
  // the order of their first write. A piece written and written back is not listed.
  std::vector<int> TakeChanges();
  bool HasPendingChanges() const { return !touched_.empty(); }

 private:
  struct TimerState {
    bool enabled = false;
    std::uint32_t starts = 0;
    int intervalMs = 0;
  };
  static std::size_t Index(int id) { return static_cast<std::size_t>(id); }
  void Touch(int id);

  const WindowLayout* layout_;
  std::vector<std::uint8_t> shown_;
  std::vector<std::string> captions_;
  std::vector<TimerState> timers_;

  // Per component: 1 while it has a write since the last TakeChanges.
  std::vector<std::uint8_t> touchedFlag_;
  std::vector<int> touched_;
  std::vector<std::uint8_t> shownBefore_;
  std::vector<std::string> captionBefore_;
};

}  // namespace kit
