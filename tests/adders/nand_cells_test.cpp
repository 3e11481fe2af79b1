// The two cells on a bare circuit: each signal is two pieces, the cell starts from the
// picture every window opens with, and the inputs are set before the stages run.
#include "adders/nand_cells.h"

#include <gtest/gtest.h>

namespace {

using adders::FullAdderCell;
using adders::GateLog;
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

struct FullRow {
  int a, b, c;
  std::vector<int> out;  // NAB PA PB H NHC QC QH S C(i+1)
};

TEST(NandCells, FullAdderCellTruthTable) {
  const FullRow rows[] = {
      {0, 0, 0, {1, 1, 1, 0, 1, 1, 1, 0, 0}}, {0, 0, 1, {1, 1, 1, 0, 1, 0, 1, 1, 0}},
      {0, 1, 0, {1, 1, 0, 1, 1, 1, 0, 1, 0}}, {0, 1, 1, {1, 1, 0, 1, 0, 1, 1, 0, 1}},
      {1, 0, 0, {1, 0, 1, 1, 1, 1, 0, 1, 0}}, {1, 0, 1, {1, 0, 1, 1, 0, 1, 1, 0, 1}},
      {1, 1, 0, {0, 1, 1, 0, 1, 1, 1, 0, 1}}, {1, 1, 1, {0, 1, 1, 0, 1, 0, 1, 1, 1}},
  };
  enum { A, B, C, NAB, PA, PB, H, NHC, QC, QH, S, COUT };
  for (const FullRow& row : rows) {
    // A, B, C, H, S, C(i+1) start dark; NAB, PA, PB, NHC, QC, QH lit.
    Bench bench({0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0});
    const auto& s = bench.signals;
    const FullAdderCell cell({&s[A], &s[B], &s[C], &s[NAB], &s[PA], &s[PB], &s[H], &s[NHC], &s[QC], &s[QH],
                              &s[S], &s[COUT]},
                             {11, 12, 13, 14, 15, 16, 17, 18, 19});
    kit::Circuit circuit(bench.layout);
    circuit.Drive(s[A], row.a);
    circuit.Drive(s[B], row.b);
    circuit.Drive(s[C], row.c);
    GateLog log;
    cell.InputStage(circuit, &log);
    cell.CarryStage(circuit, &log);
    const std::string name = std::to_string(row.a) + std::to_string(row.b) + std::to_string(row.c);
    ExpectSignals(circuit, bench, {NAB, PA, PB, H, NHC, QC, QH, S, COUT}, row.out, name);
    EXPECT_EQ(log, (GateLog{11, 12, 13, 14, 15, 16, 17, 18, 19}));
  }
}

TEST(NandCells, HalfAdderCellTruthTable) {
  const FullRow rows[] = {
      {0, 0, 0, {1, 1, 1, 0, 0}}, {0, 1, 0, {1, 1, 0, 1, 0}}, {1, 0, 0, {1, 0, 1, 1, 0}}, {1, 1, 0, {0, 1, 1, 0, 1}}};
  enum { A, B, NAB, PA, PB, S, COUT };
  for (const FullRow& row : rows) {
    Bench bench({0, 0, 1, 1, 1, 0, 0});
    const auto& s = bench.signals;
    const HalfAdderCell cell({&s[A], &s[B], &s[NAB], &s[PA], &s[PB], &s[S], &s[COUT]}, {1, 2, 3, 4, 5});
    kit::Circuit circuit(bench.layout);
    circuit.Drive(s[A], row.a);
    circuit.Drive(s[B], row.b);
    GateLog log;
    cell.InputStage(circuit, &log);
    cell.CarryStage(circuit, &log);
    ExpectSignals(circuit, bench, {NAB, PA, PB, S, COUT}, row.out, std::to_string(row.a) + std::to_string(row.b));
    EXPECT_EQ(log, (GateLog{1, 2, 3, 4, 5}));
  }
}

}  // namespace
