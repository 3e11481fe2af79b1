// The symbol the counter window's layout names; counter/counter_art.cpp draws it.
#pragma once

#include "kit/core/symbol.h"

namespace counter {

// The JK flip-flop: a white box (columns 17-71, rows 0-78) on the window's grey, J and K
// on the left, the clock triangle between them, the inverted output's circle on the right
// at K's height, and the red constant-1 line that ties J and K, running on to the
// bottom edge so the "1" label below can name it.
inline constexpr kit::SymbolId kFlipFlop{"jk-flip-flop", 82, 92};

}  // namespace counter
