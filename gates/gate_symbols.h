// The symbols the gate windows' layouts name; gates/gate_art.cpp draws them.
#pragma once

#include "kit/core/symbol.h"

namespace gates {

// The AND gate's box: white, a 2 px black border and a bold "&" in the upper right; no pins.
inline constexpr kit::SymbolId kLargeAnd{"and-gate-60x81", 60, 81};
// The NAND gate's box, drawn as the AND gates' (its bubble is the layout's own ring).
inline constexpr kit::SymbolId kLargeNand{"nand-gate-56x120", 56, 120};

}  // namespace gates
