// The simple four-bit computer as a model with no Qt: PC, IR, A, B, sixteen words of RAM
// and one bus. IR is the microprogram counter: the row of the control unit's microprogram
// that is active. One step takes every write at once, from the bus as it was before it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace computer {

using Word = std::uint8_t;  // 0-15
inline constexpr int kWords = 16;
using Memory = std::array<Word, kWords>;

enum class ControlSignal { Stop, PcInc, AddR, AR, RamR, PcW, BW, AW, IrW };
inline constexpr int kControlSignals = 9;

// The signal's name as the control unit writes it: "STOP", "PC/I", "ADD/R", ...
std::string_view SignalName(ControlSignal signal);

// The codes the source and destination decoders get (0: no source, no destination).
inline constexpr int kSourceRam = 1, kSourceA = 2, kSourceAdder = 4;
inline constexpr int kDestinationIr = 1, kDestinationA = 2, kDestinationB = 3, kDestinationPc = 4;

// What one row of the microprogram lights.
struct Controls {
  bool stop = false;
  bool pcInc = false;
  int source = 0;       // 1 RAM/R, 2 A/R, 4 ADD/R
  int destination = 0;  // 1 IR/W, 2 A/W, 3 B/W, 4 PC/W

  bool Has(ControlSignal signal) const;
  friend bool operator==(const Controls&, const Controls&) = default;
};

// The controls of a microprogram row (0-15).
Controls ControlsOf(int row);

struct Registers {
  Word pc = 0, ir = 1, a = 0, b = 0;
  friend bool operator==(const Registers&, const Registers&) = default;
};

// What the last step did.
struct StepRecord {
  bool pc = false, ir = false, a = false, b = false;  // whose value the step changed
  int fetchedFrom = -1;  // the address whose word the step loaded into IR (an IR/W step), else -1
  friend bool operator==(const StepRecord&, const StepRecord&) = default;
};

class Machine {
 public:
  // How many steps Undo() can take back.
  static constexpr std::size_t kUndoDepth = 1024;
  // RunInstruction() gives up after this many steps; every instruction takes at most four.
  static constexpr int kInstructionBound = 16;

  Machine();  // reset, RAM all zeros

  const Registers& registers() const { return registers_; }
  const Memory& ram() const { return ram_; }
  std::uint64_t steps() const { return steps_; }  // since reset
  const StepRecord& last() const { return last_; }

  Controls controls() const;          // of row IR
  std::optional<Word> Bus() const;    // what the source puts on the bus; nullopt: disconnected (Z)
  Word Sum() const;                   // A + B modulo 16, through the adder's NAND cells
  bool Carry() const;                 // the adder's carry out
  bool Stopped() const;               // row IR lights STOP

  // One clock step. False, and nothing changes, when stopped.
  bool Step();
  // Steps until a step has loaded an opcode into IR, or until STOP; at most
  // kInstructionBound steps. Returns the steps taken.
  int RunInstruction();
  // Takes the last step back. False when there is nothing to take back.
  bool Undo();
  std::size_t UndoDepth() const { return undoDepth_; }

  // PC = A = B = 0, IR = 1, no steps, no history; RAM is kept.
  void Reset();
  // Sets one word (address 0-15, w 0-15); anything else is ignored.
  void SetWord(int address, Word w);
  // All sixteen words (each taken modulo 16), then Reset().
  void Load(const Memory& memory);

 private:
  struct Undoable {
    Registers registers;
    StepRecord last;
  };

  Registers registers_;
  Memory ram_{};
  std::uint64_t steps_ = 0;
  StepRecord last_;
  std::array<Undoable, kUndoDepth> history_{};  // a ring: the newest at historyTop_ - 1
  std::size_t historyTop_ = 0;
  std::size_t undoDepth_ = 0;
};

}  // namespace computer
