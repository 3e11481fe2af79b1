/*
 * Pairs each gate symbol with the function that draws its box and hands the pairs out as a span
 * over a static table, which therefore never dangles.
 */
#include "gates/gate_art.h"

#include "gates/gate_symbols.h"

namespace gates {

namespace {

void DrawLargeAnd(kit::art::Surface& s) { kit::art::GateBox(s, {34, 11, 13, 15}); }
void DrawLargeNand(kit::art::Surface& s) { kit::art::GateBox(s, {34, 9, 13, 15}); }

constexpr kit::SymbolArt kLargeAndArt = kit::Art(kLargeAnd, DrawLargeAnd);
constexpr kit::SymbolArt kLargeNandArt = kit::Art(kLargeNand, DrawLargeNand);
constexpr const kit::SymbolArt* kArt[] = {&kLargeAndArt, &kLargeNandArt};

}  // namespace

std::span<const kit::SymbolArt* const> Art() { return kArt; }

}  // namespace gates
