// Register B: a four-bit latch fed from the bus switches, written while T is 1 and
// shown on the adder outputs. Bit 1 is the most significant bit.
#pragma once

#include "kit/circuit.h"
#include "kit/logic.h"

namespace registers {

class RegisterBWindow : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout();

  RegisterBWindow();

  void BitBtn1Click();  // write input T
  void BitBtn3Click() { BusSwitchClick(0); }
  void BitBtn4Click() { BusSwitchClick(1); }
  void BitBtn5Click() { BusSwitchClick(2); }
  void BitBtn6Click() { BusSwitchClick(3); }
  void Image5Click() { Launch("edgeflop"); }

 private:
  void BusSwitchClick(int bit);
  // Steps 2 to 5 of every switch pass.
  void Pass();

  kit::Signal t_;     // head: vertical from the switch; follower: into the T terminal
  kit::Signal d_[4];  // head: into the register; follower: vertical under the switch
  kit::Signal q_[4];  // head: from the Q cell; follower: up to the read-out
  int tSwitch_, busSwitches_[4], qReadouts_[4];

  // Snapshot of the pass, taken after the trigger.
  kit::WindowVariable T = 0;
  kit::WindowVariable D[4] = {};  // D1 .. D4
  kit::WindowVariable Q[4] = {};  // Q1 .. Q4
};

}  // namespace registers
