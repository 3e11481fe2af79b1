#include "counter/counter_window.h"

#include <algorithm>
#include <string>

#include "counter/counter_symbols.h"
#include "kit/core/text.h"

namespace counter {

using namespace kit;

namespace {

// The diagram's geometry: baseline rows of in, a, b, c, d; a high level sits 16 px above.
constexpr int kBaseline[kTraceCount] = {376, 424, 472, 520, 568};
constexpr int kAxisX = 56;
constexpr int kStep = 16;

// Per flip-flop: the names of its output's pieces in the order Drive writes them, and
// where an overlay's box leaves its trace. Flip-flop 4 has no next clock and no junction.
struct StageWires {
  const char* clock;    // head: into the next flip-flop's clock, y 216
  const char* output;   // from the flip-flop's output, y 192
  const char* riser;    // up to the read-out's row
  const char* readout;  // along that row to the read-out
  const char* dot;      // where the output meets the riser
  int outputLitEarly;   // the output overlay starts this many px left of its trace
  int clockLitShort;    // the clock overlay stops this many px short of its trace
};
constexpr StageWires kStages[4] = {
    {"Image23", "Image24", "Image34", "Image263", "Image283", 0, 0},
    {"Image26", "Image27", "Image35", "Image265", "Image282", 1, 0},
    {"Image28", "Image29", "Image36", "Image267", "Image281", 1, 1},
    {nullptr, "Image31", "Image33", "Image269", nullptr, 0, 0},
};

struct Built {
  WindowLayout layout;
  Signal in;
  std::array<Signal, 4> outputs;  // a, b, c, d
  std::array<int, 4> notOutputs;
  std::array<int, 4> readouts;    // of a, b, c, d
  std::array<int, 8> clearLine;   // in the order of the reset's writes
  int level[kTraceCount][kColumns];
  int edge[kTraceCount][kColumns];
};

// The outputs, the inverted stubs and the clear line, after the flip-flop pictures.
void AddWires(Built& b) {
  WindowLayout& l = b.layout;
  b.in = Signal{AddHWire(l, 216, 48, 89, false, "Image21"), AddVWire(l, 48, 216, 290, false, "Image261")};
  // Output n leaves flip-flop n at y 192, rises at x to its read-out's row and, but for
  // the last, runs on along y 216 into the next flip-flop's clock.
  for (std::size_t n = 0; n < 4; ++n) {
    const StageWires& w = kStages[n];
    const int x = 184 + 136 * static_cast<int>(n);
    const int row = 136 - 24 * static_cast<int>(n);
    std::vector<int>& pieces = b.outputs[n].pieces;
    if (w.clock != nullptr)
      pieces.push_back(AddHWirePair(l, HRun(216, x, x + 41, 2), HRun(216, x, x + 41 - w.clockLitShort, 3), false,
                                    w.clock));
    pieces.push_back(
        AddHWirePair(l, HRun(192, x - 40, x + 1, 2), HRun(192, x - 40 - w.outputLitEarly, x + 1, 3), false, w.output));
    pieces.push_back(AddVWire(l, x, row, w.clock != nullptr ? 218 : 194, false, w.riser));
    pieces.push_back(AddHWire(l, row, 144, x + 1, false, w.readout));
    if (w.dot != nullptr) pieces.push_back(AddDot(l, x - 1, 191, false, w.dot));
  }
  // Inverted outputs, lit while the counter is 0.
  const struct {
    const char* name;
    int x1, x2;
  } notOutputs[4] = {{"Image22", 154, 169}, {"Image25", 290, 307}, {"Image30", 426, 443}, {"Image32", 562, 577}};
  for (std::size_t n = 0; n < 4; ++n)
    b.notOutputs[n] = AddHWire(l, 233, notOutputs[n].x1, notOutputs[n].x2, true, notOutputs[n].name);
  // The clear line: from the reset button up into flip-flop 1 and across under the
  // others. Its vertical overlays start a row below their traces.
  for (int n = 0; n < 4; ++n) {
    const int x = 112 + 136 * n, bottom = n == 0 ? 289 : 281;
    b.clearLine[static_cast<std::size_t>(n)] = AddVWirePair(l, VRun(x, 255, bottom, 2), VRun(x, 256, bottom, 3),
                                                            false, "Image" + std::to_string(288 + n));
  }
  b.clearLine[4] = AddHWire(l, 280, 112, 521, false, "Image287");
  for (int n = 0; n < 3; ++n)
    b.clearLine[static_cast<std::size_t>(5 + n)] = AddDot(l, 383 - 136 * n, 279, false, "Image" + std::to_string(284 + n));
}

Built Build() {
  Built b;
  WindowLayout& l = b.layout;
  l.frame = {109, 91, 639, 630, kBorderGrey};

  // Flip-flops 1 to 4 stand left to right; their names come from the order they were drawn.
  const char* const flipFlops[] = {"Image3", "Image4", "Image1", "Image2"};
  for (int i = 0; i < 4; ++i)
    l.Add(SymbolPicture(flipFlops[i], {72 + 136 * i, 176, 89, 97}, kFlipFlop, "toggleflop"));
  AddWires(b);
  // Each flip-flop opens the JK flip-flop with J = K = 1, the clear line, its clock (the
  // input for the first, the output before it for the others), and brought to its stored
  // bit: released from clear, its clock low, J and K set to load the bit, one clock pulse.
  for (std::size_t n = 0; n < 4; ++n) {
    const int stored = b.outputs[n].head();
    Link link;
    link.part = std::string("klopný obvod ") + static_cast<char>('a' + n);
    link.restore = {{"R", ConstantProbe(false)}, {"C", ConstantProbe(false)}, {"J", LitProbe(stored)},
                    {"K", DarkProbe(stored)},   {"C", ConstantProbe(true)},  {"C", ConstantProbe(false)}};
    link.inputs = {{"J", ConstantProbe(true)},
                   {"K", ConstantProbe(true)},
                   {"R", LitProbe(b.clearLine[0])},
                   {"C", LitProbe(n == 0 ? b.in.head() : b.outputs[n - 1].head())}};
    l.SetLinks(flipFlops[n], {link});
  }

  // The constant 1 at each tie line, drawn over the flip-flop pictures.
  const char* const ones[] = {"Label4", "Label2", "Label3", "Label7"};
  for (int i = 0; i < 4; ++i) l.Add(Label(ones[i], 64 + 136 * i, 248, "1", kBold19, true));

  l.Add(Label("Label22", 296, 16, "Čítač", kBold19));
  l.Add(Label("Label12", 16, 88, "POČÍTADLO:", kBold11));
  l.Add(Label("Label11", 48, 104, "0", kBlueBold19));
  // The read-outs of d, c, b, a stand one above the other, a at the bottom.
  const char* const readouts[] = {"Label8", "Label9", "Label10", "Label6"};
  for (int n = 3; n >= 0; --n)
    b.readouts[static_cast<std::size_t>(n)] = l.Add(Label(readouts[n], 120, 128 - 24 * n, "0", kBold19));
  for (int n = 0; n < 4; ++n) l.Name(readouts[n], std::string(1, static_cast<char>('a' + n)));
  l.Name("Label11", "POČÍTADLO");
  l.accessibleName = "Čítač";
  l.Add(Label("Label21", 144, 140, "LSB"));
  const char* const outputNames[] = {"Label5", "Label18", "Label19", "Label20"};
  for (int n = 0; n < 4; ++n)
    l.Add(Label(outputNames[n], 168 + 136 * n, 152, std::string(1, static_cast<char>('a' + n)), kBold19));
  l.Add(Label("Label1", 24, 272, "in", kBold16));

  // The timing diagram: axis, baselines, then the names, whose "in" covers the axis.
  l.Add(SolidPicture({}, VRun(kAxisX, 328, 584, 1), kBlack, 1, 257));
  for (int y : kBaseline) l.Add(SolidPicture({}, HRun(y, kAxisX, 568, 1), kBlack, 513, 1));
  const struct {
    const char* name;
    const char* caption;
    int top;
  } traceNames[kTraceCount] = {
      {"Label17", "in", 352}, {"Label13", "a", 408}, {"Label14", "b", 456}, {"Label15", "c", 504}, {"Label16", "d", 552}};
  for (const auto& t : traceNames) l.Add(Label(t.name, 40, t.top, t.caption, kBold19));
  for (int k = 0; k < kColumns; ++k) {
    const int x = kAxisX + kStep * k;
    for (int t = 0; t < kTraceCount; ++t) {
      const bool high = CounterWindow::HighInColumn(t, k);
      const int y = kBaseline[t] - (high ? kStep : 0);
      b.level[t][k] = l.Add(SolidPicture({}, HRun(y, x, x + kStep, 3), kBlack, 17, 3, k == 0));
      const bool edge = k > 0 && high != CounterWindow::HighInColumn(t, k - 1);
      b.edge[t][k] = edge ? l.Add(SolidPicture({}, VRun(x, kBaseline[t] - kStep, kBaseline[t], 3), kBlack, 3, 17,
                                               false))
                          : -1;
    }
  }

  // For assistive technology, each trace as the levels drawn so far: "in: 0 1; a: 0 0; ...".
  std::array<std::array<int, kColumns>, kTraceCount> levels;
  std::array<const char*, kTraceCount> names;
  for (int t = 0; t < kTraceCount; ++t) {
    std::copy(std::begin(b.level[t]), std::end(b.level[t]), levels[static_cast<std::size_t>(t)].begin());
    names[static_cast<std::size_t>(t)] = traceNames[t].caption;
  }
  l.Speak("časový diagram", {40, 328, 533, 257}, [levels, names](const Circuit& c, const Catalogue& texts) {
    std::string text;
    for (std::size_t t = 0; t < levels.size(); ++t) {
      text += t == 0 ? "" : "; ";
      text += texts.Tr(names[t]);
      text += ':';
      for (std::size_t k = 0; k < levels[t].size(); ++k)
        if (c.IsLit(levels[t][k]))
          text += CounterWindow::HighInColumn(static_cast<int>(t), static_cast<int>(k)) ? " 1" : " 0";
    }
    return text;
  });

  // The quiz asks the outputs top down; the pulse count, the diagram's new column and its
  // wording would tell them.
  // Each mark left of its output's value: the values stand closer one above another than
  // a mark under each would fit.
  for (int n = 3; n >= 0; --n) l.Ask(readouts[n], false, {106, l[l.Id(readouts[n])].box.top + 6, 11, 11});
  l.HideWhileAsking("Label11");
  for (int t = 0; t < kTraceCount; ++t)
    for (int k = 0; k < kColumns; ++k) {
      l.HideFreshWhileAsking(b.level[t][k]);
      if (b.edge[t][k] >= 0) l.HideFreshWhileAsking(b.edge[t][k]);
    }
  l.quiz.spoken.push_back("časový diagram");

  l.Add(BitButton("BitBtn1", {40, 296, 25, 25}, "0", kBold19, 0));
  l.NameSwitch("BitBtn1", "in");
  l.Add(PushButton("Button1", {80, 296, 75, 25}, "NULOVÁNÍ", kBold11, 1));
  l.AddTimer("Timer1", 500);
  return b;
}

const Built& Parts() {
  static const Built built = Build();
  return built;
}

}  // namespace

const WindowLayout& CounterWindow::Layout() { return Parts().layout; }

int CounterWindow::LevelPiece(int trace, int column) { return Parts().level[trace][column]; }
int CounterWindow::EdgePiece(int trace, int column) { return Parts().edge[trace][column]; }

bool CounterWindow::HighInColumn(int trace, int column) {
  if (trace == kIn) return column % 2 == 1;
  return ((column / 2) >> (trace - 1)) & 1;
}

CounterWindow::CounterWindow()
    : CircuitLogic(Layout()),
      in_(Parts().in),
      outputs_(Parts().outputs),
      notOutputs_(Parts().notOutputs),
      readouts_(Parts().readouts),
      clearLine_(Parts().clearLine),
      countReadout_(Id("Label11")),
      clockSwitch_(Id("BitBtn1")),
      timer_(Layout().TimerId("Timer1")) {
  OnClick("BitBtn1", [this] { BitBtn1Click(); });
  OnClick("Button1", [this] { Button1Click(); });
  OnTimer("Timer1", [this] { Timer1Timer(); });
}

void CounterWindow::BitBtn1Click() {
  Circuit& c = circuit_;
  c.Toggle(in_.head());
  // The clock is read after its toggle; the outputs are still those of the last click.
  const WindowVariable clockLevel = c.IsLit(in_.head());
  std::array<WindowVariable, 4> level;  // of a, b, c, d
  for (std::size_t n = 0; n < 4; ++n) level[n] = c.IsLit(outputs_[n].head());
  const std::array<WindowVariable, 3> prev = {level[0], level[1], level[2]};
  if (clockLevel == 0) ++pulseCount_;
  c.ShowNumber(countReadout_, pulseCount_);
  // Each stage toggles on a falling edge of the one before, so the ripple settles here.
  if (clockLevel == 0) level[0] = !level[0];
  for (std::size_t n = 1; n < 4; ++n)
    if (level[n - 1] == 0 && prev[n - 1] == 1) level[n] = !level[n];
  c.ShowBit(clockSwitch_, clockLevel);
  for (std::size_t n = 0; n < 4; ++n) c.ShowBit(readouts_[n], level[n]);
  c.SetLit(in_.pieces[1], clockLevel);
  for (std::size_t n = 0; n < 4; ++n) c.Drive(outputs_[n], level[n]);
  for (std::size_t n = 0; n < 4; ++n) c.SetLit(notOutputs_[n], !level[n]);
  DiagramStep(clockLevel);
}

void CounterWindow::Button1Click() {
  Circuit& c = circuit_;
  for (int piece : clearLine_) c.SetLit(piece, true);
  // Enabling a running timer changes nothing, so a second reset does not prolong the pulse.
  c.EnableTimer(timer_, true);
  pulseCount_ = 0;
  c.ShowNumber(countReadout_, pulseCount_);
  for (int piece : in_.pieces) c.SetLit(piece, false);
  for (const kit::Signal& s : outputs_)
    for (int piece : s.pieces) c.SetLit(piece, false);
  for (int piece : notOutputs_) c.SetLit(piece, true);
  // The read-outs are cleared b first, then a, c, d.
  for (std::size_t n : {1, 0, 2, 3}) c.ShowBit(readouts_[n], false);
  c.ShowBit(clockSwitch_, false);
  DiagramReset();
}

void CounterWindow::Timer1Timer() {
  for (int piece : clearLine_) circuit_.SetLit(piece, false);
  circuit_.EnableTimer(timer_, false);
}

void CounterWindow::DiagramStep(int clockLevel) {
  const int column = 2 * (pulseCount_ % 16) + clockLevel;
  if (column == 0) {
    DiagramReset();
    return;
  }
  for (int t = 0; t < kTraceCount; ++t) circuit_.SetLit(LevelPiece(t, column), true);
  for (int t = 0; t < kTraceCount; ++t)
    if (const int edge = EdgePiece(t, column); edge >= 0) circuit_.SetLit(edge, true);
}

void CounterWindow::DiagramReset() {
  for (int k = 1; k < kColumns; ++k) {
    for (int t = 0; t < kTraceCount; ++t) {
      circuit_.SetLit(LevelPiece(t, k), false);
      if (const int edge = EdgePiece(t, k); edge >= 0) circuit_.SetLit(edge, false);
    }
  }
  for (int t = 0; t < kTraceCount; ++t) circuit_.SetLit(LevelPiece(t, 0), true);
}

}  // namespace counter
