#include "registers/register_a_window.h"

#include "registers/register_symbols.h"

namespace registers {

using namespace kit;

namespace {

constexpr LatchWires kLatch{
    .t = {VPiece("Image35", 136, 254, 305), HPiece("Image16", 252, 136, 153)},
    .d = {{HPiece("Image37", 136, 32, 153), VPiece("Image66", 32, 120, 137)},
          {HPiece("Image38", 164, 53, 153), VPiece("Image68", 51, 120, 166, 51, 167)},
          {HPiece("Image39", 192, 73, 153), VPiece("Image70", 73, 120, 193)},
          {HPiece("Image40", 218, 95, 153, 96, 153), VPiece("Image72", 94, 120, 220, 93, 221)}},
    // Each head is lit two columns past its trace.
    .q = {{HPiece("Image27", 128, 234, 249, 234, 251), VPiece("Image61", 248, 88, 129)},
          {HPiece("Image51", 164, 234, 257, 234, 259), VPiece("Image62", 256, 88, 166)},
          {HPiece("Image52", 200, 234, 265, 234, 267), VPiece("Image63", 264, 88, 201)},
          {HPiece("Image56", 238, 234, 273, 234, 275), VPiece("Image64", 272, 88, 239)}},
};

// The read line's vertical, then its stubs into gates 2, 1, 3 and 4.
constexpr WirePiece kReadLine[] = {VPiece("Image36", 312, 128, 305), HPiece("Image53", 160, 312, 329),
                                   HPiece("Image54", 128, 312, 329), HPiece("Image55", 200, 312, 329),
                                   HPiece("Image15", 236, 312, 329)};
// A picture placed by its top-left corner.
struct Place {
  const char* name;
  int left, top;
};
// The dots at the read line's T-junctions.
constexpr Place kReadDots[] = {{"Image84", 311, 159}, {"Image85", 311, 199}, {"Image86", 311, 235}};

// From the register's output bubbles into the lower inputs of the three-state gates.
constexpr WirePiece kNotQ[] = {HPiece("Image41", 144, 240, 329), HPiece("Image47", 176, 240, 329),
                               HPiece("Image43", 216, 240, 329), HPiece("Image44", 252, 240, 329)};

// From the gate bubbles up to the read-outs.
constexpr TwoPieceSignal kBusOut[] = {
    {HPiece("Image45", 137, 389, 409), VPiece("Image74", 408, 120, 139, 408, 140)},
    {HPiece("Image46", 171, 386, 430), VPiece("Image76", 428, 120, 172, 428, 174)},
    {HPiece("Image42", 209, 389, 450), VPiece("Image78", 448, 120, 209, 448, 212)},
    {HPiece("Image48", 244, 389, 470), VPiece("Image80", 468, 120, 246, 468, 247)},
};

constexpr const char* kBusReadouts[4] = {"Label3", "Label4", "Label5", "Label6"};

WindowLayout MakeLayout() {
  WindowLayout l;
  l.frame = {378, 190, 544, 410, kBorderGrey};

  // The blocks come first: wire ends and bubbles that touch them cover their outline.
  l.Add(RegisterBlock(152, 120));
  l.Add(SymbolPicture("Image8", {328, 120, 57, 153}, kThreeStateBlock, "floatbuf"));

  for (const TwoPieceSignal& d : kLatch.d) AddSignal(l, d);
  AddSignal(l, kLatch.t);
  // The read line starts at 1, and an empty register leaves NotQ1..NotQ4 all lit.
  for (const WirePiece& piece : kReadLine) AddPiece(l, piece, true);
  for (const Place& dot : kReadDots) AddDot(l, dot.left, dot.top, true, dot.name);
  for (const WirePiece& piece : kNotQ) AddPiece(l, piece, true);
  for (const TwoPieceSignal& q : kLatch.q) AddSignal(l, q);
  for (const TwoPieceSignal& bus : kBusOut) AddSignal(l, bus);

  // Bubbles of the register's inverted outputs and of the three-state gates.
  for (const Place& b : {Place{"Image1", 234, 142}, Place{"Image2", 234, 174}, Place{"Image3", 234, 214},
                         Place{"Image4", 234, 250}, Place{"Image6", 383, 134}, Place{"Image7", 383, 168},
                         Place{"Image9", 383, 206}, Place{"Image14", 383, 241}})
    l.Add(SymbolPicture(b.name, {b.left, b.top, 7, 17}, kBubble6x8));

  l.Add(Title("Label17", 224, 8, "Registr A"));
  l.Add(Heading("Label9", 195, 48, "VÝSTUP DO SČÍTAČKY"));
  AddReadouts(l, kQReadouts, {240, 252, 264, 276}, 64, "Q", "výstup do sčítačky");
  l.Add(LsbMark("Label16", 288, 67));
  l.Add(Heading("Label7", 8, 72, "VSTUP ZE SBĚRNICE"));
  l.Add(Heading("Label8", 392, 72, "VÝSTUP NA SBĚRNICI"));
  l.Add(LsbMark("Label14", 106, 96));
  AddReadouts(l, kBusReadouts, {406, 425, 445, 465}, 96, "sběrnice ", "výstup na sběrnici");
  l.Add(LsbMark("Label15", 480, 99));
  l.Add(Heading("Label1", 72, 344, "ZÁPIS DO REGISTRU"));
  l.Add(Heading("Label2", 248, 344, "ČTENÍ Z REGISTRU"));

  AddRegisterSwitches(l,
                      {{"BitBtn1", "T", {128, 312, 17, 17}, "0", "zápis do registru"},
                       {"BitBtn2", "ČTENÍ", {304, 312, 17, 17}, "1", "čtení z registru"}},
                      {{24, 96, 17, 17}, {45, 96, 17, 17}, {66, 96, 17, 17}, {88, 96, 16, 17}});
  l.accessibleName = "Registr A";
  // The quiz asks the word to the adder, then the word on the bus; the bus read-outs keep
  // the last word driven while the read input is 1, so they are asked as bits.
  for (const char* name : kQReadouts) l.Ask(name);
  for (const char* name : kBusReadouts) l.Ask(name);

  LinkRegisterBlock(l, kLatch);
  // The three-state block opens one section, the nearest to the click: D its bit as the
  // register stores it, ČTENÍ the read input.
  std::vector<Link> sections;
  for (int i = 0; i < 4; ++i) {
    Link link;
    link.part = "bit " + std::to_string(i + 1);
    link.inputs = {{"D", LitProbe(l.Id(kLatch.q[i].head.name))}, {"ČTENÍ", LitProbe(l.Id(kReadLine[0].name))}};
    link.anchorX = 356;
    link.anchorY = kBusOut[i].head.lit.top;
    sections.push_back(std::move(link));
  }
  l.SetLinks("Image8", std::move(sections));
  return l;
}

}  // namespace

const WindowLayout& RegisterAWindow::Layout() {
  static const WindowLayout layout = MakeLayout();
  return layout;
}

RegisterAWindow::RegisterAWindow()
    : RegisterWindow(Layout(), kLatch),
      readSwitch_(Id("BitBtn2")) {
  for (const WirePiece& piece : kReadLine) readLine_.pieces.push_back(Id(piece.name));
  for (const Place& dot : kReadDots) readDots_.pieces.push_back(Id(dot.name));
  for (int i = 0; i < 4; ++i) {
    notQ_[i] = Id(kNotQ[i].name);
    busOut_[i] = SignalOf(kBusOut[i]);
    busReadouts_[i] = Id(kBusReadouts[i]);
  }
  OnClick("BitBtn2", [this] { BitBtn2Click(); });
}

void RegisterAWindow::BitBtn2Click() {
  circuit_.Toggle(readLine_.head());
  Pass();
}

void RegisterAWindow::Pass() {
  Circuit& c = circuit_;
  const auto [T, D] = TakeInputs();
  const kit::WindowVariable ReadLine = c.IsLit(readLine_.head());
  Word NotQ, BusOut;  // NotQ1 .. NotQ4, BusOut1 .. BusOut4
  for (int i = 0; i < 4; ++i) NotQ[i] = c.IsLit(notQ_[i]);
  for (int i = 0; i < 4; ++i) BusOut[i] = c.IsLit(busOut_[i].head());

  // Transparent while T is 1: the register takes the bus word.
  if (T) NotQ = Not(D);
  // The three-state gates drive while the read input is 0, from the word just written.
  if (!ReadLine) BusOut = Not(NotQ);
  const Word q = Not(NotQ);

  c.Drive(t_, T);
  c.Drive(readLine_, ReadLine);
  // Only the read switch changes the read line; in every other pass the dots already
  // hold it.
  for (int dot : readDots_.pieces) c.SetLit(dot, ReadLine);
  for (int i = 0; i < 4; ++i) c.SetLit(d_[i].head(), D[i]);
  for (int i = 0; i < 4; ++i) c.SetLit(notQ_[i], NotQ[i]);
  ShowWord(q_, q);
  ShowWord(busOut_, BusOut);

  c.ShowBit(tSwitch_, T);
  c.ShowBit(readSwitch_, ReadLine);
  ShowBits(busSwitches_, D);
  ShowBits(busReadouts_, BusOut);
  ShowBits(qReadouts_, q);
}

}  // namespace registers
