// The drawing of the adder windows' gate box.
#pragma once

#include <span>

#include "kit/core/symbol_art.h"

namespace adders {

std::span<const kit::SymbolArt* const> Art();

}  // namespace adders
