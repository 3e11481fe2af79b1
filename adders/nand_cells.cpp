#include "adders/nand_cells.h"

namespace adders {

void NandGate::Evaluate(kit::Circuit& circuit, GateLog* log) const {
  const bool value = !(circuit.IsLit(upper->head()) && circuit.IsLit(lower->head()));
  circuit.Drive(*output, value);
  if (log != nullptr) log->push_back(picture);
}

HalfAdderCell::HalfAdderCell(const Nets& n, const std::array<int, 5>& p)
    : input_{{{n.a, n.b, n.nab, p[0]},
              {n.a, n.nab, n.pa, p[1]},
              {n.nab, n.b, n.pb, p[2]},
              {n.pa, n.pb, n.sum, p[3]}}},
      inverter_{n.nab, n.nab, n.carryOut, p[4]} {}

void HalfAdderCell::InputStage(kit::Circuit& circuit, GateLog* log) const {
  for (const NandGate& g : input_) g.Evaluate(circuit, log);
}

void HalfAdderCell::CarryStage(kit::Circuit& circuit, GateLog* log) const { inverter_.Evaluate(circuit, log); }

FullAdderCell::FullAdderCell(const Nets& n, const std::array<int, 9>& p)
    : input_{{{n.a, n.b, n.nab, p[0]},
              {n.a, n.nab, n.pa, p[1]},
              {n.nab, n.b, n.pb, p[2]},
              {n.pa, n.pb, n.half, p[3]}}},
      carry_{{{n.carryIn, n.half, n.nhc, p[4]},
              {n.carryIn, n.nhc, n.qc, p[5]},
              {n.nhc, n.half, n.qh, p[6]},
              {n.qc, n.qh, n.sum, p[7]},
              {n.nhc, n.nab, n.carryOut, p[8]}}} {}

void FullAdderCell::InputStage(kit::Circuit& circuit, GateLog* log) const {
  for (const NandGate& g : input_) g.Evaluate(circuit, log);
}

void FullAdderCell::CarryStage(kit::Circuit& circuit, GateLog* log) const {
  for (const NandGate& g : carry_) g.Evaluate(circuit, log);
}

}  // namespace adders
