// The two cells both adders are built from, made of two-input NAND gates only. A cell
// keeps no state: every gate reads its inputs from the lit pieces of other signals and
// drives all pieces of its output signal.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "adders/cell_logic.h"
#include "kit/core/circuit.h"
#include "kit/core/nand_gate.h"

namespace adders {

// A cell on a window: the cell's gates, wired as cell_logic.h writes them, as NAND gates
// over its signals.
class AdderCell {
 public:
  void InputStage(kit::Circuit& circuit) const;  // G1-G4
  // G5-G9, the sum before the carry out so the next cell sees the new carry; or the half
  // adder's carry inverter.
  void CarryStage(kit::Circuit& circuit) const;

 protected:
  // `nets` by cells::Net; `pictures` of the gates in `wiring`'s order.
  AdderCell(std::span<const cells::GateWiring> wiring, std::vector<kit::Signal> nets, std::span<const int> pictures);

 private:
  std::vector<kit::Signal> nets_;
  std::vector<kit::NandGate> gates_;
};

class HalfAdderCell : public AdderCell {
 public:
  struct Nets {
    const kit::Signal *a, *b, *nab, *pa, *pb, *sum, *carryOut;
  };
  // Pictures of G1, G2, G3, G4 and the carry inverter.
  HalfAdderCell(const Nets& nets, const std::array<int, 5>& pictures);
};

class FullAdderCell : public AdderCell {
 public:
  struct Nets {
    const kit::Signal *a, *b, *carryIn, *nab, *pa, *pb, *half, *nhc, *qc, *qh, *sum, *carryOut;
  };
  // Pictures of G1 to G9.
  FullAdderCell(const Nets& nets, const std::array<int, 9>& pictures);
};

}  // namespace adders
