// Program files of the four-bit computer: UTF-8 text, one word per line, a mnemonic (with
// its operand for LDA and JMP, which then fills two words) or a number 0-15, written in
// decimal or in binary after 0b. ';' starts a comment; "name:" labels the next word and a
// label serves as an operand. A file that is not a whole program loads nothing.
// A line whose first character past the blanks is '.' is a directive of an exercise file
// (see exercise.h): the program parser hands it on, or skips it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "computer/model/machine.h"

namespace computer {

inline constexpr std::size_t kMaxProgramFileBytes = 64 * 1024;

struct LoadResult {
  std::optional<Memory> words;  // all sixteen, the ones the file leaves out 0; nullopt on error
  std::string error;            // "FILE:LINE: what", or "FILE: what"; empty on success
};

// Takes one directive line, from its dot to the line's end without the blanks round it;
// returns what is wrong with it, or an empty text.
using DirectiveHandler = std::function<std::string(std::string_view directive)>;

// The text of a program file; fileName is what the error messages call it. Each directive
// line goes to `directive` in file order, and the first one it refuses is the error of
// its line; without a handler directive lines are skipped.
LoadResult ParseProgram(std::string_view text, std::string_view fileName, const DirectiveHandler& directive = {});
// Reads and parses a file: at most kMaxProgramFileBytes, a regular file only.
LoadResult LoadProgramFile(const std::string& path);

// The directive of a line ("  .steps 40 " gives ".steps 40"), or nothing for a line of
// the program.
std::optional<std::string_view> DirectiveOf(std::string_view line);
// Whether a text has a directive line: an exercise, whatever its file is called.
bool HasDirectives(std::string_view text);

struct TextRead {
  std::optional<std::string> text;  // nullopt on error
  std::string error;                // "FILE: what"
};
// A file's bytes, read as LoadProgramFile reads them: a regular file of at most
// kMaxProgramFileBytes, with no wait on a pipe.
TextRead ReadProgramText(const std::string& path);

// Text that loads back to the same sixteen words: the words read as code in mnemonics,
// the rest as numbers, each line's address in its comment; trailing zero words left out.
std::string FormatProgram(const Memory& words);
// Writes `header` (comment lines), FormatProgram's text and `footer` (directive lines) to a
// new file in the same folder and renames it over the old one, so a failed save leaves the
// old file whole. On failure, says why in *error.
bool SaveProgramFile(const std::string& path, const Memory& words, std::string* error, std::string_view header = {},
                     std::string_view footer = {});

// The mnemonic of an instruction's opcode ("LDA" for 2), or null for a word that starts
// no instruction.
const char* Mnemonic(Word opcode);
// Whether the instruction starting with this opcode reads the next word as its operand.
bool TakesOperand(Word opcode);

// The word at address as the computer would read it, in a sweep from address 0: an
// opcode is its mnemonic ("LDA 3" with its operand), the operand word its number ("3");
// a word that starts no instruction, and every word after HLT, is its number.
std::string WordAsCode(const Memory& ram, int address);

}  // namespace computer
