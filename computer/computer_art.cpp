/*
 * Draws the computer's blocks and hands them out as one list. Each block has a small drawing
 * function that fixes the title and direction for the shared Block helper, and a constant that
 * pairs it with its symbol. The list holds pointers to those constants, which have static storage,
 * so the returned span stays valid.
 */
#include "computer/computer_art.h"

#include "computer/computer_symbols.h"

namespace computer {

using namespace kit;

namespace {

// A white box with a black outline and its title: at the top left, or upwards down the
// middle of a tall block.
void Block(art::Surface& s, const char* title, bool upward = false) {
  art::WhiteBox(s, 2);
  const int w = art::Width(s), h = art::Height(s);
  if (upward) {
    // On a 36 by 292 surface this leaves the title a box 20 wide and 272 high.
    art::InkText(s, {8, 10, w - 16, h - 20}, title, true, 16, true);
  } else {
    art::Text(s, {6, 4, w - 12, 16}, art::kLeft | art::kTop, title, {13, true, kBlack});
  }
}
void DrawPc(art::Surface& s) { Block(s, "PC"); }
void DrawIr(art::Surface& s) { Block(s, "IR"); }
void DrawA(art::Surface& s) { Block(s, "A"); }
void DrawB(art::Surface& s) { Block(s, "B"); }
void DrawAdder(art::Surface& s) { Block(s, "SČÍTAČKA"); }
void DrawRam(art::Surface& s) { Block(s, "RAM"); }
void DrawClock(art::Surface& s) { Block(s, "HODINY"); }
void DrawRamDecoder(art::Surface& s) { Block(s, "DEKODÉR ADRESY", true); }
void DrawControlUnit(art::Surface& s) { Block(s, "ŘADIČ", true); }

// The header's Art() hides any outer function of that name here, so this two-argument one is found
// through its arguments' namespaces.
constexpr SymbolArt kPcArt = Art(kPcBlock, DrawPc);
constexpr SymbolArt kIrArt = Art(kIrBlock, DrawIr);
constexpr SymbolArt kAArt = Art(kABlock, DrawA);
constexpr SymbolArt kBArt = Art(kBBlock, DrawB);
constexpr SymbolArt kAdderArt = Art(kAdderBlock, DrawAdder);
constexpr SymbolArt kRamArt = Art(kRamBlock, DrawRam);
constexpr SymbolArt kClockArt = Art(kClockBlock, DrawClock);
constexpr SymbolArt kRamDecoderArt = Art(kRamDecoderBlock, DrawRamDecoder);
constexpr SymbolArt kControlUnitArt = Art(kControlUnitBlock, DrawControlUnit);
// A new block must be added here too, or Art() will not return it.
constexpr const SymbolArt* kArt[] = {&kPcArt,    &kIrArt,    &kAArt,          &kBArt,          &kAdderArt,
                                     &kRamArt,   &kClockArt, &kRamDecoderArt, &kControlUnitArt};

}  // namespace

std::span<const SymbolArt* const> Art() { return kArt; }

}  // namespace computer
