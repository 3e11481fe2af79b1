// Reading the lines of the computer's text files (programs and exercises): blanks,
// tokens, numbers, and untrusted text made safe to print.
#pragma once

#include <cstddef>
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
// The text with control bytes and bytes that are not UTF-8 written as \xNN, so a line of
// output stays one line of readable text whatever a file or its name holds.
std::string Escape(std::string_view text);
// A token as an error message quotes it: escaped, in quotes, a long one cut at a
// character boundary.
std::string Quote(std::string_view token);

}  // namespace computer::scan
