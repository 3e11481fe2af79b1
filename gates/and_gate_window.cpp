/*
 * Builds the window of one AND gate with three or four inputs and keeps its output in step with
 * the switches. One layout builder serves both sizes, and the constructor reads the size back from
 * the layout it is given. Every registered click ends in SwitchClick, which flips one input and
 * recomputes the output from all of them.
 */
#include "gates/and_gate_window.h"

#include "gates/gate_symbols.h"
#include "kit/core/controls.h"

namespace gates {

using namespace kit;

namespace {

WindowLayout MakeLayout(bool four) {
  WindowLayout l;
  l.frame = {246, 270, 287, 247, kBorderGrey};
  // Input rows: idle and lit boxes share their top, except input 4, lit a row higher.
  const int in1 = four ? 80 : 88, in2 = four ? 102 : 110, in3 = four ? 125 : 133;
  const auto seg = [](int x, int y, int w) { return Box{x, y, w, 9}; };
  l.Add(SymbolPicture("Image1", {120, 72, 65, 89}, kLargeAnd));
  l.Add(IdleHSeg("Image3", seg(88, in1, 33)));
  l.Add(IdleHSeg("Image4", seg(88, in2, 33)));
  l.Add(IdleHSeg("Image5", seg(179, 112, 38)));
  l.Add(Label("Label1", 224, 104, "0", kBold16));
  l.Add(LitHSeg("Image6", seg(88, in1, 33)));
  l.Add(LitHSeg("Image7", seg(88, in2, 33)));
  l.Add(LitHSeg("Image8", seg(179, 112, 38)));
  l.Add(Label("Label2", 48, 16, four ? "čtyřvstupé hradlo AND" : "třívstupé hradlo AND", kBold16));
  l.Add(IdleHSeg("Image9", seg(88, in3, 33)));
  if (four) l.Add(IdleHSeg("Image10", seg(88, 144, 33)));
  l.Add(LitHSeg("Image11", seg(88, in3, 33)));
  if (four) l.Add(LitHSeg("Image12", seg(88, 143, 33)));
  // Row 0 holds the tops for three switches, row 1 for four; the trailing 0 in row 0 is filler the
  // loop never reaches.
  const int switchTops[2][4] = {{71, 100, 128, 0}, {64, 88, 112, 136}};
  std::vector<Control> switches;
  for (int i = 0; i < (four ? 4 : 3); ++i)
    switches.push_back({"Button" + std::to_string(i + 1), "vstup " + std::to_string(i + 1),
                        {56, switchTops[four ? 1 : 0][i], 25, 25}});
  AddSwitches(l, switches);
  l.accessibleName = four ? "čtyřvstupé hradlo AND" : "třívstupé hradlo AND";
  l.Name("Label1", "výstup");
  l.Ask("Label1");
  return l;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const WindowLayout& AndGateWindow::QuadLayout() {
  static const WindowLayout layout = MakeLayout(true);
  return layout;
}

const WindowLayout& AndGateWindow::TriLayout() {
  static const WindowLayout layout = MakeLayout(false);
  return layout;
}

// inputCount_ is declared first in the class, so it is set before the initialisers that test it.
// With three inputs the fourth entries are -1, and Button4 gets no handler.
AndGateWindow::AndGateWindow(const WindowLayout& layout)
    : CircuitLogic(layout),
      inputCount_(layout.Find("Button4") >= 0 ? 4 : 3),
      inputs_{{Id("Image6")}, {Id("Image7")}, {Id("Image11")}, {inputCount_ == 4 ? Id("Image12") : -1}},
      switches_{Id("Button1"), Id("Button2"), Id("Button3"), inputCount_ == 4 ? Id("Button4") : -1},
      output_(Id("Image8")),
      readout_(Id("Label1")) {
  OnClick("Button1", [this] { Button1Click(); });
  OnClick("Button2", [this] { Button2Click(); });
  OnClick("Button3", [this] { Button3Click(); });
  if (inputCount_ == 4) OnClick("Button4", [this] { Button4Click(); });
}

// The toggle comes first so the loop sees the new state. With three inputs at 1, 1, 0, clicking
// the third lights the output and shows 1.
void AndGateWindow::SwitchClick(int input) {
  Circuit& c = circuit_;
  c.ToggleInput(inputs_[input], switches_[input]);
  bool all = true;
  for (int i = 0; i < inputCount_; ++i) all = all && c.IsLit(inputs_[i].head());
  c.SetLit(output_, all);
  c.ShowBit(readout_, c.IsLit(output_));
}

}  // namespace gates
