// Circuits with feedback (latches, flip-flops) drawn gate by gate: after an input
// changes, the gates are evaluated in one fixed order, round after round, until a whole
// round changes nothing. Only the settled state reaches the screen, since the window
// repaints after the handler; a piece written and written back is no change.
#pragma once

#include <vector>

#include "kit/core/circuit.h"
#include "kit/core/logic.h"
#include "kit/core/nand_gate.h"

namespace kit {

struct Settling {
  bool settled = false;  // the last round changed nothing
  int rounds = 0;        // rounds run, the quiet last one included
};

// One round per gate and a quiet one: far more than the latches and flip-flops here need
// (two or three rounds), so a pass that reaches it has a circuit that circulates.
inline int SettleBound(const std::vector<NandGate>& gates) { return static_cast<int>(gates.size()) + 1; }

// Evaluates `gates` in list order, round after round, until a round changes no output
// or `maxRounds` rounds have run. A result that is not settled is a fault of the
// circuit: what the last round left stays as it is.
Settling Settle(Circuit& circuit, const std::vector<Signal>& nets, const std::vector<NandGate>& gates,
                int maxRounds);

// A bit read-out and the net it shows.
struct Readout {
  int label;
  int net;
};

// A switch and the input net it sets.
struct Input {
  int switchId;
  int net;
};

// What a window of one such circuit is made of.
struct SettlingParts {
  WindowLayout layout;
  std::vector<Input> inputs;
  std::vector<Signal> nets;
  std::vector<NandGate> gates;
  std::vector<Readout> readouts;
  std::vector<Signal> tableRows;  // the mark of each row of the window's table
};

// A window of one such circuit: every switch toggles its input net and the gates settle;
// then the window shows its read-outs and marks the table row of the present inputs.
class SettlingLogic : public CircuitLogic {
 public:
  // How the last pass ended; a pass that did not settle is a fault of the circuit.
  const Settling& LastSettling() const { return last_; }
  bool Net(int net) const { return circuit_.IsLit(nets_[static_cast<std::size_t>(net)].head()); }
  const std::vector<Signal>& nets() const { return nets_; }
  const std::vector<NandGate>& gates() const { return gates_; }
  // Each table row's mark, shown for the row of the present inputs.
  const std::vector<Signal>& tableRows() const { return parts_->tableRows; }

  // One settling of the gates as they stand, with no input changed.
  Settling SettleNow();

  // The table row of the present inputs.
  virtual int PresentRow() const = 0;

 protected:
  // Binds every switch to its input net: a click toggles the net's head, drives its
  // other pieces, captions the switch, settles the gates and shows the result. The parts
  // must outlive the logic, as a layout does.
  explicit SettlingLogic(const SettlingParts& parts);

 private:
  void SwitchClick(const Input& input);

  const SettlingParts* parts_;
  const std::vector<Signal>& nets_;
  const std::vector<NandGate>& gates_;
  Settling last_;
};

}  // namespace kit
