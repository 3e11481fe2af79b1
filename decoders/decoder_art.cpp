#include "decoders/decoder_art.h"

#include "decoders/decoder_symbols.h"

namespace decoders {

using namespace kit;

namespace {

// The memory row decoder's.
// One 21 x 25 picture for AND and NAND alike: white, 2 px black outline, "&" in the
// upper part.
void DrawRowGate(art::Surface& s) { art::GateBox(s, {10, 4, 8, 10}); }

// A 5 x 5 ring; its box is one column narrower, so the right side never shows and the
// ring sits flush against the gate's outline. Outside the ring is the window's grey.
void DrawRowBubble(art::Surface& s) {
  art::SmallRing(s, {0, 0, 5, 5}, art::kWindowGrey, {" ### ", "#...#", "#...#", "#...#", " ### "});
}

// The three-to-eight decoder's.
// One 48 x 28 picture for AND and NAND alike: white, 2 px black outline, "&" in the
// upper middle.
void DrawOctGate(art::Surface& s) { art::GateBox(s, {18, 5, 13, 15}); }

// The NAND bubble hangs below its box: its top two rows are solid and merge with the
// box's bottom outline, the ring below is white inside. Pixels outside the ring take
// the window's grey so that the ring reads as round.
void DrawOctBubble(art::Surface& s) {
  art::SmallRing(s, {0, -1, 8, 8}, art::kWindowGrey,
                 {"########", "########", "#......#", "#......#", "#......#", " #....# ", "  ####  "});
  art::Fill(s, {0, 0, 8, 2}, kBlack);
}

constexpr SymbolArt kRowGateArt = Art(kRowGate, DrawRowGate);
constexpr SymbolArt kRowBubbleArt = Art(kRowBubble, DrawRowBubble);
constexpr SymbolArt kOctGateArt = Art(kOctGate, DrawOctGate);
constexpr SymbolArt kOctBubbleArt = Art(kOctBubble, DrawOctBubble);
constexpr const SymbolArt* kArt[] = {&kRowGateArt, &kRowBubbleArt, &kOctGateArt, &kOctBubbleArt};

}  // namespace

std::span<const SymbolArt* const> Art() { return kArt; }

}  // namespace decoders
