// The drawings of the register windows' symbols.
#pragma once

#include <span>

#include "kit/core/symbol_art.h"

namespace registers {

std::span<const kit::SymbolArt* const> Art();

}  // namespace registers
