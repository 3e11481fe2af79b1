#include "computer/model/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "computer/model/scan.h"
#include "control/microcode.h"

namespace computer {

namespace {

using namespace scan;

constexpr int kNoOpcode = -1;

// An instruction reads an operand word when one of its rows, from its start to the next
// instruction's, puts RAM on the bus into a register other than IR.
constexpr bool ReadsOperand(int opcode) {
  for (int r = opcode; r < control::kMicrocodeRows; ++r) {
    const control::MicrocodeRow& row = control::kMicrocode[static_cast<std::size_t>(r)];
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
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool IsName(std::string_view s) {
  if (s.empty() || !IsNameStart(s.front())) return false;
  for (char c : s)
    if (!IsNameStart(c) && !IsDigit(c)) return false;
  return true;
}

bool InRange(long long v) { return v >= 0 && v < kWords; }

struct LabelUse {
  std::size_t address;
  std::string_view name;
  int line;
};

struct Parser {
  std::string_view fileName;
  const DirectiveHandler* directive = nullptr;
  Memory words{};
  std::size_t count = 0;
  std::vector<std::pair<std::string_view, std::size_t>> labels;
  std::vector<LabelUse> uses;
  std::string error;

  bool Fail(int line, const std::string& what) {
    error = std::string(fileName) + ":" + std::to_string(line) + ": " + what;
    return false;
  }

  bool Emit(long long value) {
    if (count == static_cast<std::size_t>(kWords)) {
      error = std::string(fileName) + ": program longer than 16 words";
      return false;
    }
    words[count++] = static_cast<Word>(value);
    return true;
  }

  const std::size_t* Label(std::string_view name) const {
    for (const auto& [n, address] : labels)
      if (n == name) return &address;
    return nullptr;
  }

  bool Line(std::string_view text, int line) {
    if (const std::optional<std::string_view> d = DirectiveOf(text)) {
      if (directive == nullptr || !*directive) return true;
      const std::string what = (*directive)(*d);
      return what.empty() || Fail(line, what);
    }
    if (const std::size_t semicolon = text.find(';'); semicolon != std::string_view::npos) text = text.substr(0, semicolon);
    text = Trim(text);
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
      const std::string_view name = Trim(text.substr(0, colon));
      if (!IsName(name)) return Fail(line, "bad label " + Quote(name));
      if (Label(name) != nullptr) return Fail(line, "label " + Quote(name) + " defined twice");
      labels.emplace_back(name, count);
      text = Trim(text.substr(colon + 1));
    }
    if (text.empty()) return true;

    const std::string_view first = NextToken(text);
    const Number number = ParseNumber(first);
    if (number.kind == NumberKind::Bad) return Fail(line, "bad number " + Quote(first));
    if (number.kind == NumberKind::Value) {
      if (!InRange(number.value)) return Fail(line, "number " + std::string(first) + " out of range 0-15");
      if (!text.empty()) return Fail(line, "unexpected " + Quote(text) + " after a number");
      return Emit(number.value);
    }
    const int opcode = OpcodeOf(first);
    if (opcode == kNoOpcode) return Fail(line, "unknown instruction " + Quote(first));
    const std::string mnemonic = Mnemonic(static_cast<Word>(opcode));
    if (!TakesOperand(static_cast<Word>(opcode))) {
      if (!text.empty()) return Fail(line, mnemonic + " takes no operand");
      return Emit(opcode);
    }
    if (text.empty()) return Fail(line, mnemonic + " needs an operand");
    const std::string_view operand = NextToken(text);
    if (!text.empty()) return Fail(line, "unexpected " + Quote(text) + " after " + mnemonic + " " + std::string(operand));
    const Number value = ParseNumber(operand);
    if (value.kind == NumberKind::Bad) return Fail(line, "bad number " + Quote(operand));
    if (value.kind == NumberKind::Value && !InRange(value.value))
      return Fail(line, "operand " + std::string(operand) + " out of range 0-15");
    if (value.kind == NumberKind::NotANumber && !IsName(operand)) return Fail(line, "bad operand " + Quote(operand));
    if (!Emit(opcode)) return false;
    if (value.kind == NumberKind::NotANumber) uses.push_back({count, operand, line});
    return Emit(value.kind == NumberKind::Value ? value.value : 0);
  }

  bool ResolveLabels() {
    for (const LabelUse& use : uses) {
      const std::size_t* address = Label(use.name);
      if (address == nullptr) return Fail(use.line, "unknown label " + Quote(use.name));
      if (!InRange(static_cast<long long>(*address)))
        return Fail(use.line, "label " + Quote(use.name) + " at address 16, out of range 0-15");
      words[use.address] = static_cast<Word>(*address);
    }
    return true;
  }
};

std::string Failure(const std::string& path, const char* what, int err) {
  return path + ": " + what + ": " + std::strerror(err);
}

}  // namespace

const char* Mnemonic(Word opcode) { return opcode < kWords ? control::kMicrocode[opcode].name : nullptr; }

bool TakesOperand(Word opcode) { return Mnemonic(opcode) != nullptr && ReadsOperand(opcode); }

std::optional<std::string_view> DirectiveOf(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '.') return std::nullopt;
  return line;
}

bool HasDirectives(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (DirectiveOf(text.substr(0, end))) return true;
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return false;
}

LoadResult ParseProgram(std::string_view text, std::string_view fileName, const DirectiveHandler& directive) {
  if (text.size() > kMaxProgramFileBytes) return {std::nullopt, std::string(fileName) + ": larger than 64 KiB"};
  std::size_t badAt = 0;
  if (!ValidUtf8(text, &badAt)) {
    const std::string_view before = text.substr(0, badAt);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    return {std::nullopt, std::string(fileName) + ":" + std::to_string(line) + ": not UTF-8 text"};
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark

  Parser p;
  p.fileName = fileName;
  p.directive = &directive;
  int line = 1;
  while (true) {
    const std::size_t end = text.find('\n');
    if (!p.Line(text.substr(0, end), line)) return {std::nullopt, p.error};
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
    ++line;
  }
  if (!p.ResolveLabels()) return {std::nullopt, p.error};
  return {p.words, {}};
}

TextRead ReadProgramText(const std::string& path) {
  // Non-blocking, so a FIFO named as a program cannot hang the reader.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {std::nullopt, Failure(path, "cannot be read", errno)};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return {std::nullopt, Failure(path, "cannot be read", err)};
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return {std::nullopt, path + ": not a regular file"};
  }
  // One byte more than allowed tells a file that is too long, whatever its size claims;
  // the size it claims only sets where to start.
  constexpr std::size_t kMost = kMaxProgramFileBytes + 1;
  std::string text(std::min(kMost, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1), '\0');
  std::size_t got = 0;
  while (true) {
    if (got == text.size()) {
      if (text.size() == kMost) break;
      text.resize(std::min(kMost, text.size() * 2));
    }
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return {std::nullopt, Failure(path, "cannot be read", err)};
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > kMaxProgramFileBytes) return {std::nullopt, path + ": larger than 64 KiB"};
  text.resize(got);
  return {std::move(text), {}};
}

LoadResult LoadProgramFile(const std::string& path) {
  const TextRead read = ReadProgramText(path);
  if (!read.text) return {std::nullopt, read.error};
  return ParseProgram(*read.text, path);
}

namespace {

enum class Reading { Opcode, Operand, Data };

// The linear sweep from address 0 that WordAsCode and FormatProgram share.
std::array<Reading, kWords> ReadAsCode(const Memory& ram) {
  std::array<Reading, kWords> reading{};
  bool halted = false;
  for (int a = 0; a < kWords; ++a) {
    const Word w = ram[static_cast<std::size_t>(a)];
    if (halted || Mnemonic(w) == nullptr) {
      reading[static_cast<std::size_t>(a)] = Reading::Data;
      continue;
    }
    reading[static_cast<std::size_t>(a)] = Reading::Opcode;
    halted = control::kMicrocode[w].Has(control::Stop);
    if (TakesOperand(w) && a + 1 < kWords) reading[static_cast<std::size_t>(++a)] = Reading::Operand;
  }
  return reading;
}

}  // namespace

std::string WordAsCode(const Memory& ram, int address) {
  if (address < 0 || address >= kWords) return {};
  const auto i = static_cast<std::size_t>(address);
  const Word w = ram[i];
  if (ReadAsCode(ram)[i] != Reading::Opcode) return std::to_string(w);
  std::string text = Mnemonic(w);
  // An operand past the last word is read from address 0: PC wraps round.
  if (TakesOperand(w)) text += " " + std::to_string(ram[(i + 1) % kWords]);
  return text;
}

std::string FormatProgram(const Memory& words) {
  const std::array<Reading, kWords> reading = ReadAsCode(words);
  std::size_t end = kWords;
  while (end > 0 && words[end - 1] == 0) --end;
  std::string out = "; four-bit computer program: one word per line, its address after ';'\n";
  for (std::size_t a = 0; a < end; ++a) {
    std::string line;
    const bool withOperand = reading[a] == Reading::Opcode && TakesOperand(words[a]);
    if (reading[a] != Reading::Opcode || (withOperand && a + 1 == kWords)) {
      line = std::to_string(words[a]);
    } else {
      line = Mnemonic(words[a]);
      if (withOperand) line += " " + std::to_string(words[a + 1]);
    }
    line.resize(std::max<std::size_t>(line.size() + 1, 12), ' ');
    out += line + "; " + std::to_string(a) + "\n";
    if (withOperand) ++a;
  }
  return out;
}

namespace {
// "." + base + suffix, with base cut short where the whole would be longer than the folder
// takes a name, and cut between characters, never inside one.
std::string TemporaryName(const std::string& folder, const std::string& base, const std::string& suffix) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t most = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
  std::size_t keep = base.size();
  if (1 + keep + suffix.size() > most) {
    keep = most > suffix.size() + 1 ? most - suffix.size() - 1 : 0;
    while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  }
  return "." + base.substr(0, keep) + suffix;
}
}  // namespace

bool SaveProgramFile(const std::string& path, const Memory& words, std::string* error, std::string_view header,
                     std::string_view footer) {
  const auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  // Save where a link points, beside the file it names, and keep that file's mode.
  std::string target = path;
  std::optional<mode_t> mode;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return fail(path + ": not a regular file");
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
    mode = st.st_mode & 07777;
  }
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder + "/" + TemporaryName(folder, base, ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail(Failure(path, "cannot be saved", errno));

  const std::string text = std::string(header) + FormatProgram(words) + std::string(footer);
  int err = 0;
  std::size_t done = 0;
  while (err == 0 && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    else done += static_cast<std::size_t>(n);
  }
  if (err == 0 && mode && ::fchmod(fd, *mode) != 0) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    return fail(Failure(path, "cannot be saved", err));
  }
  // The rename itself reaches the disk with the folder.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace computer
