// Every window layout of the subsystems this build includes, for the symbol generator and
// its test. Each SUITE_HAS_<SUBSYSTEM> comes from the build.
#pragma once

#include "kit/layout.h"

#ifdef SUITE_HAS_GATES
#include "gates/and_gate_window.h"
#endif
#ifdef SUITE_HAS_ADDERS
#include "adders/adder_window.h"
#endif
#ifdef SUITE_HAS_COUNTER
#include "counter/counter_window.h"
#endif
#ifdef SUITE_HAS_REGISTERS
#include "registers/register_a_window.h"
#include "registers/register_b_window.h"
#endif
#ifdef SUITE_HAS_DECODERS
#include "decoders/octsel_window.h"
#include "decoders/rowsel_window.h"
#endif
#ifdef SUITE_HAS_CONTROL
#include "control/control_matrix_window.h"
#endif

namespace assets {

// Calls `visit(layout)` for every window; stops at the first false.
template <class Visit>
bool ForEachWindowLayout(Visit visit) {
  const auto window = [&visit](auto&& logic) { return visit(logic.layout()); };
  bool ok = true;
#ifdef SUITE_HAS_GATES
  ok = ok && visit(gates::AndGateWindow::QuadLayout()) && visit(gates::AndGateWindow::TriLayout());
#endif
#ifdef SUITE_HAS_ADDERS
  ok = ok && window(adders::PairSumWindow{}) && window(adders::NibbleSumWindow{});
#endif
#ifdef SUITE_HAS_COUNTER
  ok = ok && window(counter::CounterWindow{});
#endif
#ifdef SUITE_HAS_REGISTERS
  ok = ok && window(registers::RegisterAWindow{}) && window(registers::RegisterBWindow{});
#endif
#ifdef SUITE_HAS_DECODERS
  ok = ok && window(decoders::OctselWindow{}) && window(decoders::RowselWindow{});
#endif
#ifdef SUITE_HAS_CONTROL
  ok = ok && window(control::ControlMatrixWindow{});
#endif
  (void)window;
  return ok;
}

}  // namespace assets
