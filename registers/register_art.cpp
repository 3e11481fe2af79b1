#include "registers/register_art.h"

#include <string>

#include "registers/register_symbols.h"

namespace registers {

using namespace kit;

namespace {

// Rows of the 2 px lines between the cells of each column.
constexpr int kInputBorders[] = {28, 57, 86, 115};
constexpr int kOutputBorders[] = {35, 72, 108};

void DrawRegisterBlock(art::Surface& s) {
  art::WhiteBox(s, 2);
  const int h = art::Height(s);
  // Column dividers: inputs end at column 21, outputs start at column 59.
  art::Fill(s, {20, 0, 2, h}, kBlack);
  art::Fill(s, {59, 0, 2, h}, kBlack);
  for (int row : kInputBorders) art::Fill(s, {0, row, 22, 2}, kBlack);
  for (int row : kOutputBorders) art::Fill(s, {59, row, 24, 2}, kBlack);

  const char* const inputs[] = {"D1", "D2", "D3", "D4", "T"};
  int top = 2;
  for (int i = 0; i < 5; ++i) {
    const int bottom = i < 4 ? kInputBorders[i] : h - 2;
    art::InkText(s, {4, top, 14, bottom - top}, inputs[i], true, 11);
    top = bottom + 2;
  }
  top = 2;
  for (int i = 0; i < 4; ++i) {
    const int bottom = i < 3 ? kOutputBorders[i] : h - 2;
    art::InkText(s, {63, top, 16, bottom - top}, "Q" + std::to_string(i + 1), true, 11);
    top = bottom + 2;
  }
  art::InkText(s, {26, 6, 29, h - 12}, "REGISTR", true, 22, true);
}

// Rows of the lines between the four gate sections; they leave the text strip free.
constexpr int kSectionBorders[] = {35, 72, 109};

void DrawThreeStateBlock(art::Surface& s) {
  art::WhiteBox(s, 2);
  const int w = art::Width(s), h = art::Height(s);
  for (int row : kSectionBorders) {
    art::Fill(s, {0, row, 5, 2}, kBlack);
    art::Fill(s, {20, row, w - 20, 2}, kBlack);
  }
  art::InkText(s, {6, 3, 13, h - 6}, "TŘÍSTAVOVÝ OBVOD", true, 14, true);
  int top = 2;
  for (int i = 0; i < 4; ++i) {
    art::InkText(s, {39, top + 3, 11, 12}, "&", true, 14);
    top = (i < 3 ? kSectionBorders[i] : h) + 2;
  }
}

// White with a 2 px black border, a bold "&" in the upper right and, by the output, the
// downward triangle that marks an output which can be disconnected.
void DrawThreeStateGate(art::Surface& s) {
  art::GateBox(s, {34, 9, 13, 15});
  art::Outline(s, {{36, 54}, {48, 54}, {42, 64}},
               {"#############", "#          # ", " #        #  ", "  #       #  ", "  #      #   ", "   #     #   ",
                "   #    #    ", "    #  #     ", "     # #     ", "     ##      ", "      #      "});
}

// The two small gates that drive the output transistors.
void DrawSmallAnd(art::Surface& s) { art::GateBox(s, {12, 6, 12, 14}); }
void DrawSmallOr(art::Surface& s) {
  art::WhiteBox(s, 2);
  art::InkText(s, {8, 6, 18, 14}, "≥1", true);
}

constexpr SymbolArt kRegisterBlockArt = Art(kRegisterBlock, DrawRegisterBlock);
constexpr SymbolArt kThreeStateBlockArt = Art(kThreeStateBlock, DrawThreeStateBlock);
constexpr SymbolArt kThreeStateGateArt = Art(kThreeStateGate, DrawThreeStateGate);
constexpr SymbolArt kSmallAndArt = Art(kSmallAnd, DrawSmallAnd);
constexpr SymbolArt kSmallOrArt = Art(kSmallOr, DrawSmallOr);
constexpr const SymbolArt* kArt[] = {&kRegisterBlockArt, &kThreeStateBlockArt, &kThreeStateGateArt, &kSmallAndArt,
                                     &kSmallOrArt};

}  // namespace

std::span<const SymbolArt* const> Art() { return kArt; }

}  // namespace registers
