/*
 * Ties the gate box's drawing function to the picture's size and name.
 */
#include "adders/adder_art.h"

namespace adders {

namespace {

void DrawGateBox(QImage& image) { kit::art::GateBox(image, QRect(9, 11, 8, 10), 3); }

}  // namespace

const kit::SymbolArt kGateBox{25, 33, DrawGateBox, "nand-gate-25x33", true};

}  // namespace adders
