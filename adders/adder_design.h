// What an adder window is made of: its layout and, by name, the signals, gate pictures,
// switches and read-outs that its pass works on. Built once, before the window shows.
#pragma once

#include <array>

#include "kit/core/circuit.h"
#include "kit/core/layout.h"

namespace adders {

struct AdderDesign {
  int bits = 0;
  kit::WindowLayout layout;

  // Index i is bit i. h[0] is unused: bit 0's G4 drives s[0]. c[i] is the carry into
  // bit i; c[bits], the carry out of the top cell, is also the top sum bit.
  std::array<kit::Signal, 4> a, b, nab, pa, pb, h, nhc, qc, qh, s;
  std::array<kit::Signal, 5> c;

  // Gate pictures per bit: G1 to G9, or for bit 0 G1 to G4 and the carry inverter.
  std::array<std::array<int, 9>, 4> gates = [] {
    std::array<std::array<int, 9>, 4> none;
    for (auto& cell : none) cell.fill(-1);
    return none;
  }();
  std::array<int, 4> aSwitch{-1, -1, -1, -1}, bSwitch{-1, -1, -1, -1};
  std::array<int, 5> sumBit{-1, -1, -1, -1, -1};  // read-out of sum bit i, up to the top sum bit
  int aNumber = -1, bNumber = -1, sumNumber = -1;

  const kit::Signal& Sum(int i) const { return i == bits ? c[static_cast<std::size_t>(bits)] : s[static_cast<std::size_t>(i)]; }
};

const AdderDesign& PairSumDesign();
const AdderDesign& NibbleSumDesign();

}  // namespace adders
