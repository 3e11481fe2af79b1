#include "computer/computer_window.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <chrono>
#include <string>

#include "computer/examples.h"
#include "computer/model/program_file.h"
#include "kit/core/text.h"
#include "kit/core/controls.h"
#include "kit/core/link.h"
#include "kit/core/schematic.h"
#include "kit/view/symbol_art.h"

namespace computer {

using namespace kit;

namespace {

constexpr Font kBold13{13, true, kBlack};
// The mark beside the RAM row at PC.
constexpr Font kPcMarkFont{11, true, kBlue};
// Two digits fit a column of the strip.
constexpr Font kStripFont{9, false, kBlack};
constexpr Rgb kBreakpointRed = 0xB00000;

// Steps per second of a run, slowest first; 0 is as fast as the model runs.
constexpr int kSpeeds[] = {1, 2, 5, 10, 20, 50, 0};
constexpr int kSpeedCount = 7;
// At "max" a tick steps for this long, then the picture is drawn.
constexpr auto kFrameBudget = std::chrono::milliseconds(12);
constexpr int kFrameMs = 16;

std::string Binary(int v) {
  std::string s(4, '0');
  for (int k = 0; k < 4; ++k) s[static_cast<std::size_t>(3 - k)] = ((v >> k) & 1) ? '1' : '0';
  return s;
}
std::string Value(int v) { return Binary(v) + " (" + std::to_string(v) + ")"; }

// ---- Block symbols: a white box with a black outline and its title. ----

void Block(QImage& image, const char* title, bool upward = false) {
  art::WhiteBox(image, 2);
  const int w = art::Width(image), h = art::Height(image);
  if (upward) {
    art::InkText(image, QRect(8, 10, w - 16, h - 20), QString::fromUtf8(title), true, 16, true);
  } else {
    art::Text(image, QRect(6, 4, w - 12, 16), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(title), {13, true, kBlack});
  }
}
void DrawPc(QImage& i) { Block(i, "PC"); }
void DrawIr(QImage& i) { Block(i, "IR"); }
void DrawA(QImage& i) { Block(i, "A"); }
void DrawB(QImage& i) { Block(i, "B"); }
void DrawAdder(QImage& i) { Block(i, "SČÍTAČKA"); }
void DrawRam(QImage& i) { Block(i, "RAM"); }
void DrawClock(QImage& i) { Block(i, "HODINY"); }
void DrawRamDecoder(QImage& i) { Block(i, "DEKODÉR ADRESY", true); }
void DrawControlUnit(QImage& i) { Block(i, "ŘADIČ", true); }

constexpr SymbolId kPcBlock{"cpu-pc-block", 200, 96};
constexpr SymbolArt kPcArt = Art(kPcBlock, DrawPc);
constexpr SymbolId kIrBlock{"cpu-ir-block", 110, 152};
constexpr SymbolArt kIrArt = Art(kIrBlock, DrawIr);
constexpr SymbolId kABlock{"cpu-a-block", 120, 100};
constexpr SymbolArt kAArt = Art(kABlock, DrawA);
constexpr SymbolId kBBlock{"cpu-b-block", 120, 100};
constexpr SymbolArt kBArt = Art(kBBlock, DrawB);
constexpr SymbolId kAdderBlock{"cpu-adder-block", 120, 100};
constexpr SymbolArt kAdderArt = Art(kAdderBlock, DrawAdder);
constexpr SymbolId kRamBlock{"cpu-ram-block", 200, 300};
constexpr SymbolArt kRamArt = Art(kRamBlock, DrawRam);
constexpr SymbolId kClockBlock{"cpu-clock-block", 90, 60};
constexpr SymbolArt kClockArt = Art(kClockBlock, DrawClock);
constexpr SymbolId kRamDecoderBlock{"cpu-ram-decoder-block", 36, 292};
constexpr SymbolArt kRamDecoderArt = Art(kRamDecoderBlock, DrawRamDecoder);
constexpr SymbolId kControlUnitBlock{"cpu-control-unit-block", 40, 300};
constexpr SymbolArt kControlUnitArt = Art(kControlUnitBlock, DrawControlUnit);
constexpr const SymbolArt* kArt[] = {&kPcArt,    &kIrArt,    &kAArt,          &kBArt,          &kAdderArt,
                                     &kRamArt,   &kClockArt, &kRamDecoderArt, &kControlUnitArt};

// ---- Geometry. ----

constexpr Box kPcBox{580, 14, 200, 96};
constexpr Box kIrBox{580, 124, 110, 152};
constexpr Box kABox{640, 400, 120, 100};
constexpr Box kAdderBox{800, 400, 120, 100};
constexpr Box kBBox{960, 400, 120, 100};
constexpr Box kRamDecoderBox{800, 8, 36, 292};
constexpr Box kRamBox{836, 4, 200, 300};
constexpr Box kClockBox{1140, 430, 90, 60};
constexpr Box kControlUnitBox{8, 90, 40, 300};

// Bus line of bit b (3 the most significant, on top).
constexpr int BusY(int bit) { return 318 + 12 * (3 - bit); }
constexpr int kBusLeft = 580;
constexpr int kBusRight = 1222;
// Taps from a block to the bus: the x of bit 3's, and the pitch to bit 2's and on.
struct Taps {
  int x3;
  int pitch;
  int blockEdge;  // the y where the tap meets its block
};
constexpr Taps kIrTaps{596, 16, 276};
constexpr Taps kPcTaps{724, 16, 110};
constexpr Taps kRamTaps{881, 17, 304};
constexpr Taps kATaps{664, 16, 400};
constexpr Taps kAdderTaps{824, 16, 400};
constexpr Taps kBTaps{984, 16, 400};
constexpr int TapX(const Taps& t, int bit) { return t.x3 + t.pitch * (3 - bit); }

// RAM row r.
constexpr int RamY(int r) { return 24 + 17 * r; }
constexpr int kRamSwitchLeft = 874;

// The control signals leave the matrix downwards to rails under it, and rise to the
// blocks they control. Rails lower for the signals further left, so the drops do not
// cross the rails.
constexpr int RailY(int signal) { return 548 + 8 * (8 - signal); }
struct Route {
  int riserX;
  int toY;       // where the riser ends
  int enterX;    // where it then runs to, at toY; the riser's x where it ends there
};
constexpr Route kRoutes[kControlSignals] = {
    {1185, 490, 1185},  // STOP: the clock
    {790, 86, 780},     // PC/I: PC's right edge
    {860, 500, 860},    // ADD/R: the adder's bottom
    {740, 500, 740},    // A/R: A's bottom
    {1100, 290, 1036},  // RAM/R: the RAM's right edge
    {784, 98, 780},     // PC/W
    {1000, 500, 1000},  // B/W
    {650, 500, 650},    // A/W
    {556, 266, 579},    // IR/W: IR's left edge
};

// The timing strip: a column a step, a trace a control signal, then the row and the bus.
constexpr int kStripColumns = Runner::kStripSteps;
constexpr int kStripNames = 1044;
constexpr int kStripLeft = 1088;
constexpr int kStripStep = 15;
constexpr int StripBase(int trace) { return 24 + 16 * trace; }
constexpr int kStripRowY = 164;
constexpr int kStripBusY = 180;

constexpr int kButtonTop = 650;
constexpr int kSentenceTop = 624;

// The exercise: its task under the strip, a line of at most kTaskChars characters each;
// "Zkontrolovat" and its result at the bottom left, under the rails.
constexpr int kTaskLeft = 1044, kTaskTop = 196, kTaskLineHeight = 13;
constexpr int kTaskLines = 7, kTaskChars = 48;
constexpr int kResultLeft = 8, kResultTop = 654, kResultLineHeight = 14;
constexpr int kResultLines = 3, kResultChars = 60;
constexpr Rgb kLockGrey = 0x606060;

// The prediction panel, right of the clock: the bus word, then the writes.
constexpr int kPanelLeft = 1194, kPanelTop = 498;
constexpr int kPanelBusTop = kPanelTop + 16;
constexpr int PanelRowTop(int row) { return kPanelTop + 52 + 18 * row; }
constexpr int kTallyTop = kPanelTop + 146;
constexpr Rgb kRightGreen = 0x007000;
// The writes a prediction names, in the panel's order.
struct PredictedWrite {
  const char* piece;
  const char* name;
  ControlSignal signal;
};
constexpr PredictedWrite kWriteItems[] = {{"PredictIrW", "IR/W", ControlSignal::IrW},
                                               {"PredictAW", "A/W", ControlSignal::AW},
                                               {"PredictBW", "B/W", ControlSignal::BW},
                                               {"PredictPcW", "PC/W", ControlSignal::PcW},
                                               {"PredictPcI", "PC/I", ControlSignal::PcInc}};
constexpr int kPredictedWrites = static_cast<int>(std::size(kWriteItems));
// The marked items: the bus, then the writes.
constexpr int kMarkedItems = 1 + kPredictedWrites;

// Greedy word wrap into at most `lines` lines of `chars` characters (UTF-8 letters counted
// once); a text longer than that ends its last line with "…".
std::vector<std::string> Wrap(std::string_view text, int chars, int lines) {
  const auto length = [](std::string_view s) {
    int n = 0;
    for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
    return n;
  };
  std::vector<std::string> out(1);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find_first_of(" \n", at);
    const std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (word.empty()) continue;
    std::string& line = out.back();
    if (!line.empty() && length(line) + 1 + length(word) > chars) {
      if (static_cast<int>(out.size()) == lines) {
        line += "…";
        break;
      }
      out.emplace_back(word);
    } else {
      line += (line.empty() ? "" : " ") + std::string(word);
    }
  }
  return out;
}

}  // namespace

struct ComputerWindow::Pieces {
  control::MatrixPieces matrix;
  std::array<Signal, kControlSignals> control;  // the matrix's piece, then the route
  std::array<Signal, 4> address;                // IR bits 3..0 to the row decoder
  std::array<TriNode, 4> bus;                   // by bit
  struct Register {
    std::array<int, 4> lamps{};  // by bit
    int readout = -1;
    int mark = -1;
  };
  Register pc, ir, a, b, sum;
  int carry = -1;
  std::array<Signal, 4> aOut, bOut, pcOut;  // by bit
  std::array<int, kWords> select{};
  std::array<std::array<int, 4>, kWords> ram{};  // switches by bit
  std::array<int, kWords> code{}, breakpoint{}, pcMark{};
  std::array<int, 4> busMarks{};
  int busReadout = -1;
  std::array<std::array<int, kStripColumns>, kControlSignals> high{}, low{}, edge{};
  std::array<int, kStripColumns> stripRow{}, stripBus{};
  int sentence = -1, steps = -1, speed = -1, run = -1;
  std::array<int, kWords> lock{};
  std::array<int, kTaskLines> task{};
  std::array<int, kResultLines> result{};
  std::array<int, 4> predictBits{};  // by bit
  int predictZ = -1;
  std::array<int, kPredictedWrites> predictWrites{};
  std::array<int, kMarkedItems> right{}, wrong{};
  int tally = -1;
};

namespace {

struct Built {
  WindowLayout layout;
  ComputerWindow::Pieces pieces;
};

// A wire of the picture along corner points; its pieces join `signal`.
void Wire(WindowLayout& l, Signal& signal, std::initializer_list<Point> path) {
  const std::vector<int> ids = AddWirePath(l, path);
  signal.pieces.insert(signal.pieces.end(), ids.begin(), ids.end());
}

ComputerWindow::Pieces::Register AddRegister(WindowLayout& l, const char* name, const Box& box, int lampsLeft,
                                             int lampsTop, int readoutLeft, int readoutTop, bool column = false) {
  ComputerWindow::Pieces::Register r;
  for (int bit = 3; bit >= 0; --bit) {
    const int i = 3 - bit;
    const Box lamp = column ? Box{lampsLeft, lampsTop + 32 * i, 11, 11} : Box{lampsLeft + 20 * i, lampsTop, 11, 11};
    l.Add(SolidPicture({}, lamp, kIdleGreen, 11, 11));
    r.lamps[static_cast<std::size_t>(bit)] = l.Add(SolidPicture({}, lamp, kLitRed, 11, 11, false));
  }
  r.readout = l.Add(Label(std::string("Value") + name, readoutLeft, readoutTop, Value(0), kBold11, true));
  l.Name(std::string("Value") + name, name);
  r.mark = l.Add(SolidPicture(std::string("Mark") + name, {box.left + box.width + 3, box.top, 6, 6}, kBlue, 6, 6, false));
  return r;
}

Built Build() {
  Built built;
  WindowLayout& l = built.layout;
  ComputerWindow::Pieces& p = built.pieces;
  l.frame = {10, 10, 1340 + kFrameWidth, 700 + kFrameHeight, kBorderGrey};
  l.title = "čtyřbitový počítač";
  l.accessibleName = "čtyřbitový počítač";

  // Blocks under everything that runs into them.
  l.Add(SymbolPicture("ControlUnit", kControlUnitBox, kControlUnitBlock, "ctrlmatrix"));
  l.Add(SymbolPicture("BlockPC", kPcBox, kPcBlock, "ticker"));
  l.Add(SymbolPicture("BlockIR", kIrBox, kIrBlock, "ticker"));
  l.Add(SymbolPicture("RamDecoder", kRamDecoderBox, kRamDecoderBlock, "rowsel"));
  l.Add(SymbolPicture("Ram", kRamBox, kRamBlock));
  l.Add(SymbolPicture("BlockA", kABox, kABlock, "accuview"));
  l.Add(SymbolPicture("Adder", kAdderBox, kAdderBlock, "nibblesum"));
  l.Add(SymbolPicture("BlockB", kBBox, kBBlock, "operandview"));
  l.Add(SymbolPicture("Clock", kClockBox, kClockBlock));
  l.Name("ControlUnit", "řadič");
  l.Name("BlockPC", "registr PC");
  l.Name("BlockIR", "registr IR");
  l.Name("RamDecoder", "dekodér adresy RAM");
  l.Name("BlockA", "registr A");
  l.Name("Adder", "sčítačka");
  l.Name("BlockB", "registr B");

  p.matrix = control::AddMatrix(l);
  for (int i = 0; i < kControlSignals; ++i) p.control[static_cast<std::size_t>(i)] = Signal{p.matrix.signalPieces[static_cast<std::size_t>(i)]};
  for (int i = 0; i < 4; ++i) {
    Signal& s = p.address[static_cast<std::size_t>(3 - i)];
    s = Signal{p.matrix.addressWires[static_cast<std::size_t>(i)]};
    Wire(l, s, {{564, 160 + 32 * i}, {579, 160 + 32 * i}});
  }

  // Control signals to their blocks.
  for (int i = 0; i < kControlSignals; ++i) {
    const control::SignalEnd end = control::EndOf(static_cast<ControlSignal>(i));
    const Route& r = kRoutes[i];
    Signal& s = p.control[static_cast<std::size_t>(i)];
    if (r.enterX == r.riserX) {
      Wire(l, s, {{end.x, end.bottom}, {end.x, RailY(i)}, {r.riserX, RailY(i)}, {r.riserX, r.toY}});
    } else {
      Wire(l, s, {{end.x, end.bottom}, {end.x, RailY(i)}, {r.riserX, RailY(i)}, {r.riserX, r.toY}, {r.enterX, r.toY}});
    }
  }

  // Register outputs: A and B into the adder, PC into the RAM's address decoder, the
  // RAM's select lines.
  for (int bit = 3; bit >= 0; --bit) {
    const int y = 420 + 16 * (3 - bit);
    Wire(l, p.aOut[static_cast<std::size_t>(bit)], {{kABox.left + kABox.width, y}, {kAdderBox.left - 1, y}});
    Wire(l, p.bOut[static_cast<std::size_t>(bit)], {{kAdderBox.left + kAdderBox.width, y}, {kBBox.left - 1, y}});
    const int py = 30 + 16 * (3 - bit);
    Wire(l, p.pcOut[static_cast<std::size_t>(bit)], {{kPcBox.left + kPcBox.width, py}, {kRamDecoderBox.left - 1, py}});
  }
  for (int r = 0; r < kWords; ++r)
    p.select[static_cast<std::size_t>(r)] = AddHWire(l, RamY(r), kRamDecoderBox.left + kRamDecoderBox.width, 852, r == 0);

  // The bus: four lines and every block's taps, each with its dot on its line.
  const Taps* taps[] = {&kIrTaps, &kPcTaps, &kRamTaps, &kATaps, &kAdderTaps, &kBTaps};
  for (int bit = 3; bit >= 0; --bit) {
    TriNode& node = p.bus[static_cast<std::size_t>(bit)];
    node.Add(AddHTriWire(l, BusY(bit), kBusLeft, kBusRight, Level::Floating));
    for (const Taps* t : taps) {
      const int x = TapX(*t, bit);
      const int y1 = std::min(t->blockEdge, BusY(bit)), y2 = std::max(t->blockEdge, BusY(bit));
      node.Add(AddVTriWire(l, x, y1, y2, Level::Floating));
    }
    for (const Taps* t : taps) node.Add(AddTriDot(l, TapX(*t, bit) - 1, BusY(bit) - 1, Level::Floating));
    p.busMarks[static_cast<std::size_t>(bit)] =
        l.Add(SolidPicture({}, {kBusLeft - 9, BusY(bit) - 2, 6, 6}, kBlue, 6, 6, false));
  }
  AddWireLegend(l, 1226, 306, true, false);
  l.Add(SolidPicture({}, {1226 + 9, 363, 6, 6}, kBlue, 6, 6));
  l.Add(Label({}, 1226 + 32, 360, "změněno"));
  l.Add(Label({}, 1110, 296, "SBĚRNICE", kBold11));
  p.busReadout = l.Add(Label("Bus", 1110, 364, "Z", kBold11));
  l.Name("Bus", "sběrnice");

  // Registers, the adder and the RAM, over their wires.
  p.pc = AddRegister(l, "PC", kPcBox, 590, 40, 590, 62);
  p.ir = AddRegister(l, "IR", kIrBox, 586, 155, 616, 186, true);
  p.a = AddRegister(l, "A", kABox, 650, 430, 650, 452);
  p.b = AddRegister(l, "B", kBBox, 980, 430, 980, 452);
  p.sum = AddRegister(l, "součet", kAdderBox, 810, 430, 810, 452);
  p.carry = l.Add(Label("Carry", 810, 472, "přenos 0", kBold11, true));
  l.Name("Carry", "přenos");
  // Each control signal's name where it enters its block.
  const struct {
    const char* name;
    int left, top;
  } pins[] = {{"IR/W", 600, 260}, {"A/W", 654, 484}, {"A/R", 716, 484}, {"ADD/R", 864, 484}, {"B/W", 1004, 484},
              {"PC/I", 746, 78}, {"PC/W", 744, 94}, {"RAM/R", 994, 284}, {"STOP", 1150, 472}};
  for (const auto& pin : pins) l.Add(Label({}, pin.left, pin.top, pin.name, kDefaultFont, true));

  for (int r = 0; r < kWords; ++r) {
    const auto row = static_cast<std::size_t>(r);
    const int y = RamY(r);
    l.Add(Label({}, 856, y - 6, std::to_string(r), kBold11, true));
    p.code[row] = l.Add(Label("Code" + std::to_string(r), 946, y - 6, "NOP", kBold11, true));
    p.breakpoint[row] = l.Add(SolidPicture("Breakpoint" + std::to_string(r), {1006, y - 4, 8, 8}, kBreakpointRed, 8, 8, false));
    p.pcMark[row] = l.Add(Label("PcMark" + std::to_string(r), 1016, y - 6, r == 0 ? "PC" : "", kPcMarkFont, true));
    p.lock[row] = l.Add(SolidPicture("Lock" + std::to_string(r), {870, y - 7, 3, 15}, kLockGrey, 3, 15, false));
  }

  // The timing strip.
  l.Add(SolidPicture({}, VRun(kStripLeft - 1, 8, 188, 1), kBlack, 1, 181));
  for (int t = 0; t < kControlSignals; ++t) {
    l.Add(SolidPicture({}, HRun(StripBase(t), kStripLeft, kStripLeft + kStripStep * kStripColumns - 1, 1), kBlack,
                       kStripStep * kStripColumns, 1));
    l.Add(Label({}, kStripNames, StripBase(t) - 10, std::string(SignalName(static_cast<ControlSignal>(t)))));
  }
  l.Add(Label({}, kStripNames, kStripRowY, "řádek"));
  l.Add(Label({}, kStripNames, kStripBusY, "sběr."));
  for (int k = 0; k < kStripColumns; ++k) {
    const int x = kStripLeft + kStripStep * k;
    for (int t = 0; t < kControlSignals; ++t) {
      const auto ts = static_cast<std::size_t>(t), ks = static_cast<std::size_t>(k);
      p.low[ts][ks] = l.Add(SolidPicture({}, HRun(StripBase(t) - 1, x, x + kStripStep, 2), kBlack, kStripStep + 1, 2, false));
      p.high[ts][ks] = l.Add(SolidPicture({}, HRun(StripBase(t) - 9, x, x + kStripStep, 2), kBlack, kStripStep + 1, 2, false));
      p.edge[ts][ks] = l.Add(SolidPicture({}, VRun(x, StripBase(t) - 9, StripBase(t), 2), kBlack, 2, 10, false));
    }
    p.stripRow[static_cast<std::size_t>(k)] = l.Add(Label({}, x + 1, kStripRowY + 1, "", kStripFont, true));
    p.stripBus[static_cast<std::size_t>(k)] = l.Add(Label({}, x + 1, kStripBusY + 1, "", kStripFont, true));
  }

  // The strip as a screen reader reads it: trace by trace, the steps drawn so far.
  {
    const auto high = p.high;
    const auto low = p.low;
    const auto rows = p.stripRow;
    const auto buses = p.stripBus;
    l.Speak("časový diagram", {kStripNames, 8, 1336 - kStripNames, 190}, [high, low, rows, buses](const Circuit& c, const Catalogue& texts) {
      std::string text;
      for (int t = 0; t < kControlSignals; ++t) {
        text += std::string(t ? "; " : "") + texts.Tr(SignalName(static_cast<ControlSignal>(t))) + ":";
        for (int k = 0; k < kStripColumns; ++k) {
          const auto ts = static_cast<std::size_t>(t), ks = static_cast<std::size_t>(k);
          if (c.IsLit(high[ts][ks])) text += " 1";
          else if (c.IsLit(low[ts][ks])) text += " 0";
        }
      }
      for (const auto& [name, labels] : {std::pair{"řádek", &rows}, {"sběrnice", &buses}}) {
        text += "; " + texts.Tr(name) + ":";
        for (int id : *labels)
          if (!c.Caption(id).empty()) text += " " + c.Caption(id);
      }
      return text;
    });
  }

  // What the row does, the buttons, the speed and the step count.
  {
    Component sentence = Label("Sentence", 380, kSentenceTop, "", kBold13);
    sentence.worded = true;
    p.sentence = l.Add(std::move(sentence));
  }
  l.Name("Sentence", "krok");
  int tab = 0;
  const auto button = [&l, &tab](const char* name, const char* caption, Box box, const char* key) {
    Component c = PushButton(name, box, caption, kBold11, tab++);
    c.shortcut = key;
    const int id = l.Add(std::move(c));
    l.Name(name, caption);
    return id;
  };
  button("Takt", "Takt", {380, kButtonTop, 84, 26}, "T");
  button("Instrukce", "Instrukce", {470, kButtonTop, 84, 26}, "I");
  button("Zpet", "Zpět", {560, kButtonTop, 84, 26}, "Ctrl+Z");
  {
    Component run = PushButton("Beh", {650, kButtonTop, 84, 26}, "Běh", kBold11, tab++);
    run.shortcut = "B";
    run.toggle = true;
    run.shown = false;
    p.run = l.Add(std::move(run));
    l.Name("Beh", "Běh");
  }
  button("Nulovani", "Nulování", {740, kButtonTop, 84, 26}, "Ctrl+R");
  button("Slower", "−", {850, kButtonTop, 26, 26}, "P");
  l.Name("Slower", "pomaleji");
  p.speed = l.Add(Label("Speed", 882, kButtonTop + 6, "10 kroků/s", kBold11));
  l.Name("Speed", "rychlost");
  button("Faster", "+", {970, kButtonTop, 26, 26}, "R");
  l.Name("Faster", "rychleji");
  l.Add(Label({}, 1020, kButtonTop + 6, "kroky:", kBold11));
  p.steps = l.Add(Label("Steps", 1064, kButtonTop + 6, "0", kBold11));
  l.Name("Steps", "kroky");

  for (int r = 0; r < kWords; ++r) {
    for (int bit = 3; bit >= 0; --bit) {
      const std::string name = "Ram" + std::to_string(r) + "Bit" + std::to_string(bit);
      const Box box{kRamSwitchLeft + 17 * (3 - bit), RamY(r) - 7, 15, 15};
      p.ram[static_cast<std::size_t>(r)][static_cast<std::size_t>(bit)] =
          l.Add(PushButton(name, box, "0", kBold11, tab++));
      l.Name(name, "RAM " + std::to_string(r) + ", bit " + std::to_string(bit));
    }
    // The word and how it reads, for assistive technology.
    const std::array<int, 4> bits = p.ram[static_cast<std::size_t>(r)];
    const int code = p.code[static_cast<std::size_t>(r)];
    const int lock = p.lock[static_cast<std::size_t>(r)];
    l.Speak("RAM " + std::to_string(r), {kRamSwitchLeft, RamY(r) - 7, 140, 15}, [bits, code, lock](const Circuit& c, const Catalogue& texts) {
      std::string word;
      for (int bit = 3; bit >= 0; --bit) word += c.Caption(bits[static_cast<std::size_t>(bit)]);
      return word + " " + texts.Tr(c.Caption(code)) + (c.IsLit(lock) ? ", " + texts.Tr("zamčeno") : "");
    });
  }

  // The exercise: the task, "Zkontrolovat" and its result, each read out whole.
  for (int i = 0; i < kTaskLines; ++i) {
    Component line = Label("Task" + std::to_string(i), kTaskLeft, kTaskTop + kTaskLineHeight * i, "");
    line.worded = true;
    line.transparent = true;
    p.task[static_cast<std::size_t>(i)] = l.Add(std::move(line));
  }
  const auto joined = [](auto ids) {
    return [ids](const Circuit& c, const Catalogue&) {
      std::string text;
      for (int id : ids)
        if (!c.Caption(id).empty()) text += (text.empty() ? "" : " ") + c.Caption(id);
      return text;
    };
  };
  l.Speak("úkol", {kTaskLeft, kTaskTop, 292, kTaskLineHeight * kTaskLines}, joined(p.task));
  button("Zkontrolovat", "Zkontrolovat", {kResultLeft, kSentenceTop - 2, 110, 26}, "K");
  for (int i = 0; i < kResultLines; ++i) {
    Component line = Label("Result" + std::to_string(i), kResultLeft, kResultTop + kResultLineHeight * i, "", kBold11);
    line.worded = true;
    line.transparent = true;
    p.result[static_cast<std::size_t>(i)] = l.Add(std::move(line));
  }
  l.Speak("výsledek", {kResultLeft, kResultTop, 362, kResultLineHeight * kResultLines}, joined(p.result));

  // The prediction panel: switches of their own, apart from the circuit.
  l.Add(Label({}, kPanelLeft, kPanelTop, "PŘEDPOVĚĎ", kBold11, true));
  const auto toggle = [&l, &tab](const std::string& name, Box box, const char* caption, const std::string& accessible) {
    Component c = PushButton(name, box, caption, kBold11, tab++);
    c.toggle = true;
    c.shown = false;
    c.aside = true;
    const int id = l.Add(std::move(c));
    l.Name(name, accessible);
    return id;
  };
  for (int bit = 3; bit >= 0; --bit)
    p.predictBits[static_cast<std::size_t>(bit)] = toggle("PredictBit" + std::to_string(bit),
        {kPanelLeft + 17 * (3 - bit), kPanelBusTop, 15, 15}, "0", "předpověď: sběrnice, bit " + std::to_string(bit));
  p.predictZ = toggle("PredictZ", {kPanelLeft + 72, kPanelBusTop, 15, 15}, "Z", "předpověď: sběrnice odpojena");
  l.Add(Label({}, kPanelLeft + 92, kPanelBusTop + 1, "sběrnice", kDefaultFont, true));
  for (int k = 0; k < kPredictedWrites; ++k) {
    const PredictedWrite& w = kWriteItems[k];
    p.predictWrites[static_cast<std::size_t>(k)] =
        toggle(w.piece, {kPanelLeft, PanelRowTop(k), 44, 16}, w.name, std::string("předpověď: ") + w.name);
  }
  // Each item's mark: right in green, or the right value in red; read out as one.
  for (int item = 0; item < kMarkedItems; ++item) {
    const auto i = static_cast<std::size_t>(item);
    const int left = item == 0 ? kPanelLeft : kPanelLeft + 50;
    const int top = item == 0 ? kPanelBusTop + 18 : PanelRowTop(item - 1) + 2;
    p.right[i] = l.Add(Label({}, left, top, "", {11, true, kRightGreen}, true));
    p.wrong[i] = l.Add(Label({}, left, top, "", {11, true, kBreakpointRed}, true));
    const std::string what = item == 0 ? "sběrnice" : kWriteItems[item - 1].name;
    const int right = p.right[i], wrong = p.wrong[i];
    l.Speak("hodnocení: " + what, {left, top, 90, 14}, [right, wrong](const Circuit& c, const Catalogue& texts) {
      return texts.Tr(c.Caption(right).empty() ? c.Caption(wrong) : c.Caption(right));
    });
  }
  p.tally = l.Add(Label("Tally", kPanelLeft, kTallyTop, "správně 0 z 0", kBold11));
  l.Name("Tally", "předpovědi");

  // Each block's window opens with the block's present signals and follows them.
  {
    std::vector<int> address, a, b, bus, pc;
    for (int bit = 3; bit >= 0; --bit) {
      const auto k = static_cast<std::size_t>(bit);
      address.push_back(p.address[k].head());
      a.push_back(p.aOut[k].head());
      b.push_back(p.bOut[k].head());
      bus.push_back(p.bus[k].lit.head());
      pc.push_back(p.pcOut[k].head());
    }
    const auto signal = [&p](ControlSignal s) { return p.control[static_cast<std::size_t>(s)].head(); };
    l.SetLinks("ControlUnit", {WordLink({}, address)});
    l.SetLinks("RamDecoder", {WordLink("dekodér adresy RAM", pc)});
    Link adder;
    for (int i = 0; i < 4; ++i) adder.inputs.push_back({"A" + std::to_string(3 - i), LitProbe(a[static_cast<std::size_t>(i)])});
    for (int i = 0; i < 4; ++i) adder.inputs.push_back({"B" + std::to_string(3 - i), LitProbe(b[static_cast<std::size_t>(i)])});
    l.SetLinks("Adder", {adder});
    // A register is brought to its word by writing it (D1 the most significant bit), then
    // follows the bus on D, its write signal on T and, for A, its read signal on ČTENÍ,
    // which reads at 0.
    const auto registerLink = [&](const std::vector<int>& stored, ControlSignal write, const ControlSignal* read) {
      Link link;
      for (int i = 0; i < 4; ++i) link.restore.push_back({"D" + std::to_string(i + 1), LitProbe(stored[static_cast<std::size_t>(i)])});
      link.restore.push_back({"T", ConstantProbe(true)});
      link.restore.push_back({"T", ConstantProbe(false)});
      for (int i = 0; i < 4; ++i) link.inputs.push_back({"D" + std::to_string(i + 1), LitProbe(bus[static_cast<std::size_t>(i)])});
      link.inputs.push_back({"T", LitProbe(signal(write))});
      if (read != nullptr) link.inputs.push_back({"ČTENÍ", DarkProbe(signal(*read))});
      return link;
    };
    const ControlSignal aRead = ControlSignal::AR;
    l.SetLinks("BlockA", {registerLink(a, ControlSignal::AW, &aRead)});
    l.SetLinks("BlockB", {registerLink(b, ControlSignal::BW, nullptr)});
  }

  l.AddTimer("Timer1", 100);
  l.commands = {
      {"Nový", "Ctrl+N", CommandKind::Action, {}, {}},
      {"Otevřít…", "Ctrl+O", CommandKind::OpenFile, {}, "Programy a cvičení (*.hrd *.hrx *.txt);;Všechny soubory (*)"},
      {"Uložit…", "Ctrl+S", CommandKind::SaveFile, {}, "Programy (*.hrd)"},
      {"Předpovídat", "F", CommandKind::Action, {}, {}},
  };
  for (const Example& example : Examples())
    l.commands.push_back({std::string(example.title), {}, CommandKind::Action, "Příklady", {}});
  for (const Example& exercise : Exercises())
    l.commands.push_back({std::string(exercise.title), {}, CommandKind::Action, "Cvičení", {}});
  l.fileCommand = ComputerWindow::kOpen;
  return built;
}

const Built& TheBuilt() {
  static const Built built = Build();
  return built;
}

}  // namespace

std::span<const SymbolArt* const> Art() { return kArt; }

const WindowLayout& ComputerWindow::Layout() { return TheBuilt().layout; }

ComputerWindow::ComputerWindow()
    : CircuitLogic(Layout()), pieces_(&TheBuilt().pieces) {
  OnClick("Takt", [this] { TaktClick(); });
  OnClick("Instrukce", [this] { InstrukceClick(); });
  OnClick("Zpet", [this] { ZpetClick(); });
  OnClick("Beh", [this] { BehClick(); });
  OnClick("Nulovani", [this] { NulovaniClick(); });
  OnClick("Slower", [this] { SlowerClick(); });
  OnClick("Faster", [this] { FasterClick(); });
  OnTimer("Timer1", [this] { Timer1Timer(); });
  for (int r = 0; r < kWords; ++r) {
    const auto row = static_cast<std::size_t>(r);
    for (int bit = 0; bit < 4; ++bit)
      OnClick(pieces_->ram[row][static_cast<std::size_t>(bit)], [this, r, bit] { RamClick(r, bit); });
    OnClick(pieces_->breakpoint[row], [this, r] { SetBreakpoint(r, !Breakpoint(r)); });
  }
  OnClick("Zkontrolovat", [this] { ZkontrolovatClick(); });
  for (int bit = 0; bit < 4; ++bit) {
    OnClick(pieces_->predictBits[static_cast<std::size_t>(bit)], [this, bit] {
      prediction_.bus = static_cast<Word>(prediction_.bus ^ (1u << bit));
      Show();
    });
  }
  OnClick(pieces_->predictZ, [this] {
    prediction_.disconnected = !prediction_.disconnected;
    Show();
  });
  for (int k = 0; k < kPredictedWrites; ++k) {
    OnClick(pieces_->predictWrites[static_cast<std::size_t>(k)], [this, k] {
      prediction_.writes[static_cast<std::size_t>(k)] = !prediction_.writes[static_cast<std::size_t>(k)];
      Show();
    });
  }
  if (!Examples().empty()) {
    if (auto words = ParseProgram(Examples().front().text, Examples().front().file).words) runner_.Load(*words);
  }
  Show();
  // The window opens showing this state; nothing is pending.
  circuit_.TakeChanges();
}

void ComputerWindow::LoadProgram(const Memory& words) {
  StopRun();
  runner_.Load(words);
  exercise_.reset();
  checked_.reset();
  askedWithoutExercise_ = false;
  marks_.reset();
  predicted_.clear();
  predictedRight_ = 0;
  Show();
}

void ComputerWindow::LoadExercise(Exercise exercise) {
  LoadProgram(exercise.ram);
  runner_.PredictSteps(std::vector<std::uint64_t>(exercise.predict.begin(), exercise.predict.end()));
  exercise_ = std::move(exercise);
  Show();
}

int ComputerWindow::FirstExercise() { return kFirstExample + static_cast<int>(Examples().size()); }

void ComputerWindow::ZkontrolovatClick() {
  if (exercise_) checked_ = Check(*exercise_, machine().ram());
  else askedWithoutExercise_ = true;
  Show();
}

void ComputerWindow::SetPredicting(bool on) {
  predicting_ = on;
  runner_.PredictEveryStep(on);
  Show();
}


bool ComputerWindow::Marks::AllRight() const {
  for (const std::string& w : wrong)
    if (!w.empty()) return false;
  return true;
}

void ComputerWindow::MarkPrediction(std::uint64_t step) {
  static_assert(std::tuple_size_v<decltype(Prediction::writes)> == kPredictedWrites);
  const StepRecord& taken = *runner_.LastStep();
  Marks marks;
  marks.step = step;
  const bool busRight = taken.bus ? !prediction_.disconnected && prediction_.bus == *taken.bus : prediction_.disconnected;
  // Czech, as captions are: the view shows them in the window's language.
  if (!busRight) marks.wrong[0] = "má být " + (taken.bus ? Binary(*taken.bus) : std::string("Z"));
  const Controls c = ControlsOf(taken.before.ir);
  for (int k = 0; k < kPredictedWrites; ++k) {
    const bool lit = c.Has(kWriteItems[k].signal);
    if (prediction_.writes[static_cast<std::size_t>(k)] != lit)
      marks.wrong[static_cast<std::size_t>(k + 1)] = lit ? "má být 1" : "má být 0";
  }
  // The first try counts; "Zpět" lets the student try again.
  if (predicted_.insert(step).second && marks.AllRight()) ++predictedRight_;
  marks_ = std::move(marks);
}

void ComputerWindow::SetBreakpoint(int address, bool on) {
  runner_.SetBreakpoint(address, on);
  Show();
}

int ComputerWindow::Speed() const { return kSpeeds[speedIndex_]; }

void ComputerWindow::StopRun() {
  running_ = false;
  standstill_ = false;
  circuit_.EnableTimer(0, false);
}

void ComputerWindow::Ended(RunEnd end) {
  if (end == RunEnd::Limit) return;
  StopRun();
  standstill_ = end == RunEnd::Standstill;
}

void ComputerWindow::TaktClick() {
  standstill_ = false;
  const bool asked = runner_.PredictsNext();
  const std::uint64_t step = machine().steps() + 1;
  marks_.reset();
  if (runner_.Step() && asked) MarkPrediction(step);
  Show();
}

void ComputerWindow::InstrukceClick() {
  marks_.reset();
  standstill_ = runner_.Instruction() == RunEnd::Standstill;
  Show();
}

void ComputerWindow::ZpetClick() {
  StopRun();
  marks_.reset();
  runner_.Undo();
  Show();
}

void ComputerWindow::BehClick() {
  if (running_) {
    StopRun();
  } else if (!machine().Stopped()) {
    standstill_ = false;
    marks_.reset();
    running_ = true;
    circuit_.EnableTimer(0, true);
  }
  Show();
}

void ComputerWindow::NulovaniClick() {
  StopRun();
  marks_.reset();
  runner_.Reset();
  Show();
}

void ComputerWindow::SlowerClick() {
  speedIndex_ = std::max(0, speedIndex_ - 1);
  Show();
}

void ComputerWindow::FasterClick() {
  speedIndex_ = std::min(kSpeedCount - 1, speedIndex_ + 1);
  Show();
}

void ComputerWindow::Timer1Timer() {
  if (!running_) return;
  RunEnd end = RunEnd::Limit;
  if (Speed() > 0) {
    end = runner_.Run(1);
  } else {
    const auto until = std::chrono::steady_clock::now() + kFrameBudget;
    do end = runner_.Run(256);
    while (end == RunEnd::Limit && std::chrono::steady_clock::now() < until);
  }
  // A step into STOP ends the run at once, not a tick later.
  if (end == RunEnd::Limit && machine().Stopped()) end = RunEnd::Stop;
  Ended(end);
  Show();
}

void ComputerWindow::RamClick(int address, int bit) {
  if (exercise_ && exercise_->locked[static_cast<std::size_t>(address)]) return;
  marks_.reset();
  const Word word = machine().ram()[static_cast<std::size_t>(address)];
  runner_.SetWord(address, static_cast<Word>(word ^ (1u << bit)));
  Show();
}

std::string ComputerWindow::Open(std::string_view text, const std::string& fileName) {
  if (HasDirectives(text)) {
    ExerciseResult parsed = ParseExercise(text, fileName);
    if (!parsed.exercise) return parsed.error;
    LoadExercise(std::move(*parsed.exercise));
    return {};
  }
  const LoadResult loaded = ParseProgram(text, fileName);
  if (!loaded.words) return loaded.error;
  LoadProgram(*loaded.words);
  return {};
}

std::string ComputerWindow::RunCommand(int index, const std::string& path) {
  switch (index) {
    case kNew:
      LoadProgram(Memory{});
      return {};
    case kOpen: {
      const TextRead read = ReadProgramText(path);
      if (!read.text) return read.error;
      return Open(*read.text, path);
    }
    case kSave: {
      // A student's program hands in with its task above it, as comment lines.
      std::string header;
      if (exercise_) {
        std::string_view task = exercise_->TaskText(texts().code());
        while (!task.empty()) {
          const std::size_t end = task.find('\n');
          header += "; " + std::string(task.substr(0, end)) + "\n";
          task = end == std::string_view::npos ? std::string_view{} : task.substr(end + 1);
        }
        header += "\n";
      }
      std::string error;
      if (!SaveProgramFile(path, machine().ram(), &error, header)) return error;
      return {};
    }
    case kPredict:
      SetPredicting(!predicting_);
      return {};
    default: {
      const auto examples = Examples();
      const auto exercises = Exercises();
      const int k = index - kFirstExample;
      if (k >= 0 && k < static_cast<int>(examples.size()))
        return Open(examples[static_cast<std::size_t>(k)].text, std::string(examples[static_cast<std::size_t>(k)].file));
      const int e = index - FirstExercise();
      if (e >= 0 && e < static_cast<int>(exercises.size()))
        return Open(exercises[static_cast<std::size_t>(e)].text, std::string(exercises[static_cast<std::size_t>(e)].file));
      return {};
    }
  }
}

bool ComputerWindow::CommandChecked(int index) const { return index == kPredict && predicting_; }

std::vector<CircuitLogic::ContextItem> ComputerWindow::ContextItems(int, int x, int y) {
  // Anywhere on a RAM row, from its select line to its marks.
  if (x < kRamDecoderBox.left + kRamDecoderBox.width || x >= kRamBox.left + kRamBox.width) return {};
  for (int r = 0; r < kWords; ++r) {
    if (y < RamY(r) - 8 || y > RamY(r) + 8) continue;
    return {{"Zarážka na adrese " + std::to_string(r), Breakpoint(r), [this, r] { SetBreakpoint(r, !Breakpoint(r)); }}};
  }
  return {};
}

namespace {

// What the row of a machine state does, in one sentence with the values.
std::string RowSentence(const Machine& m, const Catalogue& texts) {
  const Registers& r = m.registers();
  const Controls c = m.controls();
  std::string names;
  for (int s = 0; s < kControlSignals; ++s) {
    if (!c.Has(static_cast<ControlSignal>(s))) continue;
    if (!names.empty()) names += ", ";
    names += SignalName(static_cast<ControlSignal>(s));
  }
  const std::optional<Word> bus = m.Bus();
  std::string what;
  // Worded in the window's language, piece by piece.
  const auto n = [](int v) { return std::to_string(v); };
  if (c.stop) {
    what = texts.Tr("hodiny stojí");
  } else {
    std::string from;
    if (c.Has(ControlSignal::RamR)) from = texts.Tr("slovo %1 z adresy %2", {n(*bus), n(r.pc)});
    else if (c.Has(ControlSignal::AR)) from = texts.Tr("slovo %1 z A", {n(*bus)});
    else if (c.Has(ControlSignal::AddR)) from = texts.Tr("součet %1 + %2 = %3", {n(r.a), n(r.b), n(*bus)});
    std::string to;
    for (auto [signal, reg] : {std::pair{ControlSignal::IrW, "IR"}, {ControlSignal::AW, "A"}, {ControlSignal::BW, "B"},
                               {ControlSignal::PcW, "PC"}})
      if (c.Has(signal)) to = reg;
    if (!from.empty() && !to.empty()) what = texts.Tr("%1 do %2", {from, to});
    else if (!to.empty()) what = texts.Tr("sběrnice odpojena, %1 nezmění", {to});
    if (c.pcInc) what += (what.empty() ? "" : ", ") + texts.Tr("PC z %1 na %2", {n(r.pc), n((r.pc + 1) % kWords)});
    if (what.empty()) what = texts.Tr("nic");
  }
  return (names.empty() ? texts.Tr("řádek %1", {n(r.ir)}) : names) + ": " + what;
}

}  // namespace

std::string ComputerWindow::Sentence() const {
  const std::string next = std::to_string(machine().steps() + 1);
  std::string marked;
  if (marks_ && runner_.LastStep() != nullptr) {
    // The step just predicted, as it went.
    Machine before = machine();
    before.Unstep(*runner_.LastStep());
    marked = Tr("krok %1: %2", {std::to_string(marks_->step), RowSentence(before, texts())});
  }
  if (runner_.PredictsNext()) {
    // The row's sentence would give the answer away.
    const std::string ask = Tr("předpovězte krok %1 a stiskněte Takt", {next});
    return marked.empty() ? ask : marked + std::string(kListSeparator) + ask;
  }
  if (!marked.empty()) return marked;
  std::string sentence = RowSentence(machine(), texts());
  if (standstill_) sentence += "; " + Tr("běh zastaven, další krok by nic nezměnil");
  return sentence;
}

void ComputerWindow::Show() {
  Circuit& c = circuit_;
  const Pieces& p = *pieces_;
  const Machine& machine = runner_.machine();
  const Registers& regs = machine.registers();

  // The control unit: IR's bits select the row; the signals run on to their blocks.
  for (int bit = 0; bit < 4; ++bit) c.Drive(p.address[static_cast<std::size_t>(bit)], ((regs.ir >> bit) & 1) != 0);
  std::array<bool, 4> address{};
  for (int i = 0; i < 4; ++i) address[static_cast<std::size_t>(i)] = c.IsLit(p.address[static_cast<std::size_t>(3 - i)].head());
  control::ShowRow(c, p.matrix, address);
  for (const Signal& s : p.control) c.Drive(s, c.IsLit(s.head()));

  // The bus.
  const std::optional<Word> bus = machine.Bus();
  for (int bit = 0; bit < 4; ++bit)
    kit::Drive(c, p.bus[static_cast<std::size_t>(bit)],
               !bus ? Level::Floating : ((*bus >> bit) & 1) ? Level::High : Level::Low);
  c.SetCaption(p.busReadout, bus ? Value(*bus) : "Z");

  // Registers, their outputs and the sum.
  const StepRecord* last = runner_.LastStep();
  const Registers before = last ? last->before : regs;
  const auto show = [&c](const Pieces::Register& reg, int value, bool changed) {
    for (int bit = 0; bit < 4; ++bit) c.SetLit(reg.lamps[static_cast<std::size_t>(bit)], ((value >> bit) & 1) != 0);
    c.SetCaption(reg.readout, Value(value));
    c.SetLit(reg.mark, changed);
  };
  show(p.pc, regs.pc, regs.pc != before.pc);
  show(p.ir, regs.ir, regs.ir != before.ir);
  show(p.a, regs.a, regs.a != before.a);
  show(p.b, regs.b, regs.b != before.b);
  show(p.sum, machine.Sum(), false);
  c.SetCaption(p.carry, machine.Carry() ? "přenos 1" : "přenos 0");
  for (int bit = 0; bit < 4; ++bit) {
    const auto b = static_cast<std::size_t>(bit);
    c.Drive(p.aOut[b], ((regs.a >> bit) & 1) != 0);
    c.Drive(p.bOut[b], ((regs.b >> bit) & 1) != 0);
    c.Drive(p.pcOut[b], ((regs.pc >> bit) & 1) != 0);
  }
  const std::optional<Word> busBefore = last ? last->bus : bus;
  for (int bit = 0; bit < 4; ++bit) {
    const auto level = [bit](const std::optional<Word>& w) { return w ? ((*w >> bit) & 1) : 2; };
    c.SetLit(p.busMarks[static_cast<std::size_t>(bit)], level(bus) != level(busBefore));
  }

  // The RAM.
  const Memory& ram = machine.ram();
  for (int r = 0; r < kWords; ++r) {
    const auto row = static_cast<std::size_t>(r);
    c.SetLit(p.select[row], r == regs.pc);
    for (int bit = 0; bit < 4; ++bit) c.ShowBit(p.ram[row][static_cast<std::size_t>(bit)], ((ram[row] >> bit) & 1) != 0);
    c.SetCaption(p.code[row], WordAsCode(ram, r));
    c.SetLit(p.breakpoint[row], runner_.Breakpoint(r));
    c.SetCaption(p.pcMark[row], r == regs.pc ? "PC" : "");
  }

  // The strip: the last steps, the newest on the right.
  std::array<StepRecord, Runner::kStripSteps> strip;
  const int shown = runner_.Strip(strip);
  for (int k = 0; k < kStripColumns; ++k) {
    const auto ks = static_cast<std::size_t>(k);
    const bool has = k < shown;
    const StepRecord* step = has ? &strip[ks] : nullptr;
    const StepRecord* previous = has && k > 0 ? &strip[ks - 1] : nullptr;
    const Controls now = step ? ControlsOf(step->before.ir) : Controls{};
    const Controls then = previous ? ControlsOf(previous->before.ir) : Controls{};
    for (int t = 0; t < kControlSignals; ++t) {
      const auto ts = static_cast<std::size_t>(t);
      const bool level = now.Has(static_cast<ControlSignal>(t));
      c.SetLit(p.high[ts][ks], has && level);
      c.SetLit(p.low[ts][ks], has && !level);
      c.SetLit(p.edge[ts][ks], previous && level != then.Has(static_cast<ControlSignal>(t)));
    }
    c.SetCaption(p.stripRow[ks], step ? std::to_string(step->before.ir) : "");
    c.SetCaption(p.stripBus[ks], !step ? "" : step->bus ? std::to_string(*step->bus) : "Z");
  }

  ShowExercise();
  ShowPrediction();
  c.SetCaption(p.sentence, Sentence());
  // The count goes past what a 32-bit read-out holds in a long run at "max".
  c.SetCaption(p.steps, std::to_string(machine.steps()));
  c.SetCaption(p.speed, Speed() == 0 ? "max" : std::to_string(Speed()) + " kroků/s");
  c.SetLit(p.run, running_);
  c.SetTimerInterval(0, Speed() == 0 ? kFrameMs : 1000 / Speed());
}

void ComputerWindow::ShowExercise() {
  Circuit& c = circuit_;
  const Pieces& p = *pieces_;
  for (int r = 0; r < kWords; ++r) {
    const auto row = static_cast<std::size_t>(r);
    c.SetLit(p.lock[row], exercise_ && exercise_->locked[row]);
  }
  const std::vector<std::string> task =
      exercise_ ? Wrap(Tr("úkol: %1", {exercise_->TaskText(texts().code())}), kTaskChars, kTaskLines) : std::vector<std::string>{};
  for (int i = 0; i < kTaskLines; ++i) {
    const auto k = static_cast<std::size_t>(i);
    c.SetCaption(p.task[k], k < task.size() ? task[k] : "");
  }
  std::vector<std::string> result;
  if (checked_) {
    result = Wrap(VerdictText(*checked_, texts()), kResultChars, kResultLines - 1);
    result.push_back(RunEndText(*checked_, texts()));
  } else if (exercise_) {
    result.push_back(Tr("Napište program a stiskněte Zkontrolovat."));
  } else if (askedWithoutExercise_) {
    // The button is always there; without an exercise it says where to find one.
    result.push_back(Tr("Není co kontrolovat: otevřete cvičení z nabídky Cvičení."));
  }
  for (int i = 0; i < kResultLines; ++i) {
    const auto k = static_cast<std::size_t>(i);
    c.SetCaption(p.result[k], k < result.size() ? result[k] : "");
  }
}

void ComputerWindow::ShowPrediction() {
  Circuit& c = circuit_;
  const Pieces& p = *pieces_;
  for (int bit = 0; bit < 4; ++bit) {
    const int id = p.predictBits[static_cast<std::size_t>(bit)];
    const bool one = ((prediction_.bus >> bit) & 1) != 0;
    c.ShowBit(id, one);
    c.SetLit(id, one);
  }
  c.SetLit(p.predictZ, prediction_.disconnected);
  for (int k = 0; k < kPredictedWrites; ++k)
    c.SetLit(p.predictWrites[static_cast<std::size_t>(k)], prediction_.writes[static_cast<std::size_t>(k)]);
  for (int item = 0; item < kMarkedItems; ++item) {
    const auto i = static_cast<std::size_t>(item);
    c.SetCaption(p.right[i], marks_ && marks_->wrong[i].empty() ? "dobře" : "");
    c.SetCaption(p.wrong[i], marks_ ? marks_->wrong[i] : "");
  }
  c.SetCaption(p.tally, "správně " + std::to_string(PredictedRight()) + " z " + std::to_string(Predicted()));
}

}  // namespace computer
