/*
 * Converts microprogram rows between dots and `.micro` text, in both directions. Reading goes from
 * ParseProgramAndMicro through ParseMicroDirective and ParseRowItems to ItemOf, which turns one
 * token into a part of the row and a code; CodeDots then sets the columns. Writing goes from
 * FormatMicroLines through FormatMicroRows to RowItems, which gets the codes back with CodeOf.
 * MicroLines keeps a row that was not mentioned apart from a row set to no dots, so a file can
 * clear a row. Parsing functions return an error text, and an empty one means success.
 */
#include "computer/model/microprogram.h"

#include <vector>

#include "computer/model/program_file.h"
#include "computer/model/scan.h"
#include "kit/core/text.h"

namespace computer {

namespace {

using namespace scan;
using control::Bit;
using control::Column;

constexpr int kCodes = 8;

// The three columns of a decoder's code, the most significant first.
constexpr Column kSourceColumns[3] = {control::Src2, control::Src1, control::Src0};
constexpr Column kDestinationColumns[3] = {control::Dst2, control::Dst1, control::Dst0};

// Handles codes 0-7; higher bits are dropped. Code 5 is binary 101, so it sets the first and third
// of the columns and leaves the middle one clear.
RowDots CodeDots(const Column (&columns)[3], int code) {
  RowDots dots = 0;
  for (int i = 0; i < 3; ++i)
    if ((code >> (2 - i)) & 1) dots = static_cast<RowDots>(dots | Bit(columns[i]));
  return dots;
}

// The inverse of CodeDots: dots on the first and third columns build up 1, then 2, then 5. Dots
// outside these three columns have no effect.
int CodeOf(const Column (&columns)[3], RowDots dots) {
  int code = 0;
  for (int i = 0; i < 3; ++i) code = code * 2 + ((dots & Bit(columns[i])) != 0 ? 1 : 0);
  return code;
}

// The signal a decoder's output k names, or null where none does.
const char* OutputName(control::Origin origin, int code) {
  for (const control::SignalRow& s : control::kSignals)
    if (s.origin == origin && s.index == code) return s.name;
  return nullptr;
}

// Falls back to the numbered form so that a code without a signal can still be written and read
// back: source code 3 becomes "S=3".
std::string CodeItem(control::Origin origin, int code) {
  if (const char* name = OutputName(origin, code)) return name;
  return std::string(origin == control::Origin::Source ? "S=" : "D=") + std::to_string(code);
}

// One item of a row: which part of the row it sets, and how.
struct Item {
  enum class Part { Stop, PcInc, Source, Destination } part;
  int code = 0;
};

// The two column signals are matched first, so the loop can pass over Column rows and treat the
// rest as a source or a destination. A numbered item gives the same Item as the name for that
// code: "S=1" equals "RAM/R".
std::optional<Item> ItemOf(std::string_view token) {
  if (SameLetters(token, "STOP")) return Item{Item::Part::Stop};
  if (SameLetters(token, "PC/I")) return Item{Item::Part::PcInc};
  for (const control::SignalRow& s : control::kSignals) {
    if (s.origin == control::Origin::Column || !SameLetters(token, s.name)) continue;
    return Item{s.origin == control::Origin::Source ? Item::Part::Source : Item::Part::Destination, s.index};
  }
  // The size test comes first: it makes token[1] readable and leaves at least one character after
  // the '='.
  if (token.size() >= 3 && token[1] == '=' && (Upper(token[0]) == 'S' || Upper(token[0]) == 'D')) {
    const Number n = ParseNumber(token.substr(2));
    if (n.kind == NumberKind::Value && n.value >= 0 && n.value < kCodes)
      return Item{Upper(token[0]) == 'S' ? Item::Part::Source : Item::Part::Destination, static_cast<int>(n.value)};
  }
  return std::nullopt;
}

}  // namespace

// Index masks the row number with 15, so it can't run past the table: row 16 reads row 0.
RowDots StandardRow(int row) { return static_cast<RowDots>(control::kMicrocode[Microprogram::Index(row)].dots); }

Microprogram Microprogram::Standard() {
  Microprogram m;
  for (int r = 0; r < kMicroRows; ++r) m.rows[Index(r)] = StandardRow(r);
  return m;
}

// Rows 2 and 13 differing give 4 + 8192 = 8196. Sixteen rows just fill the sixteen bits.
std::uint16_t Microprogram::Differs(const Microprogram& other) const {
  std::uint16_t mask = 0;
  for (int r = 0; r < kMicroRows; ++r)
    if (rows[Index(r)] != other.rows[Index(r)]) mask = static_cast<std::uint16_t>(mask | (1u << r));
  return mask;
}

// Code 0 is left out, so a row without dots gives an empty text. With a space as the separator,
// ParseRowItems reads the result back into the same dots, because the four items together cover
// all eight columns.
std::string RowItems(RowDots dots, std::string_view separator) {
  std::vector<std::string> items;
  if (dots & Bit(control::Stop)) items.emplace_back("STOP");
  if (const int s = CodeOf(kSourceColumns, dots); s != 0) items.push_back(CodeItem(control::Origin::Source, s));
  if (const int d = CodeOf(kDestinationColumns, dots); d != 0) items.push_back(CodeItem(control::Origin::Destination, d));
  if (dots & Bit(control::PcInc)) items.emplace_back("PC/I");
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : std::string(separator)) + item;
  return text;
}

// Writes *dots only when every item was accepted; after an error the caller's value is untouched.
std::string ParseRowItems(std::string_view rest, RowDots* dots, const kit::Catalogue* catalogue) {
  const kit::Catalogue& texts = catalogue != nullptr ? *catalogue : CzechTexts();
  RowDots out = 0;
  bool stop = false, pcInc = false;
  // Kept as text rather than judged from `out`, because "S=0" sets no dots and yet counts as the
  // row's source: "S=0 RAM/R" is refused as two sources.
  std::string source, destination;  // the item that set it
  while (!rest.empty()) {
    const std::string_view token = NextToken(rest);
    const std::optional<Item> item = ItemOf(token);
    if (!item) return texts.Tr("neznámý signál %1", {Quote(token)});
    switch (item->part) {
      case Item::Part::Stop:
      case Item::Part::PcInc: {
        bool& given = item->part == Item::Part::Stop ? stop : pcInc;
        if (given) return texts.Tr("%1 dvakrát v jednom řádku", {Quote(token)});
        given = true;
        out = static_cast<RowDots>(out | Bit(item->part == Item::Part::Stop ? control::Stop : control::PcInc));
        break;
      }
      case Item::Part::Source:
      case Item::Part::Destination: {
        const bool isSource = item->part == Item::Part::Source;
        std::string& earlier = isSource ? source : destination;
        const std::string named = CodeItem(isSource ? control::Origin::Source : control::Origin::Destination, item->code);
        if (!earlier.empty())
          return isSource ? texts.Tr("dva zdroje v jednom řádku: %1, %2", {earlier, named})
                          : texts.Tr("dvě určení v jednom řádku: %1, %2", {earlier, named});
        earlier = named;
        out = static_cast<RowDots>(out | CodeDots(isSource ? kSourceColumns : kDestinationColumns, item->code));
        break;
      }
    }
  }
  *dots = out;
  return {};
}

// A row set to no dots still counts as given: the test is whether the optional holds a value, not
// whether that value is 0.
bool MicroLines::empty() const {
  for (const auto& row : rows)
    if (row) return false;
  return true;
}

Microprogram MicroLines::Over(const Microprogram& base) const {
  Microprogram m = base;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (rows[r]) m.rows[r] = *rows[r];
  return m;
}

// Since each row is given, Over() on the result returns `m` whatever the base is.
MicroLines MicroLines::All(const Microprogram& m) {
  MicroLines lines;
  for (std::size_t r = 0; r < lines.rows.size(); ++r) lines.rows[r] = m.rows[r];
  return lines;
}

// A row number with no items after it is valid and clears the row. The slot is filled last, so a
// line with an error leaves `lines` as it was, and a filled slot is what reveals a row given
// twice.
std::string ParseMicroDirective(std::string_view rest, MicroLines& lines, const kit::Catalogue& texts) {
  const std::string_view token = NextToken(rest);
  if (token.empty()) return texts.Tr("%1 potřebuje řádek", {".micro"});
  const Number row = ParseNumber(token);
  if (row.kind != NumberKind::Value) return texts.Tr("chybný řádek %1", {Quote(token)});
  if (row.value < 0 || row.value >= kMicroRows) return texts.Tr("řádek %1 mimo rozsah 0-15", {Shown(token)});
  std::optional<RowDots>& slot = lines.rows[static_cast<std::size_t>(row.value)];
  if (slot) return texts.Tr("řádek %1 zadán dvakrát", {std::to_string(row.value)});
  RowDots dots = 0;
  if (std::string what = ParseRowItems(rest, &dots, &texts); !what.empty()) return what;
  slot = dots;
  return {};
}

// The masks are joined: if rows 2 and 13 differ and `always` is 1, rows 0, 2 and 13 are written.
std::string FormatMicroLines(const Microprogram& m, std::uint16_t always) {
  return FormatMicroRows(m, static_cast<std::uint16_t>(m.Differs(Microprogram::Standard()) | always));
}

std::string WithoutMicroRows(std::string_view text, std::uint16_t rows) {
  std::string out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The line keeps its newline, so lines that stay are copied byte for byte, including a last
    // one without a newline.
    const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    text.remove_prefix(line.size());
    if (const std::optional<std::string_view> d = DirectiveOf(line.substr(0, line.find('\n')))) {
      std::string_view rest = *d;
      const std::string_view name = NextToken(rest);
      const Number row = ParseNumber(NextToken(rest));
      // A `.micro` line whose row number is missing, malformed or out of range is kept, since it
      // can't be matched to a bit of `rows`.
      if (SameLetters(name, ".micro") && row.kind == NumberKind::Value && row.value >= 0 && row.value < kMicroRows &&
          ((rows >> row.value) & 1))
        continue;
    }
    out += line;
  }
  return out;
}

std::string FormatMicroRows(const Microprogram& m, std::uint16_t rows) {
  std::string text;
  for (int r = 0; r < kMicroRows; ++r) {
    if (!((rows >> r) & 1)) continue;
    const std::string items = RowItems(m.rows[Microprogram::Index(r)], " ");
    // An empty row is written as its number alone, which ParseMicroDirective reads back as a
    // cleared row.
    text += ".micro " + std::to_string(r) + (items.empty() ? "" : " " + items) + "\n";
  }
  return text;
}

ProgramAndMicro ParseProgramAndMicro(std::string_view text, std::string_view fileName, const kit::Catalogue* texts) {
  ProgramAndMicro result;
  MicroLines lines;
  // The handler sees each directive line whole, so it has to cut the comment at ';' itself. An
  // empty text tells the parser to go on, which is how other directives are passed over. Rows
  // gather in `lines` and reach the result only if the whole program parses.
  const LoadResult program = ParseProgram(text, fileName, [&lines, texts](std::string_view directive) {
    std::string_view rest = directive;
    const std::string_view name = NextToken(rest);
    if (!SameLetters(name, ".micro")) return std::string();
    return ParseMicroDirective(Trim(rest.substr(0, rest.find(';'))), lines, texts != nullptr ? *texts : CzechTexts());
  }, texts != nullptr ? *texts : CzechTexts());
  if (!program.words) {
    result.error = program.error;
    return result;
  }
  result.words = *program.words;
  result.micro = lines;
  return result;
}

bool HasExerciseDirectives(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (const std::optional<std::string_view> d = DirectiveOf(line)) {
      std::string_view rest = *d;
      const std::string_view name = NextToken(rest);
      // The name is cut at ';' so that a comment written right against `.micro` doesn't make it
      // look like another directive.
      if (!SameLetters(name.substr(0, name.find(';')), ".micro")) return true;
    }
  }
  return false;
}

}  // namespace computer
