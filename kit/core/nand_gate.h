// The suite's one gate type: a NAND gate of a drawn circuit and its evaluation on a
// window's signals.
#pragma once

#include <vector>

#include "kit/core/circuit.h"

namespace kit {

// A NAND gate of any number of inputs (one net twice makes an inverter). Inputs and
// output are indices into the window's list of nets; an input is read from its
// signal's head as it stands when the gate is evaluated.
struct NandGate {
  std::vector<int> inputs;
  int output = -1;
  int picture = -1;  // the gate's symbol
};

// Drives the gate's output signal from its inputs; true if the output's head changed.
bool Evaluate(Circuit& circuit, const std::vector<Signal>& nets, const NandGate& gate);

}  // namespace kit
