// What the two register windows share: a four-bit level-controlled latch with its write
// input T and bus switches D1..D4, shown on the outputs Q1..Q4. Every switch runs one
// pass; the triggers are the same in both windows, the rest of the pass is each
// window's own. Bit 1 is the most significant bit.
#pragma once

#include <array>

#include "kit/core/circuit.h"
#include "kit/core/logic.h"
#include "registers/register_layout.h"

namespace registers {

class RegisterWindow : public kit::CircuitLogic {
 public:
  void BitBtn1Click();  // write input T
  void BitBtn3Click() { BusSwitchClick(0); }
  void BitBtn4Click() { BusSwitchClick(1); }
  void BitBtn5Click() { BusSwitchClick(2); }
  void BitBtn6Click() { BusSwitchClick(3); }

 protected:
  // Four snapshot flags, bit 1 first.
  using Word = std::array<kit::WindowVariable, 4>;

  RegisterWindow(const kit::WindowLayout& layout, const LatchWires& wires);

  // Everything after the trigger, which has toggled the clicked switch's signal.
  virtual void Pass() = 0;

  kit::Signal SignalOf(const TwoPieceSignal& signal) const;
  static Word Not(const Word& word);
  // The snapshot a pass takes after its trigger: T and D1..D4.
  struct Inputs {
    kit::WindowVariable T = 0;
    Word D = {};  // D1 .. D4
  };
  Inputs TakeInputs() const;
  // The heads of the four signals, then their followers.
  void ShowWord(const kit::Signal (&wires)[4], const Word& word);
  void ShowBits(const int (&captions)[4], const Word& word);

  kit::Signal t_;
  kit::Signal d_[4];
  kit::Signal q_[4];
  int tSwitch_, busSwitches_[4], qReadouts_[4];

 private:
  void BusSwitchClick(int bit);
};

}  // namespace registers
