// A gate or block symbol as a layout names it. The layout knows only its name and size;
// the drawing registered under the name draws it (kit/core/symbol_art.h).
#pragma once

namespace kit {

struct SymbolId {
  const char* name = nullptr;  // unique in the suite
  int width = 0;               // the bitmap's own size, before any scale
  int height = 0;
};

// The small output ring of a NAND gate or an inverted block output, 6 x 8.
inline constexpr SymbolId kBubble6x8{"bubble-6x8", 6, 8};

}  // namespace kit
