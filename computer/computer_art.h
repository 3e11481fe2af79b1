// The drawings of the computer's blocks.
#pragma once

#include <span>

#include "kit/core/symbol_art.h"

namespace computer {

std::span<const kit::SymbolArt* const> Art();

}  // namespace computer
