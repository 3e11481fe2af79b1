/*
 * Steps, runs and edits one machine and records the changes in a ring of entries, so that they can
 * be taken back newest first. A step or an edit changes the machine and then calls Push; TakeBack
 * reads the newest entry and applies the opposite change. A plain load or a reset empties the ring
 * instead. RunFromReset shares only the run loop with this: it works on a machine of its own and a
 * per-thread table of the states met, and leaves no history.
 */
#include "computer/model/runner.h"

#include <algorithm>
#include <optional>

namespace computer {

namespace {

// The one run loop. `pause()` asks whether the next step is one to predict, `taken(record)`
// gets each step and says whether it loaded the opcode at a breakpoint.
template <class Pause, class Taken>
RunEnd RunLoop(Machine& m, std::uint64_t limit, bool toFetch, Pause pause, Taken taken) {
  // The order of the tests decides which reason is given when several hold: a machine at STOP
  // gives Stop even with a limit of 0, and a step to predict wins over a standstill or a used-up
  // limit.
  for (std::uint64_t n = 0;; ++n) {
    if (m.Stopped()) return RunEnd::Stop;
    if (pause()) return RunEnd::Predict;
    if (m.Standstill()) return RunEnd::Standstill;
    if (n >= limit) return RunEnd::Limit;
    const StepRecord record = *m.Step();
    if (taken(record)) return RunEnd::Breakpoint;
    // Asked after taken(), so an instruction run that loads the opcode at a breakpoint reports
    // Breakpoint, not Fetched.
    if (toFetch && record.FetchedFrom() >= 0) return RunEnd::Fetched;
  }
}

}  // namespace

bool Runner::Step() {
  const std::optional<StepRecord> record = machine_.Step();
  if (!record) return false;
  Push({*record, -1, 0, false, {}});
  return true;
}

RunEnd Runner::Go(std::uint64_t limit, bool toFetch) {
  return RunLoop(
      machine_, limit, toFetch, [this] { return PredictsNext(); },
      [this](const StepRecord& record) {
        // The step is already taken and recorded when its breakpoint ends the run, so the next run
        // goes on from behind it.
        Push({record, -1, 0, false, {}});
        const int fetched = record.FetchedFrom();
        return fetched >= 0 && breakpoints_[static_cast<std::size_t>(fetched)];
      });
}

RunEnd Runner::Instruction() { return Go(kInstructionBound, true); }

RunEnd Runner::Run(std::uint64_t limit) { return Go(limit, false); }

namespace {

constexpr std::size_t kStates = 1U << 16;  // PC, IR, A and B, four bits each

std::uint16_t StateOf(const Registers& r) {
  // RegistersOf must unpack in this same order: PC 3, IR 2, A 1 and B 0 give 0x0123.
  return static_cast<std::uint16_t>(r.pc | (r.ir << 4) | (r.a << 8) | (r.b << 12));
}
Registers RegistersOf(std::uint16_t s) {
  return {static_cast<Word>(s & 15), static_cast<Word>((s >> 4) & 15), static_cast<Word>((s >> 8) & 15),
          static_cast<Word>((s >> 12) & 15)};
}

// Which states this thread's present run has met, and at which step: a mark per run
// instead of clearing the table.
struct Seen {
  std::vector<std::uint32_t> mark = std::vector<std::uint32_t>(kStates, 0);
  // Holds a step number of this run only where `mark` equals `run`; elsewhere it is left over from
  // an earlier one.
  std::vector<std::uint32_t> step = std::vector<std::uint32_t>(kStates, 0);
  std::vector<std::uint16_t> trace;  // the state after each step, from reset
  std::uint32_t run = 0;

  void Begin() {
    // When the counter wraps to 0, marks of long past runs could pass for the new run's, so the
    // table is cleared this once and 0 goes on meaning "not met".
    if (++run == 0) {
      std::fill(mark.begin(), mark.end(), 0);
      run = 1;
    }
    trace.clear();
  }
};

}  // namespace

RunResult Runner::RunFromReset(const Memory& ram, std::uint64_t limit, const Registers& start,
                               const Microprogram& micro) {
  thread_local Seen seen;
  seen.Begin();
  RunResult result;
  Machine& m = result.machine;
  m.SetMicroprogram(micro);
  m.Load(ram);
  // The count starts at 0 and each step adds one state to the trace, so a step's number is also
  // its index there.
  m.Restore({0, 1, start.a, start.b}, 0);
  const auto meet = [&](std::uint16_t state, std::uint64_t step) {
    seen.mark[state] = seen.run;
    seen.step[state] = static_cast<std::uint32_t>(step);
    seen.trace.push_back(state);
  };
  meet(StateOf(m.registers()), 0);
  std::optional<std::uint64_t> loopedAt;
  result.end = RunLoop(
      m, limit, false, [&] { return loopedAt.has_value(); },
      [&](const StepRecord& record) {
        if (const int from = record.FetchedFrom(); from >= 0)
          result.fetched = static_cast<std::uint16_t>(result.fetched | (1U << ram[static_cast<std::size_t>(from)]));
        const std::uint16_t state = StateOf(m.registers());
        if (seen.mark[state] == seen.run) {
          // Returning false does not go on for long: the loop asks pause() next, which now ends
          // the run. The Predict it reports is replaced by Limit below.
          loopedAt = seen.step[state];
          return false;
        }
        meet(state, m.steps());
        return false;
      });
  if (loopedAt) {
    // The steps from *loopedAt to now repeat for ever: the state at the limit is the one
    // as far into the round as the steps left reach.
    const std::uint64_t now = m.steps(), period = now - *loopedAt;
    // A state met at step 5 and again at step 12 has period 7; with a limit of 100, 88 steps are
    // left, 88 % 7 is 4, and the state wanted is trace[9]. No step is taken past the limit, so
    // limit - now cannot go below zero.
    const std::uint64_t at = *loopedAt + (limit - now) % period;
    m.Restore(RegistersOf(seen.trace[static_cast<std::size_t>(at)]), limit);
    result.end = RunEnd::Limit;
  }
  result.steps = m.steps();
  result.stopped = m.Stopped();
  return result;
}

void Runner::Push(Entry entry) {
  // top_ is the slot to write next; in a full ring it holds the oldest entry, which is lost here.
  history_[top_] = std::move(entry);
  top_ = (top_ + 1) % kHistoryDepth;
  size_ = std::min(size_ + 1, kHistoryDepth);
}

Runner::Undone Runner::TakeBack() {
  if (size_ == 0) return Undone::Nothing;
  top_ = (top_ + kHistoryDepth - 1) % kHistoryDepth;
  --size_;
  Entry& e = history_[top_];
  // The kinds must be ruled out one by one, since an entry with no load, no microprogram edit and
  // no address is taken for a step.
  if (e.load) {
    machine_ = e.load->machine;
    breakpoints_ = e.load->breakpoints;
    predict_ = e.load->predict;
    e.load.reset();
    return Undone::Load;
  }
  if (e.microEdit) {
    // top_ has just moved back to the slot SetMicroprogram filled for this entry.
    machine_.SetMicroprogram(oldMicros_[top_]);
    return Undone::Edit;
  }
  if (e.editAddress >= 0) {
    machine_.SetWord(e.editAddress, e.oldWord);
    return Undone::Edit;
  }
  machine_.Unstep(e.step);
  return Undone::Step;
}

void Runner::SetWord(int address, Word w) {
  // kWords bounds the value as well as the address: four bits give sixteen of each.
  if (address < 0 || address >= kWords || w >= kWords) return;
  const Word old = machine_.ram()[static_cast<std::size_t>(address)];
  if (old == w) return;
  machine_.SetWord(address, w);
  Push({{}, address, old, false, {}});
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
  // Must come before Push moves top_ and before the machine changes, or the old microprogram would
  // be lost or lie beside another entry.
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

void Runner::LoadUndoable(const Memory& words) {
  Entry entry;
  entry.load = std::make_shared<const Replaced>(Replaced{machine_, breakpoints_, predict_});
  const std::size_t kept = size_;
  Load(words);
  // Load set size_ to 0 but left top_ and the slots alone, so putting the count back makes the
  // earlier entries reachable again.
  size_ = kept;
  Push(std::move(entry));
}

std::size_t Runner::UndoableLoads() const {
  std::size_t n = 0;
  // k counts back from the newest entry. Adding the depth first keeps the unsigned sum from going
  // below zero: top_ 0 and k 1 give slot 4095.
  for (std::size_t k = 1; k <= size_; ++k) n += history_[(top_ + kHistoryDepth - k) % kHistoryDepth].load != nullptr;
  return n;
}

bool Runner::Breakpoint(int address) const {
  return address >= 0 && address < kWords && breakpoints_[static_cast<std::size_t>(address)];
}

void Runner::SetBreakpoint(int address, bool on) {
  if (address >= 0 && address < kWords) breakpoints_[static_cast<std::size_t>(address)] = on;
}

void Runner::PredictSteps(std::vector<std::uint64_t> steps) {
  // PredictsNext searches by halves, which needs ascending order.
  std::sort(steps.begin(), steps.end());
  predict_ = std::move(steps);
}

bool Runner::PredictsNext() const {
  if (machine_.Stopped()) return false;
  // steps() counts the steps taken, so the next one has the number after it: 1 right after reset.
  return predictEvery_ || std::binary_search(predict_.begin(), predict_.end(), machine_.steps() + 1);
}

const StepRecord* Runner::LastStep() const {
  for (std::size_t k = 1; k <= size_; ++k) {
    const Entry& e = history_[(top_ + kHistoryDepth - k) % kHistoryDepth];
    // The steps before a load were another program's.
    if (e.load) break;
    if (e.IsStep()) return &e.step;
  }
  return nullptr;
}

int Runner::Strip(std::array<StepRecord, kStripSteps>& out) const {
  int n = 0;
  for (std::size_t k = 1; k <= size_ && n < kStripSteps; ++k) {
    const Entry& e = history_[(top_ + kHistoryDepth - k) % kHistoryDepth];
    if (e.load) break;
    // Edits are passed over without using up a place. The array fills newest first and is turned
    // round below; places from n on keep what they held.
    if (e.IsStep()) out[static_cast<std::size_t>(n++)] = e.step;
  }
  std::reverse(out.begin(), out.begin() + n);
  return n;
}

}  // namespace computer
