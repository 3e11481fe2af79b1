// The microprogram as a value: sixteen rows, each its dots on the eight columns of the
// control matrix. The standard one is the control unit's own table; a student may edit
// any row, so every one of the 2^128 microprograms must run: the rules for rows the
// standard never has (a code no source or register answers, a write from a disconnected
// bus, PC/W with PC/I) live in the machine (machine.h). Here: the value, what a row
// lights in words, and the `.micro` lines of program and exercise files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "control/microcode.h"

namespace kit {
class Catalogue;
}

namespace computer {

inline constexpr int kMicroRows = control::kMicrocodeRows;
using RowDots = std::uint8_t;  // control::Bit(column) for each column with a dot

struct Microprogram {
  std::array<RowDots, kMicroRows> rows{};

  static Microprogram Standard();
  bool Has(int row, control::Column c) const { return (rows[Index(row)] & control::Bit(c)) != 0; }
  // The rows that differ from `other`, as a mask (bit r: row r).
  std::uint16_t Differs(const Microprogram& other) const;
  friend bool operator==(const Microprogram&, const Microprogram&) = default;

  static std::size_t Index(int row) { return static_cast<std::size_t>(row) & (kMicroRows - 1); }
};

// The standard row's dots.
RowDots StandardRow(int row);

// What a row lights, as `.micro` names it: STOP, the source (RAM/R, A/R, ADD/R, or S=n
// for a code no signal names), the destination (IR/W, A/W, B/W, PC/W, or D=n), PC/I;
// joined by `separator`. Empty for an empty row.
std::string RowItems(RowDots dots, std::string_view separator);
// ITEMS of a `.micro` line into dots; what is wrong with them in the language of `texts`
// (Czech for none), or an empty text.
std::string ParseRowItems(std::string_view items, RowDots* dots, const kit::Catalogue* texts = nullptr);

// The rows a file sets: a row with no line keeps what the file is read over.
struct MicroLines {
  std::array<std::optional<RowDots>, kMicroRows> rows{};

  bool empty() const;
  // `base` with these rows set.
  Microprogram Over(const Microprogram& base) const;
  // Every row of `m`.
  static MicroLines All(const Microprogram& m);
};

// The rest of a `.micro` line after its name ("13 RAM/R B/W PC/I"), into `lines`;
// what is wrong with it, or an empty text.
std::string ParseMicroDirective(std::string_view rest, MicroLines& lines, const kit::Catalogue& texts);
// The `.micro` lines of `m` for the rows that differ from the standard and the rows
// in `always` (bit r: row r), in row order; empty when there are none.
std::string FormatMicroLines(const Microprogram& m, std::uint16_t always = 0);

// A program file with the `.micro` lines it carries; its other directive lines (an
// exercise's, in a solution saved with its task) are skipped.
struct ProgramAndMicro {
  std::optional<std::array<std::uint8_t, 16>> words;  // nullopt on error
  MicroLines micro;
  std::string error;  // "FILE:LINE: what"; empty on success
};
// Errors in the language of `texts` (Czech for none).
ProgramAndMicro ParseProgramAndMicro(std::string_view text, std::string_view fileName, const kit::Catalogue* texts = nullptr);

// The `.micro` lines of exactly the rows in `rows` (bit r: row r).
std::string FormatMicroRows(const Microprogram& m, std::uint16_t rows);
// The text without its `.micro` lines for the rows in `rows`: an exercise's start for
// the rows a hand-in states as the student left them.
std::string WithoutMicroRows(std::string_view text, std::uint16_t rows);

// Whether a text has directive lines other than `.micro`: an exercise. A program may
// carry its microprogram.
bool HasExerciseDirectives(std::string_view text);

}  // namespace computer
