/*
 * Translates between program text and the sixteen words of RAM. ParseProgram checks the size,
 * decodes the bytes and feeds the lines in order to one Parser, which emits words and notes
 * labels; operands that name a label are patched at the end, so a label may be used before it is
 * defined. The first error stops the parse and no words are returned. In the other direction,
 * ReadAsCode decides which words are opcodes, operands or data, and WordAsCode and FormatProgram
 * print from that. Mnemonics and the need for an operand come from the microcode table, where an
 * instruction's opcode is the number of its first row.
 */
#include "computer/model/program_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "computer/model/scan.h"
#include "control/microcode.h"

namespace computer {

namespace {

using namespace scan;

// Outside the row numbers 0-15, so it can't be mistaken for an opcode.
constexpr int kNoOpcode = -1;

// An instruction reads an operand word when one of its rows, from its start to the next
// instruction's, puts RAM on the bus into a register other than IR.
constexpr bool ReadsOperand(int opcode) {
  for (int r = opcode; r < control::kMicrocodeRows; ++r) {
    const control::MicrocodeRow& row = control::kMicrocode[static_cast<std::size_t>(r)];
    // The instruction's own row has a name too, so only a later named row ends the search. The
    // last instruction runs to the end of the table.
    if (r > opcode && row.name != nullptr) break;
    if (row.SourceCode() == kSourceRam && row.DestinationCode() != kDestinationIr) return true;
  }
  return false;
}

int OpcodeOf(std::string_view token) {
  for (int r = 0; r < control::kMicrocodeRows; ++r) {
    const char* name = control::kMicrocode[static_cast<std::size_t>(r)].name;
    if (name != nullptr && scan::SameLetters(token, name)) return r;
  }
  return kNoOpcode;
}

bool IsNameStart(char c) {
  // Bytes from 0x80 up are parts of UTF-8 characters, so labels may have accented letters. The
  // cast matters where char is signed and such bytes are negative.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsName(std::string_view s) {
  if (s.empty() || !IsNameStart(s.front())) return false;
  for (char c : s)
    if (!IsNameStart(c) && !IsDigit(c)) return false;
  return true;
}

bool InRange(long long v) { return v >= 0 && v < kWords; }

// An operand that named a label: `address` is the word to patch, and `line` is kept for an error
// found only after all lines are read.
struct LabelUse {
  std::size_t address;
  std::string_view name;
  int line;
};

// The state of one parse. Labels and uses hold views into the decoded text, so that text must
// outlive the parser. `count` is both the number of words emitted and the address of the next one.
struct Parser {
  std::string_view fileName;
  const DirectiveHandler* directive = nullptr;
  const kit::Catalogue* texts = nullptr;
  Memory words{};
  std::size_t count = 0;
  std::vector<std::pair<std::string_view, std::size_t>> labels;
  std::vector<LabelUse> uses;
  std::string error;

  // Returns false so that a caller can record the error and give up in one statement.
  bool Fail(int line, const std::string& what) {
    error = std::string(fileName) + ":" + std::to_string(line) + ": " + what;
    return false;
  }
  std::string Tr(std::string_view pattern, std::initializer_list<std::string_view> args) const {
    return texts->Tr(pattern, args);
  }

  // Callers check the range first, because the cast would silently cut a larger value. The error
  // names the file but no line, as it concerns the program as a whole.
  bool Emit(long long value) {
    if (count == static_cast<std::size_t>(kWords)) {
      error = Tr("%1: program delší než 16 slov", {fileName});
      return false;
    }
    words[count++] = static_cast<Word>(value);
    return true;
  }

  // Compares names byte for byte. The pointer leads into `labels`, so it holds only until another
  // label is added.
  const std::size_t* Label(std::string_view name) const {
    for (const auto& [n, address] : labels)
      if (n == name) return &address;
    return nullptr;
  }

  // A character that shows nothing, named where the student cannot see it.
  bool Invisible(std::string_view code, int line) {
    std::size_t at = 0;
    const std::optional<char32_t> c = FirstInvisible(code, &at);
    if (!c) return false;
    std::string seen;
    for (std::size_t i = 0; i < code.size();) {
      std::size_t n = 0;
      const char32_t here = CodePointAt(code, i, &n);
      // Moves on by at least one byte, so the loop ends even if no length was reported.
      n = std::max<std::size_t>(n, 1);
      // ASCII spaces stay in the quoted text, so the words around the invisible character don't
      // run together.
      if (!IsInvisible(here) || (here < 0x80 && IsSpace(static_cast<char>(here)))) seen.append(code, i, n);
      i += n;
    }
    // Fail returns false, so the negation reports that an invisible character was found.
    if (Trim(seen).empty()) return !Fail(line, Tr("neviditelný znak %1", {CodePointName(*c)}));
    return !Fail(line, Tr("neviditelný znak %1 v %2", {CodePointName(*c), Quote(Trim(seen))}));
  }

  bool Directive(std::string_view d, int line) {
    const std::string_view name = DirectiveName(d);
    // The text of a `.task` line is exempt from the check for invisible characters.
    if (!SameLetters(name, ".task") && Invisible(d, line)) return false;
    if (directive == nullptr || !*directive) {
      // A program file skips an exercise's directives, and knows no others.
      return KnownDirective(name) || Fail(line, Tr("neznámá direktiva %1", {Quote(name)}));
    }
    const std::string what = (*directive)(d);
    return what.empty() || Fail(line, what);
  }

  bool Line(std::string_view text, int line) {
    // Comes before the comment is cut off, so a directive handler receives the line with any ';'
    // still in it.
    if (const std::optional<std::string_view> d = DirectiveOf(text)) return Directive(*d, line);
    if (const std::size_t semicolon = text.find(';'); semicolon != std::string_view::npos) text = text.substr(0, semicolon);
    if (Invisible(text, line)) return false;
    text = Trim(text);
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
      const std::string_view name = Trim(text.substr(0, colon));
      if (!IsName(name)) return Fail(line, Tr("chybné návěští %1", {Quote(name)}));
      if (Label(name) != nullptr) return Fail(line, Tr("návěští %1 je definováno dvakrát", {Quote(name)}));
      // The label gets the address of the next word, whether that word is on this line or a later
      // one. After a full sixteen words this is 16, which is an error only if the label is used.
      labels.emplace_back(name, count);
      text = Trim(text.substr(colon + 1));
    }
    if (text.empty()) return true;

    const std::string_view first = NextToken(text);
    const Number number = ParseNumber(first);
    if (number.kind == NumberKind::Bad) return Fail(line, Tr("chybné číslo %1", {Quote(first)}));
    if (number.kind == NumberKind::Value) {
      if (!InRange(number.value)) return Fail(line, Tr("číslo %1 mimo rozsah 0-15", {Shown(first)}));
      if (!text.empty()) return Fail(line, Tr("nečekané %1 za číslem", {Quote(text)}));
      return Emit(number.value);
    }
    const int opcode = OpcodeOf(first);
    if (opcode == kNoOpcode) return Fail(line, Tr("neznámá instrukce %1", {Quote(first)}));
    const std::string mnemonic = Mnemonic(static_cast<Word>(opcode));
    if (!TakesOperand(static_cast<Word>(opcode))) {
      if (!text.empty()) return Fail(line, Tr("%1 nemá operand", {mnemonic}));
      return Emit(opcode);
    }
    if (text.empty()) return Fail(line, Tr("%1 potřebuje operand", {mnemonic}));
    const std::string_view operand = NextToken(text);
    if (!text.empty()) return Fail(line, Tr("nečekané %1 za %2", {Quote(text), mnemonic + " " + Shown(operand)}));
    const Number value = ParseNumber(operand);
    if (value.kind == NumberKind::Bad) return Fail(line, Tr("chybné číslo %1", {Quote(operand)}));
    if (value.kind == NumberKind::Value && !InRange(value.value))
      return Fail(line, Tr("operand %1 mimo rozsah 0-15", {Shown(operand)}));
    if (value.kind == NumberKind::NotANumber && !IsName(operand)) return Fail(line, Tr("chybný operand %1", {Quote(operand)}));
    // The opcode has to go first: with it at address 4, `count` becomes 5, which is the operand's
    // address that the label use records. The 0 emitted there holds the place until ResolveLabels.
    if (!Emit(opcode)) return false;
    if (value.kind == NumberKind::NotANumber) uses.push_back({count, operand, line});
    return Emit(value.kind == NumberKind::Value ? value.value : 0);
  }

  // Runs after the last line, when every label is known. A label at address 16 is refused here
  // because it doesn't fit in a word.
  bool ResolveLabels() {
    for (const LabelUse& use : uses) {
      const std::size_t* address = Label(use.name);
      if (address == nullptr) return Fail(use.line, Tr("neznámé návěští %1", {Quote(use.name)}));
      if (!InRange(static_cast<long long>(*address)))
        return Fail(use.line, Tr("návěští %1 na adrese 16, mimo rozsah 0-15", {Quote(use.name)}));
      words[use.address] = static_cast<Word>(*address);
    }
    return true;
  }
};

}  // namespace

// The bound keeps a value above 15 from reading past the table. Null also stands for a row where
// no instruction starts.
const char* Mnemonic(Word opcode) { return opcode < kWords ? control::kMicrocode[opcode].name : nullptr; }

bool TakesOperand(Word opcode) { return Mnemonic(opcode) != nullptr && ReadsOperand(opcode); }

std::optional<Word> OpcodeNamed(std::string_view mnemonic) {
  const int opcode = OpcodeOf(mnemonic);
  if (opcode == kNoOpcode) return std::nullopt;
  return static_cast<Word>(opcode);
}

std::string_view DirectiveName(std::string_view directive) {
  std::string_view rest = directive;
  const std::string_view name = NextToken(rest);
  // Drops a comment written right against the name: ".task;x" gives ".task". Without a ';' the
  // whole token stays.
  return name.substr(0, name.find(';'));
}

bool KnownDirective(std::string_view name) {
  for (std::string_view known : kDirectiveNames)
    if (SameLetters(name, known)) return true;
  return false;
}

// The line may be indented; the returned view is trimmed and starts with the dot.
std::optional<std::string_view> DirectiveOf(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '.') return std::nullopt;
  return line;
}

// Lines count from 1, and a leading UTF-8 byte order mark is skipped. Text that ends in a line
// break yields one more, empty line, and empty text yields a single empty line. The callback
// returns false to stop.
void ForEachLine(std::string_view text, const std::function<bool(std::string_view line, int number)>& line) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  for (int number = 1;; ++number) {
    const std::size_t end = text.find_first_of("\r\n");
    if (!line(text.substr(0, end), number) || end == std::string_view::npos) return;
    // "\r\n" is taken as one break; counted as two, it would put every later line number off.
    text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  }
}

bool HasDirectives(std::string_view text) {
  bool found = false;
  ForEachLine(text, [&found](std::string_view line, int) { return !(found = DirectiveOf(line).has_value()); });
  return found;
}

const kit::Catalogue& CzechTexts() {
  static const kit::Catalogue czech;
  return czech;
}

std::string TooLarge(std::string_view fileName, const kit::Catalogue& texts) {
  return texts.Tr("%1: větší než 64 KiB", {fileName});
}

std::optional<std::string> Decoded(std::string_view bytes, std::string* note, std::string_view fileName,
                                   const kit::Catalogue& texts) {
  std::size_t badAt = 0;
  // UTF-8 is tried first because nearly every byte is a character in Windows-1250, so accented
  // UTF-8 text would pass as that and come out garbled.
  if (ValidUtf8(bytes, &badAt)) return PlainSpaces(bytes);
  if (std::optional<std::string> read = FromWindows1250(bytes)) {
    if (note != nullptr) *note = texts.Tr("%1: není v UTF-8, čten jako Windows-1250", {fileName});
    return PlainSpaces(*read);
  }
  return std::nullopt;
}

LoadResult ParseProgram(std::string_view bytes, std::string_view fileName, const DirectiveHandler& directive,
                        const kit::Catalogue& texts) {
  if (bytes.size() > kMaxProgramFileBytes) return {std::nullopt, TooLarge(fileName, texts), {}};
  std::string note;
  const std::optional<std::string> text = Decoded(bytes, &note, fileName, texts);
  if (!text) {
    // The first byte that is neither: one Windows-1250 leaves out.
    const std::size_t badAt = FirstNotWindows1250(bytes);
    int line = 0;
    // Walks the text before the bad byte, and the last number seen is that byte's line: with
    // "a\nb" before it, the line is 2.
    ForEachLine(bytes.substr(0, badAt), [&line](std::string_view, int number) { return line = number, true; });
    return {std::nullopt,
            texts.Tr("%1:%2: není text v UTF-8 ani ve Windows-1250", {fileName, std::to_string(std::max(line, 1))}), {}};
  }
  Parser p;
  p.fileName = fileName;
  p.directive = &directive;
  p.texts = &texts;
  bool whole = true;
  // `whole` turns false at the first line that fails, which also ends the walk, so p.error keeps
  // the first error.
  ForEachLine(*text, [&](std::string_view line, int number) { return whole = p.Line(line, number); });
  if (!whole || !p.ResolveLabels()) return {std::nullopt, p.error, {}};
  // Words the program didn't reach are 0, from the parser's initial value.
  return {p.words, {}, note};
}

namespace {

enum class Reading { Opcode, Operand, Data };

// The linear sweep from address 0 that WordAsCode and FormatProgram share.
std::array<Reading, kWords> ReadAsCode(const Memory& ram) {
  std::array<Reading, kWords> reading{};
  bool halted = false;
  for (int a = 0; a < kWords; ++a) {
    const Word w = ram[static_cast<std::size_t>(a)];
    // Once an opcode that lights STOP has been met, the rest counts as data, even words that match
    // an opcode.
    if (halted || Mnemonic(w) == nullptr) {
      reading[static_cast<std::size_t>(a)] = Reading::Data;
      continue;
    }
    reading[static_cast<std::size_t>(a)] = Reading::Opcode;
    halted = control::kMicrocode[w].Has(control::Stop);
    // Moving `a` on keeps the operand from being read as an opcode. An opcode at address 15 has no
    // following word to mark.
    if (TakesOperand(w) && a + 1 < kWords) reading[static_cast<std::size_t>(++a)] = Reading::Operand;
  }
  return reading;
}

}  // namespace

std::string WordAsCode(const Memory& ram, int address) {
  if (address < 0 || address >= kWords) return {};
  const auto i = static_cast<std::size_t>(address);
  const Word w = ram[i];
  // Operands and data are shown as plain numbers, even where the value is also an opcode.
  if (ReadAsCode(ram)[i] != Reading::Opcode) return std::to_string(w);
  std::string text = Mnemonic(w);
  // An operand past the last word is read from address 0: PC wraps round.
  if (TakesOperand(w)) text += " " + std::to_string(ram[(i + 1) % kWords]);
  return text;
}

std::string FormatProgram(const Memory& words, const kit::Catalogue& texts) {
  const std::array<Reading, kWords> reading = ReadAsCode(words);
  // Trailing zeros are left out, since ParseProgram fills the unwritten words with 0 anyway.
  std::size_t end = kWords;
  while (end > 0 && words[end - 1] == 0) --end;
  std::string out = "; " + texts.Tr("program čtyřbitového počítače: jedno slovo na řádek, za ';' jeho adresa") + "\n";
  for (std::size_t a = 0; a < end; ++a) {
    std::string line;
    const bool withOperand = reading[a] == Reading::Opcode && TakesOperand(words[a]);
    // An opcode at address 15 that needs an operand is written as a number: as an instruction it
    // would take a seventeenth word, and the parser would refuse the program.
    if (reading[a] != Reading::Opcode || (withOperand && a + 1 == kWords)) {
      line = std::to_string(words[a]);
    } else {
      line = Mnemonic(words[a]);
      // Taken from `words` without regard to `end`, so an operand of 0 that was trimmed off is
      // still written.
      if (withOperand) line += " " + std::to_string(words[a + 1]);
    }
    // Pads to at least 12 characters and leaves at least one space before the ';' of a longer
    // line.
    line.resize(std::max<std::size_t>(line.size() + 1, 12), ' ');
    out += line + "; " + std::to_string(a) + "\n";
    // The operand is already on this line, so its address gets no line of its own.
    if (withOperand) ++a;
  }
  return out;
}

}  // namespace computer
