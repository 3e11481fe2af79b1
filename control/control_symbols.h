// The symbols the control matrix names, and the places on them its drawings share with
// the layout; control/control_art.cpp draws them.
#pragma once

#include <array>

#include "kit/core/symbol.h"

namespace control {

// Row r of the matrix lies at y 32 + 24 r.
constexpr int RowY(int r) { return 32 + 24 * r; }

// The memory row decoder: its title upwards, the instruction names level with their rows.
inline constexpr kit::SymbolId kRowDecoder{"row-decoder-block", 86, 400};
// Its top, 20 px above row 0.
inline constexpr int kRowDecoderTop = 12;

// The three-to-eight decoders: a title across the top, output pin numbers along the bottom.
inline constexpr kit::SymbolId kSourceDecoder{"source-decoder-block", 100, 50};
inline constexpr kit::SymbolId kDestinationDecoder{"destination-decoder-block", 100, 50};
// Where output k's stub leaves either decoder block, from the block's left edge; the
// drawing numbers each output above its stub.
inline constexpr std::array<int, 8> kDecoderPinX = {90, 79, 66, 55, 43, 30, 19, 6};

}  // namespace control
