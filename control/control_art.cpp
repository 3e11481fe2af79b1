#include "control/control_art.h"

#include <string>

#include "control/control_symbols.h"
#include "control/microcode.h"

namespace control {

using namespace kit;

namespace {

// The memory row decoder: a white box with a 3 px outline, the title written upwards in
// its right half and the instruction names at its left edge, level with their rows.
void DrawRowDecoder(art::Surface& s) {
  art::WhiteBox(s, 3);
  art::InkText(s, {50, 20, 26, 360}, "DEKODÉR PAMĚTI ROM", true, 18, true);
  for (int r = 0; r < kMicrocodeRows; ++r) {
    if (kMicrocode[r].name == nullptr) continue;
    art::InkText(s, {6, RowY(r) - kRowDecoderTop - 4, 30, 9}, kMicrocode[r].name, true, 11);
  }
}

// A three-to-eight decoder: title across the top, output pin numbers along the bottom,
// each above its stub.
void DrawDecoder(art::Surface& s, const char* title) {
  art::WhiteBox(s, 2);
  // Both titles in one size on one baseline, whatever their accents.
  art::Text(s, {2, 3, 96, 16}, art::kHCentre | art::kTop, title, {12, true, kBlack});
  for (int k = 0; k < 8; ++k) {
    const int x = kDecoderPinX[static_cast<std::size_t>(k)];
    art::InkText(s, {x - 3, 35, 8, 9}, std::to_string(k), false, 11);
  }
}
void DrawSourceDecoder(art::Surface& s) { DrawDecoder(s, "DEK.ZDROJE"); }
void DrawDestinationDecoder(art::Surface& s) { DrawDecoder(s, "DEK.URČENÍ"); }

constexpr SymbolArt kRowDecoderArt = Art(kRowDecoder, DrawRowDecoder);
constexpr SymbolArt kSourceDecoderArt = Art(kSourceDecoder, DrawSourceDecoder);
constexpr SymbolArt kDestinationDecoderArt = Art(kDestinationDecoder, DrawDestinationDecoder);
constexpr const SymbolArt* kArt[] = {&kRowDecoderArt, &kSourceDecoderArt, &kDestinationDecoderArt};

}  // namespace

std::span<const SymbolArt* const> Art() { return kArt; }

}  // namespace control
