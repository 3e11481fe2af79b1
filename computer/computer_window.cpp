#include "computer/computer_window.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "computer/computer_symbols.h"
#include "computer/examples.h"
#include "computer/model/disk.h"
#include "computer/model/scan.h"
#include "control/matrix_parts.h"
#include "kit/core/controls.h"
#include "kit/core/link.h"
#include "kit/core/schematic.h"
#include "kit/core/text.h"
#include "kit/core/transistors.h"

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
// Has to equal the number of entries in kSpeeds: FasterClick() clamps the index to kSpeedCount -
// 1, here 6, the entry 0 that means "max".
constexpr int kSpeedCount = 7;
// At "max" a tick steps for this long, then the picture is drawn.
constexpr auto kFrameBudget = std::chrono::milliseconds(12);
// Timer interval at "max", in milliseconds. It is 4 ms longer than kFrameBudget, which leaves the
// event loop time to draw and to take clicks between ticks.
constexpr int kFrameMs = 16;

// Writes the low four bits, most significant first: bit k lands at index 3 - k, so 5 gives "0101".
// Higher bits are dropped.
std::string Binary(int v) {
  std::string s(4, '0');
  for (int k = 0; k < 4; ++k) s[static_cast<std::size_t>(3 - k)] = ((v >> k) & 1) ? '1' : '0';
  return s;
}
// The read-out form of a word, binary and then decimal: 6 gives "0110 (6)".
std::string Value(int v) { return Binary(v) + " (" + std::to_string(v) + ")"; }

// ---- The blocks: where each lies, what a click on it opens, what it is called. ----

struct BlockPlace {
  const char* piece;
  int left, top;
  SymbolId symbol;
  const char* launches;    // "" for none
  const char* accessible;  // "" for none
  constexpr Box box() const { return {left, top, symbol.width, symbol.height}; }
};
constexpr BlockPlace kControlUnit{"ControlUnit", 8, 90, kControlUnitBlock, "ctrlmatrix", "řadič"};
constexpr BlockPlace kPc{"BlockPC", 580, 14, kPcBlock, "ticker", "registr PC"};
constexpr BlockPlace kIr{"BlockIR", 580, 124, kIrBlock, "ticker", "registr IR"};
constexpr BlockPlace kRamDecoder{"RamDecoder", 800, 8, kRamDecoderBlock, "rowsel", "dekodér adresy RAM"};
constexpr BlockPlace kRam{"Ram", 836, 4, kRamBlock, "", ""};
constexpr BlockPlace kA{"BlockA", 640, 400, kABlock, "accuview", "registr A"};
constexpr BlockPlace kAdder{"Adder", 800, 400, kAdderBlock, "nibblesum", "sčítačka"};
constexpr BlockPlace kB{"BlockB", 960, 400, kBBlock, "operandview", "registr B"};
constexpr BlockPlace kClock{"Clock", 1140, 430, kClockBlock, "", ""};
// In paint order: under everything that runs into them.
constexpr const BlockPlace* kBlocks[] = {&kControlUnit, &kPc, &kIr, &kRamDecoder, &kRam, &kA, &kAdder, &kB, &kClock};

// ---- Geometry. ----

// Bus line of bit b (3 the most significant, on top).
constexpr int BusY(int bit) { return 318 + 12 * (3 - bit); }
constexpr int kBusLeft = 580;
constexpr int kBusRight = 1186;
// The key to the bus's looks, right of its end: room for its longest line in English.
constexpr int kKeyLeft = 1194;
// Taps from a block to the bus: the x of bit 3's, and the pitch to bit 2's and on.
struct Taps {
  int x3;
  int pitch;
  int blockEdge;  // the y where the tap meets its block
};
constexpr Taps kBusTaps[] = {
    {596, 16, 276},  // IR
    {724, 16, 110},  // PC
    {881, 17, 304},  // RAM
    {664, 16, 400},  // A
    {824, 16, 400},  // the adder
    {984, 16, 400},  // B
};
constexpr int TapX(const Taps& t, int bit) { return t.x3 + t.pitch * (3 - bit); }

// RAM row r.
constexpr int RamY(int r) { return 24 + 17 * r; }
constexpr int kRamSwitchLeft = 874;

// The control signals leave the matrix downwards to rails under it, and rise to the
// blocks they control. Rails lower for the signals further left, so the drops do not
// cross the rails.
constexpr int RailY(ControlSignal signal) { return 548 + 8 * (8 - static_cast<int>(signal)); }
struct SignalRoute {
  ControlSignal signal;
  int riserX;
  int toY;     // where the riser ends
  int enterX;  // where it then runs to, at toY; the riser's x where it ends there
  Point pin;   // where the signal's name is written, inside the block it enters
};
constexpr SignalRoute kRoutes[] = {
    {ControlSignal::Stop, 1185, 490, 1185, {1150, 472}},  // the clock
    {ControlSignal::PcInc, 790, 86, 780, {746, 78}},      // PC's right edge
    {ControlSignal::AddR, 860, 500, 860, {864, 484}},     // the adder's bottom
    {ControlSignal::AR, 740, 500, 740, {716, 484}},       // A's bottom
    {ControlSignal::RamR, 1100, 290, 1036, {994, 284}},   // the RAM's right edge
    {ControlSignal::PcW, 784, 98, 780, {744, 94}},        // PC's right edge
    {ControlSignal::BW, 1000, 500, 1000, {1004, 484}},    // B's bottom
    {ControlSignal::AW, 650, 500, 650, {654, 484}},       // A's bottom
    {ControlSignal::IrW, 556, 266, 579, {600, 260}},      // IR's left edge
};
static_assert(control::EverySignalInOrder(kRoutes));

// The registers: the signal that writes each, its lamps (a row, or IR's column) and
// read-out, and the mark beside the block that lights when a step changed the register.
struct RegisterPlace {
  const char* name;
  Word Registers::*value;
  ControlSignal write;
  const BlockPlace* block;
  Point lamps;
  Point readout;
  bool column;
};
constexpr RegisterPlace kRegisters[] = {
    {"PC", &Registers::pc, ControlSignal::PcW, &kPc, {590, 40}, {590, 62}, false},
    {"IR", &Registers::ir, ControlSignal::IrW, &kIr, {586, 155}, {616, 186}, true},
    {"A", &Registers::a, ControlSignal::AW, &kA, {650, 430}, {650, 452}, false},
    {"B", &Registers::b, ControlSignal::BW, &kB, {980, 430}, {980, 452}, false},
};
constexpr int kRegisterCount = static_cast<int>(std::size(kRegisters));

// The timing strip: a column a step, a trace a control signal, then the row and the bus.
constexpr int kStripColumns = Runner::kStripSteps;
constexpr int kStripNames = 1044;
constexpr int kStripLeft = 1088;
constexpr int kStripStep = 15;
// The y of a trace's zero line: trace 0 at 24, trace 8 at 152. The high level is drawn about 9
// above it, which fits the pitch of 16.
constexpr int StripBase(int trace) { return 24 + 16 * trace; }
constexpr int kStripRowY = 164;
constexpr int kStripBusY = 180;

constexpr int kButtonTop = 650;
constexpr int kSentenceTop = 624;

// The exercise: its task under the strip, a line of at most kTaskChars characters each,
// scrolled by the two buttons at its right where it has more lines than the area;
// "Zkontrolovat" and its result at the bottom left, under the rails.
constexpr int kTaskLeft = 1044, kTaskTop = 196, kTaskLineHeight = 13;
constexpr int kTaskLines = 7, kTaskChars = 46;
constexpr int kTaskScrollLeft = 1320;
constexpr int kResultLeft = 8, kResultTop = 654, kResultLineHeight = 14;
constexpr int kResultLines = 3, kResultChars = 60;
constexpr Rgb kLockGrey = 0x606060;

// The prediction panel, right of the clock: the bus word, then the writes.
constexpr int kPanelLeft = 1194, kPanelTop = 498;
constexpr int kPanelBusTop = kPanelTop + 16;
constexpr int PanelRowTop(int row) { return kPanelTop + 52 + 18 * row; }
constexpr int kTallyTop = kPanelTop + 146;
constexpr Rgb kRightGreen = 0x007000;
// The writes a prediction names, in the panel's order; each switch is named by its signal.
struct PredictedWrite {
  ControlSignal signal;
  const char* piece;
};
constexpr PredictedWrite kWriteItems[] = {{ControlSignal::IrW, "PredictIrW"},
                                          {ControlSignal::AW, "PredictAW"},
                                          {ControlSignal::BW, "PredictBW"},
                                          {ControlSignal::PcW, "PredictPcW"},
                                          {ControlSignal::PcInc, "PredictPcI"}};
static_assert([] {
  for (std::size_t i = 0; i < std::size(kWriteItems); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (kWriteItems[i].signal == kWriteItems[j].signal) return false;
  return true;
}(), "each write once");
constexpr int kPredictedWrites = static_cast<int>(std::size(kWriteItems));
// The marked items: the bus, then the writes.
constexpr int kMarkedItems = 1 + kPredictedWrites;
// A write's switch shows its signal and the value predicted for it.
constexpr int kWriteWidth = 58;
std::string WriteCaption(ControlSignal signal, bool on) { return std::string(SignalName(signal)) + (on ? " 1" : " 0"); }

// Greedy word wrap into lines of `chars` characters (UTF-8 letters counted once), each
// line break of the text kept; past `lines` lines the last ends with "…".
std::vector<std::string> Wrap(std::string_view text, int chars, int lines = std::numeric_limits<int>::max()) {
  const auto length = [](std::string_view s) {
    int n = 0;
    for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
    return n;
  };
  std::vector<std::string> out(1);
  std::size_t at = 0;
  bool broken = false;  // the text broke the line here
  while (at < text.size()) {
    const std::size_t end = text.find_first_of(" \n", at);
    const std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    const bool breaks = end != std::string_view::npos && text[end] == '\n';
    at = end == std::string_view::npos ? text.size() : end + 1;
    if (!word.empty()) {
      if (broken || (!out.back().empty() && length(out.back()) + 1 + length(word) > chars)) {
        if (static_cast<int>(out.size()) == lines) {
          out.back() += "…";
          break;
        }
        out.emplace_back(word);
      } else {
        std::string& line = out.back();
        line += (line.empty() ? "" : " ") + std::string(word);
      }
      broken = false;
    }
    if (breaks) {
      // An empty line of the text stays empty.
      if (broken) {
        if (static_cast<int>(out.size()) == lines) break;
        out.emplace_back();
      }
      broken = true;
    }
  }
  return out;
}

}  // namespace

struct ComputerWindow::Pieces {
  control::MatrixPieces matrix;
  // While the microprogram is edited: a mark at each crossing with no dot, each row's
  // words, and a mark beside each row that differs from the standard.
  std::array<std::array<int, control::kMicrocodeColumns>, kWords> crossings{};
  std::vector<int> rowOfDot;  // by component: the row of a crossing's dot, else -1
  std::array<std::array<int, 2>, kWords> rowWords{};  // the upper line, then the lower
  std::array<int, kWords> rowChanged{};
  std::array<Signal, kControlSignals> control;  // by signal: the matrix's piece, then the route
  std::array<Signal, 4> address;                // IR bits 3..0 to the row decoder
  std::array<TriNode, 4> bus;                   // by bit
  // A word's lamps, by bit, and its read-out.
  struct Word4 {
    std::array<int, 4> lamps{};
    int readout = -1;
  };
  struct Register {
    Word4 word;
    int mark = -1;
  };
  std::array<Register, kRegisterCount> registers;  // as kRegisters lists them
  Word4 sum;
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
  int taskUp = -1, taskDown = -1;  // shown while the task is longer than its lines
  std::array<int, kResultLines> result{};
  std::array<int, 4> predictBits{};  // by bit
  int predictZ = -1;
  std::array<int, kPredictedWrites> predictWrites{};
  // Item 0 is the bus and item k + 1 the write kWriteItems[k], the same numbering as Marks::wrong.
  std::array<int, kMarkedItems> right{}, wrong{};
  int tally = -1;
};

namespace {

using Pieces = ComputerWindow::Pieces;

struct Built {
  WindowLayout layout;
  Pieces pieces;
};

// A wire of the picture along corner points; its pieces join `signal`.
void Wire(WindowLayout& l, Signal& signal, std::initializer_list<Point> path) {
  const std::vector<int> ids = AddWirePath(l, path);
  // Appends, so a piece already in the signal stays at its head. Show() relies on that for the
  // control signals, whose head is lit by the matrix and copied to the rest.
  signal.pieces.insert(signal.pieces.end(), ids.begin(), ids.end());
}

int AddNamed(WindowLayout& l, Component c, std::string accessible) {
  c.accessibleName = std::move(accessible);
  return l.Add(std::move(c));
}

void AddBlocks(WindowLayout& l) {
  for (const BlockPlace* b : kBlocks) AddNamed(l, SymbolPicture(b->piece, b->box(), b->symbol, b->launches), b->accessible);
}

// The matrix, IR's bits into its row decoder, and each control signal to its block.
void AddControlUnit(WindowLayout& l, Pieces& p) {
  p.matrix = control::AddMatrix(l);
  for (int i = 0; i < kControlSignals; ++i)
    p.control[static_cast<std::size_t>(i)] = Signal{p.matrix.signalPieces[static_cast<std::size_t>(i)]};
  for (int i = 0; i < 4; ++i) {
    Signal& s = p.address[static_cast<std::size_t>(3 - i)];
    s = Signal{p.matrix.addressWires[static_cast<std::size_t>(i)]};
    Wire(l, s, {{564, 160 + 32 * i}, {579, 160 + 32 * i}});
  }
  for (const SignalRoute& r : kRoutes) {
    const control::SignalEnd end = control::EndOf(r.signal);
    Signal& s = p.control[static_cast<std::size_t>(r.signal)];
    const int rail = RailY(r.signal);
    if (r.enterX == r.riserX) {
      Wire(l, s, {{end.x, end.bottom}, {end.x, rail}, {r.riserX, rail}, {r.riserX, r.toY}});
    } else {
      Wire(l, s, {{end.x, end.bottom}, {end.x, rail}, {r.riserX, rail}, {r.riserX, r.toY}, {r.enterX, r.toY}});
    }
  }
}

// The crossings as switches while the microprogram is edited, over the matrix. Each row's
// words stand between the last column and the row decoder, as a `.micro` line spells them;
// a row of four signals takes two lines, the first over the second, both under the row
// above's line.
constexpr Rgb kCrossingGrey = 0xA0A0A0;
constexpr int kRowWordsLeft = 358;
constexpr int kRowWordsLineHeight = 9;
void AddMicroprogramEditing(WindowLayout& l, Pieces& p) {
  for (int r = 0; r < kWords; ++r) {
    const auto row = static_cast<std::size_t>(r);
    for (int col = 0; col < control::kMicrocodeColumns; ++col) {
      const auto c = static_cast<std::size_t>(col);
      const Component& dot = l[p.matrix.dots[row][c].idle];
      Component marker = MatrixDot({}, dot.box, Meaning::Ink, false);
      marker.colour = kCrossingGrey;
      p.crossings[row][c] = l.Add(std::move(marker));
      // A screen reader meets the crossing by its dot: 1 while it is there, and while the
      // row is edited a switch, checked while it is there.
      const int idle = p.matrix.dots[row][c].idle;
      Component& crossing = l.components[static_cast<std::size_t>(idle)];
      crossing.accessibleName = control::CrossingName(r, static_cast<control::Column>(col));
      crossing.pictureSwitch = true;
      if (p.rowOfDot.size() <= static_cast<std::size_t>(idle)) p.rowOfDot.resize(static_cast<std::size_t>(idle) + 1, -1);
      p.rowOfDot[static_cast<std::size_t>(idle)] = r;
    }
    for (std::size_t line = 0; line < p.rowWords[row].size(); ++line) {
      const int top = control::RowY(r) - 12 - kRowWordsLineHeight * static_cast<int>(p.rowWords[row].size() - 1 - line);
      Component words = Label("RowWords" + std::to_string(r) + (line == 0 ? "Above" : ""), kRowWordsLeft, top, "", kStripFont, true);
      words.worded = true;
      p.rowWords[row][line] = l.Add(std::move(words));
    }
    p.rowChanged[row] = l.Add(SolidPicture("RowChanged" + std::to_string(r), {52, control::RowY(r) - 2, 6, 6}, kBlue, 6, 6, false));
    // What the row lights, and whether it differs from the standard, editing or not.
    l.Speak("mikroprogram: řádek " + std::to_string(r), {52, control::RowY(r) - 12, 388, 16},
            [dots = p.matrix.dots[row], changed = p.rowChanged[row]](const Circuit& c, const Catalogue& texts) {
              RowDots lit = 0;
              for (int col = 0; col < control::kMicrocodeColumns; ++col) {
                const auto bit = static_cast<RowDots>(control::Bit(static_cast<control::Column>(col)));
                if (c.IsLit(dots[static_cast<std::size_t>(col)].idle)) lit |= bit;
              }
              const std::string words = lit == 0 ? texts.Tr("prázdný") : RowItems(lit, ", ");
              return c.IsLit(changed) ? texts.Tr("%1 (změněn)", {words}) : words;
            });
  }
}

// Register outputs: A and B into the adder, PC into the RAM's address decoder; the RAM's
// select lines.
void AddRegisterOutputs(WindowLayout& l, Pieces& p) {
  const Box a = kA.box(), adder = kAdder.box(), b = kB.box(), pc = kPc.box(), decoder = kRamDecoder.box();
  for (int bit = 3; bit >= 0; --bit) {
    const auto k = static_cast<std::size_t>(bit);
    const int y = 420 + 16 * (3 - bit);
    Wire(l, p.aOut[k], {{a.left + a.width, y}, {adder.left - 1, y}});
    Wire(l, p.bOut[k], {{adder.left + adder.width, y}, {b.left - 1, y}});
    const int py = 30 + 16 * (3 - bit);
    Wire(l, p.pcOut[k], {{pc.left + pc.width, py}, {decoder.left - 1, py}});
  }
  for (int r = 0; r < kWords; ++r)
    p.select[static_cast<std::size_t>(r)] = AddHWire(l, RamY(r), decoder.left + decoder.width, 852, r == 0);
}

// The bus: four lines and every block's taps, each with its dot on its line; its key and
// read-out.
void AddBus(WindowLayout& l, Pieces& p) {
  for (int bit = 3; bit >= 0; --bit) {
    TriNode& node = p.bus[static_cast<std::size_t>(bit)];
    node.Add(AddHTriWire(l, BusY(bit), kBusLeft, kBusRight, Level::Floating));
    for (const Taps& t : kBusTaps) {
      const int x = TapX(t, bit);
      const int y1 = std::min(t.blockEdge, BusY(bit)), y2 = std::max(t.blockEdge, BusY(bit));
      node.Add(AddVTriWire(l, x, y1, y2, Level::Floating));
    }
    for (const Taps& t : kBusTaps) node.Add(AddTriDot(l, TapX(t, bit) - 1, BusY(bit) - 1, Level::Floating));
    p.busMarks[static_cast<std::size_t>(bit)] =
        l.Add(SolidPicture({}, {kBusLeft - 9, BusY(bit) - 2, 6, 6}, kBlue, 6, 6, false));
  }
  AddWireLegend(l, kKeyLeft, 306, true, false);
  l.Add(SolidPicture({}, {kKeyLeft + 9, 363, 6, 6}, kBlue, 6, 6));
  l.Add(Label({}, kKeyLeft + 32, 360, "změněno"));
  l.Add(Label({}, 1110, 296, "SBĚRNICE", kBold11));
  p.busReadout = AddNamed(l, Label("Bus", 1110, 364, "Z", kBold11), "sběrnice");
}

// A word's lamps, idle and lit, from bit 3 on, in a row or a column, and its read-out.
Pieces::Word4 AddWord(WindowLayout& l, const char* name, Point lamps, Point readout, bool column) {
  Pieces::Word4 w;
  for (int bit = 3; bit >= 0; --bit) {
    const int i = 3 - bit;
    const Box lamp = column ? Box{lamps.x, lamps.y + 32 * i, 11, 11} : Box{lamps.x + 20 * i, lamps.y, 11, 11};
    l.Add(SolidPicture({}, lamp, kit::Meaning::Idle, 11, 11));
    w.lamps[static_cast<std::size_t>(bit)] = l.Add(SolidPicture({}, lamp, kit::Meaning::Lit, 11, 11, false));
  }
  w.readout = AddNamed(l, Label(std::string("Value") + name, readout.x, readout.y, Value(0), kBold11, true), name);
  return w;
}

// Registers, the adder and the signals' names where they enter their blocks, over their
// wires.
void AddRegisters(WindowLayout& l, Pieces& p) {
  for (int k = 0; k < kRegisterCount; ++k) {
    const RegisterPlace& r = kRegisters[k];
    Pieces::Register& reg = p.registers[static_cast<std::size_t>(k)];
    reg.word = AddWord(l, r.name, r.lamps, r.readout, r.column);
    const Box box = r.block->box();
    reg.mark = l.Add(SolidPicture(std::string("Mark") + r.name, {box.left + box.width + 3, box.top, 6, 6}, kBlue, 6, 6, false));
  }
  p.sum = AddWord(l, "součet", {810, 430}, {810, 452}, false);
  p.carry = AddNamed(l, Label("Carry", 810, 472, "přenos 0", kBold11, true), "přenos");
  for (const SignalRoute& r : kRoutes)
    l.Add(Label({}, r.pin.x, r.pin.y, std::string(SignalName(r.signal)), kDefaultFont, true));
}

void AddRamRows(WindowLayout& l, Pieces& p) {
  for (int r = 0; r < kWords; ++r) {
    const auto row = static_cast<std::size_t>(r);
    const std::string n = std::to_string(r);
    const int y = RamY(r);
    l.Add(Label({}, 856, y - 6, n, kBold11, true));
    p.code[row] = l.Add(Label("Code" + n, 946, y - 6, "NOP", kBold11, true));
    p.breakpoint[row] = l.Add(SolidPicture("Breakpoint" + n, {1006, y - 4, 8, 8}, kBreakpointRed, 8, 8, false));
    p.pcMark[row] = l.Add(Label("PcMark" + n, 1016, y - 6, r == 0 ? "PC" : "", kPcMarkFont, true));
    p.lock[row] = l.Add(SolidPicture("Lock" + n, {870, y - 7, 3, 15}, kLockGrey, 3, 15, false));
  }
}

// The strip as a screen reader reads it: trace by trace, the steps drawn so far.
void SpeakStrip(WindowLayout& l, const Pieces& p) {
  l.Speak("časový diagram", {kStripNames, 8, 1336 - kStripNames, 190},
          [high = p.high, low = p.low, rows = p.stripRow, buses = p.stripBus](const Circuit& c, const Catalogue& texts) {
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

// The timing strip: a trace a control signal, named, then the row and the bus.
void AddStrip(WindowLayout& l, Pieces& p) {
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
    const auto ks = static_cast<std::size_t>(k);
    for (int t = 0; t < kControlSignals; ++t) {
      const auto ts = static_cast<std::size_t>(t);
      p.low[ts][ks] = l.Add(SolidPicture({}, HRun(StripBase(t) - 1, x, x + kStripStep, 2), kBlack, kStripStep + 1, 2, false));
      p.high[ts][ks] = l.Add(SolidPicture({}, HRun(StripBase(t) - 9, x, x + kStripStep, 2), kBlack, kStripStep + 1, 2, false));
      p.edge[ts][ks] = l.Add(SolidPicture({}, VRun(x, StripBase(t) - 9, StripBase(t), 2), kBlack, 2, 10, false));
    }
    p.stripRow[ks] = l.Add(Label({}, x + 1, kStripRowY + 1, "", kStripFont, true));
    p.stripBus[ks] = l.Add(Label({}, x + 1, kStripBusY + 1, "", kStripFont, true));
  }
  SpeakStrip(l, p);
}

// Buttons take the tab order as they are added.
class Buttons {
 public:
  explicit Buttons(WindowLayout& l) : l_(l) {}
  int Push(const char* name, const char* caption, Box box, const char* key, const char* accessible = nullptr) {
    Component c = PushButton(name, box, caption, kBold11, tab_++);
    c.shortcut = key;
    return AddNamed(l_, std::move(c), accessible ? accessible : caption);
  }
  // A switch of the panel beside the circuit: shown while it is on.
  int Aside(const std::string& name, Box box, const std::string& caption, const std::string& accessible) {
    Component c = PushButton(name, box, caption, kBold11, tab_++);
    c.toggle = true;
    // Captioned by the pass in no language's words: a signal and a bit.
    c.worded = true;
    c.shown = false;
    c.aside = true;
    return AddNamed(l_, std::move(c), accessible);
  }
  // Shown only while there is something to scroll.
  int Scroll(const char* name, const char* caption, Box box, const char* accessible) {
    Component c = PushButton(name, box, caption, kDefaultFont, tab_++);
    c.hides = true;
    c.shown = false;
    c.worded = true;  // a sign, in no language
    return AddNamed(l_, std::move(c), accessible);
  }
  int Bit(const std::string& name, Box box, const std::string& accessible) {
    Component c = PushButton(name, box, "0", kBold11, tab_++);
    c.input = accessible;
    return AddNamed(l_, std::move(c), accessible);
  }
  int Run(const char* name, const char* caption, Box box, const char* key) {
    Component c = PushButton(name, box, caption, kBold11, tab_++);
    c.shortcut = key;
    c.toggle = true;
    c.shown = false;
    return AddNamed(l_, std::move(c), caption);
  }

 private:
  WindowLayout& l_;
  int tab_ = 0;
};

// What the row does, the buttons, the speed and the step count.
void AddControls(WindowLayout& l, Pieces& p, Buttons& buttons) {
  Component sentence = Label("Sentence", 380, kSentenceTop, "", kBold13);
  sentence.worded = true;
  p.sentence = AddNamed(l, std::move(sentence), "krok");
  buttons.Push("Takt", "Takt", {380, kButtonTop, 84, 26}, "T");
  buttons.Push("Instrukce", "Instrukce", {470, kButtonTop, 84, 26}, "I");
  buttons.Push("Zpet", "Zpět", {560, kButtonTop, 84, 26}, "Ctrl+Z");
  p.run = buttons.Run("Beh", "Běh", {650, kButtonTop, 84, 26}, "B");
  buttons.Push("Nulovani", "Nulování", {740, kButtonTop, 84, 26}, "Ctrl+R");
  buttons.Push("Slower", "−", {850, kButtonTop, 26, 26}, "P", "pomaleji");
  p.speed = AddNamed(l, Label("Speed", 882, kButtonTop + 6, "10 kroků/s", kBold11), "rychlost");
  buttons.Push("Faster", "+", {970, kButtonTop, 26, 26}, "R", "rychleji");
  l.Add(Label({}, 1020, kButtonTop + 6, "kroky:", kBold11));
  p.steps = AddNamed(l, Label("Steps", 1064, kButtonTop + 6, "0", kBold11), "kroky");
}

// The RAM's switches; each word and how it reads, for assistive technology.
void AddRamSwitches(WindowLayout& l, Pieces& p, Buttons& buttons) {
  for (int r = 0; r < kWords; ++r) {
    const auto row = static_cast<std::size_t>(r);
    const std::string n = std::to_string(r);
    for (int bit = 3; bit >= 0; --bit) {
      const Box box{kRamSwitchLeft + 17 * (3 - bit), RamY(r) - 7, 15, 15};
      p.ram[row][static_cast<std::size_t>(bit)] =
          buttons.Bit("Ram" + n + "Bit" + std::to_string(bit), box, "RAM " + n + ", bit " + std::to_string(bit));
    }
    l.Speak("RAM " + n, {kRamSwitchLeft, RamY(r) - 7, 140, 15},
            [bits = p.ram[row], code = p.code[row], lock = p.lock[row]](const Circuit& c, const Catalogue& texts) {
              std::string word;
              for (int bit = 3; bit >= 0; --bit) word += c.Caption(bits[static_cast<std::size_t>(bit)]);
              return word + " " + texts.Tr(c.Caption(code)) + (c.IsLit(lock) ? ", " + texts.Tr("zamčeno") : "");
            });
  }
}

// Worded lines, read out whole as one.
template <std::size_t N>
void AddLines(WindowLayout& l, std::array<int, N>& ids, const char* piece, const char* spoken, Point at, int lineHeight,
              Font font, int width) {
  for (std::size_t i = 0; i < N; ++i) {
    Component line = Label(piece + std::to_string(i), at.x, at.y + lineHeight * static_cast<int>(i), "", font);
    line.worded = true;
    line.transparent = true;
    ids[i] = l.Add(std::move(line));
  }
  l.Speak(spoken, {at.x, at.y, width, lineHeight * static_cast<int>(N)}, [ids](const Circuit& c, const Catalogue&) {
    std::string text;
    for (int id : ids)
      if (!c.Caption(id).empty()) text += (text.empty() ? "" : " ") + c.Caption(id);
    return text;
  });
}

// The exercise: the task, "Zkontrolovat" and its result.
void AddExercise(WindowLayout& l, Pieces& p, Buttons& buttons) {
  AddLines(l, p.task, "Task", "úkol", {kTaskLeft, kTaskTop}, kTaskLineHeight, kDefaultFont, kTaskScrollLeft - kTaskLeft);
  p.taskUp = buttons.Scroll("TaskUp", "▲", {kTaskScrollLeft, kTaskTop, 16, 16}, "úkol výš");
  p.taskDown = buttons.Scroll("TaskDown", "▼", {kTaskScrollLeft, kTaskTop + kTaskLineHeight * kTaskLines - 16, 16, 16}, "úkol níž");
  buttons.Push("Zkontrolovat", "Zkontrolovat", {kResultLeft, kSentenceTop - 2, 110, 26}, "K");
  AddLines(l, p.result, "Result", "výsledek", {kResultLeft, kResultTop}, kResultLineHeight, kBold11, 362);
}

// The prediction panel: switches of their own, apart from the circuit; each item's mark
// right in green, or the right value in red, read out as one.
void AddPredictionPanel(WindowLayout& l, Pieces& p, Buttons& buttons) {
  l.Add(Label({}, kPanelLeft, kPanelTop, "PŘEDPOVĚĎ", kBold11, true));
  for (int bit = 3; bit >= 0; --bit)
    p.predictBits[static_cast<std::size_t>(bit)] = buttons.Aside("PredictBit" + std::to_string(bit),
        {kPanelLeft + 17 * (3 - bit), kPanelBusTop, 15, 15}, "0", "předpověď: sběrnice, bit " + std::to_string(bit));
  p.predictZ = buttons.Aside("PredictZ", {kPanelLeft + 72, kPanelBusTop, 15, 15}, "Z", "předpověď: sběrnice odpojena");
  l.Add(Label({}, kPanelLeft + 92, kPanelBusTop + 1, "sběrnice", kDefaultFont, true));
  for (int k = 0; k < kPredictedWrites; ++k) {
    const std::string name(SignalName(kWriteItems[k].signal));
    p.predictWrites[static_cast<std::size_t>(k)] = buttons.Aside(kWriteItems[k].piece, {kPanelLeft, PanelRowTop(k), kWriteWidth, 16},
                                                                 name, "předpověď: " + name);
  }
  for (int item = 0; item < kMarkedItems; ++item) {
    const auto i = static_cast<std::size_t>(item);
    const int left = item == 0 ? kPanelLeft : kPanelLeft + kWriteWidth + 6;
    const int top = item == 0 ? kPanelBusTop + 18 : PanelRowTop(item - 1) + 2;
    p.right[i] = l.Add(Label({}, left, top, "", {11, true, kRightGreen}, true));
    p.wrong[i] = l.Add(Label({}, left, top, "", {11, true, kBreakpointRed}, true));
    const std::string what = item == 0 ? "sběrnice" : std::string(SignalName(kWriteItems[item - 1].signal));
    l.Speak("hodnocení: " + what, {left, top, 90, 14}, [right = p.right[i], wrong = p.wrong[i]](const Circuit& c, const Catalogue& texts) {
      return texts.Tr(c.Caption(right).empty() ? c.Caption(wrong) : c.Caption(right));
    });
  }
  p.tally = AddNamed(l, Label("Tally", kPanelLeft, kTallyTop, "správně 0 z 0", kBold11), "předpovědi");
}

// A word's heads, bit 3 first.
std::vector<int> Heads(const std::array<Signal, 4>& bits) {
  std::vector<int> heads;
  for (int bit = 3; bit >= 0; --bit) heads.push_back(bits[static_cast<std::size_t>(bit)].head());
  return heads;
}

// A register is brought to its word by writing it (D1 the most significant bit), then
// follows the bus on D, its write signal on T and, where it has one, its read signal on
// ČTENÍ, which reads at 0.
Link RegisterLink(const Pieces& p, const std::vector<int>& stored, ControlSignal write, const ControlSignal* read) {
  const auto signal = [&p](ControlSignal s) { return p.control[static_cast<std::size_t>(s)].head(); };
  Link link;
  for (int i = 0; i < 4; ++i) link.restore.push_back({"D" + std::to_string(i + 1), LitProbe(stored[static_cast<std::size_t>(i)])});
  link.restore.push_back({"T", ConstantProbe(true)});
  link.restore.push_back({"T", ConstantProbe(false)});
  for (int bit = 3, i = 1; bit >= 0; --bit, ++i)
    link.inputs.push_back({"D" + std::to_string(i), LitProbe(p.bus[static_cast<std::size_t>(bit)].lit.head())});
  link.inputs.push_back({"T", LitProbe(signal(write))});
  if (read != nullptr) link.inputs.push_back({"ČTENÍ", DarkProbe(signal(*read))});
  return link;
}

// Each block's window opens with the block's present signals and follows them.
void AddLinks(WindowLayout& l, const Pieces& p) {
  const std::vector<int> a = Heads(p.aOut), b = Heads(p.bOut);
  // The control unit's window shows the microprogram as it stands, every dot followed.
  Link control = WordLink({}, Heads(p.address));
  for (int r = 0; r < kWords; ++r)
    for (int col = 0; col < control::kMicrocodeColumns; ++col)
      control.inputs.push_back({control::CrossingName(r, static_cast<control::Column>(col)),
                                LitProbe(p.matrix.dots[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)].idle)});
  l.SetLinks(kControlUnit.piece, {control});
  l.SetLinks(kRamDecoder.piece, {WordLink("dekodér adresy RAM", Heads(p.pcOut))});
  Link adder;
  for (int i = 0; i < 4; ++i) adder.inputs.push_back({"A" + std::to_string(3 - i), LitProbe(a[static_cast<std::size_t>(i)])});
  for (int i = 0; i < 4; ++i) adder.inputs.push_back({"B" + std::to_string(3 - i), LitProbe(b[static_cast<std::size_t>(i)])});
  l.SetLinks(kAdder.piece, {adder});
  const ControlSignal aRead = ControlSignal::AR;
  l.SetLinks(kA.piece, {RegisterLink(p, a, ControlSignal::AW, &aRead)});
  l.SetLinks(kB.piece, {RegisterLink(p, b, ControlSignal::BW, nullptr)});
}

void AddCommands(WindowLayout& l) {
  l.AddTimer("Timer1", 100);
  l.commands = {
      {"Nový", "Ctrl+N", CommandKind::Action, {}, {}},
      {"Otevřít…", "Ctrl+O", CommandKind::OpenFile, {}, "Programy a cvičení (*.hrd *.hrx *.txt);;Všechny soubory (*)"},
      {"Uložit…", "Ctrl+S", CommandKind::SaveFile, {}, "Programy (*.hrd)"},
      {"Předpovídat", "F", CommandKind::Action, {}, {}},
      {"Upravit mikroprogram", "M", CommandKind::Action, {}, {}},
      {"Výchozí mikroprogram", {}, CommandKind::Action, {}, {}},
  };
  for (const Example& example : Examples())
    l.commands.push_back({std::string(example.title), {}, CommandKind::Action, "Příklady", {}});
  for (const Example& exercise : Exercises())
    l.commands.push_back({std::string(exercise.title), {}, CommandKind::Action, "Cvičení", {}});
  l.fileCommand = ComputerWindow::kOpen;
}

Built Build() {
  Built built;
  WindowLayout& l = built.layout;
  Pieces& p = built.pieces;
  l.frame = {10, 10, 1340 + kFrameWidth, 700 + kFrameHeight, kBorderGrey};
  l.title = "čtyřbitový počítač";
  l.accessibleName = "čtyřbitový počítač";
  AddBlocks(l);
  AddControlUnit(l, p);
  AddMicroprogramEditing(l, p);
  AddRegisterOutputs(l, p);
  AddBus(l, p);
  AddRegisters(l, p);
  AddRamRows(l, p);
  AddStrip(l, p);
  Buttons buttons(l);
  AddControls(l, p, buttons);
  AddRamSwitches(l, p, buttons);
  AddExercise(l, p, buttons);
  AddPredictionPanel(l, p, buttons);
  AddLinks(l, p);
  AddCommands(l);
  return built;
}

// Built at the first call and kept until the program ends, so references to the layout and the
// pointer pieces_ stay valid for the life of a window.
const Built& TheBuilt() {
  static const Built built = Build();
  return built;
}

}  // namespace

const WindowLayout& ComputerWindow::Layout() { return TheBuilt().layout; }

ComputerWindow::ComputerWindow() : CircuitLogic(Layout()), pieces_(&TheBuilt().pieces) {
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
  for (int r = 0; r < kWords; ++r)
    for (int col = 0; col < control::kMicrocodeColumns; ++col) {
      const auto row = static_cast<std::size_t>(r), c = static_cast<std::size_t>(col);
      const control::MatrixPieces::Dot& dot = pieces_->matrix.dots[row][c];
      for (int piece : {dot.idle, dot.lit, pieces_->crossings[row][c]}) OnClick(piece, [this, r, col] { CrossingClick(r, col); });
    }
  OnClick(pieces_->taskUp, [this] { ScrollTask(-1); });
  OnClick(pieces_->taskDown, [this] { ScrollTask(1); });
  for (int bit = 0; bit < 4; ++bit) {
    OnClick(pieces_->predictBits[static_cast<std::size_t>(bit)], [this, bit] {
      prediction_.bus = static_cast<Word>(prediction_.bus ^ (1u << bit));
      marks_.reset();
      Show();
    });
  }
  OnClick(pieces_->predictZ, [this] {
    prediction_.disconnected = !prediction_.disconnected;
    marks_.reset();
    Show();
  });
  for (int k = 0; k < kPredictedWrites; ++k) {
    OnClick(pieces_->predictWrites[static_cast<std::size_t>(k)], [this, k] {
      prediction_.writes[static_cast<std::size_t>(k)] = !prediction_.writes[static_cast<std::size_t>(k)];
      marks_.reset();
      Show();
    });
  }
  if (!Examples().empty()) {
    if (auto words = ParseProgram(Examples().front().text, Examples().front().file).words) {
      runner_.Load(*words);
      Saved();
    }
  }
  Show();
  // The window opens showing this state; nothing is pending.
  circuit_.TakeChanges();
}

void ComputerWindow::ScrollTask(int lines) {
  taskTop_ += lines;
  Show();
}

void ComputerWindow::Forget() {
  taskTop_ = 0;
  exercise_.reset();
  exerciseText_.clear();
  checked_.reset();
  askedWithoutExercise_ = false;
  marks_.reset();
  predicted_.clear();
  predictedRight_ = 0;
}

void ComputerWindow::LoadProgram(const Memory& words) {
  StopRun();
  runner_.Load(words);
  beforeNew_.clear();
  Forget();
  Saved();
  Show();
}

void ComputerWindow::LoadExercise(Exercise exercise, std::string text, const std::optional<Memory>& words,
                                  const MicroLines& micro) {
  LoadProgram(words ? *words : exercise.ram);
  runner_.Load(words ? *words : exercise.ram, micro.Over(exercise.micro));
  runner_.PredictSteps(std::vector<std::uint64_t>(exercise.predict.begin(), exercise.predict.end()));
  exercise_ = std::move(exercise);
  exerciseText_ = std::move(text);
  Saved();
  Show();
}

void ComputerWindow::NewProgram() {
  StopRun();
  beforeNew_.push_back(
      {std::move(exercise_), std::move(exerciseText_), savedRam_, savedMicro_, std::move(predicted_), predictedRight_});
  runner_.LoadUndoable(Memory{});
  // The oldest go once the history no longer holds their entries.
  const std::size_t held = runner_.UndoableLoads();
  if (beforeNew_.size() > held) beforeNew_.erase(beforeNew_.begin(), beforeNew_.end() - static_cast<std::ptrdiff_t>(held));
  Forget();
  // The microprogram stays: a new program may use the instructions just made.
  Saved();
  Show();
}

// Exercises follow the examples in the command list, so with 3 examples the first exercise is at
// kFirstExample + 3.
int ComputerWindow::FirstExercise() { return kFirstExample + static_cast<int>(Examples().size()); }

void ComputerWindow::ZkontrolovatClick() {
  if (exercise_) checked_ = Check(*exercise_, machine().ram(), MicroLines::All(machine().microprogram()));
  else askedWithoutExercise_ = true;
  Show();
}

void ComputerWindow::SetPredicting(bool on) {
  // Kept beside the runner's own setting so that CommandChecked() can tick the menu entry and
  // RunCommand() can toggle it.
  predicting_ = on;
  runner_.PredictEveryStep(on);
  Show();
}


// An item is right when its text in `wrong` is empty; otherwise the text says what it should have
// been.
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
  const Controls c = taken.controls;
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

// Leaves the redraw to the caller, and also drops the standstill note, so code that wants the note
// must set it after this call.
void ComputerWindow::StopRun() {
  running_ = false;
  standstill_ = false;
  circuit_.EnableTimer(0, false);
}

void ComputerWindow::Ended(RunEnd end) {
  // Limit only means that the allotted steps were used up, so the run goes on at the next tick.
  if (end == RunEnd::Limit) return;
  StopRun();
  // Set after StopRun(), which would otherwise clear it again.
  standstill_ = end == RunEnd::Standstill;
}

void ComputerWindow::TaktClick() {
  standstill_ = false;
  // Both the question and the step number are read before Step(), which moves the machine on and
  // changes the two of them.
  const bool asked = runner_.PredictsNext();
  const std::uint64_t step = machine().steps() + 1;
  marks_.reset();
  // The order of the operands matters: Step() must run even when no prediction was asked, and
  // marking follows only when a step was really taken.
  if (runner_.Step() && asked) MarkPrediction(step);
  Show();
}

void ComputerWindow::InstrukceClick() {
  marks_.reset();
  // Other ends need no note here; assigning the comparison also clears a note left from before.
  standstill_ = runner_.Instruction() == RunEnd::Standstill;
  Show();
}

void ComputerWindow::ZpetClick() {
  StopRun();
  marks_.reset();
  checked_.reset();
  if (runner_.TakeBack() == Runner::Undone::Load && !beforeNew_.empty()) {
    BeforeNew& back = beforeNew_.back();
    Forget();
    exercise_ = std::move(back.exercise);
    exerciseText_ = std::move(back.exerciseText);
    savedRam_ = back.savedRam;
    savedMicro_ = back.savedMicro;
    predicted_ = std::move(back.predicted);
    predictedRight_ = back.predictedRight;
    beforeNew_.pop_back();
  }
  Show();
}

void ComputerWindow::BehClick() {
  if (running_) {
    // The button works both ways: during a run it stops it. A machine that has already stopped
    // does not start, and the Show() below puts the toggle back to released.
    StopRun();
  } else if (!machine().Stopped()) {
    standstill_ = false;
    marks_.reset();
    running_ = true;
    circuit_.EnableTimer(0, true);
  }
  Show();
}

// Returns the runner to its start but, unlike LoadProgram(), keeps the exercise, the verdict and
// the tally.
void ComputerWindow::NulovaniClick() {
  StopRun();
  marks_.reset();
  runner_.Reset();
  Show();
}

void ComputerWindow::SlowerClick() {
  // Stays at the slowest speed instead of wrapping round. The Show() that follows sets the timer's
  // interval, so a change takes effect during a run.
  speedIndex_ = std::max(0, speedIndex_ - 1);
  Show();
}

void ComputerWindow::FasterClick() {
  speedIndex_ = std::min(kSpeedCount - 1, speedIndex_ + 1);
  Show();
}

void ComputerWindow::Timer1Timer() {
  // A tick may still be delivered after the run was stopped; it must not step the machine.
  if (!running_) return;
  RunEnd end = RunEnd::Limit;
  if (Speed() > 0) {
    // One step a tick; the speed comes from the timer's interval alone.
    end = runner_.Run(1);
  } else {
    const auto until = std::chrono::steady_clock::now() + kFrameBudget;
    // The clock is read once per batch of up to 256 steps, to keep its cost small. At least one
    // batch runs each tick, and the loop leaves early as soon as the runner reports something
    // other than Limit.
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
  checked_.reset();
  const Word word = machine().ram()[static_cast<std::size_t>(address)];
  runner_.SetWord(address, static_cast<Word>(word ^ (1u << bit)));
  Show();
}

std::string ComputerWindow::Open(std::string_view text, const std::string& fileName) {
  if (HasExerciseDirectives(text)) {
    ExerciseResult parsed = ParseExercise(text, scan::Escape(fileName), texts());
    if (!parsed.exercise) return parsed.error;
    LoadExercise(std::move(*parsed.exercise), std::string(text));
    return {};
  }
  // A program runs with the microprogram it carries, the standard where it names no row.
  const ProgramAndMicro loaded = ParseProgramAndMicro(text, scan::Escape(fileName), &texts());
  if (!loaded.words) return loaded.error;
  LoadProgram(*loaded.words);
  runner_.Load(*loaded.words, loaded.micro.Over(Microprogram::Standard()));
  Saved();
  Show();
  return {};
}

void ComputerWindow::SetEditingMicroprogram(bool on) {
  editingMicro_ = on;
  Show();
}

void ComputerWindow::CrossingClick(int row, int column) {
  if (row < 0 || row >= kWords || column < 0 || column >= control::kMicrocodeColumns || !MicroRowOpen(row)) return;
  StopRun();
  marks_.reset();
  const RowDots dots = machine().microprogram().rows[static_cast<std::size_t>(row)];
  runner_.SetRow(row, static_cast<RowDots>(dots ^ control::Bit(static_cast<control::Column>(column))));
  Show();
}

void ComputerWindow::StandardMicroprogram() {
  StopRun();
  marks_.reset();
  Microprogram m = exercise_ ? exercise_->micro : Microprogram::Standard();
  // In an exercise the locked rows keep the exercise's dots; the open ones go standard.
  if (exercise_)
    for (int r = 0; r < kWords; ++r)
      if ((exercise_->microEditable >> r) & 1) m.rows[static_cast<std::size_t>(r)] = StandardRow(r);
  runner_.SetMicroprogram(m);
  Show();
}

std::string ComputerWindow::RunCommand(int index, const std::string& path) {
  switch (index) {
    case kNew:
      NewProgram();
      return {};
    case kOpen: {
      const TextRead read = ReadProgramText(path, texts());
      if (!read.text) return read.error;
      return Open(*read.text, path);
    }
    case kSave:
      return Save(path);
    case kPredict:
      SetPredicting(!predicting_);
      return {};
    case kEditMicro:
      SetEditingMicroprogram(!editingMicro_);
      return {};
    case kStandardMicro:
      StandardMicroprogram();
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

bool ComputerWindow::CommandChecked(int index) const {
  return (index == kPredict && predicting_) || (index == kEditMicro && editingMicro_);
}

namespace {

// A name typed without an extension is a program's: the teacher's "*.hrd" finds it.
std::string WithProgramExtension(std::string path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  if (!name.empty() && name.find('.', 1) == std::string_view::npos) path += ".hrd";
  return path;
}

}  // namespace

std::string ComputerWindow::Save(const std::string& path) {
  // In an exercise the file is a hand-in: it opens as the exercise again, with the
  // student's words and every row the exercise opens as the student left it. A program
  // carries the rows that differ from the standard.
  const Microprogram& micro = machine().microprogram();
  const std::string text =
      exercise_ ? FormatHandIn(WithoutMicroRows(exerciseText_, exercise_->microEditable), machine().ram(), {}, texts()) +
                      FormatMicroRows(micro, exercise_->microEditable)
                : FormatProgram(machine().ram(), texts()) + FormatMicroLines(micro);
  std::string error;
  if (!SaveProgramText(WithProgramExtension(path), text, &error, texts())) return error;
  Saved();
  return {};
}

std::string ComputerWindow::OpenAtStart(const std::vector<std::string>& paths) {
  if (paths.size() < 2) return CircuitLogic::OpenAtStart(paths);
  // Both files are read whole before either loads: a fault in one loads nothing.
  const std::string& exerciseFile = paths[0];
  const std::string& solutionFile = paths[1];
  const TextRead exerciseRead = ReadProgramText(exerciseFile, texts());
  if (!exerciseRead.text) return exerciseRead.error;
  if (!HasDirectives(*exerciseRead.text))
    return Tr("%1: není cvičení, nemá žádný řádek s tečkou", {scan::Escape(exerciseFile)});
  ExerciseResult exercise = ParseExercise(*exerciseRead.text, scan::Escape(exerciseFile), texts());
  if (!exercise.exercise) return exercise.error;
  // Read as the checker reads a solution, with the rows it carries.
  const LoadResult solution = LoadProgramFile(solutionFile, texts());
  if (!solution.words) return solution.error;
  const TextRead solutionRead = ReadProgramText(solutionFile, texts());
  const ProgramAndMicro micro =
      solutionRead.text ? ParseProgramAndMicro(*solutionRead.text, scan::Escape(solutionFile), &texts()) : ProgramAndMicro{};
  if (solutionRead.text && !micro.words) return micro.error;
  LoadExercise(std::move(*exercise.exercise), *exerciseRead.text, solution.words, micro.micro);
  return {};
}

bool ComputerWindow::OffersSwitch(int component) const {
  const std::vector<int>& rows = pieces_->rowOfDot;
  const auto at = static_cast<std::size_t>(component);
  const int row = component >= 0 && at < rows.size() ? rows[at] : -1;
  return row >= 0 && MicroRowOpen(row);
}

bool ComputerWindow::MicroRowOpen(int row) const {
  return editingMicro_ && (!exercise_ || ((exercise_->microEditable >> row) & 1));
}

bool ComputerWindow::LosesWork(int index) const {
  // Saving, predicting and the microprogram's own entries keep the program; Zpět takes
  // back "Výchozí mikroprogram".
  const bool keeps = index == kSave || index == kPredict || index == kEditMicro || index == kStandardMicro;
  return !keeps && Unsaved();
}

void ComputerWindow::Saved() {
  savedRam_ = machine().ram();
  savedMicro_ = machine().microprogram();
}

std::vector<CircuitLogic::ContextItem> ComputerWindow::ContextItems(int, int x, int y) {
  // Anywhere on a RAM row, from its select line to its marks.
  const Box decoder = kRamDecoder.box(), ram = kRam.box();
  if (x < decoder.left + decoder.width || x >= ram.left + ram.width) return {};
  for (int r = 0; r < kWords; ++r) {
    if (y < RamY(r) - 8 || y > RamY(r) + 8) continue;
    return {{"Zarážka na adrese " + std::to_string(r), Breakpoint(r), [this, r] { SetBreakpoint(r, !Breakpoint(r)); }}};
  }
  return {};
}

namespace {

// What the row of a machine state does, in one sentence with the values; rows the
// standard microprogram never has say what the machine's rules make of them.
std::string RowSentence(const Machine& m, const Catalogue& texts) {
  const Registers& r = m.registers();
  const Controls c = m.controls();
  const std::string names = RowItems(m.microprogram().rows[r.ir], ", ");
  const std::optional<Word> bus = m.Bus();
  std::string what;
  // Worded in the window's language, piece by piece.
  const auto n = [](int v) { return std::to_string(v); };
  const auto add = [&what](const std::string& part) { what += (what.empty() ? "" : ", ") + part; };
  if (c.stop) {
    what = texts.Tr("hodiny stojí");
  } else {
    std::string from;
    if (c.Has(ControlSignal::RamR)) from = texts.Tr("slovo %1 z adresy %2", {n(*bus), n(r.pc)});
    else if (c.Has(ControlSignal::AR)) from = texts.Tr("slovo %1 z A", {n(*bus)});
    else if (c.Has(ControlSignal::AddR)) from = texts.Tr("součet %1 + %2 = %3", {n(r.a), n(r.b), n(*bus)});
    bool written = false;
    for (const RegisterPlace& reg : kRegisters) {
      if (!c.Has(reg.write)) continue;
      written = true;
      add(bus ? texts.Tr("%1 do %2", {from, reg.name}) : texts.Tr("%1 zapsán z odpojené sběrnice", {reg.name}));
    }
    if (!written && bus) add(texts.Tr("%1 jen na sběrnici", {from}));
    if (c.pcInc && c.Has(ControlSignal::PcW)) add(texts.Tr("PC/I bez účinku, PC/W má přednost"));
    else if (c.pcInc) add(texts.Tr("PC z %1 na %2", {n(r.pc), n((r.pc + 1) % kWords)}));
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

namespace {

// The control unit: IR's bits select the row; the signals run on to their blocks.
void ShowControlUnit(Circuit& c, const Pieces& p, const Registers& regs, const Microprogram& micro) {
  for (int bit = 0; bit < 4; ++bit) c.Drive(p.address[static_cast<std::size_t>(bit)], ((regs.ir >> bit) & 1) != 0);
  std::array<bool, 4> address{};
  for (int i = 0; i < 4; ++i) address[static_cast<std::size_t>(i)] = c.IsLit(p.address[static_cast<std::size_t>(3 - i)].head());
  control::ShowRow(c, p.matrix, address, micro.rows);
  for (const Signal& s : p.control) c.Drive(s, c.IsLit(s.head()));
}

// A row's words as its `.micro` line spells them: one line, or the first two signals over
// the rest where all four of STOP, a source, a destination and PC/I would not fit.
std::array<std::string, 2> RowWordLines(RowDots dots) {
  std::string words = RowItems(dots, " ");
  if (std::count(words.begin(), words.end(), ' ') < 3) return {"", words};
  const std::size_t second = words.find(' ', words.find(' ') + 1);
  return {words.substr(0, second), words.substr(second + 1)};
}

// While the microprogram is edited: the empty crossings marked (on the rows the student
// may change), each row's words; always, a mark beside each row the standard does not have.
void ShowMicroprogram(Circuit& c, const Pieces& p, const Microprogram& micro, bool editing, std::uint16_t open) {
  const std::uint16_t changed = micro.Differs(Microprogram::Standard());
  for (int r = 0; r < kWords; ++r) {
    const auto row = static_cast<std::size_t>(r);
    for (int col = 0; col < control::kMicrocodeColumns; ++col)
      c.SetLit(p.crossings[row][static_cast<std::size_t>(col)],
               editing && ((open >> r) & 1) && !micro.Has(r, static_cast<control::Column>(col)));
    const std::array<std::string, 2> words = editing ? RowWordLines(micro.rows[row]) : std::array<std::string, 2>{};
    for (std::size_t line = 0; line < words.size(); ++line) c.SetCaption(p.rowWords[row][line], words[line]);
    c.SetLit(p.rowChanged[row], ((changed >> r) & 1) != 0);
  }
}

void ShowBus(Circuit& c, const Pieces& p, const std::optional<Word>& bus) {
  for (int bit = 0; bit < 4; ++bit)
    kit::Drive(c, p.bus[static_cast<std::size_t>(bit)],
               !bus ? Level::Floating : ((*bus >> bit) & 1) ? Level::High : Level::Low);
  c.SetCaption(p.busReadout, bus ? Value(*bus) : "Z");
}

// Registers, each marked where the last step changed it, their outputs and the sum.
void ShowRegisters(Circuit& c, const Pieces& p, const Machine& machine, const Registers& before) {
  const Registers& regs = machine.registers();
  const auto show = [&c](const Pieces::Word4& word, int value) {
    for (int bit = 0; bit < 4; ++bit) c.SetLit(word.lamps[static_cast<std::size_t>(bit)], ((value >> bit) & 1) != 0);
    c.SetCaption(word.readout, Value(value));
  };
  for (int k = 0; k < kRegisterCount; ++k) {
    const RegisterPlace& r = kRegisters[k];
    const Pieces::Register& reg = p.registers[static_cast<std::size_t>(k)];
    show(reg.word, regs.*r.value);
    c.SetLit(reg.mark, regs.*r.value != before.*r.value);
  }
  show(p.sum, machine.Sum());
  c.SetCaption(p.carry, machine.Carry() ? "přenos 1" : "přenos 0");
  for (int bit = 0; bit < 4; ++bit) {
    const auto b = static_cast<std::size_t>(bit);
    c.Drive(p.aOut[b], ((regs.a >> bit) & 1) != 0);
    c.Drive(p.bOut[b], ((regs.b >> bit) & 1) != 0);
    c.Drive(p.pcOut[b], ((regs.pc >> bit) & 1) != 0);
  }
}

// A bus line is marked where its level differs from the last step's.
void ShowBusMarks(Circuit& c, const Pieces& p, const std::optional<Word>& bus, const std::optional<Word>& busBefore) {
  for (int bit = 0; bit < 4; ++bit) {
    const auto level = [bit](const std::optional<Word>& w) { return w ? ((*w >> bit) & 1) : 2; };
    c.SetLit(p.busMarks[static_cast<std::size_t>(bit)], level(bus) != level(busBefore));
  }
}

void ShowRam(Circuit& c, const Pieces& p, const Runner& runner) {
  const Memory& ram = runner.machine().ram();
  const int pc = runner.machine().registers().pc;
  for (int r = 0; r < kWords; ++r) {
    const auto row = static_cast<std::size_t>(r);
    c.SetLit(p.select[row], r == pc);
    for (int bit = 0; bit < 4; ++bit) c.ShowBit(p.ram[row][static_cast<std::size_t>(bit)], ((ram[row] >> bit) & 1) != 0);
    c.SetCaption(p.code[row], WordAsCode(ram, r));
    c.SetLit(p.breakpoint[row], runner.Breakpoint(r));
    c.SetCaption(p.pcMark[row], r == pc ? "PC" : "");
  }
}

// The strip: the last steps, the newest on the right.
void ShowStrip(Circuit& c, const Pieces& p, const Runner& runner) {
  std::array<StepRecord, Runner::kStripSteps> strip;
  const int shown = runner.Strip(strip);
  for (int k = 0; k < kStripColumns; ++k) {
    const auto ks = static_cast<std::size_t>(k);
    const bool has = k < shown;
    const StepRecord* step = has ? &strip[ks] : nullptr;
    const StepRecord* previous = has && k > 0 ? &strip[ks - 1] : nullptr;
    const Controls now = step ? step->controls : Controls{};
    const Controls then = previous ? previous->controls : Controls{};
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
}

}  // namespace

void ComputerWindow::Show() {
  Circuit& c = circuit_;
  const Pieces& p = *pieces_;
  const Machine& machine = runner_.machine();
  const StepRecord* last = runner_.LastStep();
  const std::optional<Word> bus = machine.Bus();
  ShowControlUnit(c, p, machine.registers(), machine.microprogram());
  ShowMicroprogram(c, p, machine.microprogram(), editingMicro_, exercise_ ? exercise_->microEditable : 0xFFFF);
  ShowBus(c, p, bus);
  ShowRegisters(c, p, machine, last ? last->before : machine.registers());
  ShowBusMarks(c, p, bus, last ? last->bus : bus);
  ShowRam(c, p, runner_);
  ShowStrip(c, p, runner_);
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
      exercise_ ? Wrap(Tr("úkol: %1", {exercise_->TaskText(texts().code())}), kTaskChars) : std::vector<std::string>{};
  const int past = std::max(0, static_cast<int>(task.size()) - kTaskLines);
  taskTop_ = std::clamp(taskTop_, 0, past);
  for (int i = 0; i < kTaskLines; ++i) {
    const auto k = static_cast<std::size_t>(taskTop_ + i);
    c.SetCaption(p.task[static_cast<std::size_t>(i)], k < task.size() ? task[k] : "");
  }
  c.SetLit(p.taskUp, past > 0);
  c.SetLit(p.taskDown, past > 0);
  std::vector<std::string> result;
  if (checked_) {
    result = Wrap(ShortVerdictText(*checked_, texts()), kResultChars, kResultLines - 1);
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
  for (int k = 0; k < kPredictedWrites; ++k) {
    const int id = p.predictWrites[static_cast<std::size_t>(k)];
    const bool on = prediction_.writes[static_cast<std::size_t>(k)];
    c.SetLit(id, on);
    c.SetCaption(id, WriteCaption(kWriteItems[k].signal, on));
  }
  for (int item = 0; item < kMarkedItems; ++item) {
    const auto i = static_cast<std::size_t>(item);
    c.SetCaption(p.right[i], marks_ && marks_->wrong[i].empty() ? "dobře" : "");
    c.SetCaption(p.wrong[i], marks_ ? marks_->wrong[i] : "");
  }
  c.SetCaption(p.tally, "správně " + std::to_string(PredictedRight()) + " z " + std::to_string(Predicted()));
}

}  // namespace computer
