#include "control/control_matrix_window.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/offscreen.h"

namespace {

using control::ControlMatrixWindow;
using kit::Rgb;
constexpr Rgb kGreen = kit::kIdleGreen, kRed = kit::kLitRed, kGrey = kit::kBorderGrey;

// The microprogram as the machine's designers wrote it down: the columns each row has a
// dot on, and the control signals that light.
struct MicrocodeRow {
  std::vector<std::string> dots;
  std::vector<std::string> controls;
};
const MicrocodeRow kTable[16] = {
    {{"PcInc"}, {"PC/I"}},
    {{"Src0", "Dst0"}, {"RAM/R", "IR/W"}},
    {{"PcInc"}, {"PC/I"}},
    {{"Src0", "Dst1"}, {"RAM/R", "A/W"}},
    {{"PcInc"}, {"PC/I"}},
    {{"Src0", "Dst0"}, {"RAM/R", "IR/W"}},
    {{"Src2", "Dst1"}, {"ADD/R", "A/W"}},
    {{"PcInc"}, {"PC/I"}},
    {{"Src0", "Dst0"}, {"RAM/R", "IR/W"}},
    {{"PcInc"}, {"PC/I"}},
    {{"Src0", "Dst2"}, {"RAM/R", "PC/W"}},
    {{"Src0", "Dst0"}, {"RAM/R", "IR/W"}},
    {{"Src1", "Dst1", "Dst0"}, {"A/R", "B/W"}},
    {{"PcInc"}, {"PC/I"}},
    {{"Src0", "Dst0"}, {"RAM/R", "IR/W"}},
    {{"Stop"}, {"STOP"}},
};

struct ColumnAt {
  std::string name;
  std::string piece;
  int x;
  std::string signal;  // the label at its end, for the two that have one
};
const ColumnAt kColumns[] = {
    {"Stop", "Image76", 80, "STOP"},  {"PcInc", "Image77", 120, "PC/I"}, {"Src2", "Image78", 168, ""},
    {"Src1", "Image79", 200, ""},     {"Src0", "Image80", 232, ""},      {"Dst2", "Image81", 288, ""},
    {"Dst1", "Image82", 320, ""},     {"Dst0", "Image83", 352, ""},
};

// Decoder output stubs: where they run, and the overlay and label of the labelled ones.
struct Stub {
  bool source;
  int output;
  int x;
  std::string piece;   // empty: an idle stub only
  std::string signal;  // empty for output 0 and the unlabelled ones
};
const Stub kStubs[] = {
    {true, 0, 242, "Image139", ""},   {true, 1, 231, "Image131", "RAM/R"}, {true, 2, 218, "Image138", "A/R"},
    {true, 3, 207, "", ""},           {true, 4, 195, "Image137", "ADD/R"}, {true, 5, 182, "", ""},
    {true, 6, 171, "", ""},           {true, 7, 158, "", ""},              {false, 0, 362, "Image143", ""},
    {false, 1, 351, "Image135", "IR/W"}, {false, 2, 338, "Image142", "A/W"}, {false, 3, 327, "Image134", "B/W"},
    {false, 4, 315, "Image141", "PC/W"}, {false, 5, 302, "", ""},           {false, 6, 291, "", ""},
    {false, 7, 278, "", ""},
};

int RowY(int r) { return 32 + 24 * r; }

bool Has(const std::vector<std::string>& list, const std::string& item) {
  for (const auto& s : list)
    if (s == item) return true;
  return false;
}

const char* const kSwitches[] = {"Button1", "Button2", "Button3", "Button4"};

// Clicks from the start to the given address, most significant switch first.
void ClickTo(testsupport::OffscreenWindow& w, int address) {
  for (int i = 0; i < 4; ++i)
    if ((address >> (3 - i)) & 1) w.Click(kSwitches[i]);
}

// Visits every address in Gray code, so each step is one click from the one before,
// starting with the picture the window opens with.
template <typename Check>
void WalkAllAddresses(testsupport::OffscreenWindow& w, Check check) {
  int address = 0;
  for (int step = 0; step < 16; ++step) {
    const int next = step ^ (step >> 1);
    for (int i = 0; i < 4; ++i)
      if ((address ^ next) == 1 << (3 - i)) w.Click(kSwitches[i]);
    address = next;
    SCOPED_TRACE("address " + std::to_string(address));
    check(address);
  }
}

// The lit matrix dot centred on a crossing.
int LitDotAt(const kit::WindowLayout& l, int x, int y) {
  for (int id = 0; id < l.size(); ++id) {
    const kit::Component& c = l[id];
    if (c.look == kit::Look::MatrixDot && kit::PieceColour(c) == kRed && c.box.left == x - 2 && c.box.top == y - 2) return id;
  }
  return -1;
}

// Everything that must be lit at an address, worked out from the table alone.
std::set<int> ExpectedLit(const kit::WindowLayout& l, int address) {
  const MicrocodeRow& row = kTable[address];
  std::set<int> lit;
  for (int i = 0; i < 4; ++i)
    if ((address >> (3 - i)) & 1) lit.insert(l.Id("Image" + std::to_string(30 + i)));
  lit.insert(l.Id("Image" + std::to_string(60 + address)));
  for (const ColumnAt& c : kColumns) {
    if (!Has(row.dots, c.name)) continue;
    lit.insert(l.Id(c.piece));
    lit.insert(LitDotAt(l, c.x, RowY(address)));
  }
  for (bool source : {true, false}) {
    bool labelled = false;
    for (const Stub& s : kStubs)
      if (s.source == source && !s.signal.empty() && Has(row.controls, s.signal)) {
        lit.insert(l.Id(s.piece));
        labelled = true;
      }
    // A decoder whose code is 000 lights its unlabelled output 0.
    if (!labelled)
      for (const Stub& s : kStubs)
        if (s.source == source && s.output == 0) lit.insert(l.Id(s.piece));
  }
  return lit;
}

std::set<int> LitRedPictures(const kit::Circuit& c) {
  std::set<int> lit;
  const kit::WindowLayout& l = c.layout();
  for (int id = 0; id < l.size(); ++id)
    if (l[id].kind == kit::Kind::Picture && kit::PieceColour(l[id]) == kRed && c.IsLit(id)) lit.insert(id);
  return lit;
}

TEST(ControlMatrix, EveryAddressLightsItsRowOfMicrocode) {
  ControlMatrixWindow logic;
  testsupport::OffscreenWindow w(logic);
  const kit::WindowLayout& l = logic.layout();
  WalkAllAddresses(w, [&](int address) {
    const MicrocodeRow& row = kTable[address];
    EXPECT_EQ(LitRedPictures(logic.circuit()), ExpectedLit(l, address));
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(logic.circuit().Caption(l.Id(kSwitches[i])), ((address >> (3 - i)) & 1) ? "1" : "0");

    // The same, as the user sees it.
    const QImage img = w.Snapshot();
    const auto px = [&img](int x, int y) { return testsupport::PixelAt(img, x, y); };
    for (int r = 0; r < 16; ++r) EXPECT_EQ(px(100, RowY(r) + 1), r == address ? kRed : kGreen) << "row " << r;
    for (const ColumnAt& c : kColumns) {
      EXPECT_EQ(px(c.x + 1, 420), Has(row.dots, c.name) ? kRed : kGreen) << c.name;
      // A dot shows where the row meets the column.
      const bool dot = Has(row.dots, c.name);
      EXPECT_EQ(px(c.x - 1, RowY(address) - 1), dot ? kRed : kGrey) << c.name;
    }
    for (const Stub& s : kStubs) {
      const bool lit = !s.piece.empty() && logic.circuit().IsLit(l.Id(s.piece));
      EXPECT_EQ(px(s.x + 1, 480), lit ? kRed : kGreen) << (s.source ? "source " : "destination ") << s.output;
    }
  });
}

// The pass writes in stages: address wire and caption, rows, columns (the increment line
// before the stop line), the dots in any order, then each decoder with output 0 first.
TEST(ControlMatrix, APassWritesRowsColumnsDotsThenDecoders) {
  struct Case {
    int from;
    const char* click;
    std::vector<std::string> before;          // in write order
    std::vector<std::pair<int, int>> dots;    // column x, row: the changed dots
    std::vector<std::string> after;           // in write order
  };
  const Case cases[] = {
      {0, "Button4", {"Image33", "Button4", "Image60", "Image61", "Image77", "Image80", "Image83"},
       {{120, 0}, {232, 1}, {352, 1}}, {"Image139", "Image131", "Image143", "Image135"}},
      {13, "Button3", {"Image32", "Button3", "Image73", "Image75", "Image77", "Image76"}, {{120, 13}, {80, 15}}, {}},
  };
  for (const Case& t : cases) {
    ControlMatrixWindow logic;
    const kit::WindowLayout& l = logic.layout();
    for (int i = 0; i < 4; ++i)
      if ((t.from >> (3 - i)) & 1) logic.Click(kSwitches[i]);
    logic.circuit().TakeChanges();
    logic.Click(t.click);
    const std::vector<int> changes = logic.circuit().TakeChanges();
    SCOPED_TRACE(std::to_string(t.from) + " then " + t.click);
    ASSERT_EQ(changes.size(), t.before.size() + t.dots.size() + t.after.size());
    std::vector<int> before, after;
    for (const auto& name : t.before) before.push_back(l.Id(name));
    for (const auto& name : t.after) after.push_back(l.Id(name));
    std::set<int> dots;
    for (auto [x, r] : t.dots) dots.insert(LitDotAt(l, x, RowY(r)));
    const auto mid = changes.begin() + static_cast<std::ptrdiff_t>(before.size());
    const auto end = mid + static_cast<std::ptrdiff_t>(dots.size());
    EXPECT_EQ(std::vector<int>(changes.begin(), mid), before);
    EXPECT_EQ(std::set<int>(mid, end), dots);
    EXPECT_EQ(std::vector<int>(end, changes.end()), after);
  }
}

TEST(ControlMatrix, UnlabelledDecoderOutputsAreNeverLit) {
  ControlMatrixWindow logic;
  testsupport::OffscreenWindow w(logic);
  WalkAllAddresses(w, [&](int) {
    const QImage img = w.Snapshot();
    for (const Stub& s : kStubs) {
      if (!s.piece.empty()) continue;
      for (int y : {474, 480, 487}) {
        EXPECT_EQ(testsupport::PixelAt(img, s.x, y), kGreen);
        EXPECT_EQ(testsupport::PixelAt(img, s.x + 2, y), kGrey) << (s.source ? "source " : "destination ") << s.output;
      }
    }
  });
}

TEST(ControlMatrix, ASwitchClickedTwiceRestoresThePicture) {
  ControlMatrixWindow logic;
  testsupport::OffscreenWindow w(logic);
  const QImage start = w.Snapshot();
  w.Click("Button1");
  w.Click("Button1");
  EXPECT_EQ(w.Snapshot(), start) << "the window opens with the picture of address 0";

  ClickTo(w, 6);
  for (const char* sw : kSwitches) {
    const QImage before = w.Snapshot();
    w.Click(sw);
    EXPECT_NE(w.Snapshot(), before) << sw;
    w.Click(sw);
    EXPECT_EQ(w.Snapshot(), before) << sw;
  }
}

// An opaque label covers the last row of the wire that ends at its top edge, lit or not.
TEST(ControlMatrix, LabelsHideTheLastRowOfTheirWire) {
  struct Probe {
    int address;
    const char* label;
    int x;
    int lastShown;  // the wire's last row that the label leaves visible
    int lastRow;    // the wire's own last row, under the label
  };
  const Probe probes[] = {
      {15, "STOP", 80, 487, 488},
      {0, "PC/I", 120, 487, 488},
      {6, "ADD/R", 195, 519, 520},
      {6, "A/W", 338, 518, 520},
      {10, "PC/W", 315, 503, 504},  // its designed box reaches past our face's narrower text
  };
  for (const Probe& p : probes) {
    for (bool lit : {false, true}) {
      ControlMatrixWindow logic;
      testsupport::OffscreenWindow w(logic);
      // At address 1 none of these wires lights.
      ClickTo(w, lit ? p.address : 1);
      const QImage img = w.Snapshot();
      for (int dx = 0; dx < 3; ++dx) {
        const bool trace = lit || dx < 2;
        EXPECT_EQ(testsupport::PixelAt(img, p.x + dx, p.lastShown), trace ? (lit ? kRed : kGreen) : kGrey)
            << p.label << (lit ? " lit" : " idle") << " column " << p.x + dx;
        for (int y = p.lastShown + 1; y <= p.lastRow; ++y)
          EXPECT_EQ(testsupport::PixelAt(img, p.x + dx, y), kGrey) << p.label << (lit ? " lit" : " idle") << " row " << y;
      }
    }
  }
}

TEST(ControlMatrix, BlocksLaunchTheirDecodersAndChangeNothing) {
  ControlMatrixWindow logic;
  testsupport::LaunchLog launches;
  launches.Attach(logic);
  testsupport::OffscreenWindow w(logic);
  ClickTo(w, 12);
  const QImage before = w.Snapshot();
  for (const char* block : {"Image25", "Image110", "Image111", "Image25"}) w.Click(block);
  EXPECT_EQ(launches.launched, (std::vector<std::string>{"rowsel", "octsel", "octsel", "rowsel"}));
  EXPECT_EQ(w.Snapshot(), before);
  // The blocks are the pictures a click at their middle reaches.
  const kit::Canvas& canvas = w.window().canvas();
  EXPECT_EQ(canvas.ComponentAt(QPoint(483, 212)), logic.layout().Id("Image25"));
  EXPECT_EQ(canvas.ComponentAt(QPoint(202, 449)), logic.layout().Id("Image110"));
  EXPECT_EQ(canvas.ComponentAt(QPoint(322, 449)), logic.layout().Id("Image111"));
}

}  // namespace
