#include "counter/counter_window.h"

#include <QPainter>

#include "kit/symbol_art.h"

namespace counter {

using namespace kit;

namespace {

// The JK flip-flop: a white box (columns 17-71, rows 0-78) on the window's grey, J and K
// on the left, the clock triangle between them, the inverted output's circle on the right
// at K's height, and the red constant-1 line that ties J and K, running on to the
// bottom edge so the "1" label below can name it.
void DrawFlipFlop(QImage& image) {
  image.fill(art::ToQRgb(kBorderGrey));
  const QRect box(17, 0, 55, 79);
  art::Fill(image, box, kWhite);
  art::Frame(image, box, 2, 2, 2, 2);
  art::InkText(image, QRect(21, 11, 11, 12), QStringLiteral("J"), true);
  art::InkText(image, QRect(21, 58, 11, 12), QStringLiteral("K"), true);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(19, 32, 26, 39);
    p.drawLine(26, 40, 19, 47);
  }
  art::Ring(image, QRect(71, 54, 11, 10));
  // The tie line: J stub, K stub, the 3 px line down the left margin, the dot at K.
  art::Fill(image, QRect(2, 10, 15, 3), kLitRed);
  art::Fill(image, QRect(2, 63, 15, 3), kLitRed);
  art::Fill(image, QRect(2, 10, 3, 82), kLitRed);
  art::Fill(image, QRect(1, 62, 5, 5), kLitRed);
}
const SymbolArt kFlipFlop{82, 92, DrawFlipFlop};

constexpr Font kBold11{11, true, kBlack};
constexpr Font kBold16{16, true, kBlack};
constexpr Font kBold19{19, true, kBlack};
constexpr Font kBlue19{19, true, kBlue};

// The diagram's geometry: baseline rows of in, a, b, c, d; a high level sits 16 px above.
constexpr int kBaseline[kTraceCount] = {376, 424, 472, 520, 568};
constexpr int kAxisX = 56;
constexpr int kStep = 16;

struct Built {
  WindowLayout layout;
  int level[kTraceCount][kColumns];
  int edge[kTraceCount][kColumns];
};

Built Build() {
  Built b;
  WindowLayout& l = b.layout;
  l.frame = {109, 91, 639, 630, kBorderGrey};

  // Flip-flops 1 to 4 stand left to right; their names come from the order they were drawn.
  const char* const flipFlops[] = {"Image3", "Image4", "Image1", "Image2"};
  for (int i = 0; i < 4; ++i)
    l.Add(SymbolPicture(flipFlops[i], {72 + 136 * i, 176, 89, 97}, kFlipFlop, "toggleflop"));

  // in
  AddHWire(l, 216, 48, 89, false, "Image21");
  AddVWire(l, 48, 216, 290, false, "Image261");
  // a
  AddHWire(l, 216, 184, 225, false, "Image23");
  AddHWire(l, 192, 144, 185, false, "Image24");
  AddVWire(l, 184, 136, 218, false, "Image34");
  AddHWire(l, 136, 144, 185, false, "Image263");
  AddDot(l, 183, 191, false, "Image283");
  // b: the overlay from the output starts a pixel left of its trace.
  AddHWire(l, 216, 320, 361, false, "Image26");
  AddHWirePair(l, HRun(192, 280, 321, 2), HRun(192, 279, 321, 3), false, "Image27");
  AddVWire(l, 320, 112, 218, false, "Image35");
  AddHWire(l, 112, 144, 321, false, "Image265");
  AddDot(l, 319, 191, false, "Image282");
  // c: the clock overlay stops a pixel short, the output overlay starts a pixel early.
  AddHWirePair(l, HRun(216, 456, 497, 2), HRun(216, 456, 496, 3), false, "Image28");
  AddHWirePair(l, HRun(192, 416, 457, 2), HRun(192, 415, 457, 3), false, "Image29");
  AddVWire(l, 456, 88, 218, false, "Image36");
  AddHWire(l, 88, 144, 457, false, "Image267");
  AddDot(l, 455, 191, false, "Image281");
  // d
  AddHWire(l, 192, 552, 593, false, "Image31");
  AddVWire(l, 592, 64, 194, false, "Image33");
  AddHWire(l, 64, 144, 593, false, "Image269");
  // Inverted outputs, lit while the counter is 0.
  AddHWire(l, 233, 154, 169, true, "Image22");
  AddHWire(l, 233, 290, 307, true, "Image25");
  AddHWire(l, 233, 426, 443, true, "Image30");
  AddHWire(l, 233, 562, 577, true, "Image32");
  // The clear line; its vertical overlays start a row below their traces.
  AddVWirePair(l, VRun(112, 255, 289, 2), VRun(112, 256, 289, 3), false, "Image288");
  AddVWirePair(l, VRun(248, 255, 281, 2), VRun(248, 256, 281, 3), false, "Image289");
  AddVWirePair(l, VRun(384, 255, 281, 2), VRun(384, 256, 281, 3), false, "Image290");
  AddVWirePair(l, VRun(520, 255, 281, 2), VRun(520, 256, 281, 3), false, "Image291");
  AddHWire(l, 280, 112, 521, false, "Image287");
  AddDot(l, 383, 279, false, "Image284");
  AddDot(l, 247, 279, false, "Image285");
  AddDot(l, 111, 279, false, "Image286");

  // The constant 1 at each tie line, drawn over the flip-flop pictures.
  l.Add(Label("Label4", 64, 248, "1", kBold19, true));
  l.Add(Label("Label2", 200, 248, "1", kBold19, true));
  l.Add(Label("Label3", 336, 248, "1", kBold19, true));
  l.Add(Label("Label7", 472, 248, "1", kBold19, true));

  l.Add(Label("Label22", 296, 16, "Čítač", kBold19));
  l.Add(Label("Label12", 16, 88, "POČÍTADLO:", kBold11));
  l.Add(Label("Label11", 48, 104, "0", kBlue19));
  l.Add(Label("Label6", 120, 56, "0", kBold19));
  l.Add(Label("Label10", 120, 80, "0", kBold19));
  l.Add(Label("Label9", 120, 104, "0", kBold19));
  l.Add(Label("Label8", 120, 128, "0", kBold19));
  l.Add(Label("Label21", 144, 140, "LSB"));
  l.Add(Label("Label5", 168, 152, "a", kBold19));
  l.Add(Label("Label18", 304, 152, "b", kBold19));
  l.Add(Label("Label19", 440, 152, "c", kBold19));
  l.Add(Label("Label20", 576, 152, "d", kBold19));
  l.Add(Label("Label1", 24, 272, "in", kBold16));

  // The timing diagram: axis, baselines, then the names, whose "in" covers the axis.
  l.Add(SolidPicture({}, VRun(kAxisX, 328, 584, 1), kBlack, 1, 257));
  for (int y : kBaseline) l.Add(SolidPicture({}, HRun(y, kAxisX, 568, 1), kBlack, 513, 1));
  l.Add(Label("Label17", 40, 352, "in", kBold19));
  l.Add(Label("Label13", 40, 408, "a", kBold19));
  l.Add(Label("Label14", 40, 456, "b", kBold19));
  l.Add(Label("Label15", 40, 504, "c", kBold19));
  l.Add(Label("Label16", 40, 552, "d", kBold19));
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

  l.Add(BitButton("BitBtn1", {40, 296, 25, 25}, "0", kBold19, 0));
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
      in_{Id("Image21"), Id("Image261")},
      a_{Id("Image23"), Id("Image24"), Id("Image34"), Id("Image263"), Id("Image283")},
      b_{Id("Image26"), Id("Image27"), Id("Image35"), Id("Image265"), Id("Image282")},
      c_{Id("Image28"), Id("Image29"), Id("Image36"), Id("Image267"), Id("Image281")},
      d_{Id("Image31"), Id("Image33"), Id("Image269")},
      notOutputs_{Id("Image22"), Id("Image25"), Id("Image30"), Id("Image32")},
      clearLine_{Id("Image288"), Id("Image289"), Id("Image290"), Id("Image291"),
                 Id("Image287"), Id("Image284"), Id("Image285"), Id("Image286")},
      countReadout_(Id("Label11")),
      readoutA_(Id("Label8")),
      readoutB_(Id("Label9")),
      readoutC_(Id("Label10")),
      readoutD_(Id("Label6")),
      clockSwitch_(Id("BitBtn1")),
      timer_(Layout().TimerId("Timer1")) {
  OnClick("BitBtn1", [this] { BitBtn1Click(); });
  OnClick("Button1", [this] { Button1Click(); });
  OnTimer("Timer1", [this] { Timer1Timer(); });
  OnClick("Image1", [this] { Image1Click(); });
  OnClick("Image2", [this] { Image2Click(); });
  OnClick("Image3", [this] { Image3Click(); });
  OnClick("Image4", [this] { Image4Click(); });
}

void CounterWindow::BitBtn1Click() {
  Circuit& c = circuit_;
  c.Toggle(in_.head());
  // The clock is read after its toggle; the outputs are still those of the last click.
  ClockLevel = c.IsLit(in_.head());
  LevelA = c.IsLit(a_.head());
  LevelB = c.IsLit(b_.head());
  LevelC = c.IsLit(c_.head());
  LevelD = c.IsLit(d_.head());
  PrevA = LevelA;
  PrevB = LevelB;
  PrevC = LevelC;
  if (ClockLevel == 0) ++PulseCount;
  c.ShowNumber(countReadout_, PulseCount);
  // Each stage toggles on a falling edge of the one before, so the ripple settles here.
  if (ClockLevel == 0) LevelA = !LevelA;
  if (LevelA == 0 && PrevA == 1) LevelB = !LevelB;
  if (LevelB == 0 && PrevB == 1) LevelC = !LevelC;
  if (LevelC == 0 && PrevC == 1) LevelD = !LevelD;
  c.ShowBit(clockSwitch_, ClockLevel);
  c.ShowBit(readoutA_, LevelA);
  c.ShowBit(readoutB_, LevelB);
  c.ShowBit(readoutC_, LevelC);
  c.ShowBit(readoutD_, LevelD);
  c.SetLit(in_.pieces[1], ClockLevel);
  c.Drive(a_, LevelA);
  c.Drive(b_, LevelB);
  c.Drive(c_, LevelC);
  c.Drive(d_, LevelD);
  c.SetLit(notOutputs_[0], !LevelA);
  c.SetLit(notOutputs_[1], !LevelB);
  c.SetLit(notOutputs_[2], !LevelC);
  c.SetLit(notOutputs_[3], !LevelD);
  DiagramStep();
}

void CounterWindow::Button1Click() {
  Circuit& c = circuit_;
  for (int piece : clearLine_) c.SetLit(piece, true);
  // Enabling a running timer changes nothing, so a second reset does not prolong the pulse.
  c.EnableTimer(timer_, true);
  PulseCount = 0;
  c.ShowNumber(countReadout_, PulseCount);
  for (const kit::Signal* s : {&in_, &a_, &b_, &c_, &d_})
    for (int piece : s->pieces) c.SetLit(piece, false);
  for (int piece : notOutputs_) c.SetLit(piece, true);
  c.ShowBit(readoutB_, false);
  c.ShowBit(readoutA_, false);
  c.ShowBit(readoutC_, false);
  c.ShowBit(readoutD_, false);
  c.ShowBit(clockSwitch_, false);
  DiagramReset();
}

void CounterWindow::Timer1Timer() {
  for (int piece : clearLine_) circuit_.SetLit(piece, false);
  circuit_.EnableTimer(timer_, false);
}

void CounterWindow::DiagramStep() {
  const int column = 2 * (PulseCount % 16) + ClockLevel;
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
