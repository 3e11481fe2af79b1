// The adder's NAND cells as bits, with no Qt and no pictures: the gate wiring of the
// half adder cell and the full adder cell, written once as which nets each gate joins,
// evaluated gate by gate in the windows' order. The computer adds with these cells.
#pragma once

#include <array>
#include <cstddef>

namespace adders::cells {

// The nets of one cell by their role, in the order of FullAdderCell::Nets. The half
// adder cell has no carry in and no half sum: its G4 drives Sum directly.
enum Net : int { A, B, CarryIn, Nab, Pa, Pb, Half, Nhc, Qc, Qh, Sum, CarryOut };
inline constexpr int kNets = 12;

// One two-input NAND gate: the nets on its upper and lower pin and the net it drives.
struct GateWiring {
  Net upper, lower, output;
};

// G1-G4, the exclusive-or quad of A and B, then the carry inverter: NAB0 on both pins.
inline constexpr std::array<GateWiring, 5> kHalfAdderGates = {{
    {A, B, Nab},
    {A, Nab, Pa},
    {Nab, B, Pb},
    {Pa, Pb, Sum},
    {Nab, Nab, CarryOut},
}};

// G1-G4 make the half sum of A and B, G5-G8 add the carry in, G9 makes the carry out
// from NHC and NAB.
inline constexpr std::array<GateWiring, 9> kFullAdderGates = {{
    {A, B, Nab},
    {A, Nab, Pa},
    {Nab, B, Pb},
    {Pa, Pb, Half},
    {CarryIn, Half, Nhc},
    {CarryIn, Nhc, Qc},
    {Nhc, Half, Qh},
    {Qc, Qh, Sum},
    {Nhc, Nab, CarryOut},
}};

// In both cells the first four gates are the input stage, the rest the carry stage.
inline constexpr std::size_t kInputStageGates = 4;

// The one gate everything here is made of.
constexpr bool Nand(bool upper, bool lower) { return !(upper && lower); }

// Every net of a cell; nets no gate has driven yet are 0.
using CellNets = std::array<bool, kNets>;

// Evaluates the gates in list order; each reads what earlier gates have just driven.
template <std::size_t N>
constexpr void Evaluate(const std::array<GateWiring, N>& gates, CellNets& nets) {
  for (const GateWiring& g : gates) nets[g.output] = Nand(nets[g.upper], nets[g.lower]);
}

constexpr CellNets HalfAdder(bool a, bool b) {
  CellNets nets{};
  nets[A] = a;
  nets[B] = b;
  Evaluate(kHalfAdderGates, nets);
  return nets;
}

constexpr CellNets FullAdder(bool a, bool b, bool carryIn) {
  CellNets nets{};
  nets[A] = a;
  nets[B] = b;
  nets[CarryIn] = carryIn;
  Evaluate(kFullAdderGates, nets);
  return nets;
}

struct NibbleSum {
  int sum;     // 0-15
  bool carry;  // out of bit 3: the fifth sum bit
};

// A four-bit ripple add of a and b (0-15): the half adder cell for bit 0, full adder
// cells above it, each cell's carry out the next one's carry in.
constexpr NibbleSum AddNibbles(int a, int b) {
  CellNets cell = HalfAdder((a & 1) != 0, (b & 1) != 0);
  int sum = cell[Sum] ? 1 : 0;
  for (int i = 1; i < 4; ++i) {
    cell = FullAdder(((a >> i) & 1) != 0, ((b >> i) & 1) != 0, cell[CarryOut]);
    sum |= (cell[Sum] ? 1 : 0) << i;
  }
  return {sum, cell[CarryOut]};
}

}  // namespace adders::cells
