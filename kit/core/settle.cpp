/*
 * Repeats gate evaluation until a circuit with feedback comes to rest, and runs a window on top of
 * that. A switch click toggles its net, settles the gates, then refreshes the read-outs and table
 * marks from the result.
 */
#include "kit/core/settle.h"

namespace kit {

Settling Settle(Circuit& circuit, const std::vector<Signal>& nets, const std::vector<NandGate>& gates,
                int maxRounds) {
  Settling result;
  while (result.rounds < maxRounds) {
    ++result.rounds;
    bool changed = false;
    // Evaluate stands first because || would otherwise skip the remaining gates once one had
    // changed.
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

SettlingLogic::SettlingLogic(const SettlingParts& parts)
    : CircuitLogic(parts.layout), parts_(&parts), nets_(parts.nets), gates_(parts.gates) {
  last_.settled = true;
  for (const Input& input : parts.inputs) {
    // Captures the input by copy, as the loop's reference ends here.
    OnClick(layout()[input.switchId].name, [this, input] { SwitchClick(input); });
  }
}

Settling SettlingLogic::SettleNow() { return Settle(circuit_, nets_, gates_, SettleBound(gates_)); }

void SettlingLogic::SwitchClick(const Input& input) {
  const Signal& net = nets_[static_cast<std::size_t>(input.net)];
  circuit_.ToggleInput(net, input.switchId);
  last_ = SettleNow();
  for (const Readout& r : parts_->readouts) circuit_.ShowBit(r.label, Net(r.net));
  const int present = PresentRow();
  // A present row outside the table leaves all rows unmarked.
  for (std::size_t row = 0; row < parts_->tableRows.size(); ++row)
    circuit_.Drive(parts_->tableRows[row], static_cast<int>(row) == present);
}

}  // namespace kit
