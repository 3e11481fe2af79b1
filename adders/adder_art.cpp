/*
 * Draws the gate box through the kit's surface and offers it to callers as a one-entry table of
 * symbol art.
 */
#include "adders/adder_art.h"

#include "adders/adder_symbols.h"

namespace adders {

namespace {

void DrawGateBox(kit::art::Surface& s) { kit::art::GateBox(s, {9, 11, 8, 10}, 3); }

constexpr kit::SymbolArt kGateBoxArt = kit::Art(kGateBox, DrawGateBox);
constexpr const kit::SymbolArt* kArt[] = {&kGateBoxArt};

}  // namespace

std::span<const kit::SymbolArt* const> Art() { return kArt; }

}  // namespace adders
