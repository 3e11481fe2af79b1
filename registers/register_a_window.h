// Register A: a four-bit latch fed from the bus switches, written while T is 1, shown on
// the adder outputs, and put back on the bus through four three-state gates while the
// read input is 0. Bit 1 is the most significant bit.
#pragma once

#include "kit/circuit.h"
#include "kit/logic.h"

namespace registers {

class RegisterAWindow : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout();

  RegisterAWindow();

  void BitBtn1Click();  // write input T
  void BitBtn2Click();  // read input
  void BitBtn3Click() { BusSwitchClick(0); }
  void BitBtn4Click() { BusSwitchClick(1); }
  void BitBtn5Click() { BusSwitchClick(2); }
  void BitBtn6Click() { BusSwitchClick(3); }
  void Image5Click() { Launch("edgeflop"); }
  void Image8Click() { Launch("floatbuf"); }

 private:
  void BusSwitchClick(int bit);
  // Steps 2 to 6 of every switch pass; only the read switch's pass rewrites the dots.
  void Pass(bool readSwitchPass);

  kit::Signal t_;          // head: vertical from the switch; follower: into the T terminal
  kit::Signal readLine_;   // head: vertical; followers: the four gate stubs
  kit::Signal readDots_;   // the three junction dots of the read line
  kit::Signal d_[4];       // head: into the register; follower: vertical under the switch
  int notQ_[4];            // one run each, from the output bubble into the gate
  kit::Signal q_[4];       // head: from the Q cell; follower: up towards the read-outs
  kit::Signal busOut_[4];  // head: from the gate bubble; follower: up to the read-out
  int tSwitch_, readSwitch_, busSwitches_[4];
  int busReadouts_[4], qReadouts_[4];

  // Snapshot of the pass, taken after the trigger.
  kit::WindowVariable T = 0;
  kit::WindowVariable ReadLine = 0;
  kit::WindowVariable D[4] = {};       // D1 .. D4
  kit::WindowVariable NotQ[4] = {};    // NotQ1 .. NotQ4
  kit::WindowVariable BusOut[4] = {};  // BusOut1 .. BusOut4
};

}  // namespace registers
