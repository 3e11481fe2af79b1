// The block symbols the register windows share: the register block and the
// three-state block (the output ring is the kit's 6 x 8 bubble).
#pragma once

#include "kit/view/symbol_art.h"

namespace registers {

// 83 x 146: five input cells D1..D4, T on the left, "REGISTR" upward in the middle,
// four output cells Q1..Q4 on the right.
extern const kit::SymbolArt kRegisterBlock;
// 56 x 145: four stacked gate sections, "TŘÍSTAVOVÝ OBVOD" upward in a strip on the left.
extern const kit::SymbolArt kThreeStateBlock;

}  // namespace registers
