// The reference models of the windows, one small class per kind of circuit, each worked
// out from what the circuit computes (sums, selected outputs, latch contents, pulse
// counts), never by calling the window's code. Piece lists come from the layout names
// or from a design's published signal lists.
#include <array>
#include <string>

#include "adders/adder_design.h"
#include "adders/adder_window.h"
#include "control/control_matrix_window.h"
#include "counter/counter_window.h"
#include "counter/toggleflop_window.h"
#include "decoders/octsel_window.h"
#include "decoders/rowsel_window.h"
#include "gates/and_gate_window.h"
#include "gates/strokegate_window.h"
#include "registers/edgeflop_window.h"
#include "registers/floatbuf_window.h"
#include "registers/register_a_window.h"
#include "registers/register_b_window.h"
#include "tests/soak/soak.h"

namespace soak {
namespace {

bool Bit(int word, int bit) { return ((word >> bit) & 1) != 0; }

// The large AND gate: the output is lit exactly while every input is.
class AndGateModel : public Model {
 public:
  AndGateModel(const kit::WindowLayout& layout, int inputs) : Model(layout), inputs_(inputs) {
    static const char* const kPieces[] = {"Image6", "Image7", "Image11", "Image12"};
    static const char* const kSwitches[] = {"Button1", "Button2", "Button3", "Button4"};
    for (int i = 0; i < inputs; ++i) {
      AddAction(kSwitches[i]);
      in_[i] = AddNet("input " + std::to_string(i + 1), {kPieces[i]});
      switch_[i] = AddCaption(kSwitches[i]);
    }
    out_ = AddNet("output", {"Image8"});
    readout_ = AddCaption("Label1");
  }

  void Do(std::size_t action) override { bits_ ^= 1 << action; }
  void Publish() override {
    for (int i = 0; i < inputs_; ++i) {
      Set(in_[i], Bit(bits_, i));
      ShowBit(switch_[i], Bit(bits_, i));
    }
    const bool all = bits_ == (1 << inputs_) - 1;
    Set(out_, all);
    ShowBit(readout_, all);
  }

 private:
  int inputs_;
  int bits_ = 0;
  int in_[4] = {}, switch_[4] = {}, out_ = 0, readout_ = 0;
};

// The ripple-carry adders, from the sum A + B: every gate output follows from the
// operand bits and the carry into its bit.
class AdderModel : public Model {
 public:
  struct Controls {
    std::array<const char*, 5> sumBits;  // S0 upwards
    const char* sumNumber;
  };

  AdderModel(const adders::AdderDesign& d, const Controls& controls) : Model(d.layout), bits_(d.bits) {
    static const char* const kA[] = {"Button4", "Button3", "Button2", "Button1"};
    static const char* const kB[] = {"Button8", "Button7", "Button6", "Button5"};
    for (int i = 0; i < bits_; ++i) {
      const auto b = static_cast<std::size_t>(i);
      const std::string n = std::to_string(i);
      AddAction(kA[i]);
      AddAction(kB[i]);
      aSwitch_[b] = AddCaption(kA[i]);
      bSwitch_[b] = AddCaption(kB[i]);
      bit_[b] = {AddNet("A" + n, d.a[b].pieces), AddNet("B" + n, d.b[b].pieces), AddNet("NAB" + n, d.nab[b].pieces),
                 AddNet("PA" + n, d.pa[b].pieces), AddNet("PB" + n, d.pb[b].pieces), AddNet("S" + n, d.s[b].pieces)};
      if (i > 0)
        carryCell_[b] = {AddNet("H" + n, d.h[b].pieces), AddNet("NHC" + n, d.nhc[b].pieces),
                         AddNet("QC" + n, d.qc[b].pieces), AddNet("QH" + n, d.qh[b].pieces)};
    }
    for (int i = 1; i <= bits_; ++i) carry_[static_cast<std::size_t>(i)] = AddNet("C" + std::to_string(i), d.c[static_cast<std::size_t>(i)].pieces);
    for (int i = 0; i <= bits_; ++i) sumBit_[static_cast<std::size_t>(i)] = AddCaption(controls.sumBits[static_cast<std::size_t>(i)]);
    aNumber_ = AddCaption("Label11");
    bNumber_ = AddCaption("Label12");
    sumNumber_ = AddCaption(controls.sumNumber);
  }

  // Actions alternate A and B, bit 0 first.
  void Do(std::size_t action) override { (action % 2 == 0 ? a_ : b_) ^= 1 << (action / 2); }

  void Publish() override {
    const int sum = a_ + b_;
    const int carries = sum ^ a_ ^ b_;  // bit i: the carry into bit i
    for (int i = 0; i < bits_; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const bool a = Bit(a_, i), b = Bit(b_, i), c = Bit(carries, i), h = a != b;
      const Bit5& n = bit_[k];
      Set(n.a, a);
      Set(n.b, b);
      Set(n.nab, !(a && b));
      Set(n.pa, !(a && !b));
      Set(n.pb, !(b && !a));
      Set(n.s, Bit(sum, i));
      if (i > 0) {
        Set(carryCell_[k].h, h);
        Set(carryCell_[k].nhc, !(c && h));
        Set(carryCell_[k].qc, !(c && !h));
        Set(carryCell_[k].qh, !(h && !c));
      }
      ShowBit(aSwitch_[k], a);
      ShowBit(bSwitch_[k], b);
    }
    for (int i = 1; i <= bits_; ++i) Set(carry_[static_cast<std::size_t>(i)], Bit(carries, i));
    for (int i = 0; i <= bits_; ++i) ShowBit(sumBit_[static_cast<std::size_t>(i)], Bit(sum, i));
    Show(aNumber_, std::to_string(a_));
    Show(bNumber_, std::to_string(b_));
    Show(sumNumber_, std::to_string(sum));
  }

 private:
  struct Bit5 {
    int a, b, nab, pa, pb, s;
  };
  struct CarryCell {
    int h, nhc, qc, qh;
  };
  int bits_;
  int a_ = 0, b_ = 0;
  std::array<Bit5, 4> bit_{};
  std::array<CarryCell, 4> carryCell_{};
  std::array<int, 5> carry_{}, sumBit_{};
  std::array<int, 4> aSwitch_{}, bSwitch_{};
  int aNumber_ = 0, bNumber_ = 0, sumNumber_ = 0;
};

// The ripple counter: its outputs are the pulse count mod 16, and the timing diagram
// shows columns 0 up to 2 * (count mod 16) + clock.
class CounterModel : public Model {
 public:
  explicit CounterModel(const kit::WindowLayout& l) : Model(l) {
    AddAction("BitBtn1", 40);
    AddAction("Button1", 1);
    AddTimerAction("Timer1", 3);
    clock_ = AddNet("in", {"Image21", "Image261"});
    out_[0] = AddNet("a", {"Image23", "Image24", "Image34", "Image263", "Image283"});
    out_[1] = AddNet("b", {"Image26", "Image27", "Image35", "Image265", "Image282"});
    out_[2] = AddNet("c", {"Image28", "Image29", "Image36", "Image267", "Image281"});
    out_[3] = AddNet("d", {"Image31", "Image33", "Image269"});
    const char* const kNot[] = {"Image22", "Image25", "Image30", "Image32"};
    for (int i = 0; i < 4; ++i) notOut_[i] = AddNet(std::string("not ") + "abcd"[i], {kNot[i]});
    clear_ = AddNet("clear line",
                    {"Image288", "Image289", "Image290", "Image291", "Image287", "Image284", "Image285", "Image286"});

    // The diagram: black strokes 17 x 3 (levels) and 3 x 17 (edges), column k at x 56 + 16k.
    std::array<std::vector<int>, 32> column;
    int levels = 0, edges = 0;
    for (int id = 0; id < l.size(); ++id) {
      const kit::Component& c = l[id];
      if (c.kind != kit::Kind::Picture || c.look != kit::Look::Solid || kit::PieceColour(c) != kit::kBlack) continue;
      const bool level = c.box.width == 17 && c.box.height == 3, edge = c.box.width == 3 && c.box.height == 17;
      if (!level && !edge) continue;
      const int k = (c.box.left - 56) / 16;
      if ((c.box.left - 56) % 16 != 0 || k < 0 || k >= 32) {
        Fail("diagram stroke " + c.name + " stands between columns");
        continue;
      }
      (level ? levels : edges) += 1;
      column[static_cast<std::size_t>(k)].push_back(id);
    }
    if (levels != 160 || edges != 57)
      Fail("the diagram has " + std::to_string(levels) + " level and " + std::to_string(edges) + " edge strokes");
    for (int k = 0; k < 32; ++k) column_[static_cast<std::size_t>(k)] = AddNet("diagram column " + std::to_string(k), column[static_cast<std::size_t>(k)]);

    switch_ = AddCaption("BitBtn1");
    const char* const kReadouts[] = {"Label8", "Label9", "Label10", "Label6"};
    for (int i = 0; i < 4; ++i) readout_[i] = AddCaption(kReadouts[i]);
    count_ = AddCaption("Label11");
  }

  bool Can(std::size_t action) const override { return action != 2 || timer_; }
  void Do(std::size_t action) override {
    switch (action) {
      case 0:  // the clock switch: a falling edge counts
        clock_level_ = !clock_level_;
        if (!clock_level_) ++pulses_;
        break;
      case 1:  // reset: counter, clock and diagram cleared, the clear line lit for a while
        cleared_ = true;
        timer_ = true;
        pulses_ = 0;
        clock_level_ = false;
        break;
      default:  // end of the clear pulse
        cleared_ = false;
        timer_ = false;
    }
  }
  void Publish() override {
    const int value = pulses_ % 16;
    const int last = 2 * value + (clock_level_ ? 1 : 0);
    Set(clock_, clock_level_);
    ShowBit(switch_, clock_level_);
    for (int i = 0; i < 4; ++i) {
      Set(out_[i], Bit(value, i));
      Set(notOut_[i], !Bit(value, i));
      ShowBit(readout_[i], Bit(value, i));
    }
    Set(clear_, cleared_);
    for (int k = 0; k < 32; ++k) Set(column_[static_cast<std::size_t>(k)], k <= last);
    Show(count_, std::to_string(pulses_));
  }
  bool TimerRunning(int) const override { return timer_; }
  std::string CheckVariables(const kit::CircuitLogic& logic) const override {
    const auto* w = dynamic_cast<const counter::CounterWindow*>(&logic);
    if (w == nullptr) return "not the counter window";
    if (w->pulseCount() != pulses_)
      return "PulseCount is " + std::to_string(w->pulseCount()) + ", the model counted " + std::to_string(pulses_);
    return {};
  }

 private:
  bool clock_level_ = false, cleared_ = false, timer_ = false;
  int pulses_ = 0;
  int clock_ = 0, out_[4] = {}, notOut_[4] = {}, clear_ = 0;
  std::array<int, 32> column_{};
  int switch_ = 0, readout_[4] = {}, count_ = 0;
};

// The registers: a level-controlled latch (transparent while T is 1); Register A also
// drives the stored word onto its bus outputs while its read input is 0.
class RegisterModel : public Model {
 public:
  struct Wires {
    std::array<std::array<const char*, 2>, 4> d, q;
  };

  RegisterModel(const kit::WindowLayout& l, const Wires& wires, bool readPath) : Model(l), readPath_(readPath) {
    static const char* const kBus[] = {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"};
    static const char* const kQReadouts[] = {"Label10", "Label11", "Label12", "Label13"};
    AddAction("BitBtn1");
    for (const char* s : kBus) AddAction(s);
    t_ = AddNet("T", {"Image35", "Image16"});
    tSwitch_ = AddCaption("BitBtn1");
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i + 1);
      d_[i] = AddNet("D" + n, {wires.d[static_cast<std::size_t>(i)][0], wires.d[static_cast<std::size_t>(i)][1]});
      q_[i] = AddNet("Q" + n, {wires.q[static_cast<std::size_t>(i)][0], wires.q[static_cast<std::size_t>(i)][1]});
      dSwitch_[i] = AddCaption(kBus[i]);
      qReadout_[i] = AddCaption(kQReadouts[i]);
    }
    if (!readPath_) return;
    AddAction("BitBtn2");
    read_ = AddNet("ReadLine", {"Image36", "Image53", "Image54", "Image55", "Image15", "Image84", "Image85", "Image86"});
    readSwitch_ = AddCaption("BitBtn2");
    static const char* const kNotQ[] = {"Image41", "Image47", "Image43", "Image44"};
    static const std::array<const char*, 2> kBusOut[] = {
        {"Image45", "Image74"}, {"Image46", "Image76"}, {"Image42", "Image78"}, {"Image48", "Image80"}};
    static const char* const kBusReadouts[] = {"Label3", "Label4", "Label5", "Label6"};
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i + 1);
      notQ_[i] = AddNet("NotQ" + n, {kNotQ[i]});
      busOut_[i] = AddNet("BusOut" + n, {kBusOut[i][0], kBusOut[i][1]});
      busReadout_[i] = AddCaption(kBusReadouts[i]);
    }
  }

  // Actions: T, D1 .. D4, then the read switch.
  void Do(std::size_t action) override {
    if (action == 0) t_level_ = !t_level_;
    else if (action <= 4) bus_ ^= 8 >> (action - 1);  // D1 is the most significant bit
    else reading_ = !reading_;
    if (t_level_) stored_ = bus_;
    if (reading_) driven_ = stored_;
  }
  void Publish() override {
    Set(t_, t_level_);
    ShowBit(tSwitch_, t_level_);
    for (int i = 0; i < 4; ++i) {
      const int weight = 3 - i;
      Set(d_[i], Bit(bus_, weight));
      ShowBit(dSwitch_[i], Bit(bus_, weight));
      Set(q_[i], Bit(stored_, weight));
      ShowBit(qReadout_[i], Bit(stored_, weight));
      if (!readPath_) continue;
      Set(notQ_[i], !Bit(stored_, weight));
      Set(busOut_[i], Bit(driven_, weight));
      ShowBit(busReadout_[i], Bit(driven_, weight));
    }
    if (!readPath_) return;
    Set(read_, !reading_);
    ShowBit(readSwitch_, !reading_);
  }

 private:
  bool readPath_;
  bool t_level_ = false;
  bool reading_ = false;  // the read switch starts at 1: not driving
  int bus_ = 0, stored_ = 0, driven_ = 0;
  int t_ = 0, tSwitch_ = 0, read_ = 0, readSwitch_ = 0;
  int d_[4] = {}, q_[4] = {}, notQ_[4] = {}, busOut_[4] = {};
  int dSwitch_[4] = {}, qReadout_[4] = {}, busReadout_[4] = {};
};

// The line decoders: exactly the output whose number the switches spell is lit.
class DecoderModel : public Model {
 public:
  // `switches` and `outputs` by bit and by output number.
  DecoderModel(const decoders::DecoderDesign& d, std::vector<const char*> switches, int firstOutput)
      : Model(d.layout), bits_(d.bits()) {
    for (int j = 0; j < bits_; ++j) {
      const auto b = static_cast<std::size_t>(j);
      AddAction(switches[b]);
      switch_[b] = AddCaption(switches[b]);
      in_[b] = AddNet("In" + std::to_string(j), d.in[b].pieces);
      notIn_[b] = AddNet("NotIn" + std::to_string(j), d.notIn[b].pieces);
    }
    for (int k = 0; k < (1 << bits_); ++k)
      out_[static_cast<std::size_t>(k)] = AddNet("output " + std::to_string(k), {Id("Image" + std::to_string(firstOutput + k))});
  }

  void Do(std::size_t action) override { code_ ^= 1 << action; }
  void Publish() override {
    for (int j = 0; j < bits_; ++j) {
      const auto b = static_cast<std::size_t>(j);
      Set(in_[b], Bit(code_, j));
      Set(notIn_[b], !Bit(code_, j));
      ShowBit(switch_[b], Bit(code_, j));
    }
    for (int k = 0; k < (1 << bits_); ++k) Set(out_[static_cast<std::size_t>(k)], k == code_);
  }

 private:
  int bits_;
  int code_ = 0;
  std::array<int, 4> switch_{}, in_{}, notIn_{};
  std::array<int, 16> out_{};
};

// The columns of the control unit's matrix, and the dots of each row.
enum Column { kStop, kPcInc, kSrc2, kSrc1, kSrc0, kDst2, kDst1, kDst0, kColumns };
constexpr int C(Column c) { return 1 << c; }
constexpr int kMicrocode[16] = {
    C(kPcInc),           C(kSrc0) | C(kDst0), C(kPcInc),           C(kSrc0) | C(kDst1),
    C(kPcInc),           C(kSrc0) | C(kDst0), C(kSrc2) | C(kDst1), C(kPcInc),
    C(kSrc0) | C(kDst0), C(kPcInc),           C(kSrc0) | C(kDst2), C(kSrc0) | C(kDst0),
    C(kSrc1) | C(kDst1) | C(kDst0), C(kPcInc), C(kSrc0) | C(kDst0), C(kStop)};
// The decoder outputs that can light, by output number.
constexpr const char* kSource[8] = {"Image139", "Image131", "Image138", nullptr, "Image137"};
constexpr const char* kDestination[8] = {"Image143", "Image135", "Image142", "Image134", "Image141"};

// The control unit: the microcode row of the address lights its columns, and the two
// decoders light the output their three columns spell.
class ControlModel : public Model {
 public:
  explicit ControlModel(const kit::WindowLayout& l) : Model(l) {
    static const char* const kSwitches[] = {"Button1", "Button2", "Button3", "Button4"};  // Addr3 .. Addr0
    static const char* const kAddress[] = {"Image30", "Image31", "Image32", "Image33"};
    static const char* const kColumnLines[] = {"Image76", "Image77", "Image78", "Image79",
                                               "Image80", "Image81", "Image82", "Image83"};
    static const char* const kColumnNames[] = {"StopLine", "PcIncLine", "Src2", "Src1", "Src0", "Dst2", "Dst1", "Dst0"};
    static const int kColumnX[] = {80, 120, 168, 200, 232, 288, 320, 352};
    for (int i = 0; i < 4; ++i) {
      AddAction(kSwitches[i]);
      switch_[i] = AddCaption(kSwitches[i]);
      address_[i] = AddNet("Addr" + std::to_string(3 - i), {kAddress[i]});
    }
    // The red dots, found by where they stand: centred on a column and a row line.
    std::array<std::vector<int>, 16> rowPieces;
    for (int r = 0; r < 16; ++r) rowPieces[static_cast<std::size_t>(r)].push_back(Id("Image" + std::to_string(60 + r)));
    std::array<int, 16> found{};
    for (int id = 0; id < l.size(); ++id) {
      const kit::Component& c = l[id];
      if (c.kind != kit::Kind::Picture || c.look != kit::Look::MatrixDot || c.meaning != kit::Meaning::Lit) continue;
      const int x = c.box.left + 2, y = c.box.top + 2, r = (y - 32) / 24;
      const int* col = std::find(std::begin(kColumnX), std::end(kColumnX), x);
      // Every crossing carries a hidden pair for an edited microprogram; the standard's
      // own are the ones it lights.
      if ((y - 32) % 24 == 0 && r >= 0 && r < 16 && col != std::end(kColumnX) && ((kMicrocode[r] >> (col - kColumnX)) & 1) == 0)
        continue;
      if ((y - 32) % 24 != 0 || r < 0 || r >= 16 || col == std::end(kColumnX)) {
        Fail("dot " + c.name + " is not in the microcode");
        continue;
      }
      found[static_cast<std::size_t>(r)] |= 1 << (col - kColumnX);
      rowPieces[static_cast<std::size_t>(r)].push_back(id);
    }
    for (int r = 0; r < 16; ++r) {
      if (found[static_cast<std::size_t>(r)] != kMicrocode[r]) Fail("row " + std::to_string(r) + " lacks dots");
      row_[r] = AddNet("Row" + std::to_string(r), rowPieces[static_cast<std::size_t>(r)]);
    }
    for (int c = 0; c < kColumns; ++c) column_[c] = AddNet(kColumnNames[c], {kColumnLines[c]});
    for (int k = 0; k < 8; ++k) {
      if (kSource[k] != nullptr) source_[k] = AddNet("source output " + std::to_string(k), {kSource[k]});
      if (kDestination[k] != nullptr) destination_[k] = AddNet("destination output " + std::to_string(k), {kDestination[k]});
    }
  }

  void Do(std::size_t action) override { address_word_ ^= 8 >> action; }
  void Publish() override {
    for (int i = 0; i < 4; ++i) {
      Set(address_[i], Bit(address_word_, 3 - i));
      ShowBit(switch_[i], Bit(address_word_, 3 - i));
    }
    for (int r = 0; r < 16; ++r) Set(row_[r], r == address_word_);
    const int word = kMicrocode[address_word_];
    for (int c = 0; c < kColumns; ++c) Set(column_[c], Bit(word, c));
    const int source = 4 * Bit(word, kSrc2) + 2 * Bit(word, kSrc1) + Bit(word, kSrc0);
    const int destination = 4 * Bit(word, kDst2) + 2 * Bit(word, kDst1) + Bit(word, kDst0);
    for (int k = 0; k < 8; ++k) {
      if (kSource[k] != nullptr) Set(source_[k], k == source);
      if (kDestination[k] != nullptr) Set(destination_[k], k == destination);
    }
  }

 private:
  int address_word_ = 0;
  int switch_[4] = {}, address_[4] = {}, row_[16] = {}, column_[kColumns] = {};
  int source_[8] = {}, destination_[8] = {};
};

// Windows of a few switches whose pictures the model does not all name: it predicts the
// switches, the read-outs, the named wires and the transistor states, and the rest of
// the window must match a fresh one clicked straight to the same inputs.
class SwitchesModel : public Model {
 public:
  explicit SwitchesModel(const kit::WindowLayout& l) : Model(l) {}

  bool Replays() const override { return true; }
  int ReplayKey() const override { return inputs_; }
  std::vector<int> Replay() const override {
    std::vector<int> clicks;
    for (std::size_t i = 0; i < switches_.size(); ++i)
      if (Bit(inputs_ ^ start_, static_cast<int>(i))) clicks.push_back(actions()[i].id);
    return clicks;
  }
  void Do(std::size_t action) override { inputs_ ^= 1 << action; }

 protected:
  // Switch i (by accessible name) sets input bit i; `wire` is the input's named piece.
  void AddSwitch(const char* accessible, const char* wire, bool lit) {
    const int id = Accessible(accessible);
    AddAction(id);
    switches_.push_back({AddCaption(id), AddNet(accessible, {wire})});
    if (lit) start_ |= 1 << (switches_.size() - 1);
  }
  bool In(int i) const { return Bit(inputs_, i); }
  void PublishSwitches() {
    for (std::size_t i = 0; i < switches_.size(); ++i) {
      Set(switches_[i].net, In(static_cast<int>(i)));
      ShowBit(switches_[i].caption, In(static_cast<int>(i)));
    }
  }
  static const char* Conducts(bool on) { return on ? "vede" : "nevede"; }

  int inputs_ = 0;

 private:
  struct Switch {
    int caption, net;
  };
  std::vector<Switch> switches_;
  int start_ = 0;
};

// One NAND gate and its CMOS stage: P-channel transistors conduct on a 0 at their gate,
// N-channel ones on a 1.
class StrokeGateModel : public SwitchesModel {
 public:
  explicit StrokeGateModel(const kit::WindowLayout& l) : SwitchesModel(l) {
    AddSwitch("A", "WireA", false);
    AddSwitch("B", "WireB", false);
    y_ = AddCaption(Accessible("Y"));
    static const char* const kStates[] = {"StavP1", "StavP2", "StavN1", "StavN2"};
    for (int i = 0; i < 4; ++i) state_[i] = AddCaption(kStates[i]);
  }
  void Publish() override {
    PublishSwitches();
    const bool a = In(0), b = In(1);
    ShowBit(y_, !(a && b));
    const bool on[4] = {!a, !b, a, b};
    for (int i = 0; i < 4; ++i) Show(state_[i], Conducts(on[i]));
  }

 private:
  int y_ = 0, state_[4] = {};
};

// One three-state section: Y follows D while the read input is 0 and floats (Z) while
// it is 1; the output stage's P-channel transistor drives a 1, the N-channel one a 0.
class FloatBufModel : public SwitchesModel {
 public:
  explicit FloatBufModel(const kit::WindowLayout& l) : SwitchesModel(l) {
    AddSwitch("D", "WireD", false);
    AddSwitch("ČTENÍ", "WireRead", true);
    inputs_ = 2;
    y_ = AddCaption(Accessible("Y"));
    p_ = AddCaption("StavP");
    n_ = AddCaption("StavN");
  }
  void Publish() override {
    PublishSwitches();
    const bool d = In(0), driving = !In(1);
    Show(y_, driving ? (d ? "1" : "0") : "Z");
    Show(p_, Conducts(driving && d));
    Show(n_, Conducts(driving && !d));
  }

 private:
  int y_ = 0, p_ = 0, n_ = 0;
};

// Windows of a latch or flip-flop settled gate by gate: the model keeps the stored bits
// and predicts the outputs, read-outs and the marked table row; the whole window must
// match a fresh one clicked by the shortest way to the same inputs and stored bits.
class StorageModel : public Model {
 public:
  // `inputs` by accessible name, in the order of the window's first nets.
  StorageModel(const kit::SettlingLogic& probe, std::vector<const char*> inputs, int q, int notQ)
      : Model(probe.layout()) {
    for (const char* name : inputs) {
      const int id = Accessible(name);
      AddAction(id);
      switches_.push_back({AddCaption(id), AddNet(name, probe.nets()[switches_.size()].pieces)});
    }
    q_ = AddNet("Q", probe.nets()[static_cast<std::size_t>(q)].pieces);
    notQ_ = AddNet("not Q", probe.nets()[static_cast<std::size_t>(notQ)].pieces);
    qReadout_ = AddCaption(Accessible("Q"));
    notQReadout_ = AddCaption(Accessible("Q negované"));
    for (std::size_t r = 0; r < probe.tableRows().size(); ++r)
      rows_.push_back(AddNet("table row " + std::to_string(r), probe.tableRows()[r].pieces));
  }

  bool Replays() const override { return true; }
  void Publish() override {
    for (std::size_t i = 0; i < switches_.size(); ++i) {
      Set(switches_[i].net, In(static_cast<int>(i)));
      ShowBit(switches_[i].caption, In(static_cast<int>(i)));
    }
    Set(q_, stored_);
    Set(notQ_, !stored_);
    ShowBit(qReadout_, stored_);
    ShowBit(notQReadout_, !stored_);
    for (std::size_t r = 0; r < rows_.size(); ++r) Set(rows_[r], static_cast<int>(r) == Row());
  }
  std::string CheckVariables(const kit::CircuitLogic& logic) const override {
    const auto* w = dynamic_cast<const kit::SettlingLogic*>(&logic);
    if (w == nullptr) return "not a settling window";
    if (!w->LastSettling().settled) return "the gates did not settle";
    return {};
  }

 protected:
  bool In(int i) const { return Bit(inputs_, i); }
  virtual int Row() const = 0;
  // Appends the click on input i's switch.
  void Click(std::vector<int>& clicks, int i) const { clicks.push_back(actions()[static_cast<std::size_t>(i)].id); }

  int inputs_ = 0;
  bool stored_ = false;

 private:
  struct Switch {
    int caption, net;
  };
  std::vector<Switch> switches_;
  int q_ = 0, notQ_ = 0, qReadout_ = 0, notQReadout_ = 0;
  std::vector<int> rows_;
};

// The registers' storage cell: a gated D latch, transparent while T is 1.
class EdgeflopModel : public StorageModel {
 public:
  EdgeflopModel() : StorageModel(registers::EdgeflopWindow(), {"D", "T"}, registers::Dl::Q, registers::Dl::NotQ) {}

  void Do(std::size_t action) override {
    inputs_ ^= 1 << action;
    if (In(kT)) stored_ = In(kD);
  }
  int Row() const override { return In(kT) ? 1 + In(kD) : 0; }
  int ReplayKey() const override { return inputs_ | stored_ << 2; }
  std::vector<int> Replay() const override {
    std::vector<int> clicks;
    if (stored_) {  // D = 1, taken while T is 1
      Click(clicks, kD);
      Click(clicks, kT);
      Click(clicks, kT);
    }
    if (In(kD) != stored_) Click(clicks, kD);
    if (In(kT)) Click(clicks, kT);
    return clicks;
  }

 private:
  enum { kD, kT };
};

// The counter's flip-flop, master and slave with clear: while C is 1 the master takes J
// (when Q is 0) or K (when Q is 1) and keeps it; while C is 0 the slave copies the
// master; R clears both at once.
class ToggleflopModel : public StorageModel {
 public:
  ToggleflopModel() : StorageModel(counter::ToggleflopWindow(), {"J", "K", "C", "R"}, counter::Jk::Q, counter::Jk::NotQ) {}

  void Do(std::size_t action) override {
    inputs_ ^= 1 << action;
    if (In(kR)) {
      master_ = stored_ = false;
    } else if (In(kC)) {
      if (In(kJ) && !stored_) master_ = true;
      if (In(kK) && stored_) master_ = false;
    } else {
      stored_ = master_;
    }
  }
  int Row() const override { return In(kR) ? 4 : 2 * In(kJ) + In(kK); }
  int ReplayKey() const override { return inputs_ | stored_ << 4 | master_ << 5; }
  std::vector<int> Replay() const override {
    std::vector<int> clicks;
    if (stored_) {  // Q = 1: J through one clock pulse
      Click(clicks, kJ);
      Click(clicks, kC);
      Click(clicks, kC);
      Click(clicks, kJ);
    }
    if (In(kR)) {
      Click(clicks, kR);
    } else if (In(kC)) {
      Click(clicks, kC);
      if (master_ != stored_) {  // a pulse on J or K flips the master, which keeps it
        Click(clicks, stored_ ? kK : kJ);
        Click(clicks, stored_ ? kK : kJ);
      }
    }
    if (In(kJ)) Click(clicks, kJ);
    if (In(kK)) Click(clicks, kK);
    if (In(kR) && In(kC)) Click(clicks, kC);
    return clicks;
  }

 private:
  enum { kJ, kK, kC, kR };
  bool master_ = false;
};

template <typename Logic, typename... Args>
std::function<std::unique_ptr<kit::CircuitLogic>()> Make(Args... args) {
  return [=] { return std::unique_ptr<kit::CircuitLogic>(std::make_unique<Logic>(args...)); };
}

template <typename M, typename... Args>
std::function<std::unique_ptr<Model>()> Modelled(Args... args) {
  return [=] { return std::unique_ptr<Model>(std::make_unique<M>(args...)); };
}

}  // namespace

const std::vector<Window>& Windows() {
  using gates::AndGateWindow;
  static const RegisterModel::Wires kWiresA = {
      {{{"Image37", "Image66"}, {"Image38", "Image68"}, {"Image39", "Image70"}, {"Image40", "Image72"}}},
      {{{"Image27", "Image61"}, {"Image51", "Image62"}, {"Image52", "Image63"}, {"Image56", "Image64"}}}};
  static const RegisterModel::Wires kWiresB = {
      {{{"Image37", "Image2"}, {"Image38", "Image4"}, {"Image39", "Image7"}, {"Image40", "Image9"}}},
      {{{"Image27", "Image15"}, {"Image51", "Image19"}, {"Image52", "Image21"}, {"Image56", "Image23"}}}};
  static const std::vector<Window> windows = {
      {"quadgate", Make<AndGateWindow>(std::cref(AndGateWindow::QuadLayout())),
       Modelled<AndGateModel>(std::cref(AndGateWindow::QuadLayout()), 4)},
      {"trigate", Make<AndGateWindow>(std::cref(AndGateWindow::TriLayout())),
       Modelled<AndGateModel>(std::cref(AndGateWindow::TriLayout()), 3)},
      {"pairsum", Make<adders::PairSumWindow>(),
       Modelled<AdderModel>(std::cref(adders::PairSumDesign()),
                            AdderModel::Controls{{"Label5", "Label6", "Label7"}, "Label8"})},
      {"nibblesum", Make<adders::NibbleSumWindow>(),
       Modelled<AdderModel>(std::cref(adders::NibbleSumDesign()),
                            AdderModel::Controls{{"Label5", "Label6", "Label7", "Label8", "Label9"}, "Label13"})},
      {"ticker", Make<counter::CounterWindow>(), Modelled<CounterModel>(std::cref(counter::CounterWindow::Layout()))},
      {"accuview", Make<registers::RegisterAWindow>(),
       Modelled<RegisterModel>(std::cref(registers::RegisterAWindow::Layout()), kWiresA, true)},
      {"operandview", Make<registers::RegisterBWindow>(),
       Modelled<RegisterModel>(std::cref(registers::RegisterBWindow::Layout()), kWiresB, false)},
      {"octsel", Make<decoders::OctselWindow>(),
       Modelled<DecoderModel>(std::cref(decoders::OctselWindow::Designed()),
                              std::vector<const char*>{"Button3", "Button2", "Button1"}, 137)},
      {"rowsel", Make<decoders::RowselWindow>(),
       Modelled<DecoderModel>(std::cref(decoders::RowselWindow::Designed()),
                              std::vector<const char*>{"Button4", "Button3", "Button2", "Button1"}, 257)},
      {"ctrlmatrix", Make<control::ControlMatrixWindow>(),
       Modelled<ControlModel>(std::cref(control::ControlMatrixWindow::Layout()))},
      {"strokegate", Make<gates::StrokeGateWindow>(),
       Modelled<StrokeGateModel>(std::cref(gates::StrokeGateWindow::Layout()))},
      {"floatbuf", Make<registers::FloatBufWindow>(),
       Modelled<FloatBufModel>(std::cref(registers::FloatBufWindow::Layout()))},
      {"toggleflop", Make<counter::ToggleflopWindow>(), Modelled<ToggleflopModel>()},
      {"edgeflop", Make<registers::EdgeflopWindow>(), Modelled<EdgeflopModel>()},
  };
  return windows;
}

}  // namespace soak
