// The drawing of the counter window's flip-flop.
#pragma once

#include <span>

#include "kit/core/symbol_art.h"

namespace counter {

std::span<const kit::SymbolArt* const> Art();

}  // namespace counter
