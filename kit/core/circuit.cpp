/*
 * Holds a window's shown flags, captions and timer states and records what a pass changes. Writes
 * to flags and captions compare with the present value first, then Touch saves the old one before
 * it is overwritten; TakeChanges compares old with new and starts a new record. The layout is kept
 * by pointer and must outlive the circuit.
 */
#include "kit/core/circuit.h"

#include <charconv>

namespace kit {

Circuit::Circuit(const WindowLayout& layout)
    : layout_(&layout),
      shown_(layout.components.size()),
      captions_(layout.components.size()),
      timers_(layout.timers.size()),
      touchedFlag_(layout.components.size()),
      shownBefore_(layout.components.size()),
      captionBefore_(layout.components.size()) {
  for (std::size_t i = 0; i < layout.components.size(); ++i) {
    shown_[i] = layout.components[i].shown ? 1 : 0;
    captions_[i] = layout.components[i].caption;
  }
  for (std::size_t t = 0; t < layout.timers.size(); ++t) timers_[t].intervalMs = layout.timers[t].intervalMs;
}

// Must run before the write it records. Just the first call since the last TakeChanges saves the
// old value, so later writes are still measured against the state the view last took.
void Circuit::Touch(int id) {
  const std::size_t i = Index(id);
  if (touchedFlag_[i]) return;
  touchedFlag_[i] = 1;
  shownBefore_[i] = shown_[i];
  captionBefore_[i] = captions_[i];
  touched_.push_back(id);
}

void Circuit::SetLit(int piece, bool lit) {
  const std::size_t i = Index(piece);
  const std::uint8_t v = lit ? 1 : 0;
  if (shown_[i] == v) return;
  Touch(piece);
  shown_[i] = v;
}

void Circuit::Drive(const Signal& signal, bool value) {
  SetLit(signal.head(), value);
  const bool head = IsLit(signal.head());
  for (std::size_t k = 1; k < signal.pieces.size(); ++k) SetLit(signal.pieces[k], head);
}

bool Circuit::ToggleInput(const Signal& input, int switchId) {
  Toggle(input.head());
  const bool value = IsLit(input.head());
  ShowBit(switchId, value);
  // The head already has this value, so here Drive changes followers at most.
  Drive(input, value);
  return value;
}

void Circuit::Select(std::span<const int> outputs, int selected) {
  for (std::size_t k = 0; k < outputs.size(); ++k)
    if (outputs[k] >= 0) SetLit(outputs[k], static_cast<int>(k) == selected);
}

void Circuit::SetCaption(int id, std::string_view text) {
  const std::size_t i = Index(id);
  if (captions_[i] == text) return;
  Touch(id);
  captions_[i].assign(text);
}

void Circuit::ShowNumber(int id, std::int32_t number) {
  char buf[16];
  // The longest number, -2147483648, takes 11 characters, so the buffer suffices and the error
  // code needs no check.
  const auto result = std::to_chars(buf, buf + sizeof buf, number);
  SetCaption(id, std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
}

void Circuit::EnableTimer(int timer, bool enabled) {
  TimerState& t = timers_[Index(timer)];
  if (t.enabled == enabled) return;
  t.enabled = enabled;
  // A stop and restart within one pass leaves the timer enabled as before; the count alone shows
  // that it happened.
  if (enabled) ++t.starts;
}

std::vector<int> Circuit::TakeChanges() {
  std::vector<int> changed;
  changed.reserve(touched_.size());
  for (int id : touched_) {
    const std::size_t i = Index(id);
    touchedFlag_[i] = 0;
    if (shownBefore_[i] != shown_[i] || captionBefore_[i] != captions_[i]) changed.push_back(id);
  }
  touched_.clear();
  return changed;
}

}  // namespace kit
