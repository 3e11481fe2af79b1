// The counter's JK flip-flop at gate level: a master-slave flip-flop of ten NAND gates
// with a clear input, its characteristic table beside it.
#pragma once

#include "kit/core/settle.h"

namespace counter {

// The nets of the flip-flop, in the order of the layout's start flags.
struct Jk {
  enum Net : int {
    J, K, C, R,
    NotR,        // the clear inverted (G10)
    NotC,        // the clock inverted (G5)
    SetGate,     // G1: J gated by C and not Q
    ResetGate,   // G2: K gated by C and Q
    Master,      // G3
    NotMaster,   // G4
    SlaveSet,    // G6
    SlaveReset,  // G7
    Q,           // G8
    NotQ,        // G9
    Count
  };
};

class ToggleflopWindow : public kit::SettlingLogic {
 public:
  static const kit::WindowLayout& Layout();
  // The table rows: R = 0 with J K = 00, 01, 10, 11, then R = 1.
  static constexpr int kTableRows = 5;

  ToggleflopWindow();

  int PresentRow() const override;
};

}  // namespace counter
