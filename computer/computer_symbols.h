// The computer's block symbols the window's layout names; computer/computer_art.cpp draws
// them, each a white box with a black outline and its title.
#pragma once

#include "kit/core/symbol.h"

namespace computer {

inline constexpr kit::SymbolId kPcBlock{"cpu-pc-block", 200, 96};
inline constexpr kit::SymbolId kIrBlock{"cpu-ir-block", 110, 152};
inline constexpr kit::SymbolId kABlock{"cpu-a-block", 120, 100};
inline constexpr kit::SymbolId kBBlock{"cpu-b-block", 120, 100};
inline constexpr kit::SymbolId kAdderBlock{"cpu-adder-block", 120, 100};
inline constexpr kit::SymbolId kRamBlock{"cpu-ram-block", 200, 300};
inline constexpr kit::SymbolId kClockBlock{"cpu-clock-block", 90, 60};
// The tall ones have their title written upwards.
inline constexpr kit::SymbolId kRamDecoderBlock{"cpu-ram-decoder-block", 36, 292};
inline constexpr kit::SymbolId kControlUnitBlock{"cpu-control-unit-block", 40, 300};

}  // namespace computer
