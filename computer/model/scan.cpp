/*
 * Splits lines into tokens and numbers, decodes UTF-8 and Windows-1250, and makes arbitrary bytes
 * printable. The functions keep no state between calls. Those that walk UTF-8 rest on
 * SequenceLength, whose 0 marks a broken sequence; each caller decides whether to stop there, copy
 * the byte or escape it. Trimmed text and tokens are views into the caller's text, which must
 * outlive them.
 */
#include "computer/model/scan.h"

#include <algorithm>
#include <climits>

namespace computer::scan {

namespace {

// The length of the UTF-8 sequence starting at s[i], or 0 when there is none; its code
// point in *point.
std::size_t SequenceLength(std::string_view s, std::size_t i, char32_t* point = nullptr) {
  // Reads s[i] unchecked, so i must be below s.size(). *point is written only on success.
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    if (point != nullptr) *point = c;
    return 1;
  }
  std::size_t extra = 0;
  // The smallest code point that needs this many bytes. Anything below it is an overlong form: C0
  // 80 decodes to 0, under 0x80, and is refused at the end.
  unsigned min = 0;
  unsigned cp = 0;
  if ((c & 0xE0) == 0xC0) {
    extra = 1, min = 0x80, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2, min = 0x800, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3, min = 0x10000, cp = c & 0x07;
  } else {
    // A continuation byte (80 to BF) or a byte from F8 up cannot start a sequence.
    return 0;
  }
  // The last byte needed is s[i + extra], so a sequence cut off by the end of the text is refused
  // before it is read.
  if (i + extra >= s.size()) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Besides overlong forms this refuses the surrogates D800 to DFFF and what lies above the last
  // code point, 10FFFF.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  if (point != nullptr) *point = cp;
  return extra + 1;
}

// Three bytes are the most it writes, enough for the char16_t values of the table below. 0x10D
// becomes C4 8D, and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Bytes 0x80-0xFF of Windows-1250; 0 where the code page has none.
constexpr char16_t kWindows1250[128] = {
    0x20AC, 0, 0x201A, 0, 0x201E, 0x2026, 0x2020, 0x2021,
    0, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

void AppendHex(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

}  // namespace

// '\n' is not among the blanks, so Trim and NextToken do not cross the end of a line, and
// FirstInvisible has to except it by itself.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Changes ASCII letters only, whatever the locale; bytes of longer UTF-8 sequences pass through,
// so SameLetters compares them exactly.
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
  s = Trim(s);
  std::size_t n = 0;
  while (n < s.size() && !IsSpace(s[n])) ++n;
  const std::string_view token = s.substr(0, n);
  // The rest is trimmed too, so it is empty exactly when no token is left: "  LDA  3 " gives "LDA"
  // and leaves "3". Blank text gives an empty token.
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
    // Equal sizes mean that no sign was taken off: "x" is NotANumber and may be a name, while "-x"
    // or a lone "+" is Bad.
    return {digits.size() == t.size() ? NumberKind::NotANumber : NumberKind::Bad, 0};
  }
  int base = 10;
  // Needs a digit after the prefix. A bare "0b" stays decimal and turns out Bad at its 'b'.
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'b' || digits[1] == 'B')) {
    base = 2;
    digits.remove_prefix(2);
  }
  long long value = 0;
  for (char c : digits) {
    const int d = c - '0';
    if (!IsDigit(c) || d >= base) return {NumberKind::Bad, 0};
    // Tests before multiplying, so the product cannot overflow. Once at LLONG_MAX the value stays
    // there, but the loop goes on, so a wrong character far back still makes the number Bad. The
    // negative of LLONG_MAX fits as well.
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

char32_t CodePointAt(std::string_view s, std::size_t i, std::size_t* length) {
  char32_t c = 0;
  *length = i < s.size() ? SequenceLength(s, i, &c) : 0;
  return c;
}

bool IsUnicodeSpace(char32_t c) {
  return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool IsInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x61C || c == 0x180E ||
         (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
         c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

std::string PlainSpaces(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    // A broken byte counts as one and is copied as it is, so the loop moves on even in text that
    // is not UTF-8.
    const std::size_t n = std::max<std::size_t>(SequenceLength(utf8, i, &c), 1);
    // A space of one byte is ' ' itself and is simply copied. The longer ones shrink to one byte,
    // so the result never outgrows the reserve.
    if (n > 1 && IsUnicodeSpace(c)) out += ' ';
    else out.append(utf8, i, n);
    i += n;
  }
  return out;
}

std::optional<char32_t> FirstInvisible(std::string_view utf8, std::size_t* at) {
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t n = SequenceLength(utf8, i, &c);
    // Gives up at a broken sequence, so nullopt says "none" only for text already known to be
    // UTF-8.
    if (n == 0) return std::nullopt;
    // The test for ASCII comes before the cast to char, which would otherwise cut a larger code
    // point down to some blank.
    if (IsInvisible(c) && !(c < 0x80 && IsSpace(static_cast<char>(c))) && c != '\n') {
      *at = i;
      return c;
    }
    i += n;
  }
  return std::nullopt;
}

std::string CodePointName(char32_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  // Goes on until four digits are there, so 0 gives "U+0000", while 0x1F600 keeps all five.
  for (char32_t v = c; v != 0 || digits.size() < 4; v >>= 4) digits.insert(digits.begin(), kHex[v & 15]);
  return "U+" + digits;
}

std::size_t FirstNotWindows1250(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    // The same test as in FromWindows1250, so npos here means that the conversion succeeds.
    if (c >= 0x80 && kWindows1250[c - 0x80] == 0) return i;
  }
  return std::string_view::npos;
}

std::optional<std::string> FromWindows1250(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char b : bytes) {
    const auto c = static_cast<unsigned char>(b);
    if (c < 0x80) {
      out += b;
      continue;
    }
    const char16_t u = kWindows1250[c - 0x80];
    // One byte without a character gives up the whole text; no partial result is returned.
    if (u == 0) return std::nullopt;
    AppendUtf8(out, u);
  }
  return out;
}

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t n = SequenceLength(text, i, &c);
    if (n == 0) {
      AppendHex(out, static_cast<unsigned char>(text[i]));
      // Moves on by a single byte, as the next one may start a whole sequence.
      ++i;
      continue;
    }
    if (c == '\\') {
      // Doubling keeps output unambiguous: the control byte 7 prints as \x07, but those four
      // characters typed in a file print as \\x07.
      out += "\\\\";
    } else if (IsInvisible(c)) {
      // Each byte is written out, so U+200B becomes \xe2\x80\x8b. Tab and newline count as
      // invisible here.
      for (std::size_t k = 0; k < n; ++k) AppendHex(out, static_cast<unsigned char>(text[i + k]));
    } else {
      out.append(text, i, n);
    }
    i += n;
  }
  return out;
}

std::string Shown(std::string_view token) {
  constexpr std::size_t kLongest = 40;
  std::size_t n = token.size();
  if (n > kLongest) {
    // The limit is in bytes before escaping, so the printed text can be longer. If token[40]
    // continues a character that starts at 39, the cut moves back to 39 and leaves that character
    // out whole.
    n = kLongest;
    while (n > 0 && (static_cast<unsigned char>(token[n]) & 0xC0) == 0x80) --n;
  }
  return Escape(token.substr(0, n)) + (n < token.size() ? "..." : "");
}

std::string Quote(std::string_view token) { return "'" + Shown(token) + "'"; }

}  // namespace computer::scan
