#include "computer/model/runner.h"

#include <algorithm>

namespace computer {

namespace {

// The one run loop. `pause()` asks whether the next step is one to predict, `taken(record)`
// gets each step and says whether it loaded the opcode at a breakpoint.
template <class Pause, class Taken>
RunEnd RunLoop(Machine& m, std::uint64_t limit, bool toFetch, Pause pause, Taken taken) {
  for (std::uint64_t n = 0;; ++n) {
    if (m.Stopped()) return RunEnd::Stop;
    if (pause()) return RunEnd::Predict;
    if (m.Standstill()) return RunEnd::Standstill;
    if (n >= limit) return RunEnd::Limit;
    const StepRecord record = *m.Step();
    if (taken(record)) return RunEnd::Breakpoint;
    if (toFetch && record.FetchedFrom() >= 0) return RunEnd::Fetched;
  }
}

}  // namespace

bool Runner::Step() {
  const std::optional<StepRecord> record = machine_.Step();
  if (!record) return false;
  Push({*record});
  return true;
}

RunEnd Runner::Go(std::uint64_t limit, bool toFetch) {
  return RunLoop(
      machine_, limit, toFetch, [this] { return PredictsNext(); },
      [this](const StepRecord& record) {
        Push({record});
        const int fetched = record.FetchedFrom();
        return fetched >= 0 && breakpoints_[static_cast<std::size_t>(fetched)];
      });
}

RunEnd Runner::Instruction() { return Go(kInstructionBound, true); }

RunEnd Runner::Run(std::uint64_t limit) { return Go(limit, false); }

RunResult Runner::RunFromReset(const Memory& ram, std::uint64_t limit, const Microprogram& micro) {
  RunResult result;
  result.machine.SetMicroprogram(micro);
  result.machine.Load(ram);
  result.end = RunLoop(
      result.machine, limit, false, [] { return false; }, [](const StepRecord&) { return false; });
  result.steps = result.machine.steps();
  result.stopped = result.machine.Stopped();
  return result;
}

void Runner::Push(const Entry& entry) {
  history_[top_] = entry;
  top_ = (top_ + 1) % kHistoryDepth;
  size_ = std::min(size_ + 1, kHistoryDepth);
}

bool Runner::Undo() {
  if (size_ == 0) return false;
  top_ = (top_ + kHistoryDepth - 1) % kHistoryDepth;
  --size_;
  const Entry& e = history_[top_];
  if (e.microEdit) {
    machine_.SetMicroprogram(oldMicros_[top_]);
  } else if (e.editAddress >= 0) {
    machine_.SetWord(e.editAddress, e.oldWord);
  } else {
    machine_.Unstep(e.step);
  }
  return true;
}

void Runner::SetWord(int address, Word w) {
  if (address < 0 || address >= kWords || w >= kWords) return;
  const Word old = machine_.ram()[static_cast<std::size_t>(address)];
  if (old == w) return;
  machine_.SetWord(address, w);
  Push({{}, address, old});
}

void Runner::SetRow(int row, RowDots dots) {
  if (row < 0 || row >= kMicroRows) return;
  Microprogram m = machine_.microprogram();
  m.rows[static_cast<std::size_t>(row)] = dots;
  SetMicroprogram(m);
}

void Runner::SetMicroprogram(const Microprogram& m) {
  if (m == machine_.microprogram()) return;
  Entry e;
  e.microEdit = true;
  oldMicros_[top_] = machine_.microprogram();
  machine_.SetMicroprogram(m);
  Push(e);
}

void Runner::Reset() {
  machine_.Reset();
  size_ = 0;
}

void Runner::Load(const Memory& words) {
  machine_.Load(words);
  size_ = 0;
  breakpoints_ = {};
  predict_.clear();
}

void Runner::Load(const Memory& words, const Microprogram& m) {
  machine_.SetMicroprogram(m);
  Load(words);
}

bool Runner::Breakpoint(int address) const {
  return address >= 0 && address < kWords && breakpoints_[static_cast<std::size_t>(address)];
}

void Runner::SetBreakpoint(int address, bool on) {
  if (address >= 0 && address < kWords) breakpoints_[static_cast<std::size_t>(address)] = on;
}

void Runner::PredictSteps(std::vector<std::uint64_t> steps) {
  std::sort(steps.begin(), steps.end());
  predict_ = std::move(steps);
}

bool Runner::PredictsNext() const {
  if (machine_.Stopped()) return false;
  return predictEvery_ || std::binary_search(predict_.begin(), predict_.end(), machine_.steps() + 1);
}

const StepRecord* Runner::LastStep() const {
  for (std::size_t k = 1; k <= size_; ++k) {
    const Entry& e = history_[(top_ + kHistoryDepth - k) % kHistoryDepth];
    if (e.IsStep()) return &e.step;
  }
  return nullptr;
}

int Runner::Strip(std::array<StepRecord, kStripSteps>& out) const {
  int n = 0;
  for (std::size_t k = 1; k <= size_ && n < kStripSteps; ++k) {
    const Entry& e = history_[(top_ + kHistoryDepth - k) % kHistoryDepth];
    if (e.IsStep()) out[static_cast<std::size_t>(n++)] = e.step;
  }
  std::reverse(out.begin(), out.begin() + n);
  return n;
}

}  // namespace computer
