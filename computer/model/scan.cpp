/*
 * Cuts a line into tokens, reads numbers from them and turns raw bytes into printable text. Trim
 * and NextToken return views into the caller's characters, so that text must outlive them.
 * SequenceLength is the one judge of UTF-8: ValidUtf8 stops where it returns 0, while Escape
 * writes that byte as hex and carries on, and Quote builds on Escape.
 */
#include "computer/model/scan.h"

#include <climits>

namespace computer::scan {

namespace {

// The length of the UTF-8 sequence starting at s[i], or 0 when there is none.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  std::size_t extra = 0;
  unsigned min = 0;
  unsigned cp = 0;
  if ((c & 0xE0) == 0xC0) {
    extra = 1, min = 0x80, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2, min = 0x800, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3, min = 0x10000, cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + extra >= s.size()) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Refuses overlong forms, surrogates and values past the Unicode range: C0 80 decodes to 0,
  // below the minimum 0x80 for two bytes.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return extra + 1;
}

void AppendHex(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

}  // namespace

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view NextToken(std::string_view& s) {
  // For "  LDA 5 " the token is "LDA" and s becomes "5"; a blank line gives an empty token and
  // leaves s empty.
  s = Trim(s);
  std::size_t n = 0;
  while (n < s.size() && !IsSpace(s[n])) ++n;
  const std::string_view token = s.substr(0, n);
  s = Trim(s.substr(n));
  return token;
}

Number ParseNumber(std::string_view t) {
  if (t.empty()) return {};
  std::string_view digits = t;
  bool negative = false;
  if (digits.front() == '-' || digits.front() == '+') {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || !IsDigit(digits.front())) {
    // Equal sizes mean no sign was removed, so "abc" is NotANumber while "-" and "-x" are Bad.
    return {digits.size() == t.size() ? NumberKind::NotANumber : NumberKind::Bad, 0};
  }
  int base = 10;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'b' || digits[1] == 'B')) {
    base = 2;
    digits.remove_prefix(2);
  }
  long long value = 0;
  for (char c : digits) {
    const int d = c - '0';
    if (!IsDigit(c) || d >= base) return {NumberKind::Bad, 0};
    // Tests before multiplying, so the value sticks at LLONG_MAX instead of overflowing; later
    // digits are still checked, and negating LLONG_MAX still fits.
    value = value > (LLONG_MAX - d) / base ? LLONG_MAX : value * base + d;
  }
  return {NumberKind::Value, negative ? -value : value};
}

bool ValidUtf8(std::string_view s, std::size_t* badAt) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = SequenceLength(s, i);
    if (n == 0) {
      *badAt = i;
      return false;
    }
    i += n;
  }
  return true;
}

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = SequenceLength(text, i);
    if (n == 0 || c < 0x20 || c == 0x7F) {
      AppendHex(out, c);
      // Moves one byte only, so a valid character right after a broken lead byte is still
      // recognised.
      ++i;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  return out;
}

std::string Quote(std::string_view token) {
  constexpr std::size_t kLongest = 40;
  std::size_t n = token.size();
  if (n > kLongest) {
    // token[n] is the first byte cut off; if it continues a character, n backs up to that
    // character's start. A two-byte character at 39 and 40 is dropped whole, leaving 39 bytes.
    n = kLongest;
    while (n > 0 && (static_cast<unsigned char>(token[n]) & 0xC0) == 0x80) --n;
  }
  return "'" + Escape(token.substr(0, n)) + (n < token.size() ? "..." : "") + "'";
}

}  // namespace computer::scan
