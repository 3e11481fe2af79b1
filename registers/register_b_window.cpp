#include "registers/register_b_window.h"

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
  l.frame = {493, 153, 393, 394, kBorderGrey};

  // The block comes first: the wire ends that touch it cover its outline.
  l.Add(SymbolPicture("Image5", {152, 96, 89, 153}, kRegisterBlock, "edgeflop"));

  // Bus bits D1..D4: the run into the register, then the vertical from the switch.
  AddHWire(l, 112, 24, 153, false, "Image37");
  AddVWire(l, 24, 94, 113, false, "Image2");
  AddHWire(l, 140, 43, 153, false, "Image38");
  AddVWire(l, 43, 94, 142, false, "Image4");
  AddHWire(l, 168, 64, 153, false, "Image39");
  AddVWirePair(l, VRun(62, 94, 170, 2), VRun(62, 94, 171, 3), false, "Image7");
  AddHWire(l, 194, 81, 153, false, "Image40");
  AddVWire(l, 81, 94, 196, false, "Image9");

  // Write input T.
  AddVWire(l, 136, 230, 281, false, "Image35");
  AddHWire(l, 228, 136, 153, false, "Image16");

  // Outputs Q1..Q4, from the Q cells up to the read-outs.
  AddHWire(l, 112, 234, 273, false, "Image27");
  AddVWirePair(l, VRun(272, 94, 114, 2), VRun(272, 94, 115, 3), false, "Image15");
  AddHWire(l, 148, 234, 293, false, "Image51");
  AddVWirePair(l, VRun(291, 94, 149, 2), VRun(291, 94, 151, 3), false, "Image19");
  AddHWire(l, 184, 234, 313, false, "Image52");
  AddVWirePair(l, VRun(312, 94, 186, 2), VRun(311, 94, 187, 3), false, "Image21");
  AddHWire(l, 222, 234, 334, false, "Image56");
  AddVWirePair(l, VRun(332, 94, 224, 2), VRun(331, 94, 225, 3), false, "Image23");

  l.Add(Label("Label4", 160, 8, "Registr B", kTitle));
  l.Add(Label("Label7", 8, 48, "VSTUP ZE SBĚRNICE", kHeading));
  l.Add(Label("Label9", 235, 48, "VÝSTUP DO SČÍTAČKY", kHeading));
  l.Add(Label("Label2", 96, 72, "LSB", kLsb));
  l.Add(Label("Label10", 269, 72, "0", kBit));
  l.Add(Label("Label11", 288, 72, "0", kBit));
  l.Add(Label("Label12", 308, 72, "0", kBit));
  l.Add(Label("Label13", 328, 72, "0", kBit));
  l.Add(Label("Label3", 344, 75, "LSB", kLsb));
  l.Add(Label("Label1", 72, 320, "ZÁPIS DO REGISTRU", kHeading));

  // Switches in tab order: this Qt keeps their creation order when it is asked to
  // move the last one of the chain.
  l.Add(BitButton("BitBtn1", {128, 288, 17, 17}, "0", kBit, 0));
  l.Add(BitButton("BitBtn3", {16, 72, 17, 17}, "0", kBit, 1));
  l.Add(BitButton("BitBtn4", {36, 72, 17, 17}, "0", kBit, 2));
  l.Add(BitButton("BitBtn5", {55, 72, 17, 17}, "0", kBit, 3));
  l.Add(BitButton("BitBtn6", {75, 72, 17, 17}, "0", kBit, 4));
  return l;
}

}  // namespace

const WindowLayout& RegisterBWindow::Layout() {
  static const WindowLayout layout = MakeLayout();
  return layout;
}

RegisterBWindow::RegisterBWindow()
    : CircuitLogic(Layout()),
      t_{Id("Image35"), Id("Image16")},
      d_{{Id("Image37"), Id("Image2")},
         {Id("Image38"), Id("Image4")},
         {Id("Image39"), Id("Image7")},
         {Id("Image40"), Id("Image9")}},
      q_{{Id("Image27"), Id("Image15")},
         {Id("Image51"), Id("Image19")},
         {Id("Image52"), Id("Image21")},
         {Id("Image56"), Id("Image23")}},
      tSwitch_(Id("BitBtn1")),
      busSwitches_{Id("BitBtn3"), Id("BitBtn4"), Id("BitBtn5"), Id("BitBtn6")},
      qReadouts_{Id("Label10"), Id("Label11"), Id("Label12"), Id("Label13")} {
  OnClick("BitBtn1", [this] { BitBtn1Click(); });
  OnClick("BitBtn3", [this] { BitBtn3Click(); });
  OnClick("BitBtn4", [this] { BitBtn4Click(); });
  OnClick("BitBtn5", [this] { BitBtn5Click(); });
  OnClick("BitBtn6", [this] { BitBtn6Click(); });
  OnClick("Image5", [this] { Image5Click(); });
}

void RegisterBWindow::BitBtn1Click() {
  circuit_.Toggle(t_.head());
  Pass();
}

void RegisterBWindow::BusSwitchClick(int bit) {
  Circuit& c = circuit_;
  c.Toggle(d_[bit].head());
  c.SetLit(d_[bit].pieces[1], c.IsLit(d_[bit].head()));
  Pass();
}

void RegisterBWindow::Pass() {
  Circuit& c = circuit_;
  T = c.IsLit(t_.head());
  for (int i = 0; i < 4; ++i) D[i] = c.IsLit(d_[i].head());
  for (int i = 0; i < 4; ++i) Q[i] = c.IsLit(q_[i].head());

  // Transparent while T is 1, holding while it is 0.
  if (T)
    for (int i = 0; i < 4; ++i) Q[i] = D[i];

  // The bus wires are left as the trigger set them.
  c.Drive(t_, T);
  for (int i = 0; i < 4; ++i) c.SetLit(q_[i].head(), Q[i]);
  for (int i = 0; i < 4; ++i) c.SetLit(q_[i].pieces[1], Q[i]);

  c.ShowBit(tSwitch_, T);
  for (int i = 0; i < 4; ++i) c.ShowBit(busSwitches_[i], D[i]);
  for (int i = 0; i < 4; ++i) c.ShowBit(qReadouts_[i], Q[i]);
}

}  // namespace registers
