// The symbols the register windows' layouts name; registers/register_art.cpp draws them.
#pragma once

#include "kit/core/symbol.h"

namespace registers {

// 83 x 146: five input cells D1..D4, T on the left, "REGISTR" upward in the middle,
// four output cells Q1..Q4 on the right.
inline constexpr kit::SymbolId kRegisterBlock{"register-block", 83, 146};
// 56 x 145: four stacked gate sections, "TŘÍSTAVOVÝ OBVOD" upward in a strip on the left
// (the output ring is the kit's 6 x 8 bubble).
inline constexpr kit::SymbolId kThreeStateBlock{"three-state-block", 56, 145};
// The three-state section's gate: white with a 2 px black border, a bold "&" in the upper
// right and, by the output, the downward triangle of an output that can be disconnected.
inline constexpr kit::SymbolId kThreeStateGate{"three-state-gate-56x120", 56, 120};
// The two small gates that drive the output transistors.
inline constexpr kit::SymbolId kSmallAnd{"and-gate-32x48", 32, 48};
inline constexpr kit::SymbolId kSmallOr{"or-gate-32x48", 32, 48};

}  // namespace registers
