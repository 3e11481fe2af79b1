// The drawings of the computer's blocks.
#pragma once

#include <span>

#include "kit/view/symbol_art.h"

namespace computer {

std::span<const kit::SymbolArt* const> Art();

}  // namespace computer
