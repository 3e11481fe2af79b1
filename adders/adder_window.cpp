#include "adders/adder_window.h"

namespace adders {

namespace {

// The cells by bit: the half adder cell, then a full adder cell for every higher bit.
std::vector<AdderCell> MakeCells(const AdderDesign& d) {
  const auto& g = d.gates[0];
  std::vector<AdderCell> cells = {HalfAdderCell({&d.a[0], &d.b[0], &d.nab[0], &d.pa[0], &d.pb[0], &d.s[0], &d.c[1]},
                                                {g[0], g[1], g[2], g[3], g[4]})};
  for (std::size_t i = 1; i < static_cast<std::size_t>(d.bits); ++i) {
    cells.push_back(FullAdderCell({&d.a[i], &d.b[i], &d.c[i], &d.nab[i], &d.pa[i], &d.pb[i], &d.h[i], &d.nhc[i],
                                   &d.qc[i], &d.qh[i], &d.s[i], &d.c[i + 1]},
                                  d.gates[i]));
  }
  return cells;
}

}  // namespace

AdderLogic::AdderLogic(const AdderDesign& design)
    : CircuitLogic(design.layout), design_(&design), cells_(MakeCells(design)) {
  OnClick("Button4", [this] { Button4Click(); });
  OnClick("Button3", [this] { Button3Click(); });
  OnClick("Button8", [this] { Button8Click(); });
  OnClick("Button7", [this] { Button7Click(); });
}

void AdderLogic::SwitchClick(Operand operand, int bit) {
  const AdderDesign& d = *design_;
  kit::Circuit& c = circuit_;
  const auto k = static_cast<std::size_t>(bit);
  const kit::Signal& input = operand == Operand::A ? d.a[k] : d.b[k];

  c.ToggleInput(input, operand == Operand::A ? d.aSwitch[k] : d.bSwitch[k]);

  // Per-bit weights of the read-outs and their sums.
  kit::WindowVariable weightA[4] = {}, weightB[4] = {}, weightS[5] = {};
  kit::WindowVariable sumA = 0, sumB = 0, sumS = 0;
  for (std::size_t j = 0; j < static_cast<std::size_t>(d.bits); ++j) {
    weightA[j] = c.IsLit(d.a[j].head()) ? 1 << j : 0;
    weightB[j] = c.IsLit(d.b[j].head()) ? 1 << j : 0;
    sumA += weightA[j];
    sumB += weightB[j];
  }
  c.ShowNumber(d.aNumber, sumA);
  c.ShowNumber(d.bNumber, sumB);

  EvaluateFrom(bit);

  for (int j = 0; j <= d.bits; ++j) {
    weightS[j] = c.IsLit(d.Sum(j).head()) ? 1 << j : 0;
    sumS += weightS[j];
  }
  for (int j = d.bits; j >= 0; --j) c.ShowBit(d.sumBit[static_cast<std::size_t>(j)], weightS[j] != 0);
  c.ShowNumber(d.sumNumber, sumS);
}

// The clicked bit's cell whole, then the carry stage of every cell above it: the input
// stages there do not depend on this bit.
void AdderLogic::EvaluateFrom(int bit) {
  kit::Circuit& c = circuit_;
  const auto k = static_cast<std::size_t>(bit);
  cells_[k].InputStage(c);
  for (std::size_t i = k; i < cells_.size(); ++i) cells_[i].CarryStage(c);
}

PairSumWindow::PairSumWindow() : AdderLogic(PairSumDesign()) {}

NibbleSumWindow::NibbleSumWindow() : AdderLogic(NibbleSumDesign()) {
  OnClick("Button2", [this] { Button2Click(); });
  OnClick("Button1", [this] { Button1Click(); });
  OnClick("Button6", [this] { Button6Click(); });
  OnClick("Button5", [this] { Button5Click(); });
}

}  // namespace adders
