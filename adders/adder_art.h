// The two symbol bitmaps of the adder windows, one image each for every gate.
#pragma once

#include "kit/symbol_art.h"

namespace adders {

// 25 x 33: white, black outline 2 px at the top and sides and 3 px at the bottom, "&"
// within columns 9-16 and rows 11-20.
extern const kit::SymbolArt kGateBox;
// 6 x 8: a small black ring with a white centre.
extern const kit::SymbolArt kBubble;

}  // namespace adders
