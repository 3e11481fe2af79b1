// Register A: the latch whose stored word is held in the inverted outputs NotQ1..NotQ4,
// put back on the bus through four three-state gates while the read input is 0.
#pragma once

#include "registers/register_window.h"

namespace registers {

class RegisterAWindow : public RegisterWindow {
 public:
  static const kit::WindowLayout& Layout();

  RegisterAWindow();

  void BitBtn2Click();  // read input

 private:
  void Pass() override;

  kit::Signal readLine_;   // head: vertical; followers: the four gate stubs
  kit::Signal readDots_;   // the three junction dots of the read line
  int notQ_[4];            // one run each, from the output bubble into the gate
  kit::Signal busOut_[4];  // head: from the gate bubble; follower: up to the read-out
  int readSwitch_, busReadouts_[4];
};

}  // namespace registers
