// The symbols the decoder windows' layouts name; decoders/decoder_art.cpp draws them.
#pragma once

#include "kit/core/symbol.h"

namespace decoders {

// The memory row decoder's gate, one picture for AND and NAND alike: white, 2 px black
// outline, "&" in the upper part.
inline constexpr kit::SymbolId kRowGate{"gate-21x25", 21, 25};
// Its inverters' 5 x 5 ring; the box is one column narrower, so the right side never
// shows and the ring sits flush against the gate's outline.
inline constexpr kit::SymbolId kRowBubble{"bubble-5x5", 5, 5};
// The three-to-eight decoder's gate, for AND and NAND alike: "&" in the upper middle.
inline constexpr kit::SymbolId kOctGate{"gate-48x28", 48, 28};
// Its NAND bubble, hanging below the box and merging with the box's bottom outline.
inline constexpr kit::SymbolId kOctBubble{"hanging-bubble-8x7", 8, 7};

}  // namespace decoders
