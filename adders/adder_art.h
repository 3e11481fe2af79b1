// The gate box of the adder windows, one image for every gate (the bubble is the kit's
// 6 x 8 ring).
#pragma once

#include "kit/view/symbol_art.h"

namespace adders {

// 25 x 33: white, black outline 2 px at the top and sides and 3 px at the bottom, "&"
// within columns 9-16 and rows 11-20.
extern const kit::SymbolArt kGateBox;

}  // namespace adders
