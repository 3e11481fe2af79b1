#include "adders/nand_cells.h"

namespace adders {

namespace {

// The quad of inputs x and y, with its first, upper, lower and last gate driving
// `first`, `upper`, `lower` and `out`; pictures in that order.
XorQuad MakeXorQuad(const kit::Signal* x, const kit::Signal* y, const kit::Signal* first, const kit::Signal* upper,
                    const kit::Signal* lower, const kit::Signal* out, const int* pictures) {
  return {{{x, y, first, pictures[0]},
           {x, first, upper, pictures[1]},
           {first, y, lower, pictures[2]},
           {upper, lower, out, pictures[3]}}};
}

void Evaluate(const XorQuad& quad, kit::Circuit& circuit) {
  for (const NandGate& g : quad) g.Evaluate(circuit);
}

}  // namespace

void NandGate::Evaluate(kit::Circuit& circuit) const {
  const bool value = !(circuit.IsLit(upper->head()) && circuit.IsLit(lower->head()));
  circuit.Drive(*output, value);
}

HalfAdderCell::HalfAdderCell(const Nets& n, const std::array<int, 5>& p)
    : input_(MakeXorQuad(n.a, n.b, n.nab, n.pa, n.pb, n.sum, &p[0])), inverter_{n.nab, n.nab, n.carryOut, p[4]} {}

void HalfAdderCell::InputStage(kit::Circuit& circuit) const { Evaluate(input_, circuit); }

void HalfAdderCell::CarryStage(kit::Circuit& circuit) const { inverter_.Evaluate(circuit); }

FullAdderCell::FullAdderCell(const Nets& n, const std::array<int, 9>& p)
    : input_(MakeXorQuad(n.a, n.b, n.nab, n.pa, n.pb, n.half, &p[0])),
      carry_(MakeXorQuad(n.carryIn, n.half, n.nhc, n.qc, n.qh, n.sum, &p[4])),
      carryOut_{n.nhc, n.nab, n.carryOut, p[8]} {}

void FullAdderCell::InputStage(kit::Circuit& circuit) const { Evaluate(input_, circuit); }

void FullAdderCell::CarryStage(kit::Circuit& circuit) const {
  Evaluate(carry_, circuit);
  carryOut_.Evaluate(circuit);
}

}  // namespace adders
