// The one runner of the machine: what the window, the predictions and the checker drive.
// It keeps the history "Zpět" takes back (steps and RAM edits alike), runs to STOP, a
// breakpoint, a step to predict, a standstill or a step limit, and gives the strip its
// last sixteen steps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "computer/model/machine.h"

namespace computer {

// Why a run ended.
enum class RunEnd {
  Stop,        // row IR lights STOP
  Fetched,     // an instruction run: a step has loaded an opcode into IR
  Breakpoint,  // a step has loaded the opcode at a breakpoint
  Predict,     // the next step is one to predict; it is not taken
  Standstill,  // the next step would change nothing; it is not taken
  Limit,       // the steps asked for are taken
};

// A run of a copy of the machine from reset, as the checker makes it.
struct RunResult {
  std::uint64_t steps = 0;  // taken
  bool stopped = false;     // reached STOP
  RunEnd end = RunEnd::Limit;
  Machine machine;          // as the run left it
  std::uint16_t fetched = 0;  // bit w: a step loaded word w into IR as an instruction
  bool Fetched(Word opcode) const { return (fetched >> opcode) & 1U; }
};

class Runner {
 public:
  // How many entries (steps and edits) "Zpět" can take back.
  static constexpr std::size_t kHistoryDepth = 4096;
  // The steps the strip shows.
  static constexpr int kStripSteps = 16;
  // An instruction run gives up after this many steps; every instruction takes at most four.
  static constexpr int kInstructionBound = 16;

  const Machine& machine() const { return machine_; }

  // One clock step, even one that changes nothing; false at STOP.
  bool Step();
  // Steps until a step has loaded an opcode into IR, or a run would end anyway.
  RunEnd Instruction();
  // At most `limit` steps, ending earlier at STOP, a breakpoint, a step to predict or a
  // standstill.
  RunEnd Run(std::uint64_t limit);
  // What one entry of the history was.
  enum class Undone { Nothing, Step, Edit, Load };
  // Takes back the newest entry of the history, a step, a RAM edit or an undoable load;
  // false when none.
  bool Undo() { return TakeBack() != Undone::Nothing; }
  Undone TakeBack();
  std::size_t HistorySize() const { return size_; }

  // Sets one word as an entry of the history; a write of the present word is none.
  void SetWord(int address, Word w);
  // Sets one row of the microprogram, or all of it, as one entry of the history; a write
  // of what is there is none.
  void SetRow(int row, RowDots dots);
  void SetMicroprogram(const Microprogram& m);
  // The registers and the step count as after reset, and no history; RAM, breakpoints and
  // the steps to predict are kept.
  void Reset();
  // A new program: its words, reset, no breakpoints and no steps to predict; the
  // microprogram stays.
  void Load(const Memory& words);
  // The same with the program's microprogram, which is no entry of the history.
  void Load(const Memory& words, const Microprogram& m);
  // The same as an entry of the history: taking it back brings the machine, its
  // breakpoints and its steps to predict back as they were, and the history before it.
  void LoadUndoable(const Memory& words);
  // The undoable loads the history still holds.
  std::size_t UndoableLoads() const;

  bool Breakpoint(int address) const;
  void SetBreakpoint(int address, bool on);

  // Runs stop before these steps (1: the first after reset), and before every step while
  // `every` is on.
  void PredictSteps(std::vector<std::uint64_t> steps);
  void PredictEveryStep(bool every) { predictEvery_ = every; }
  bool PredictsNext() const;

  // The newest step in the history; null when there is none.
  const StepRecord* LastStep() const;
  // The newest steps in the history, at most kStripSteps, oldest first; returns how many.
  int Strip(std::array<StepRecord, kStripSteps>& out) const;

  // A copy of the machine from reset with `ram` (and A and B of `start`), run by `micro`
  // to STOP, a standstill or `limit` steps. RAM and the microprogram do not change during
  // a run, so once the registers repeat the run is a loop, and the end of a long one is
  // known without stepping it.
  static RunResult RunFromReset(const Memory& ram, std::uint64_t limit, const Registers& start = {},
                                const Microprogram& micro = Microprogram::Standard());

 private:
  // What an undoable load replaced.
  struct Replaced {
    Machine machine;
    std::array<bool, kWords> breakpoints{};
    std::vector<std::uint64_t> predict;
  };
  struct Entry {
    StepRecord step;
    int editAddress = -1;  // an edit of this address, its word before in `oldWord`; -1: a step
    Word oldWord = 0;
    bool microEdit = false;  // an edit of the microprogram, which was oldMicros_ at its place
    std::shared_ptr<const Replaced> load;  // set for a load
    bool IsStep() const { return editAddress < 0 && !microEdit && !load; }
  };
  void Push(Entry entry);
  RunEnd Go(std::uint64_t limit, bool toFetch);

  Machine machine_;
  std::array<Entry, kHistoryDepth> history_{};  // a ring: the newest at top_ - 1
  // Beside it, kept apart so a step's entry stays small: the microprogram before each edit.
  std::array<Microprogram, kHistoryDepth> oldMicros_{};
  std::size_t top_ = 0;
  std::size_t size_ = 0;
  std::array<bool, kWords> breakpoints_{};
  std::vector<std::uint64_t> predict_;  // sorted
  bool predictEvery_ = false;
};

}  // namespace computer
