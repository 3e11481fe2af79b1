// The two cells on a bare circuit: each signal is two pieces, the cell starts from the
// picture every window opens with, and the inputs are set before the stages run.
#include "adders/nand_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/adders/gate_order.h"

namespace {

using adders::FullAdderCell;
using adders::HalfAdderCell;

// Signals of two pieces each, lit where the windows' layouts store them lit.
struct Bench {
  kit::WindowLayout layout;
  std::vector<kit::Signal> signals;
  explicit Bench(const std::vector<bool>& litAtStart) {
    for (std::size_t i = 0; i < litAtStart.size(); ++i) {
      const int y = static_cast<int>(i) * 4;
      const int head = layout.Add(kit::LitHSeg({}, kit::HRun(y, 0, 9, 3), litAtStart[i]));
      const int follower = layout.Add(kit::LitHSeg({}, kit::HRun(y, 20, 29, 3), litAtStart[i]));
      signals.push_back(kit::Signal{head, follower});
    }
  }
};

// Every signal, both pieces: the value the cell must leave there.
void ExpectSignals(const kit::Circuit& c, const Bench& bench, const std::vector<int>& which,
                   const std::vector<int>& expected, const std::string& row) {
  for (std::size_t i = 0; i < which.size(); ++i) {
    for (int piece : bench.signals[static_cast<std::size_t>(which[i])].pieces)
      EXPECT_EQ(c.IsLit(piece), expected[i] != 0) << "row " << row << ", output " << i;
  }
}

struct Row {
  std::vector<int> in;   // the inputs' values, in the order of the cell's inputs
  std::vector<int> out;  // the outputs' values, in the order of the cell's outputs
};

// A cell wired to a bench: the signals lit at start, which are its inputs and outputs,
// and how to make it from the bench's signals.
template <class Cell>
struct CellUnderTest {
  std::vector<bool> litAtStart;
  std::vector<int> inputs, outputs;
  Cell (*make)(const std::vector<kit::Signal>&);
  std::vector<int> order;  // the gate pictures in evaluation order
};

// For every row: a fresh bench, the inputs driven, both stages run; every output signal
// and the order of the gates checked.
template <class Cell>
void ExpectTruthTable(const CellUnderTest<Cell>& cell, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    Bench bench(cell.litAtStart);
    const Cell under = cell.make(bench.signals);
    kit::Circuit circuit(bench.layout);
    std::string name;
    for (std::size_t i = 0; i < cell.inputs.size(); ++i) {
      circuit.Drive(bench.signals[static_cast<std::size_t>(cell.inputs[i])], row.in[i] != 0);
      name += std::to_string(row.in[i]);
    }
    std::vector<testsupport::GateOutput> gates;
    for (std::size_t g = 0; g < cell.outputs.size(); ++g)
      gates.push_back({&bench.signals[static_cast<std::size_t>(cell.outputs[g])], cell.order[g]});
    const std::vector<int> order = testsupport::EvaluatedGates(circuit, gates, [&] {
      under.InputStage(circuit);
      under.CarryStage(circuit);
    });
    ExpectSignals(circuit, bench, cell.outputs, row.out, name);
    EXPECT_EQ(order, cell.order) << name;
  }
}

TEST(NandCells, FullAdderCellTruthTable) {
  enum { A, B, C, NAB, PA, PB, H, NHC, QC, QH, S, COUT };
  const CellUnderTest<FullAdderCell> cell{
      // A, B, C, H, S, C(i+1) start dark; NAB, PA, PB, NHC, QC, QH lit.
      {0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0},
      {A, B, C},
      {NAB, PA, PB, H, NHC, QC, QH, S, COUT},
      [](const std::vector<kit::Signal>& s) {
        return FullAdderCell({&s[A], &s[B], &s[C], &s[NAB], &s[PA], &s[PB], &s[H], &s[NHC], &s[QC], &s[QH], &s[S],
                              &s[COUT]},
                             {11, 12, 13, 14, 15, 16, 17, 18, 19});
      },
      {11, 12, 13, 14, 15, 16, 17, 18, 19}};
  ExpectTruthTable(cell, {
                             {{0, 0, 0}, {1, 1, 1, 0, 1, 1, 1, 0, 0}},
                             {{0, 0, 1}, {1, 1, 1, 0, 1, 0, 1, 1, 0}},
                             {{0, 1, 0}, {1, 1, 0, 1, 1, 1, 0, 1, 0}},
                             {{0, 1, 1}, {1, 1, 0, 1, 0, 1, 1, 0, 1}},
                             {{1, 0, 0}, {1, 0, 1, 1, 1, 1, 0, 1, 0}},
                             {{1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1}},
                             {{1, 1, 0}, {0, 1, 1, 0, 1, 1, 1, 0, 1}},
                             {{1, 1, 1}, {0, 1, 1, 0, 1, 0, 1, 1, 1}},
                         });
}

TEST(NandCells, HalfAdderCellTruthTable) {
  enum { A, B, NAB, PA, PB, S, COUT };
  const CellUnderTest<HalfAdderCell> cell{
      {0, 0, 1, 1, 1, 0, 0},
      {A, B},
      {NAB, PA, PB, S, COUT},
      [](const std::vector<kit::Signal>& s) {
        return HalfAdderCell({&s[A], &s[B], &s[NAB], &s[PA], &s[PB], &s[S], &s[COUT]}, {1, 2, 3, 4, 5});
      },
      {1, 2, 3, 4, 5}};
  ExpectTruthTable(cell, {{{0, 0}, {1, 1, 1, 0, 0}},
                          {{0, 1}, {1, 1, 0, 1, 0}},
                          {{1, 0}, {1, 0, 1, 1, 0}},
                          {{1, 1}, {0, 1, 1, 0, 1}}});
}

}  // namespace
