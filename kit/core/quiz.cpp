/*
 * Keeps the student's predictions and decides what stays veiled. A change reported to Changed
 * hides the answer and clears the predictions, Cycle picks new ones, and Check compares them with
 * the circuit, reveals it and adds to the tally. Cycle and Check work only while the answer is
 * hidden, so the next round needs another change.
 */
#include "kit/core/quiz.h"

#include <algorithm>

#include "kit/core/circuit.h"

namespace kit {

Quiz::Quiz(const WindowLayout& layout)
    : sheet_(&layout.quiz),
      askedAt_(static_cast<std::size_t>(layout.size()), -1),
      role_(static_cast<std::size_t>(layout.size()), kNone),
      veiled_(static_cast<std::size_t>(layout.size()), 0),
      choice_(layout.quiz.asked.size(), -1),
      marks_(layout.quiz.asked.size(), Mark::None) {
  for (int i = 0; i < count(); ++i) askedAt_[static_cast<std::size_t>(asked(i).component)] = i;
  for (int id : sheet_->derived) role_[static_cast<std::size_t>(id)] = kDerived;
  // Assigned after the derived ones, so a component in both lists has the fresh role; Hide still
  // veils it from the derived list.
  for (int id : sheet_->fresh) role_[static_cast<std::size_t>(id)] = kFresh;
}

void Quiz::Hide() {
  hidden_ = true;
  std::fill(choice_.begin(), choice_.end(), -1);
  std::fill(marks_.begin(), marks_.end(), Mark::None);
  for (int id : sheet_->derived) veiled_[static_cast<std::size_t>(id)] = 1;
}

void Quiz::SetOn(bool on) {
  if (on == on_ || (on && !offered())) return;
  on_ = on;
  // The tally restarts on switching off as well as on.
  right_ = askedSoFar_ = 0;
  std::fill(veiled_.begin(), veiled_.end(), 0);
  if (on) {
    Hide();
  } else {
    hidden_ = false;
    std::fill(marks_.begin(), marks_.end(), Mark::None);
  }
}

bool Quiz::Changed(std::span<const int> changed) {
  if (!on_ || changed.empty()) return false;
  const bool was = hidden_;
  // Coming from a shown answer, the old veils go first. While still hidden they add up: changes
  // touching fresh pieces 5 and then 8 leave both veiled.
  if (!was) std::fill(veiled_.begin(), veiled_.end(), 0);
  Hide();
  for (int id : changed)
    if (role_[static_cast<std::size_t>(id)] == kFresh) veiled_[static_cast<std::size_t>(id)] = 1;
  return !was;
}

void Quiz::Cycle(int index) {
  if (!hidden_) return;
  const AskedOutput& a = asked(index);
  if (a.group >= 0) {
    // One line of the group lit: the picked one 1, the others 0.
    for (int i = 0; i < count(); ++i)
      if (asked(i).group == a.group) choice_[static_cast<std::size_t>(i)] = i == index ? 1 : 0;
    return;
  }
  int& c = choice_[static_cast<std::size_t>(index)];
  // With values "0" and "1" the choice runs -1, 0, 1, 0, so "?" does not come back by cycling.
  c = (c + 1) % static_cast<int>(a.values.size());
}

std::string Quiz::Prediction(int index) const {
  const int c = choice_[static_cast<std::size_t>(index)];
  return c < 0 ? std::string("?") : asked(index).values[static_cast<std::size_t>(c)];
}

std::string Quiz::Truth(const Circuit& circuit, int index) const {
  const int id = asked(index).component;
  if (circuit.layout()[id].kind == Kind::Label) return circuit.Caption(id);
  return circuit.IsLit(id) ? "1" : "0";
}

void Quiz::Check(const Circuit& circuit) {
  // A second check of the same answer would count its outputs again.
  if (!hidden_) return;
  hidden_ = false;
  std::vector<std::uint8_t> groupWrong;
  int groups = 0;
  for (int i = 0; i < count(); ++i) {
    // An output without a prediction compares as "?", which is wrong for a lamp's "1" or "0".
    const bool right = Prediction(i) == Truth(circuit, i);
    marks_[static_cast<std::size_t>(i)] = right ? Mark::Right : Mark::Wrong;
    const int g = asked(i).group;
    if (g < 0) {
      ++askedSoFar_;
      right_ += right ? 1 : 0;
      continue;
    }
    // States: 2 not met yet, 0 right so far, 1 wrong. Lines right, wrong, right go 2, 0, 1, 1, so
    // one miss spoils the group. Gaps in the group numbers stay 2 and count in neither total.
    if (static_cast<int>(groupWrong.size()) <= g) groupWrong.resize(static_cast<std::size_t>(g) + 1, 2);
    std::uint8_t& state = groupWrong[static_cast<std::size_t>(g)];
    if (state == 2) ++groups;
    state = (state == 1 || !right) ? 1 : 0;
  }
  askedSoFar_ += groups;
  for (std::uint8_t state : groupWrong) right_ += state == 0 ? 1 : 0;
}

std::string Quiz::Tally() const {
  return "správně " + std::to_string(right_) + " z " + std::to_string(askedSoFar_);
}

bool Quiz::VeilsSpoken(const std::string& name) const {
  return hidden_ && std::find(sheet_->spoken.begin(), sheet_->spoken.end(), name) != sheet_->spoken.end();
}

}  // namespace kit
