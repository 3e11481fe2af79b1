// The order in which a pass evaluates gates, recorded from what it writes. Before the
// pass, the last piece of every gate's output is set against the head, so a gate that is
// evaluated writes its signal whatever its value: the head changes, or that piece comes
// back. Gates read only heads, so the pass computes what it would have computed anyway.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "kit/core/circuit.h"

namespace testsupport {

struct GateOutput {
  const kit::Signal* output;
  int picture;  // what names the gate in the result
};

// The pictures of the gates that `pass` evaluated, in the order of their first write.
inline std::vector<int> EvaluatedGates(kit::Circuit& circuit, const std::vector<GateOutput>& gates,
                                       const std::function<void()>& pass) {
  for (const GateOutput& g : gates) {
    EXPECT_GE(g.output->pieces.size(), 2u) << "gate " << g.picture << ": its output is one piece";
    circuit.SetLit(g.output->pieces.back(), !circuit.IsLit(g.output->head()));
  }
  circuit.TakeChanges();
  pass();
  std::vector<int> order;
  for (int id : circuit.TakeChanges()) {
    for (const GateOutput& g : gates) {
      const auto& pieces = g.output->pieces;
      if (std::find(pieces.begin(), pieces.end(), id) != pieces.end() &&
          std::find(order.begin(), order.end(), g.picture) == order.end())
        order.push_back(g.picture);
    }
  }
  return order;
}

}  // namespace testsupport
