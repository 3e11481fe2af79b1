#include "control/control_matrix_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/core/controls.h"

namespace control {

using namespace kit;

namespace {

// The label at the end of each signal's wire. The opaque labels keep their designed
// boxes, so each hides the last row of the stub or column that ends at its top edge.
struct SignalLabel {
  Signal signal;
  const char* piece;
  Box box;
};
constexpr SignalLabel kSignalLabels[] = {
    {Signal::Stop, "Label30", {64, 488, 29, 13}},   {Signal::PcInc, "Label29", {112, 488, 22, 13}},
    {Signal::AddR, "Label22", {168, 520, 36, 13}},  {Signal::AR, "Label23", {216, 520, 20, 13}},
    {Signal::RamR, "Label24", {224, 504, 37, 13}},  {Signal::PcW, "Label25", {288, 504, 30, 13}},
    {Signal::BW, "Label26", {304, 520, 23, 13}},    {Signal::AW, "Label27", {336, 519, 23, 13}},
    {Signal::IrW, "Label28", {352, 505, 27, 13}},
};
static_assert(EverySignalInOrder(kSignalLabels));

struct Built {
  WindowLayout layout;
  MatrixPieces matrix;
  std::vector<int> switches;  // Addr3 .. Addr0
};

Built Build() {
  Built built;
  WindowLayout& l = built.layout;
  l.frame = {106, -3, 628, 578, kBorderGrey};
  l.accessibleName = "řadič";
  built.matrix = AddMatrix(l);

  // Labels after every wire, so they cover the wires' ends.
  for (int r = 0; r < kMicrocodeRows; ++r)
    l.Add(Label("Label" + std::to_string(6 + r), {420, 16 + 24 * r, r < 10 ? 8 : 15, 13}, std::to_string(r), kBold11));
  l.Add(Label("Label5", {536, 264, 24, 13}, "LSB", kBold11));
  for (const SignalLabel& s : kSignalLabels) l.Add(Label(s.piece, s.box, NameOf(s.signal)));

  built.switches = AddSwitchRow(l, 4, 576, 154, 0, 32);
  // The quiz asks every control signal, left to right, its tag at the wire's end; once
  // checked, the mark stands right of the end, clear of the next output's wire 11 px on,
  // so the wire's level shows.
  for (const SignalRow& s : kSignals) {
    const SignalEnd end = EndOf(s.signal);
    l.AskLamp(built.matrix.signalPieces[static_cast<std::size_t>(s.signal)], {end.x + 1 - 5, end.bottom - 17, 11, 15},
              {end.x + 3, end.bottom - 11, 7, 7});
  }
  return built;
}

const Built& TheBuilt() {
  static const Built built = Build();
  return built;
}

}  // namespace

const WindowLayout& ControlMatrixWindow::Layout() { return TheBuilt().layout; }

ControlMatrixWindow::ControlMatrixWindow() : CircuitLogic(Layout()), matrix_(&TheBuilt().matrix) {
  const std::vector<int>& switches = TheBuilt().switches;
  std::copy(switches.begin(), switches.end(), switches_.begin());
  OnClick(switches_[0], [this] { Button1Click(); });
  OnClick(switches_[1], [this] { Button2Click(); });
  OnClick(switches_[2], [this] { Button3Click(); });
  OnClick(switches_[3], [this] { Button4Click(); });
  // No switch of this window sets a dot; a link may, for each crossing.
  for (int r = 0; r < kMicrocodeRows; ++r)
    for (int col = 0; col < kMicrocodeColumns; ++col) {
      const Column column = static_cast<Column>(col);
      OnSetting(CrossingName(r, column), [this, r, column] { return (micro_[static_cast<std::size_t>(r)] & Bit(column)) != 0; },
                [this, r, column](bool on) { SetDot(r, column, on); });
    }
}

void ControlMatrixWindow::SetDot(int row, Column column, bool on) {
  std::uint8_t& dots = micro_[static_cast<std::size_t>(row) % micro_.size()];
  dots = static_cast<std::uint8_t>(on ? dots | Bit(column) : dots & ~Bit(column));
  Pass();
}

void ControlMatrixWindow::SwitchClick(int bit) {
  circuit_.Toggle(matrix_->addressWires[bit]);
  Pass();
}

void ControlMatrixWindow::Pass() {
  Circuit& c = circuit_;
  std::array<bool, 4> address{};
  for (int i = 0; i < 4; ++i) address[i] = c.IsLit(matrix_->addressWires[i]);
  for (int i = 0; i < 4; ++i) c.ShowBit(switches_[i], address[i]);
  ShowRow(c, *matrix_, address, micro_);
}

}  // namespace control
