// The registers' storage cell at gate level: a gated D latch of five NAND gates, with
// its table beside it. While T is 1, Q follows D; while T is 0, Q holds.
#pragma once

#include "kit/core/settle.h"

namespace registers {

// The nets of the latch, in the order of the layout's start flags.
struct Dl {
  enum Net : int {
    D, T,
    NotD,       // G1, a NAND with joined inputs
    SetGate,    // G2: D gated by T
    ResetGate,  // G3: not D gated by T
    Q,          // G4
    NotQ,       // G5
    Count
  };
};

class EdgeflopWindow : public kit::SettlingLogic {
 public:
  static const kit::WindowLayout& Layout();
  // The table rows: T = 0 (any D), then T = 1 with D = 0 and D = 1.
  static constexpr int kTableRows = 3;

  EdgeflopWindow();

  int PresentRow() const override;
};

}  // namespace registers
