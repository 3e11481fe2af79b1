// The drawings of the decoder windows' symbols.
#pragma once

#include <span>

#include "kit/core/symbol_art.h"

namespace decoders {

std::span<const kit::SymbolArt* const> Art();

}  // namespace decoders
