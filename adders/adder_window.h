// The two adder windows. Every switch runs the same pass: toggle the input, caption
// the switch, copy the input to its followers, show A and B, re-evaluate the gates that
// depend on the clicked bit, then show the sum bits and the sum.
#pragma once

#include <vector>

#include "adders/adder_design.h"
#include "adders/nand_cells.h"
#include "kit/core/logic.h"

namespace adders {

class AdderLogic : public kit::CircuitLogic {
 public:
  explicit AdderLogic(const AdderDesign& design);

  const AdderDesign& design() const { return *design_; }

  // The switches of bits 0 and 1, which both windows have under the same names.
  void Button4Click() { SwitchClick(Operand::A, 0); }
  void Button3Click() { SwitchClick(Operand::A, 1); }
  void Button8Click() { SwitchClick(Operand::B, 0); }
  void Button7Click() { SwitchClick(Operand::B, 1); }

 protected:
  enum class Operand { A, B };
  void SwitchClick(Operand operand, int bit);

 private:
  void EvaluateFrom(int bit);

  const AdderDesign* design_;
  std::vector<AdderCell> cells_;  // by bit
};

// Two bits; its button opens the four-bit adder.
class PairSumWindow : public AdderLogic {
 public:
  PairSumWindow();
};

class NibbleSumWindow : public AdderLogic {
 public:
  NibbleSumWindow();

  void Button2Click() { SwitchClick(Operand::A, 2); }
  void Button1Click() { SwitchClick(Operand::A, 3); }
  void Button6Click() { SwitchClick(Operand::B, 2); }
  void Button5Click() { SwitchClick(Operand::B, 3); }
};

}  // namespace adders
