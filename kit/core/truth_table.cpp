/*
 * Lays out a truth table with one marked row, and moves or reads that mark while the circuit runs.
 * AddTruthTable places the bands and arrows first, then the spoken read-outs, then the header,
 * rules and cells on top. Each row's band and arrow form one Signal in the returned table; Mark
 * drives these signals, and Marked finds the lit one, which the read-out of the marked row also
 * relies on.
 */
#include "kit/core/truth_table.h"

#include "kit/core/schematic.h"
#include "kit/core/text.h"

namespace kit {

namespace {

constexpr int kHeaderHeight = 24;

}  // namespace

void TruthTable::Mark(Circuit& circuit, int row) const {
  // Every row is driven, so the old mark goes out as the new one appears; a `row` outside the
  // table, such as -1, clears them all.
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) circuit.Drive(rows[static_cast<std::size_t>(r)], r == row);
}

int TruthTable::Marked(const Circuit& circuit) const {
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    if (circuit.IsLit(rows[static_cast<std::size_t>(r)].head())) return r;
  return -1;
}

// Each row needs exactly as many cells as the header has columns, and `outputs` must lie between 1
// and that number, because the indexing below is unchecked.
TruthTable AddTruthTable(WindowLayout& layout, const TruthTableShape& shape) {
  const int columns = static_cast<int>(shape.header.size());
  std::vector<int> lefts;
  int width = 0;
  for (int c = 0; c < columns; ++c) {
    lefts.push_back(shape.left + width);
    // Columns past the end of `widths` take the standard width. With left 10 and widths 30 and 40,
    // the columns start at 10 and 40 and the width is 70.
    width += c < static_cast<int>(shape.widths.size()) ? shape.widths[static_cast<std::size_t>(c)] : kTableColumn;
  }
  const int firstRow = shape.top + kHeaderHeight + 4;
  TruthTable table;
  // The bands lie under the cells, the arrows just right of them.
  for (int r = 0; r < static_cast<int>(shape.rows.size()); ++r) {
    const int y = firstRow + r * kTableRow;
    const bool marked = r == shape.marked;
    // The band is 2 px lower than the row pitch, which leaves a gap between neighbouring bands.
    const int band = layout.Add(SolidPicture({}, {shape.left - 6, y - 2, width, kTableRow - 2}, kMarkBand, width,
                                             kTableRow - 2, marked));
    Component arrow = SymbolPicture({}, {shape.left + width + 2, y + 6, 9, 9}, kRowMarker);
    arrow.shown = marked;
    table.rows.push_back(Signal{band, layout.Add(arrow)});
    // The marked row holds the outputs: a quiz hides it with them.
    layout.HideWhileAsking(band);
    // The last piece is the arrow added just above.
    layout.HideWhileAsking(table.rows.back().pieces.back());
  }
  layout.quiz.spoken.push_back("řádek tabulky");
  // Assistive technology reads each row as its cells, "A=1, B=0, Y=1": the whole table
  // and, apart, the marked row.
  std::vector<std::string> spokenRows;
  for (const std::vector<std::string>& row : shape.rows) {
    std::string words;
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (!words.empty()) words += ", ";
      if (!shape.header[c].empty()) words += shape.header[c] + "=";
      // A leading '~' stands for negation: "~B" is spoken "B negované" here and drawn as a barred
      // label below.
      words += row[c].starts_with('~') ? row[c].substr(1) + " negované" : row[c];
    }
    spokenRows.push_back(std::move(words));
  }
  const int rowsTop = firstRow - 2, rowsHeight = static_cast<int>(shape.rows.size()) * kTableRow;
  // The 17 px take in the 6 px left of the cells and the arrow, which ends 2 + 9 px right of them.
  const Box tableBox{shape.left - 6, shape.top, width + 17, rowsTop + rowsHeight - shape.top};
  std::string all;
  // "; " has to match kListSeparator, or Tr could not translate the table row by row.
  for (const std::string& row : spokenRows) all += (all.empty() ? "" : "; ") + row;
  // The text is captured in Czech and translated at each call, so it follows a change of language.
  layout.Speak(shape.title, tableBox, [all](const Circuit&, const Catalogue& texts) { return texts.Tr(all); });
  layout.Speak("řádek tabulky", tableBox,
               [table, spokenRows](const Circuit& circuit, const Catalogue& texts) {
                 const int row = table.Marked(circuit);
                 return row < 0 ? std::string() : texts.Tr(spokenRows[static_cast<std::size_t>(row)]);
               });
  const auto cellX = [&](int column) { return lefts[static_cast<std::size_t>(column)]; };
  for (int c = 0; c < columns; ++c)
    layout.Add(Label({}, cellX(c), shape.top, shape.header[static_cast<std::size_t>(c)], kBold16, true));
  const int rowsBottom = firstRow + static_cast<int>(shape.rows.size()) * kTableRow - 4;
  layout.Add(SolidPicture({}, HRun(shape.top + kHeaderHeight, shape.left - 6, shape.left - 7 + width, 2), kBlack,
                          width, 2));
  // The rule stands 10 px left of the first output column: with three columns and one output, that
  // is column 2.
  const int ruleX = cellX(columns - shape.outputs) - 10;
  layout.Add(SolidPicture({}, VRun(ruleX, shape.top, rowsBottom, 2), kBlack, 2, rowsBottom - shape.top + 1));
  for (int r = 0; r < static_cast<int>(shape.rows.size()); ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::string& caption = shape.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const int top = firstRow + r * kTableRow;
      if (!caption.empty() && caption.front() == '~') {
        AddBarredLabel(layout, {}, cellX(c), top, caption.substr(1), kBold16);
      } else {
        layout.Add(Label({}, cellX(c), top, caption, kBold16, true));
      }
    }
  }
  return table;
}

}  // namespace kit
