// The drawings of the gate windows' symbols.
#pragma once

#include <span>

#include "kit/view/symbol_art.h"

namespace gates {

std::span<const kit::SymbolArt* const> Art();

}  // namespace gates
