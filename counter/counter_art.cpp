#include "counter/counter_art.h"

#include "counter/counter_symbols.h"

namespace counter {

namespace {

void DrawFlipFlop(kit::art::Surface& s) {
  s.FillAll(kit::art::kWindowGrey);
  const kit::Box box{17, 0, 55, 79};
  kit::art::Fill(s, box, kit::kWhite);
  kit::art::Frame(s, box, 2, 2, 2, 2);
  kit::art::InkText(s, {21, 11, 11, 12}, "J", true);
  kit::art::InkText(s, {21, 58, 11, 12}, "K", true);
  kit::art::Line(s, {19, 32}, {26, 39});
  kit::art::Line(s, {26, 40}, {19, 47});
  // At 1x the ring of the layouts, a shade flatter than the usual ellipse of its box.
  kit::art::Ring(s, {71, 54, 11, 10}, kit::kBlack, kit::kWhite,
                 {"   #####   ", "  #.....#  ", " #.......# ", " #.......# ", "#.........#", "#.........#",
                  " #.......# ", " #.......# ", "  #.....#  ", "   #####   "});
  // The tie line: J stub, K stub, the 3 px line down the left margin, the dot at K.
  kit::art::Fill(s, {2, 10, 15, 3}, kit::art::kWireAt1);
  kit::art::Fill(s, {2, 63, 15, 3}, kit::art::kWireAt1);
  kit::art::Fill(s, {2, 10, 3, 82}, kit::art::kWireAt1);
  kit::art::Fill(s, {1, 62, 5, 5}, kit::art::kWireAt1);
}

constexpr kit::SymbolArt kFlipFlopArt = kit::Art(kFlipFlop, DrawFlipFlop);
constexpr const kit::SymbolArt* kArt[] = {&kFlipFlopArt};

}  // namespace

std::span<const kit::SymbolArt* const> Art() { return kArt; }

}  // namespace counter
