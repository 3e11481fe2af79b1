/*
 * Turns the wiring tables of cell_logic.h into gates that act on a window's signals. The
 * constructors file the signals by net and pair each gate with its picture; the two stages then
 * evaluate the gates in table order, so the input stage has to run before a carry stage that
 * depends on it.
 */
#include "adders/nand_cells.h"

#include <initializer_list>
#include <utility>

namespace adders {

AdderCell::AdderCell(std::span<const cells::GateWiring> wiring, std::vector<kit::Signal> nets,
                     std::span<const int> pictures)
    : nets_(std::move(nets)) {
  // Table order is kept because the stages split the gates by index; `pictures` needs an entry for
  // each gate.
  for (std::size_t g = 0; g < wiring.size(); ++g)
    gates_.push_back({{wiring[g].upper, wiring[g].lower}, wiring[g].output, pictures[g]});
}

void AdderCell::InputStage(kit::Circuit& circuit) const {
  for (std::size_t g = 0; g < cells::kInputStageGates; ++g) kit::Evaluate(circuit, nets_, gates_[g]);
}

void AdderCell::CarryStage(kit::Circuit& circuit) const {
  // The half adder cell has five gates, so only index 4 runs; the full adder cell runs 4 to 8.
  for (std::size_t g = cells::kInputStageGates; g < gates_.size(); ++g) kit::Evaluate(circuit, nets_, gates_[g]);
}

namespace {

std::vector<kit::Signal> ByCellNet(std::initializer_list<std::pair<cells::Net, const kit::Signal*>> nets) {
  // Signals are copied, so their piece ids must be filled in beforehand. Nets left out, such as
  // the half adder's CarryIn, stay default signals that none of its gates names.
  std::vector<kit::Signal> byNet(cells::kNets);
  for (const auto& [net, signal] : nets) byNet[net] = *signal;
  return byNet;
}

}  // namespace

HalfAdderCell::HalfAdderCell(const Nets& n, const std::array<int, 5>& pictures)
    : AdderCell(cells::kHalfAdderGates,
                ByCellNet({{cells::A, n.a}, {cells::B, n.b}, {cells::Nab, n.nab}, {cells::Pa, n.pa}, {cells::Pb, n.pb},
                           {cells::Sum, n.sum}, {cells::CarryOut, n.carryOut}}),
                pictures) {}

FullAdderCell::FullAdderCell(const Nets& n, const std::array<int, 9>& pictures)
    : AdderCell(cells::kFullAdderGates,
                ByCellNet({{cells::A, n.a}, {cells::B, n.b}, {cells::CarryIn, n.carryIn}, {cells::Nab, n.nab},
                           {cells::Pa, n.pa}, {cells::Pb, n.pb}, {cells::Half, n.half}, {cells::Nhc, n.nhc},
                           {cells::Qc, n.qc}, {cells::Qh, n.qh}, {cells::Sum, n.sum}, {cells::CarryOut, n.carryOut}}),
                pictures) {}

}  // namespace adders
