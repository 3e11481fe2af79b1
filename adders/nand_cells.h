// The two cells both adders are built from, made of two-input NAND gates only. A cell
// keeps no state: every gate reads its inputs from the lit pieces of other signals and
// drives all pieces of its output signal.
#pragma once

#include <array>
#include <vector>

#include "kit/circuit.h"

namespace adders {

struct NandGate {
  const kit::Signal* upper = nullptr;
  const kit::Signal* lower = nullptr;
  const kit::Signal* output = nullptr;
  int picture = -1;  // the gate symbol

  // Reads both inputs as they stand now and drives the output with their NAND.
  void Evaluate(kit::Circuit& circuit) const;
};

// Four NAND gates in a diamond make an exclusive-or: the first NANDs both inputs, the
// upper and lower gates each NAND one input with it, the last NANDs their outputs.
using XorQuad = std::array<NandGate, 4>;

// Bit 0: an exclusive-or quad (G1-G4) and a NAND with joined inputs that inverts NAB0
// into the carry C1.
class HalfAdderCell {
 public:
  struct Nets {
    const kit::Signal *a, *b, *nab, *pa, *pb, *sum, *carryOut;
  };
  // Pictures of G1, G2, G3, G4 and the carry inverter.
  HalfAdderCell(const Nets& nets, const std::array<int, 5>& pictures);

  void InputStage(kit::Circuit& circuit) const;  // G1-G4
  void CarryStage(kit::Circuit& circuit) const;  // the inverter

 private:
  XorQuad input_;
  NandGate inverter_;
};

// Bit i >= 1: the quad G1-G4 makes the half sum H, the quad G5-G8 adds the carry in,
// and G9 makes the carry out from NHC and NAB.
class FullAdderCell {
 public:
  struct Nets {
    const kit::Signal *a, *b, *carryIn, *nab, *pa, *pb, *half, *nhc, *qc, *qh, *sum, *carryOut;
  };
  // Pictures of G1 to G9.
  FullAdderCell(const Nets& nets, const std::array<int, 9>& pictures);

  void InputStage(kit::Circuit& circuit) const;  // G1-G4
  // G5-G9: the sum before the carry out, so the next cell sees the new carry.
  void CarryStage(kit::Circuit& circuit) const;

 private:
  XorQuad input_;  // A, B -> H
  XorQuad carry_;  // C, H -> S
  NandGate carryOut_;
};

}  // namespace adders
