// The block symbols the register windows share: the register block, the three-state
// block and the small output ring.
#pragma once

#include "kit/symbol_art.h"

namespace registers {

// 83 x 146: five input cells D1..D4, T on the left, "REGISTR" upward in the middle,
// four output cells Q1..Q4 on the right.
extern const kit::SymbolArt kRegisterBlock;
// 56 x 145: four stacked gate sections, "TŘÍSTAVOVÝ OBVOD" upward in a strip on the left.
extern const kit::SymbolArt kThreeStateBlock;
// 6 x 8 black ring marking an inverted output.
extern const kit::SymbolArt kBubble;

}  // namespace registers
