// The adder's cells evaluated as bits against the four-bit adder window driven by its
// switches: every net of every cell and the sum the window shows, for every A and B.
#include "adders/cell_logic.h"

#include <gtest/gtest.h>

#include <string>

#include "adders/adder_window.h"
#include "tests/support/offscreen.h"

namespace {

namespace cells = adders::cells;

const char* const kASwitches[] = {"Button4", "Button3", "Button2", "Button1"};  // by bit
const char* const kBSwitches[] = {"Button8", "Button7", "Button6", "Button5"};

// The window's signal for a net of cell i, or null where the cell has no such net.
const kit::Signal* WindowNet(const adders::AdderDesign& d, std::size_t i, cells::Net net) {
  switch (net) {
    case cells::A: return &d.a[i];
    case cells::B: return &d.b[i];
    case cells::CarryIn: return i == 0 ? nullptr : &d.c[i];
    case cells::Nab: return &d.nab[i];
    case cells::Pa: return &d.pa[i];
    case cells::Pb: return &d.pb[i];
    case cells::Half: return i == 0 ? nullptr : &d.h[i];
    case cells::Nhc: return i == 0 ? nullptr : &d.nhc[i];
    case cells::Qc: return i == 0 ? nullptr : &d.qc[i];
    case cells::Qh: return i == 0 ? nullptr : &d.qh[i];
    case cells::Sum: return &d.s[i];
    case cells::CarryOut: return &d.c[i + 1];
  }
  return nullptr;
}

void ExpectSameAsWindow(const adders::NibbleSumWindow& window, int a, int b) {
  const adders::AdderDesign& d = window.design();
  const kit::Circuit& c = window.circuit();
  const std::string at = "A=" + std::to_string(a) + " B=" + std::to_string(b);
  cells::CellNets cell = cells::HalfAdder(a & 1, b & 1);
  for (std::size_t i = 0; i < 4; ++i) {
    if (i > 0) cell = cells::FullAdder((a >> i) & 1, (b >> i) & 1, cell[cells::CarryOut]);
    for (int n = 0; n < cells::kNets; ++n) {
      const auto net = static_cast<cells::Net>(n);
      const kit::Signal* s = WindowNet(d, i, net);
      if (s == nullptr) continue;
      EXPECT_EQ(cell[net], c.IsLit(s->head())) << at << ": cell " << i << " net " << n;
    }
  }
  const cells::NibbleSum sum = cells::AddNibbles(a, b);
  EXPECT_EQ(c.Caption(window.layout().Id("Label13")), std::to_string(sum.sum + (sum.carry ? 16 : 0))) << at;
  EXPECT_EQ(c.Caption(window.layout().Id("Label9")), sum.carry ? "1" : "0") << at;
}

// One click per step in Gray code order reaches every (A, B) in the window.
TEST(CellLogic, EveryNetAndTheSumEqualTheFourBitAdderWindowForEveryAAndB) {
  adders::NibbleSumWindow window;
  int a = 0, b = 0, visited = 1;
  ExpectSameAsWindow(window, a, b);
  for (int step = 1; step < 256; ++step, ++visited) {
    const int s = __builtin_ctz(static_cast<unsigned>(step));
    if (s < 4) {
      window.Click(kASwitches[s]);
      a ^= 1 << s;
    } else {
      window.Click(kBSwitches[s - 4]);
      b ^= 1 << (s - 4);
    }
    ExpectSameAsWindow(window, a, b);
  }
  EXPECT_EQ(visited, 256);
}

}  // namespace
