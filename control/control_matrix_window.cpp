#include "control/control_matrix_window.h"

#include <string>

#include "kit/core/controls.h"

namespace control {

using namespace kit;

namespace {

WindowLayout MakeLayout() {
  WindowLayout l;
  l.frame = {106, -3, 628, 578, kBorderGrey};
  l.accessibleName = "řadič";
  AddMatrix(l);

  // Labels after every wire: the opaque ones keep their designed boxes, so each hides the
  // last row of the stub or column that ends at its top edge.
  for (int r = 0; r < 16; ++r)
    l.Add(Label("Label" + std::to_string(6 + r), {420, 16 + 24 * r, r < 10 ? 8 : 15, 13}, std::to_string(r), kBold11));
  l.Add(Label("Label5", {536, 264, 24, 13}, "LSB", kBold11));
  l.Add(Label("Label30", {64, 488, 29, 13}, "STOP"));
  l.Add(Label("Label29", {112, 488, 22, 13}, "PC/I"));
  l.Add(Label("Label22", {168, 520, 36, 13}, "ADD/R"));
  l.Add(Label("Label23", {216, 520, 20, 13}, "A/R"));
  l.Add(Label("Label24", {224, 504, 37, 13}, "RAM/R"));
  l.Add(Label("Label25", {288, 504, 30, 13}, "PC/W"));
  l.Add(Label("Label26", {304, 520, 23, 13}, "B/W"));
  l.Add(Label("Label27", {336, 519, 23, 13}, "A/W"));
  l.Add(Label("Label28", {352, 505, 27, 13}, "IR/W"));

  AddSwitchRow(l, 4, 576, 154, 0, 32);
  // Every signal the window names, as read-outs of their wires.
  for (const SignalEnd& end : kSignalEnds) l.Name(end.piece, end.name);
  // The quiz asks every control signal, left to right, its tag at the wire's end.
  for (const SignalEnd& end : kSignalEnds) l.AskLamp(l.Id(end.piece), {end.x + 1 - 5, end.bottom - 17, 11, 15});
  return l;
}

}  // namespace

const WindowLayout& ControlMatrixWindow::Layout() {
  static const WindowLayout layout = MakeLayout();
  return layout;
}

ControlMatrixWindow::ControlMatrixWindow() : CircuitLogic(Layout()), matrix_(FindMatrix(layout())) {
  for (int i = 0; i < 4; ++i) switches_[i] = Id("Button" + std::to_string(i + 1));
  OnClick("Button1", [this] { Button1Click(); });
  OnClick("Button2", [this] { Button2Click(); });
  OnClick("Button3", [this] { Button3Click(); });
  OnClick("Button4", [this] { Button4Click(); });
}

void ControlMatrixWindow::SwitchClick(int bit) {
  Circuit& c = circuit_;
  c.Toggle(matrix_.addressWires[bit]);
  std::array<bool, 4> address{};
  for (int i = 0; i < 4; ++i) address[i] = c.IsLit(matrix_.addressWires[i]);
  for (int i = 0; i < 4; ++i) c.ShowBit(switches_[i], address[i]);
  ShowRow(c, matrix_, address);
}

}  // namespace control
