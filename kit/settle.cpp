/*
 * Simulates a net of NAND gates by evaluating them all, round after round, until a round changes
 * nothing or the bound is reached. A switch click sets its input net, settles the circuit and then
 * calls Show, so Show finds the new levels and last_ already in place.
 */
#include "kit/settle.h"

namespace kit {

bool Evaluate(Circuit& circuit, const std::vector<Signal>& nets, const NandGate& gate) {
  bool all = true;
  for (int input : gate.inputs) all = all && circuit.IsLit(nets[static_cast<std::size_t>(input)].head());
  const Signal& out = nets[static_cast<std::size_t>(gate.output)];
  const bool before = circuit.IsLit(out.head());
  circuit.Drive(out, !all);
  // The new output is !all, so it differs from the old one exactly when the old one equals all:
  // lit before with every input lit means it has just gone out.
  return before == all;
}

Settling Settle(Circuit& circuit, const std::vector<Signal>& nets, const std::vector<NandGate>& gates,
                int maxRounds) {
  Settling result;
  while (result.rounds < maxRounds) {
    ++result.rounds;
    bool changed = false;
    // Evaluate stands left of || so that it runs for each gate even after a change was seen.
    for (const NandGate& gate : gates) changed = Evaluate(circuit, nets, gate) || changed;
    if (!changed) {
      result.settled = true;
      break;
    }
  }
  return result;
}

}  // namespace kit

namespace kit {

SettlingLogic::SettlingLogic(const WindowLayout& layout, std::vector<Signal> nets, std::vector<NandGate> gates)
    : CircuitLogic(layout), nets_(std::move(nets)), gates_(std::move(gates)) {
  last_.settled = true;
}

Settling SettlingLogic::SettleNow() { return Settle(circuit_, nets_, gates_, SettleBound(gates_)); }

void SettlingLogic::OnSwitch(std::string_view name, int net) {
  const int id = Id(name);
  OnClick(name, [this, id, net] { SwitchClick(id, net); });
}

void SettlingLogic::SwitchClick(int switchId, int net) {
  const Signal& input = nets_[static_cast<std::size_t>(net)];
  circuit_.Toggle(input.head());
  const bool value = circuit_.IsLit(input.head());
  circuit_.Drive(input, value);
  circuit_.ShowBit(switchId, value);
  last_ = SettleNow();
  Show();
}

}  // namespace kit
