// Reading the lines of the computer's text files (programs and exercises): blanks,
// tokens, numbers, and untrusted text made safe to print.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace computer::scan {

bool IsSpace(char c);
bool IsDigit(char c);
char Upper(char c);
// Whether two ASCII texts are the same, case aside.
bool SameLetters(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view s);
// Splits off the first whitespace-separated token.
std::string_view NextToken(std::string_view& s);

enum class NumberKind { NotANumber, Bad, Value };
struct Number {
  NumberKind kind = NumberKind::NotANumber;
  long long value = 0;  // saturated far above any range asked for
};
// Decimal digits, or 0b and binary digits. Anything that starts like a number but is none
// is a bad number; a sign is taken so "-1" reads as out of range, not as a name.
Number ParseNumber(std::string_view t);

// Whether s is UTF-8; if not, *badAt is where the first bad sequence starts.
bool ValidUtf8(std::string_view s, std::size_t* badAt);
// The code point of the UTF-8 sequence at s[i] and its length in *length (0 where there
// is no whole sequence).
char32_t CodePointAt(std::string_view s, std::size_t i, std::size_t* length);
// Spaces of every kind (a no-break space from a word processor), which files read as ' '.
bool IsUnicodeSpace(char32_t c);
// Characters that show nothing or move the text round them: controls (C0 but blanks, DEL,
// C1), zero-width characters, bidirectional marks, the soft hyphen, separators of lines
// and paragraphs.
bool IsInvisible(char32_t c);
// The text with every space of IsUnicodeSpace but ' ' itself as one ' '.
std::string PlainSpaces(std::string_view utf8);
// The first invisible character (IsInvisible, tab aside) of UTF-8 text, and where it starts.
std::optional<char32_t> FirstInvisible(std::string_view utf8, std::size_t* at);
// "U+200B".
std::string CodePointName(char32_t c);

// Text that is not UTF-8 read as Windows-1250, as Czech editors on Windows still write;
// nothing where a byte means nothing there.
std::optional<std::string> FromWindows1250(std::string_view bytes);
// Where the first byte Windows-1250 leaves out is, or npos.
std::size_t FirstNotWindows1250(std::string_view bytes);

// The text with '\\' as "\\\\", and every byte of a control (C0, DEL, C1), an invisible
// character and bytes that are not UTF-8 as \xNN, so a line of output stays one line of
// readable text whatever a file or its name holds, and two texts never print the same.
std::string Escape(std::string_view text);
// Escape's text cut at a character boundary to a readable length ("..." after a cut).
std::string Shown(std::string_view token);
// A token as an error message quotes it: Shown, in quotes.
std::string Quote(std::string_view token);

}  // namespace computer::scan
