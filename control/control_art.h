// The drawings of the control matrix's blocks.
#pragma once

#include <span>

#include "kit/core/symbol_art.h"

namespace control {

std::span<const kit::SymbolArt* const> Art();

}  // namespace control
