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
#include "kit/core/text.h"

namespace computer {

inline constexpr std::size_t kMaxProgramFileBytes = 64 * 1024;

struct LoadResult {
  std::optional<Memory> words;  // all sixteen, the ones the file leaves out 0; nullopt on error
  std::string error;            // "FILE:LINE: what", or "FILE: what"; empty on success
  std::string note;             // "FILE: what" to tell beside a success: how the text was read
};

// The catalogue a text is worded in where none is given: Czech.
const kit::Catalogue& CzechTexts();

// Takes one directive line, from its dot to the line's end without the blanks round it;
// returns what is wrong with it, or an empty text.
using DirectiveHandler = std::function<std::string(std::string_view directive)>;

// The text of a program file; fileName is what the error messages call it. Each directive
// line goes to `directive` in file order, and the first one it refuses is the error of
// its line; without a handler directive lines are skipped.
// Messages are in the language of `texts`. (Reading files from disk: disk.h.)
LoadResult ParseProgram(std::string_view text, std::string_view fileName, const DirectiveHandler& directive = {},
                        const kit::Catalogue& texts = CzechTexts());
// A file's text as UTF-8 with plain spaces: Windows-1250 where it is not UTF-8 (*note then
// says so, as "FILE: what"), nothing where it is neither.
std::optional<std::string> Decoded(std::string_view bytes, std::string* note, std::string_view fileName,
                                   const kit::Catalogue& texts);
// "FILE: larger than 64 KiB", in the language of `texts`.
std::string TooLarge(std::string_view fileName, const kit::Catalogue& texts);

// Calls `line` with each line of a text and its number (1 the first), a byte order mark
// left out; LF, CRLF and a lone CR each end a line. Stops where `line` returns false.
void ForEachLine(std::string_view text, const std::function<bool(std::string_view line, int number)>& line);
inline void ForEachLine(std::string_view text, const std::function<void(std::string_view line)>& line) {
  ForEachLine(text, [&line](std::string_view l, int) { return line(l), true; });
}

// The directive of a line ("  .steps 40 " gives ".steps 40"), or nothing for a line of
// the program.
std::optional<std::string_view> DirectiveOf(std::string_view line);
// The directives an exercise may hold. A program file skips their lines; any other
// line starting with a dot is a fault, in a program as in an exercise.
inline constexpr std::string_view kDirectiveNames[] = {".task", ".steps", ".goal", ".lock", ".predict", ".case", ".uses"};
// The name of a directive line (".goal" of ".GOAL A=1"), as written.
std::string_view DirectiveName(std::string_view directive);
// Whether a name is one of kDirectiveNames, case aside.
bool KnownDirective(std::string_view name);
// Whether a text has a directive line: an exercise, whatever its file is called.
bool HasDirectives(std::string_view text);

// Text that loads back to the same sixteen words: the words read as code in mnemonics,
// the rest as numbers, each line's address in its comment; trailing zero words left out.
// The comment at its top is in the language of `texts`.
std::string FormatProgram(const Memory& words, const kit::Catalogue& texts = CzechTexts());

// The opcode of a mnemonic in any case ("lda" is 2), or nothing.
std::optional<Word> OpcodeNamed(std::string_view mnemonic);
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
