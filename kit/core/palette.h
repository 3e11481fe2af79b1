// The palettes wires are painted in, as a window's menu offers them.
#pragma once

namespace kit {

// Print is never a window's palette: pictures saved for paper take it, black on white.
enum class Palette { RedGreen, ColourSafe, Print };

}  // namespace kit
