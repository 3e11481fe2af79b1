// The drawings of the decoder windows' symbols.
#pragma once

#include <span>

#include "kit/view/symbol_art.h"

namespace decoders {

std::span<const kit::SymbolArt* const> Art();

}  // namespace decoders
