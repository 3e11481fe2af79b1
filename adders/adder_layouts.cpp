// The layouts of both adder windows. Wire pieces are written as their lit runs, as the
// drawings give them; an idle run is given only where it differs from its overlay.
// Paint order: gate boxes with their bubbles, then every idle trace, then every lit
// overlay, then the labels, so that a lit wire is never cut by an idle one it crosses.
#include <deque>
#include <string>

#include "adders/adder_symbols.h"
#include "adders/adder_design.h"
#include "adders/cell_logic.h"
#include "kit/core/controls.h"

namespace adders {

using namespace kit;

namespace {

// One signal's pieces, head first, in the order a Drive writes them.
class Net {
 public:
  Net(Signal* target, std::string head, bool lit) : target_(target), head_(std::move(head)), lit_(lit) {}

  Net& H(int y, int x1, int x2) { return H(y, x1, x2, x1, x2); }
  Net& H(int y, int x1, int x2, int idleX1, int idleX2) {
    pieces_.push_back({IdleHSeg({}, HRun(y, idleX1, idleX2, 2)), LitHSeg(NextName(), HRun(y, x1, x2, 3), lit_)});
    return *this;
  }
  Net& V(int x, int y1, int y2) { return V(x, y1, y2, y1, y2); }
  Net& V(int x, int y1, int y2, int idleY1, int idleY2) {
    pieces_.push_back({IdleVSeg({}, VRun(x, idleY1, idleY2, 2)), LitVSeg(NextName(), VRun(x, y1, y2, 3), lit_)});
    return *this;
  }
  Net& D(int x, int y) {
    pieces_.push_back({IdleDot({}, {x, y, 4, 4}), LitDot(NextName(), {x, y, 5, 5}, lit_)});
    return *this;
  }

 private:
  friend class Builder;
  struct Piece {
    Component idle, lit;
  };
  // Only the head has a name in the layout.
  std::string NextName() const { return pieces_.empty() ? head_ : std::string(); }

  Signal* target_;
  std::string head_;
  bool lit_;
  std::vector<Piece> pieces_;
};

class Builder {
 public:
  explicit Builder(WindowLayout& layout) : l_(layout) {}

  int Gate(const char* name, int x, int y, const char* bubble, int bubbleX, int bubbleY) {
    const int id = l_.Add(SymbolPicture(name, {x, y, 25, 33}, kGateBox, "strokegate"));
    l_.Add(SymbolPicture(bubble, {bubbleX, bubbleY, 9, 13}, kit::kBubble6x8));
    return id;
  }
  Net& Wire(Signal& target, const char* head, bool lit) { return nets_.emplace_back(&target, head, lit); }
  void IdleOnly(Box box) { idleOnly_.push_back(box); }

  // Adds the wires to the layout and fills in the signals' piece ids.
  void Emit() {
    for (const Net& net : nets_)
      for (const Net::Piece& p : net.pieces_) l_.Add(p.idle);
    for (const Box& box : idleOnly_) l_.Add(IdleHSeg({}, box));
    for (const Net& net : nets_) {
      std::vector<int> ids;
      for (const Net::Piece& p : net.pieces_) ids.push_back(l_.Add(p.lit));
      *net.target_ = Signal(std::move(ids));
    }
    nets_.clear();
    idleOnly_.clear();
  }

 private:
  WindowLayout& l_;
  std::deque<Net> nets_;
  std::vector<Box> idleOnly_;
};

constexpr bool kLit = true, kDark = false;

// A gate box and its bubble, which stands 24 px right of the box's left edge and 12 or
// 13 px below its top.
struct GatePlace {
  const char* name;
  int left, top;
  const char* bubble;
  int bubbleDrop;
};

// The gate pictures of each cell, G1 to G9 (bit 0: G1 to G4 and the carry inverter).
// Both windows draw bits 0 and 1 alike, with the same names; the four-bit window goes on
// with bits 2 and 3.
constexpr GatePlace kGatePlaces[4][9] = {
    {{"Image2", 128, 32, "Image12", 12}, {"Image1", 176, 8, "Image11", 12},
     {"Image3", 176, 56, "Image13", 12}, {"Image6", 224, 32, "Image14", 12},
     {"Image344", 224, 96, "Image346", 13}},
    {{"Image51", 128, 160, "Image61", 12}, {"Image50", 176, 136, "Image60", 12},
     {"Image52", 176, 184, "Image62", 12}, {"Image53", 224, 160, "Image63", 13},
     {"Image198", 280, 128, "Image208", 12}, {"Image197", 328, 104, "Image207", 12},
     {"Image199", 328, 152, "Image209", 12}, {"Image200", 376, 128, "Image210", 12},
     {"Image67", 328, 208, "Image95", 13}},
    {{"Image100", 128, 272, "Image110", 12}, {"Image99", 176, 248, "Image109", 12},
     {"Image101", 176, 296, "Image111", 12}, {"Image102", 224, 272, "Image112", 13},
     {"Image247", 384, 240, "Image257", 12}, {"Image246", 432, 216, "Image256", 12},
     {"Image248", 432, 264, "Image258", 12}, {"Image249", 480, 240, "Image259", 12},
     {"Image116", 432, 320, "Image144", 13}},
    {{"Image149", 128, 384, "Image159", 12}, {"Image148", 176, 360, "Image158", 12},
     {"Image150", 176, 408, "Image160", 12}, {"Image151", 224, 384, "Image161", 12},
     {"Image296", 488, 352, "Image306", 12}, {"Image295", 536, 328, "Image305", 12},
     {"Image297", 536, 376, "Image307", 12}, {"Image298", 584, 352, "Image308", 12},
     {"Image357", 536, 424, "Image358", 13}},
};

void AddGates(Builder& b, AdderDesign& d) {
  CheckLayout(d.bits >= 1 && d.bits <= 4, "an adder of more bits than there are gate places");
  for (std::size_t i = 0; i < static_cast<std::size_t>(d.bits); ++i) {
    for (std::size_t g = 0; g < 9; ++g) {
      const GatePlace& p = kGatePlaces[i][g];
      if (p.name != nullptr) d.gates[i][g] = b.Gate(p.name, p.left, p.top, p.bubble, p.left + 24, p.top + p.bubbleDrop);
    }
  }
}

// The wires of bits 0 and 1 that both windows draw alike; the B wires rise from the
// switches at `bSwitchTop`.
void AddLowerWires(Builder& b, AdderDesign& d, int bSwitchTop) {
  b.Wire(d.a[0], "Image398", kDark).V(80, 48, 56).H(55, 80, 104).V(104, 16, 56).H(16, 104, 176).D(119, 15)
      .V(120, 16, 40).H(40, 120, 128);
  b.Wire(d.a[1], "Image399", kDark).V(64, 48, 144).H(144, 64, 176).D(119, 143).V(120, 144, 168).H(168, 120, 128);
  b.Wire(d.nab[0], "Image38", kLit).H(47, 158, 168).H(32, 168, 176).D(167, 46).V(168, 32, 104)
      .H(64, 167, 175, 168, 176).D(167, 63).H(104, 168, 224).H(120, 216, 224).V(216, 104, 120).D(215, 103);
  b.Wire(d.pa[0], "Image40", kLit).H(23, 206, 216).V(216, 24, 40).H(40, 216, 224);
  b.Wire(d.pb[0], "Image39", kLit).H(71, 206, 216).V(216, 56, 72).H(56, 216, 224);
  b.Wire(d.c[1], "Image227", kDark).H(112, 254, 328).D(271, 111).V(272, 112, 136).H(136, 272, 280);
  b.Wire(d.nab[1], "Image87", kLit).H(175, 158, 168).H(160, 168, 176).H(192, 168, 175, 168, 176).D(167, 174)
      .V(168, 160, 232).D(167, 191).H(232, 168, 328);
  b.Wire(d.pa[1], "Image89", kLit).H(151, 206, 216).V(216, 152, 168).H(168, 216, 224);
  b.Wire(d.pb[1], "Image88", kLit).H(199, 206, 216).V(216, 184, 200).H(184, 216, 224);
  b.Wire(d.h[1], "Image230", kDark).H(176, 254, 328).D(271, 175).V(272, 152, 176).H(152, 272, 280);
  b.Wire(d.nhc[1], "Image234", kLit).H(143, 310, 320).H(160, 319, 327, 320, 328).H(128, 320, 328).H(216, 320, 328)
      .D(319, 142).D(319, 159).V(320, 128, 216);
  b.Wire(d.qc[1], "Image236", kLit).H(119, 358, 368).V(368, 120, 136).H(136, 368, 376);
  b.Wire(d.qh[1], "Image235", kLit).H(167, 358, 368).V(368, 152, 168).H(152, 368, 376);
  b.Wire(d.b[0], "Image401", kDark).V(80, 80, bSwitchTop).H(80, 80, 176).D(119, 79).V(120, 56, 80).H(56, 120, 128);
  b.Wire(d.b[1], "Image403", kDark).V(64, 208, bSwitchTop).H(208, 64, 176).D(119, 207).V(120, 184, 208)
      .H(184, 120, 128);
  // A stub at G9's upper pin that no signal lights.
  b.IdleOnly(HRun(216, 328, 328, 2));
}

// The switch of one operand bit. Both windows name and place them alike: A0 is
// "Button4" and B0 "Button8", higher bits count down and stand further left, and the
// tab order runs from the top bit of A to bit 0 of B.
void AddSwitch(AdderDesign& d, bool operandA, int bit, int top) {
  const int tab = (operandA ? 0 : d.bits) + d.bits - 1 - bit;
  const std::string name = "Button" + std::to_string((operandA ? 4 : 8) - bit);
  (operandA ? d.aSwitch : d.bSwitch)[static_cast<std::size_t>(bit)] = AddSwitches(
      d.layout, {{name, (operandA ? "A" : "B") + std::to_string(bit), {72 - 16 * bit, top, 17, 17}}}, tab,
      kBlueBold16)[0];
}

struct Place {
  int left, top;
};

// Where a window puts its labels; the sum bit read-outs stand in a row from the top bit.
struct LabelPlaces {
  Place aName, bName, aLsb, bLsb, aNumber, bNumber;
  Place topSumBit;
  int sumBitStep;
  Place sumLsb;
  const char* sumNumberName;
  Place sumNumber;
};

// The names, "LSB" marks and read-outs, in the same order in both windows. The read-out
// of sum bit i is "Label<5+i>".
void AddLabels(AdderDesign& d, const LabelPlaces& p) {
  WindowLayout& l = d.layout;
  l.Add(Label("Label1", p.aName.left, p.aName.top, "A", kBold19));
  l.Add(Label("Label2", p.bName.left, p.bName.top, "B", kBold19));
  l.Add(Label("Label3", p.aLsb.left, p.aLsb.top, "LSB", kBlue11));
  l.Add(Label("Label4", p.bLsb.left, p.bLsb.top, "LSB", kBlue11));
  d.aNumber = l.Add(Label("Label11", p.aNumber.left, p.aNumber.top, "0", kBlueBold19));
  d.bNumber = l.Add(Label("Label12", p.bNumber.left, p.bNumber.top, "0", kBlueBold19));
  for (int i = d.bits; i >= 0; --i) {
    const int left = p.topSumBit.left + p.sumBitStep * (d.bits - i);
    d.sumBit[static_cast<std::size_t>(i)] =
        l.Add(Label("Label" + std::to_string(5 + i), left, p.topSumBit.top, "0", kBold16));
    l.Name("Label" + std::to_string(5 + i), "S" + std::to_string(i));
  }
  l.Add(Label("Label10", p.sumLsb.left, p.sumLsb.top, "LSB", kBlue11));
  d.sumNumber = l.Add(Label(p.sumNumberName, p.sumNumber.left, p.sumNumber.top, "0", kBlueBold19));
  l.Name("Label11", "A");
  l.Name("Label12", "B");
  l.Name(p.sumNumberName, "součet");
  // The quiz asks the sum bits, the carry out first, as they read; the sum in decimal would tell.
  for (int i = d.bits; i >= 0; --i) l.Ask("Label" + std::to_string(5 + i));
  l.HideWhileAsking(d.sumNumber);
}

// Each gate opens `strokegate` with the levels on its two pins, as the cells wire them;
// the gates are numbered in reading order, as the picture shows no numbers.
void LinkGates(AdderDesign& d) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(d.bits); ++i) {
    // The cell's nets by their role, as the cells name them.
    const std::array<const Signal*, cells::kNets> nets = {&d.a[i],  &d.b[i],   &d.c[i],  &d.nab[i],
                                                          &d.pa[i], &d.pb[i],  &d.h[i],  &d.nhc[i],
                                                          &d.qc[i], &d.qh[i],  &d.s[i],  &d.c[i + 1]};
    const auto link = [&](std::size_t g, const cells::GateWiring& w) {
      d.layout.components[static_cast<std::size_t>(d.gates[i][g])].links = {
          NandGateLink({}, {nets[w.upper]->head(), nets[w.lower]->head()})};
    };
    if (i == 0) {
      for (std::size_t g = 0; g < cells::kHalfAdderGates.size(); ++g) link(g, cells::kHalfAdderGates[g]);
    } else {
      for (std::size_t g = 0; g < cells::kFullAdderGates.size(); ++g) link(g, cells::kFullAdderGates[g]);
    }
  }
  NumberParts(d.layout, "strokegate", "hradlo");
}

// What both windows lay out first: the frame, the gates of every bit, the wires of bits
// 0 and 1. The window's own wires follow before the builder emits them.
void Begin(AdderDesign& d, Builder& b, int bits, WindowFrame frame, int bSwitchTop) {
  d.bits = bits;
  d.layout.frame = frame;
  AddGates(b, d);
  AddLowerWires(b, d, bSwitchTop);
}

AdderDesign MakePairSum() {
  AdderDesign d;
  WindowLayout& l = d.layout;
  Builder b(l);
  Begin(d, b, 2, {261, 186, 513, 354, kBorderGrey}, 232);
  l.accessibleName = "dvoubitová sčítačka";
  b.Wire(d.s[0], "Image46", kDark).H(47, 254, 456).V(456, 47, 232, 48, 232);
  b.Wire(d.s[1], "Image242", kDark).H(143, 406, 432).V(432, 143, 232, 144, 232);
  b.Wire(d.c[2], "Image276", kDark).H(224, 358, 408).V(408, 224, 232);
  b.Emit();
  LinkGates(d);

  // The switches in the order of the window's controls: bit 0 before bit 1.
  AddSwitch(d, true, 0, 32);
  AddSwitch(d, true, 1, 32);
  AddSwitch(d, false, 0, 232);
  AddSwitch(d, false, 1, 232);
  Component launcher = PushButton("Button1", {8, 288, 121, 25}, "čtyřbitová sčítačka", kBold11, 4);
  launcher.launches = "nibblesum";
  // The four-bit adder opens with A and B as two-bit numbers, their upper bits 0.
  Link operands;
  for (const char* operand : {"A", "B"}) {
    const std::array<Signal, 4>& bits = operand[0] == 'A' ? d.a : d.b;
    for (std::size_t bit = 0; bit < 4; ++bit)
      operands.inputs.push_back({operand + std::to_string(bit), bit < 2 ? LitProbe(bits[bit].head()) : ConstantProbe(false)});
  }
  launcher.links = {operands};
  l.Add(std::move(launcher));
  AddLabels(d, {{32, 28}, {32, 228}, {72, 16}, {72, 248}, {8, 28}, {8, 228}, {408, 237}, 24, {472, 240}, "Label8",
                {384, 256}});
  return d;
}

AdderDesign MakeNibbleSum() {
  AdderDesign d;
  WindowLayout& l = d.layout;
  Builder b(l);
  Begin(d, b, 4, {150, 112, 759, 501, kBorderGrey}, 400);
  l.accessibleName = "čtyřbitová sčítačka";
  b.Wire(d.a[2], "Image400", kDark).V(48, 48, 256).H(256, 48, 176).D(119, 255).V(120, 256, 280).H(280, 120, 128);
  b.Wire(d.b[2], "Image404", kDark).V(48, 320, 400).H(320, 48, 176).D(119, 319).V(120, 296, 320).H(296, 120, 128);
  b.Wire(d.a[3], "Image402", kDark).V(32, 48, 368).H(368, 32, 176).D(119, 367).V(120, 368, 392).H(392, 120, 128);
  b.Wire(d.b[3], "Image406", kDark).V(32, 392, 400).H(392, 32, 104).V(104, 392, 432).H(432, 104, 176).D(119, 431)
      .V(120, 408, 432).H(408, 120, 128);
  b.Wire(d.s[0], "Image46", kDark).H(47, 254, 722, 254, 721).V(720, 48, 320);
  b.Wire(d.s[1], "Image242", kDark).H(143, 406, 706, 406, 705).V(704, 144, 320);
  b.Wire(d.c[2], "Image276", kDark).H(224, 358, 432).D(375, 223).V(376, 224, 248).H(248, 376, 384);
  b.Wire(d.nab[2], "Image136", kLit).H(287, 158, 168).V(168, 272, 344).H(272, 168, 176).D(167, 286).D(167, 303)
      .H(304, 168, 175, 168, 176).H(344, 168, 432);
  b.Wire(d.pa[2], "Image138", kLit).H(263, 206, 216).H(280, 216, 224).V(216, 264, 280);
  b.Wire(d.pb[2], "Image137", kLit).H(311, 206, 216).V(216, 296, 312).H(296, 216, 224);
  b.Wire(d.h[2], "Image279", kDark).H(288, 254, 432).D(375, 287).V(376, 264, 288).H(264, 376, 384);
  b.Wire(d.nhc[2], "Image283", kLit).H(255, 414, 424).H(240, 424, 432).H(272, 423, 431, 424, 432).H(328, 424, 432)
      .D(423, 254).D(423, 271).V(424, 240, 328);
  b.Wire(d.qc[2], "Image285", kLit).H(231, 462, 472).V(472, 232, 248).H(248, 472, 480);
  b.Wire(d.qh[2], "Image284", kLit).H(279, 462, 472).H(264, 472, 480).V(472, 264, 280);
  b.Wire(d.s[2], "Image291", kDark).H(255, 510, 690, 510, 689).V(688, 256, 320);
  b.Wire(d.c[3], "Image325", kDark).H(336, 462, 536).D(479, 335).V(480, 336, 360).H(360, 480, 488);
  b.Wire(d.nab[3], "Image185", kLit).H(399, 158, 168).H(384, 168, 176).D(167, 398).H(416, 168, 175, 168, 176)
      .D(167, 415).V(168, 384, 448).H(448, 168, 536);
  b.Wire(d.pa[3], "Image187", kLit).H(375, 206, 216).V(216, 376, 392).H(392, 216, 224);
  b.Wire(d.pb[3], "Image186", kLit).H(423, 206, 216).V(216, 408, 424).H(408, 216, 224);
  b.Wire(d.h[3], "Image193", kDark).H(399, 254, 536).D(479, 398).V(480, 376, 400).H(376, 480, 488);
  b.Wire(d.nhc[3], "Image332", kLit).H(367, 518, 528).H(352, 528, 536).H(384, 527, 535, 528, 536).H(432, 528, 536)
      .D(527, 366).D(527, 383).V(528, 352, 432);
  b.Wire(d.qc[3], "Image334", kLit).H(343, 566, 576).V(576, 344, 360).H(360, 576, 584);
  b.Wire(d.qh[3], "Image333", kLit).H(391, 566, 576).V(576, 376, 392).H(376, 576, 584);
  b.Wire(d.s[3], "Image340", kDark).H(367, 614, 624).V(624, 280, 369, 280, 368).H(279, 624, 674, 624, 673)
      .V(672, 280, 320);
  b.Wire(d.c[4], "Image328", kDark).H(440, 566, 640).V(640, 304, 441, 304, 440).H(303, 640, 658, 640, 657)
      .V(656, 304, 320);
  b.Emit();
  LinkGates(d);

  // The most significant switch stands leftmost and comes first.
  for (int bit = 3; bit >= 0; --bit) AddSwitch(d, true, bit, 32);
  for (int bit = 3; bit >= 0; --bit) AddSwitch(d, false, bit, 400);
  AddLabels(d, {{8, 28}, {8, 396}, {72, 16}, {72, 416}, {16, 4}, {16, 428}, {654, 325}, 16, {720, 344}, "Label13",
                {688, 364}});
  return d;
}

}  // namespace

const AdderDesign& PairSumDesign() {
  static const AdderDesign design = MakePairSum();
  return design;
}

const AdderDesign& NibbleSumDesign() {
  static const AdderDesign design = MakeNibbleSum();
  return design;
}

}  // namespace adders
