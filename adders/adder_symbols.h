// The symbol the adder windows' layouts name; adders/adder_art.cpp draws it.
#pragma once

#include "kit/core/symbol.h"

namespace adders {

// 25 x 33: white, black outline 2 px at the top and sides and 3 px at the bottom, "&"
// within columns 9-16 and rows 11-20; one image for every gate (the bubble is the kit's
// 6 x 8 ring).
inline constexpr kit::SymbolId kGateBox{"nand-gate-25x33", 25, 33};

}  // namespace adders
