// The simple four-bit computer as a model with no Qt: PC, IR, A, B, sixteen words of RAM
// and one bus. IR is the microprogram counter: the row of the control unit's microprogram
// that is active. One step takes every write at once, from the bus as it was before it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "computer/model/microprogram.h"
#include "control/microcode.h"

namespace computer {

using Word = std::uint8_t;  // 0-15
inline constexpr int kWords = 16;
using Memory = std::array<Word, kWords>;

// The control unit's signals and their table (control/microcode.h).
using ControlSignal = control::Signal;
inline constexpr int kControlSignals = control::kSignalCount;

// The signal's name as the control unit writes it: "STOP", "PC/I", "ADD/R", ...
constexpr std::string_view SignalName(ControlSignal signal) { return control::NameOf(signal); }

// The codes the source and destination decoders get (0: no source, no destination): the
// outputs their read and write signals leave from.
inline constexpr int kSourceRam = control::RowOf(ControlSignal::RamR).index;
inline constexpr int kSourceA = control::RowOf(ControlSignal::AR).index;
inline constexpr int kSourceAdder = control::RowOf(ControlSignal::AddR).index;
inline constexpr int kDestinationIr = control::RowOf(ControlSignal::IrW).index;
inline constexpr int kDestinationA = control::RowOf(ControlSignal::AW).index;
inline constexpr int kDestinationB = control::RowOf(ControlSignal::BW).index;
inline constexpr int kDestinationPc = control::RowOf(ControlSignal::PcW).index;

// What one row of the microprogram lights.
struct Controls {
  bool stop = false;
  bool pcInc = false;
  int source = 0;       // 1 RAM/R, 2 A/R, 4 ADD/R
  int destination = 0;  // 1 IR/W, 2 A/W, 3 B/W, 4 PC/W

  bool Has(ControlSignal signal) const;
  friend bool operator==(const Controls&, const Controls&) = default;
};

// The controls a row with these dots lights.
Controls RowControls(RowDots dots);
// The controls of a row (0-15) of the standard microprogram.
Controls ControlsOf(int row);

struct Registers {
  Word pc = 0, ir = 1, a = 0, b = 0;
  friend bool operator==(const Registers&, const Registers&) = default;
};

// What one step did: the registers it started from and what the bus carried during it.
struct StepRecord {
  Registers before;
  std::optional<Word> bus;  // nullopt: disconnected (Z)
  Controls controls;        // what row before.ir lit, in the microprogram of the step

  // The address whose word the step loaded into IR (an IR/W step), else -1.
  int FetchedFrom() const;
  friend bool operator==(const StepRecord&, const StepRecord&) = default;
};

// The machine's state and its clock step; the history, runs and breakpoints are the
// Runner's (computer/model/runner.h).
//
// Rows the standard microprogram never has run by these rules, whatever the dots:
// - a source code no source answers (0, 3, 5, 6, 7) leaves the bus disconnected;
// - a destination code no register answers (0, 5, 6, 7) writes nothing;
// - a register written from a disconnected bus takes 0: its inputs read no 1, as the
//   register window following it draws them;
// - PC/W with PC/I: the write wins and PC takes the bus, as a load does in a counter that
//   can both load and count;
// - IR counts on in every step that does not write it, STOP holds the clock.
class Machine {
 public:
  Machine();  // reset, RAM all zeros, the standard microprogram

  const Registers& registers() const { return registers_; }
  const Memory& ram() const { return ram_; }
  std::uint64_t steps() const { return steps_; }  // since reset

  Controls controls() const;          // of row IR
  std::optional<Word> Bus() const;    // what the source puts on the bus; nullopt: disconnected (Z)
  Word Sum() const;                   // A + B modulo 16, through the adder's NAND cells
  bool Carry() const;                 // the adder's carry out
  bool Stopped() const;               // row IR lights STOP
  // The next step would change nothing: a fetch row loading its own number (a word 1, 5,
  // 8, 11 or 14 at PC fetched into IR over and over).
  bool Standstill() const;

  // One clock step, and what it did; nullopt, and nothing changes, when stopped.
  std::optional<StepRecord> Step();
  // Takes back the last step taken, as Step() described it.
  void Unstep(const StepRecord& last);

  // PC = A = B = 0, IR = 1, no steps; RAM is kept.
  void Reset();
  // Sets one word (address 0-15, w 0-15); anything else is ignored.
  void SetWord(int address, Word w);
  // All sixteen words (each taken modulo 16), then Reset().
  void Load(const Memory& memory);
  // The registers (each modulo 16) and the step count as given; RAM is kept.
  void Restore(const Registers& registers, std::uint64_t steps);

  const Microprogram& microprogram() const { return micro_; }
  // Runs `m` from the next step on; the registers stay.
  void SetMicroprogram(const Microprogram& m);

 private:
  // The registers after a step from here.
  Registers Next() const;

  Registers registers_;
  Memory ram_{};
  Microprogram micro_;
  std::array<Controls, kMicroRows> controls_{};  // of micro_, by row
  std::uint64_t steps_ = 0;
};

}  // namespace computer
