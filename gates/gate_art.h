// The drawings of the gate windows' symbols.
#pragma once

#include <span>

#include "kit/core/symbol_art.h"

namespace gates {

std::span<const kit::SymbolArt* const> Art();

}  // namespace gates
