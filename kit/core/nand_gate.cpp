/*
 * Works out one NAND gate from its input signals' heads and drives its output.
 */
#include "kit/core/nand_gate.h"

namespace kit {

bool Evaluate(Circuit& circuit, const std::vector<Signal>& nets, const NandGate& gate) {
  bool all = true;
  for (int input : gate.inputs) all = all && circuit.IsLit(nets[static_cast<std::size_t>(input)].head());
  const Signal& out = nets[static_cast<std::size_t>(gate.output)];
  const bool before = circuit.IsLit(out.head());
  circuit.Drive(out, !all);
  // The new output is !all, so before == all means it flipped.
  return before == all;
}

}  // namespace kit
