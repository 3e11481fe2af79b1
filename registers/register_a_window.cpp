#include "registers/register_a_window.h"

#include "registers/register_art.h"

namespace registers {

using namespace kit;

namespace {

constexpr Font kTitle{19, true, kBlack};
constexpr Font kHeading{11, true, kBlack};
constexpr Font kBit{16, true, kBlack};
constexpr Font kLsb{11, false, kBlue};

WindowLayout MakeLayout() {
  WindowLayout l;
  l.frame = {378, 190, 544, 410, kBorderGrey};

  // The blocks come first: wire ends and bubbles that touch them cover their outline.
  l.Add(SymbolPicture("Image5", {152, 120, 89, 153}, kRegisterBlock, "edgeflop"));
  l.Add(SymbolPicture("Image8", {328, 120, 57, 153}, kThreeStateBlock, "floatbuf"));

  // Bus bits D1..D4: the run into the register, then the vertical from the switch.
  AddHWire(l, 136, 32, 153, false, "Image37");
  AddVWire(l, 32, 120, 137, false, "Image66");
  AddHWire(l, 164, 53, 153, false, "Image38");
  AddVWirePair(l, VRun(51, 120, 166, 2), VRun(51, 120, 167, 3), false, "Image68");
  AddHWire(l, 192, 73, 153, false, "Image39");
  AddVWire(l, 73, 120, 193, false, "Image70");
  AddHWirePair(l, HRun(218, 95, 153, 2), HRun(218, 96, 153, 3), false, "Image40");
  AddVWirePair(l, VRun(94, 120, 220, 2), VRun(93, 120, 221, 3), false, "Image72");

  // Write input T.
  AddVWire(l, 136, 254, 305, false, "Image35");
  AddHWire(l, 252, 136, 153, false, "Image16");

  // The read line starts at 1: its vertical, the stubs into gates 2, 1, 3, 4 and the
  // dots at its T-junctions.
  AddVWire(l, 312, 128, 305, true, "Image36");
  AddHWire(l, 160, 312, 329, true, "Image53");
  AddHWire(l, 128, 312, 329, true, "Image54");
  AddHWire(l, 200, 312, 329, true, "Image55");
  AddHWire(l, 236, 312, 329, true, "Image15");
  AddDot(l, 311, 159, true, "Image84");
  AddDot(l, 311, 199, true, "Image85");
  AddDot(l, 311, 235, true, "Image86");

  // Inverted outputs NotQ1..NotQ4: an empty register leaves them all lit.
  AddHWire(l, 144, 240, 329, true, "Image41");
  AddHWire(l, 176, 240, 329, true, "Image47");
  AddHWire(l, 216, 240, 329, true, "Image43");
  AddHWire(l, 252, 240, 329, true, "Image44");

  // Outputs Q1..Q4 to the adder; each head is lit two columns past its trace.
  AddHWirePair(l, HRun(128, 234, 249, 2), HRun(128, 234, 251, 3), false, "Image27");
  AddVWire(l, 248, 88, 129, false, "Image61");
  AddHWirePair(l, HRun(164, 234, 257, 2), HRun(164, 234, 259, 3), false, "Image51");
  AddVWire(l, 256, 88, 166, false, "Image62");
  AddHWirePair(l, HRun(200, 234, 265, 2), HRun(200, 234, 267, 3), false, "Image52");
  AddVWire(l, 264, 88, 201, false, "Image63");
  AddHWirePair(l, HRun(238, 234, 273, 2), HRun(238, 234, 275, 3), false, "Image56");
  AddVWire(l, 272, 88, 239, false, "Image64");

  // Bus outputs BusOut1..BusOut4, from the gate bubbles up to the read-outs.
  AddHWire(l, 137, 389, 409, false, "Image45");
  AddVWirePair(l, VRun(408, 120, 139, 2), VRun(408, 120, 140, 3), false, "Image74");
  AddHWire(l, 171, 386, 430, false, "Image46");
  AddVWirePair(l, VRun(428, 120, 172, 2), VRun(428, 120, 174, 3), false, "Image76");
  AddHWire(l, 209, 389, 450, false, "Image42");
  AddVWirePair(l, VRun(448, 120, 209, 2), VRun(448, 120, 212, 3), false, "Image78");
  AddHWire(l, 244, 389, 470, false, "Image48");
  AddVWirePair(l, VRun(468, 120, 246, 2), VRun(468, 120, 247, 3), false, "Image80");

  // Bubbles of the register's inverted outputs and of the three-state gates.
  const auto bubble = [&l](const char* name, int left, int top) {
    l.Add(SymbolPicture(name, {left, top, 7, 17}, kBubble6x8));
  };
  bubble("Image1", 234, 142);
  bubble("Image2", 234, 174);
  bubble("Image3", 234, 214);
  bubble("Image4", 234, 250);
  bubble("Image6", 383, 134);
  bubble("Image7", 383, 168);
  bubble("Image9", 383, 206);
  bubble("Image14", 383, 241);

  l.Add(Label("Label17", 224, 8, "Registr A", kTitle));
  l.Add(Label("Label9", 195, 48, "VÝSTUP DO SČÍTAČKY", kHeading));
  l.Add(Label("Label10", 240, 64, "0", kBit));
  l.Add(Label("Label11", 252, 64, "0", kBit));
  l.Add(Label("Label12", 264, 64, "0", kBit));
  l.Add(Label("Label13", 276, 64, "0", kBit));
  l.Add(Label("Label16", 288, 67, "LSB", kLsb));
  l.Add(Label("Label7", 8, 72, "VSTUP ZE SBĚRNICE", kHeading));
  l.Add(Label("Label8", 392, 72, "VÝSTUP NA SBĚRNICI", kHeading));
  l.Add(Label("Label14", 106, 96, "LSB", kLsb));
  l.Add(Label("Label3", 406, 96, "0", kBit));
  l.Add(Label("Label4", 425, 96, "0", kBit));
  l.Add(Label("Label5", 445, 96, "0", kBit));
  l.Add(Label("Label6", 465, 96, "0", kBit));
  l.Add(Label("Label15", 480, 99, "LSB", kLsb));
  l.Add(Label("Label1", 72, 344, "ZÁPIS DO REGISTRU", kHeading));
  l.Add(Label("Label2", 248, 344, "ČTENÍ Z REGISTRU", kHeading));

  // Switches in tab order: this Qt keeps their creation order when it is asked to
  // move the last one of the chain.
  l.Add(BitButton("BitBtn1", {128, 312, 17, 17}, "0", kBit, 0));
  l.Add(BitButton("BitBtn2", {304, 312, 17, 17}, "1", kBit, 1));
  l.Add(BitButton("BitBtn3", {24, 96, 17, 17}, "0", kBit, 2));
  l.Add(BitButton("BitBtn4", {45, 96, 17, 17}, "0", kBit, 3));
  l.Add(BitButton("BitBtn5", {66, 96, 17, 17}, "0", kBit, 4));
  l.Add(BitButton("BitBtn6", {88, 96, 16, 17}, "0", kBit, 5));
  return l;
}

}  // namespace

const WindowLayout& RegisterAWindow::Layout() {
  static const WindowLayout layout = MakeLayout();
  return layout;
}

RegisterAWindow::RegisterAWindow()
    : CircuitLogic(Layout()),
      t_{Id("Image35"), Id("Image16")},
      readLine_{Id("Image36"), Id("Image53"), Id("Image54"), Id("Image55"), Id("Image15")},
      readDots_{Id("Image84"), Id("Image85"), Id("Image86")},
      d_{{Id("Image37"), Id("Image66")},
         {Id("Image38"), Id("Image68")},
         {Id("Image39"), Id("Image70")},
         {Id("Image40"), Id("Image72")}},
      notQ_{Id("Image41"), Id("Image47"), Id("Image43"), Id("Image44")},
      q_{{Id("Image27"), Id("Image61")},
         {Id("Image51"), Id("Image62")},
         {Id("Image52"), Id("Image63")},
         {Id("Image56"), Id("Image64")}},
      busOut_{{Id("Image45"), Id("Image74")},
              {Id("Image46"), Id("Image76")},
              {Id("Image42"), Id("Image78")},
              {Id("Image48"), Id("Image80")}},
      tSwitch_(Id("BitBtn1")),
      readSwitch_(Id("BitBtn2")),
      busSwitches_{Id("BitBtn3"), Id("BitBtn4"), Id("BitBtn5"), Id("BitBtn6")},
      busReadouts_{Id("Label3"), Id("Label4"), Id("Label5"), Id("Label6")},
      qReadouts_{Id("Label10"), Id("Label11"), Id("Label12"), Id("Label13")} {
  OnClick("BitBtn1", [this] { BitBtn1Click(); });
  OnClick("BitBtn2", [this] { BitBtn2Click(); });
  OnClick("BitBtn3", [this] { BitBtn3Click(); });
  OnClick("BitBtn4", [this] { BitBtn4Click(); });
  OnClick("BitBtn5", [this] { BitBtn5Click(); });
  OnClick("BitBtn6", [this] { BitBtn6Click(); });
  OnClick("Image5", [this] { Image5Click(); });
  OnClick("Image8", [this] { Image8Click(); });
}

void RegisterAWindow::BitBtn1Click() {
  circuit_.Toggle(t_.head());
  Pass(false);
}

void RegisterAWindow::BitBtn2Click() {
  circuit_.Toggle(readLine_.head());
  Pass(true);
}

void RegisterAWindow::BusSwitchClick(int bit) {
  Circuit& c = circuit_;
  c.Toggle(d_[bit].head());
  c.SetLit(d_[bit].pieces[1], c.IsLit(d_[bit].head()));
  Pass(false);
}

void RegisterAWindow::Pass(bool readSwitchPass) {
  Circuit& c = circuit_;
  T = c.IsLit(t_.head());
  ReadLine = c.IsLit(readLine_.head());
  for (int i = 0; i < 4; ++i) D[i] = c.IsLit(d_[i].head());
  for (int i = 0; i < 4; ++i) NotQ[i] = c.IsLit(notQ_[i]);
  for (int i = 0; i < 4; ++i) BusOut[i] = c.IsLit(busOut_[i].head());

  // Transparent while T is 1: the register takes the bus word.
  if (T)
    for (int i = 0; i < 4; ++i) NotQ[i] = !D[i];
  // The three-state gates drive while the read input is 0, from the word just written.
  if (!ReadLine)
    for (int i = 0; i < 4; ++i) BusOut[i] = !NotQ[i];

  c.Drive(t_, T);
  c.Drive(readLine_, ReadLine);
  // Only the read switch changes the read line, so only its pass touches the dots.
  if (readSwitchPass)
    for (int dot : readDots_.pieces) c.SetLit(dot, ReadLine);
  for (int i = 0; i < 4; ++i) c.SetLit(d_[i].head(), D[i]);
  for (int i = 0; i < 4; ++i) c.SetLit(notQ_[i], NotQ[i]);
  for (int i = 0; i < 4; ++i) c.SetLit(q_[i].head(), !NotQ[i]);
  for (int i = 0; i < 4; ++i) c.SetLit(q_[i].pieces[1], !NotQ[i]);
  for (int i = 0; i < 4; ++i) c.SetLit(busOut_[i].head(), BusOut[i]);
  for (int i = 0; i < 4; ++i) c.SetLit(busOut_[i].pieces[1], BusOut[i]);

  c.ShowBit(tSwitch_, T);
  c.ShowBit(readSwitch_, ReadLine);
  for (int i = 0; i < 4; ++i) c.ShowBit(busSwitches_[i], D[i]);
  for (int i = 0; i < 4; ++i) c.ShowBit(busReadouts_[i], BusOut[i]);
  for (int i = 0; i < 4; ++i) c.ShowBit(qReadouts_[i], !NotQ[i]);
}

}  // namespace registers
