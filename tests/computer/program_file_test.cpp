// Program files: what good files load to, the exact message of every bad one, the text a
// memory is saved as and read back from, saving over an old file, and random bytes.
#include "computer/model/disk.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "tests/computer/fuzz.h"
#include "tests/computer/words.h"

namespace {

using computertest::Words;

namespace fs = std::filesystem;
using computer::Memory;
using computer::Word;

// A text and the whole memory it must load to. Words are compared to the end of memory, so a short
// list such as Words({6}) also demands zeros in the addresses after it.
struct Good {
  const char* what;
  std::string text;
  Memory words;
};

// Traces the loader's addresses through the words it gives. In "labels backwards and forwards" LDA
// 1 fills 0 and 1, JMP end 2 and 3, MOV 4, so end is 5 and the word after the 9 is 5; start is 0,
// which the last JMP takes.
TEST(ProgramFile, GoodFilesLoadToTheirWords) {
  // In "LDA\xC2\xA0" "3" the literal is split because a hex escape swallows the hex digits that
  // follow it; joined, the 3 would become part of the escape.
  const Good cases[] = {
      {"3 + 5", "LDA 3\nMOV\nLDA 5\nADD\nHLT\n", Words({2, 3, 12, 2, 5, 6, 15})},
      {"every mnemonic in any case", "nop\nLda 1\naDD\njmp 0\nMov\nhLT", Words({0, 2, 1, 6, 9, 0, 12, 15})},
      {"numbers in decimal and binary", "15\n0b1010\n0B0001\n007\n0b0\n0", Words({15, 10, 1, 7, 0, 0})},
      {"binary operands", "LDA 0b1111\nJMP 0b10", Words({2, 15, 9, 2})},
      {"comments, blank lines, tabs, CRLF", "; title\r\n\r\n\tLDA\t3 ; three\r\n  ;\r\nHLT;end", Words({2, 3, 15})},
      {"no newline at the end", "ADD", Words({6})},
      {"empty file", "", Memory{}},
      {"only comments", "; nothing\n;here\n", Memory{}},
      {"byte order mark", "\xEF\xBB\xBFLDA 3", Words({2, 3})},
      {"labels backwards and forwards", "start: LDA 1\nJMP end\nMOV\nend: HLT\nJMP start", Words({2, 1, 9, 5, 12, 15, 9, 0})},
      {"a label alone labels the next word", "JMP data\nHLT\ndata:\n\n  7", Words({9, 3, 15, 7})},
      {"Czech labels", "smyčka: ADD\nJMP smyčka", Words({6, 9, 0})},
      {"a label as LDA's operand", "LDA x\nx: 9", Words({2, 2, 9})},
      {"label glued to its word", "a:ADD\nJMP a", Words({6, 9, 0})},
      {"sixteen words exactly", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\nLDA 14\n15",
       Words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 2, 14, 15})},
      {"a lone CR ends a line, as old editors wrote", "LDA 3\rMOV\r\rHLT", Words({2, 3, 12, 15})},
      {"spaces of a word processor", "LDA\xC2\xA0" "3\n\xE2\x80\x83HLT\xE3\x80\x80; konec", Words({2, 3, 15})},
      {"an exercise's directives skipped", ".task cs x\n.case RAM1=2 -> A=4\n.USES add\nLDA 1", Words({2, 1})},
      {"invisible characters in a comment are the comment's", "HLT ; \xE2\x80\x8B\x01", Words({15})},
      {"a label after the sixteenth word, unused", "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n1\nend:", Words({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
  };
  for (const Good& g : cases) {
    const computer::LoadResult r = computer::ParseProgram(g.text, "p.hrd");
    // Checked before the ASSERT below, so that a text wrongly refused shows its message before the
    // test ends.
    EXPECT_EQ(r.error, "") << g.what;
    // Must be fatal: the next line dereferences the optional.
    ASSERT_TRUE(r.words.has_value()) << g.what;
    EXPECT_EQ(*r.words, g.words) << g.what;
  }
}

// Messages are compared whole, so a change of wording, line number or quoting in the parser needs
// the same change here. Faults tied to a place carry a line; a program or file that is too long
// carries the name alone.
TEST(ProgramFile, BadFilesLoadNothingAndSayWhatAndWhere) {
  const std::pair<std::string, std::string> cases[] = {
      {"LDA 3\nLDB 4", "p.hrd:2: unknown instruction 'LDB'"},
      {"LDA 16", "p.hrd:1: operand 16 out of range 0-15"},
      {"JMP 0b10000", "p.hrd:1: operand 0b10000 out of range 0-15"},
      {"LDA -1", "p.hrd:1: operand -1 out of range 0-15"},
      {"LDA 99999999999999999999999", "p.hrd:1: operand 99999999999999999999999 out of range 0-15"},
      {"MOV\n; x\nLDA", "p.hrd:3: LDA needs an operand"},
      {"jmp ; where to?", "p.hrd:1: JMP needs an operand"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n0\n1", "p.hrd: program longer than 16 words"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\nLDA 3", "p.hrd: program longer than 16 words"},
      {"16", "p.hrd:1: number 16 out of range 0-15"},
      {"-3", "p.hrd:1: number -3 out of range 0-15"},
      {"0b102", "p.hrd:1: bad number '0b102'"},
      {"LDA 12abc", "p.hrd:1: bad number '12abc'"},
      {"0x3", "p.hrd:1: bad number '0x3'"},
      {"3 4", "p.hrd:1: unexpected '4' after a number"},
      {"ADD\nADD 3", "p.hrd:2: ADD takes no operand"},
      {"LDA 3 4", "p.hrd:1: unexpected '4' after LDA 3"},
      {"LDA $", "p.hrd:1: bad operand '$'"},
      {"JMP konec\nHLT", "p.hrd:1: unknown label 'konec'"},
      {"a: 1\nb: 2\na: 3", "p.hrd:3: label 'a' defined twice"},
      {"1a: HLT", "p.hrd:1: bad label '1a'"},
      {": HLT", "p.hrd:1: bad label ''"},
      {"0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\nJMP end\n0\nend:", "p.hrd:14: label 'end' at address 16, out of range 0-15"},
      {"LDA 3\n\x01", "p.hrd:2: invisible character U+0001"},
      {std::string("NOP\n\0", 5), "p.hrd:2: invisible character U+0000"},
      {"LDA\xE2\x80\x8B 6", "p.hrd:1: invisible character U+200B in 'LDA 6'"},
      {"LDA 6\xE2\x80\xAE", "p.hrd:1: invisible character U+202E in 'LDA 6'"},
      {"LDA \xC2\x85\x31", "p.hrd:1: invisible character U+0085 in 'LDA 1'"},
      {"HLT\n\n.LDA 4", "p.hrd:3: unknown directive '.LDA'"},
      {"HLT\r.x", "p.hrd:2: unknown directive '.x'"},
      {"LDA\xC2\xA0\xE2\x80\x8B\xE2\x80\x83 4", "p.hrd:1: invisible character U+200B in 'LDA   4'"},
      {std::string(100, 'X'), "p.hrd:1: unknown instruction '" + std::string(40, 'X') + "...'"},
      {"ččččččččččččččččččččččččččččččččččč", "p.hrd:1: unknown instruction 'čččččččččččččččččččč...'"},
      // Neither UTF-8 nor Windows-1250: bytes the code page leaves out, the line they are on.
      {"LDA 3\n\x81", "p.hrd:2: not UTF-8 text, nor Windows-1250"},
      {"; \xC0\xAF\r\n\x83", "p.hrd:2: not UTF-8 text, nor Windows-1250"},
      {"\n\n; \xED\xA0\x80\x88", "p.hrd:3: not UTF-8 text, nor Windows-1250"},
      {"; \xF4\x90\x80\x80", "p.hrd:1: not UTF-8 text, nor Windows-1250"},
      // Windows-1250 read, so its letters are what the message quotes.
      {"; sm\xF9\xE8ka\nLD\x8A 3", "p.hrd:2: unknown instruction 'LDŠ'"},
      {std::string(computer::kMaxProgramFileBytes + 1, ' '), "p.hrd: larger than 64 KiB"},
  };
  for (const auto& [text, message] : cases) {
    const computer::LoadResult r = computer::ParseProgram(text, "p.hrd", {}, computertest::English());
    // The text is cut to 60 bytes so that a failure of the oversized case does not print 64 KiB.
    EXPECT_EQ(r.error, message) << text.substr(0, 60);
    EXPECT_FALSE(r.words.has_value()) << message;
  }
  // Czech unless told otherwise.
  EXPECT_EQ(computer::ParseProgram("LDB 4", "p.hrd").error, "p.hrd:1: neznámá instrukce 'LDB'");
  // The limit itself is allowed.
  EXPECT_TRUE(computer::ParseProgram(std::string(computer::kMaxProgramFileBytes, ' '), "p.hrd").words);
}

// Goes through all sixteen word values, so a word that is no opcode must have a null mnemonic and
// must not claim an operand either.
TEST(ProgramFile, OnlyLdaAndJmpTakeAnOperand) {
  for (int w = 0; w < 16; ++w) {
    const char* m = computer::Mnemonic(static_cast<Word>(w));
    const bool opcode = w == 0 || w == 2 || w == 6 || w == 9 || w == 12 || w == 15;
    EXPECT_EQ(m != nullptr, opcode) << w;
    EXPECT_EQ(computer::TakesOperand(static_cast<Word>(w)), w == 2 || w == 9) << w;
  }
}

// Whether a word is code depends on the words before it, so the same value can read both ways. In
// {3, 9, 12, ...} the 3 starts nothing, the 9 at address 1 takes the 12 as its operand, and that
// 12 then reads as a number and not as MOV.
TEST(ProgramFile, WordsReadAsCodeInOneSweepFromAddressZero) {
  // Asks for one address at a time, so WordAsCode has to give answers that agree with each other
  // across separate calls.
  const auto read = [](const Memory& m) {
    std::vector<std::string> all;
    for (int a = 0; a < 16; ++a) all.push_back(computer::WordAsCode(m, a));
    return all;
  };
  using V = std::vector<std::string>;
  // 3 + 5, then data after HLT: opcodes there are numbers too.
  EXPECT_EQ(read(Words({2, 3, 12, 2, 5, 6, 15, 2, 9, 6})),
            (V{"LDA 3", "3", "MOV", "LDA 5", "5", "ADD", "HLT", "2", "9", "6", "0", "0", "0", "0", "0", "0"}));
  // A word that starts no instruction is its number and the sweep goes on after it; an
  // operand word that looks like an opcode is its number.
  EXPECT_EQ(read(Words({3, 9, 12, 7, 0, 2})),
            (V{"3", "JMP 12", "12", "7", "NOP", "LDA 0", "0", "NOP", "NOP", "NOP", "NOP", "NOP", "NOP", "NOP", "NOP", "NOP"}));
  // An opcode in the last word takes its operand from address 0, where PC wraps to.
  Memory last = Words({5});
  // The 5 at address 0 is a number and the zeros after it are NOPs, so the sweep arrives at
  // address 15 as the start of an instruction and not as an operand.
  last[15] = 9;
  EXPECT_EQ(read(last).back(), "JMP 5");
  EXPECT_EQ(computer::WordAsCode(last, 16), "");
  EXPECT_EQ(computer::WordAsCode(last, -1), "");
}

// Saving rests on this round trip: what FormatProgram writes, ParseProgram must read back to the
// same sixteen words, whatever they are.
TEST(ProgramFile, FormattedTextIsReadableAndLoadsBackToTheSameWords) {
  // An operand shares its instruction's line, so the addresses run 0, 2, 3, 5, 6. The zeros after
  // HLT are left out, since the loader fills the rest of memory with zeros.
  EXPECT_EQ(computer::FormatProgram(Words({2, 3, 12, 2, 5, 6, 15})),
            "; program čtyřbitového počítače: jedno slovo na řádek, za ';' jeho adresa\n"
            "LDA 3       ; 0\n"
            "MOV         ; 2\n"
            "LDA 5       ; 3\n"
            "ADD         ; 5\n"
            "HLT         ; 6\n");
  // The Czech sentence is the key, so it must match the text in FormatProgram to the letter for
  // the English one to be used.
  const kit::Catalogue english = computertest::Speaking(
      {{"program čtyřbitového počítače: jedno slovo na řádek, za ';' jeho adresa",
        "four-bit computer program: one word per line, its address after ';'"}});
  EXPECT_EQ(computer::FormatProgram(Words({15}), english),
            "; four-bit computer program: one word per line, its address after ';'\nHLT         ; 0\n");
  std::vector<Memory> memories = {Memory{}, Words({2, 3, 12, 2, 5, 6, 15, 2, 9}), Words({3, 9, 12, 7, 0, 2})};
  Memory lastLda{};
  // LDA in the last word has its operand at address 0. Written out as an instruction it would add
  // a seventeenth word, which the loader refuses, so the formatter has to write this word in a
  // form that loads as one word.
  lastLda[15] = 2;
  memories.push_back(lastLda);
  Memory all{};
  // Words 15 down to 0: HLT comes first, so the opcodes after it are data and must survive being
  // written as such.
  for (int i = 0; i < 16; ++i) all[static_cast<std::size_t>(i)] = static_cast<Word>(15 - i);
  memories.push_back(all);
  // A fixed seed gives the same memories in each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int i = 0; i < 2000; ++i) {
    Memory m;
    for (Word& w : m) w = static_cast<Word>(rng() % 16);
    memories.push_back(m);
  }
  for (const Memory& m : memories) {
    const std::string text = computer::FormatProgram(m);
    const computer::LoadResult r = computer::ParseProgram(text, "f");
    ASSERT_TRUE(r.words.has_value()) << r.error << "\n" << text;
    EXPECT_EQ(*r.words, m) << text;
  }
}

// A folder of its own for each test, removed with everything in it.
class ProgramFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/hradla-programs-XXXXXX";
    // On failure this leaves SetUp while dir_ is still empty, and the test body is not run.
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
  }
  // Links are removed themselves and not followed, so a test may leave symbolic links behind.
  void TearDown() override { fs::remove_all(dir_); }

  // The name must be relative: joining an absolute one would drop dir_ and lead out of the test's
  // folder.
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    // Binary mode keeps bytes as given. The stream is a temporary, closed at the end of the
    // statement, so the file is complete before the next line of a test reads it.
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string, just like an empty file.
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Lists whatever is in the folder, links and hidden files too, so a temporary file left by a
  // save shows up. Sorted because directory iteration has no set order.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

// Covers what ParseProgram cannot see: the kind of file, its size on disk, a missing file and how
// its path is quoted.
TEST_F(ProgramFiles, LoadNamesTheFileInEveryMessage) {
  Write("good.hrd", "LDA 3\nHLT\n");
  Write("bad.hrd", "LDA 3\nLDB 4\n");
  Write("big.hrd", std::string(computer::kMaxProgramFileBytes + 1, ';'));
  Write("latin2.hrd", "; sm\xF9\xE8ka\nLDA 3\x81\n");
  Write("cp1250.hrd", "; sm\xF9\xE8ka\nHLT\n");
  fs::create_directory(Path("folder"));
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);

  const computer::LoadResult good = computer::LoadProgramFile(Path("good.hrd"));
  ASSERT_TRUE(good.words.has_value()) << good.error;
  EXPECT_EQ(*good.words, Words({2, 3, 15}));
  EXPECT_EQ(good.note, "");
  const computer::LoadResult cp1250 = computer::LoadProgramFile(Path("cp1250.hrd"), computertest::English());
  ASSERT_TRUE(cp1250.words.has_value()) << cp1250.error;
  EXPECT_EQ(cp1250.note, Path("cp1250.hrd") + ": not UTF-8, read as Windows-1250");
  // A name is told escaped, so that no two names read the same.
  Write("a\\x0ab.hrd", "LDB");
  // This name holds a real newline, told as \x0a; the one above holds a backslash and the
  // characters x0a, told with the backslash doubled. Without the doubling both messages would name
  // the same file.
  Write("a\nb.hrd", "LDB");
  EXPECT_EQ(computer::LoadProgramFile(Path("a\\x0ab.hrd")).error, Path("a\\\\x0ab.hrd") + ":1: neznámá instrukce 'LDB'");
  EXPECT_EQ(computer::LoadProgramFile(Path("a\nb.hrd")).error, Path("a\\x0ab.hrd") + ":1: neznámá instrukce 'LDB'");
  // Each message is what follows the path. A line number appears where the text was read and found
  // bad, not where the file itself was refused.
  const std::pair<std::string, std::string> bad[] = {
      {"bad.hrd", ":2: neznámá instrukce 'LDB'"},
      {"big.hrd", ": větší než 64 KiB"},
      {"latin2.hrd", ":2: není text v UTF-8 ani ve Windows-1250"},
      {"missing.hrd", ": nelze přečíst: soubor nebo složka neexistuje"},
      {"folder", ": není obyčejný soubor"},
      {"fifo", ": není obyčejný soubor"},  // and no hang waiting for a writer
  };
  for (const auto& [name, message] : bad) {
    const computer::LoadResult r = computer::LoadProgramFile(Path(name));
    EXPECT_EQ(r.error, Path(name) + message);
    EXPECT_FALSE(r.words.has_value()) << name;
  }
}

// Saves three times over one file: to create it, to replace it after a change of mode, and through
// a link, with the folder's contents checked at the end.
TEST_F(ProgramFiles, SaveWritesTextThatLoadsBackAndReplacesTheOldFileWhole) {
  const Memory first = Words({2, 3, 12, 2, 5, 6, 15});
  const Memory second = Words({9, 0});
  std::string error;
  ASSERT_TRUE(computer::SaveProgramFile(Path("p.hrd"), first, &error)) << error;
  EXPECT_EQ(*computer::LoadProgramFile(Path("p.hrd")).words, first);
  // Set with chmod because it is not subject to the umask, so the mode to be kept is exactly this
  // one.
  ASSERT_EQ(::chmod(Path("p.hrd").c_str(), 0640), 0);
  ASSERT_TRUE(computer::SaveProgramFile(Path("p.hrd"), second, &error)) << error;
  EXPECT_EQ(Read("p.hrd"), computer::FormatProgram(second));
  struct stat st {};
  ASSERT_EQ(::stat(Path("p.hrd").c_str(), &st), 0);
  // The mask drops the file type bits, which st_mode holds beside the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the old file's mode is kept";
  // Through a link the file it names is saved, and the link stays.
  fs::create_symlink(Path("p.hrd"), Path("link.hrd"));
  ASSERT_TRUE(computer::SaveProgramFile(Path("link.hrd"), first, &error)) << error;
  // Replacing the link's own name would leave a plain file here and the old text in p.hrd, so this
  // and the next line together show that the save went to the target.
  EXPECT_TRUE(fs::is_symlink(Path("link.hrd")));
  EXPECT_EQ(*computer::LoadProgramFile(Path("p.hrd")).words, first);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"link.hrd", "p.hrd"})) << "no file left over from saving";
}

TEST_F(ProgramFiles, AFailedSaveLeavesTheOldFileWholeAndNothingElse) {
  // The comment is one that FormatProgram does not write, so even the same words saved again would
  // be noticed by the byte comparison below.
  const std::string old = "; mine\nLDA 3\nMOV\nLDA 5\nADD\nHLT\n";
  Write("p.hrd", old);
  // Files may grow to 10 bytes only: the new text cannot be written.
  struct rlimit limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Only the soft limit is lowered. The hard one stays as it was, since an unprivileged process
  // could not raise it again.
  const struct rlimit tight = {10, limit.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead, which the save can report.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  std::string error;
  // The result is kept and checked after the limit is lifted, because the limit holds for the
  // whole process, including a test report written to a file.
  const bool saved = computer::SaveProgramFile(Path("p.hrd"), Words({9, 0}), &error);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(error, Path("p.hrd") + ": nelze uložit: soubor je příliš velký");
  EXPECT_EQ(Read("p.hrd"), old);
  EXPECT_EQ(Entries(), std::vector<std::string>{"p.hrd"});

  // A folder that is not there, and a folder in the way of the file.
  EXPECT_FALSE(computer::SaveProgramFile(Path("none/p.hrd"), Memory{}, &error));
  EXPECT_EQ(error, Path("none/p.hrd") + ": nelze uložit: soubor nebo složka neexistuje");
  fs::create_directory(Path("folder"));
  EXPECT_FALSE(computer::SaveProgramFile(Path("folder"), Memory{}, &error));
  EXPECT_EQ(error, Path("folder") + ": není obyčejný soubor");
  // The save must not have put a temporary file inside the folder that stood in its way.
  EXPECT_TRUE(fs::is_empty(Path("folder")));
}

// A link to nothing and a text too long to load again are refused before anything is
// written; the message speaks the catalogue's language.
TEST_F(ProgramFiles, SavesThatCouldNotBeOpenedAgainAreRefused) {
  // The first argument is the target: link.hrd points to gone.hrd, which does not exist.
  fs::create_symlink(Path("gone.hrd"), Path("link.hrd"));
  std::string error;
  EXPECT_FALSE(computer::SaveProgramText(Path("link.hrd"), "HLT\n", &error, computer::CzechTexts()));
  EXPECT_EQ(error, Path("link.hrd") + ": nelze uložit: symbolický odkaz nevede k žádnému souboru");
  // The link alone: the refused save did not create gone.hrd through it.
  EXPECT_EQ(Entries(), std::vector<std::string>{"link.hrd"});

  Write("p.hrd", "HLT\n");
  // One byte over the limit, and nothing but a comment, so size is the sole ground for refusing
  // it.
  const std::string huge(computer::kMaxProgramFileBytes + 1, ';');
  const kit::Catalogue english = computertest::Speaking(
      {{"%1: nelze uložit: text by byl větší než 64 KiB a znovu by se nenačetl",
        "%1: cannot be saved: larger than 64 KiB, it would not load again"}});
  EXPECT_FALSE(computer::SaveProgramText(Path("p.hrd"), huge, &error, english));
  EXPECT_EQ(error, Path("p.hrd") + ": cannot be saved: larger than 64 KiB, it would not load again");
  EXPECT_EQ(Read("p.hrd"), "HLT\n");
  // The most that loads again saves.
  const std::string most(computer::kMaxProgramFileBytes, ';');
  ASSERT_TRUE(computer::SaveProgramText(Path("p.hrd"), most, &error, english)) << error;
  EXPECT_TRUE(computer::LoadProgramFile(Path("p.hrd")).words.has_value());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"link.hrd", "p.hrd"}));
}

// Names as long as the folder takes: the temporary file beside the target is named within
// that limit too, so the save works, and a save that fails still leaves nothing behind.
TEST_F(ProgramFiles, NamesUpToTheLimitSaveAndNothingIsLeftWhenASaveFails) {
  // The limit belongs to the file system the folder is on, so it is asked for and not assumed.
  // pathconf gives -1 when it has no answer, which the next line catches.
  const long limit = ::pathconf(Path("").c_str(), _PC_NAME_MAX);
  // Also keeps most - 12 below from wrapping round, as it is unsigned.
  ASSERT_GT(limit, 16);
  const auto most = static_cast<std::size_t>(limit);
  // With a limit of 255 the loop stops at 127 letters, 254 bytes, and the resize adds one 'a' to
  // make 255.
  std::string czech;  // two bytes a letter, one more at the end: no cut falls between whole letters
  while (czech.size() + 2 < most) czech += "ž";
  czech.resize(most, 'a');
  // Two names fill the limit, one in single bytes and one in two-byte letters; the third leaves 12
  // bytes free, so an addition to it may fit or not depending on its length.
  for (const std::string& name : {std::string(most, 'p'), czech, std::string(most - 12, 'q')}) {
    SCOPED_TRACE(name.size());
    std::string error;
    ASSERT_TRUE(computer::SaveProgramFile(Path(name), Words({2, 3}), &error)) << error;
    // The first save creates the file, this one replaces it, so both ways are tried with the long
    // name.
    ASSERT_TRUE(computer::SaveProgramFile(Path(name), Words({9, 0}), &error)) << error;
    EXPECT_EQ(*computer::LoadProgramFile(Path(name)).words, Words({9, 0}));
    EXPECT_EQ(Entries(), std::vector<std::string>{name});

    // The new text cannot be written (files may grow to 10 bytes): the old stays, alone.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Same arrangement as in the failed save above: soft limit only, signal ignored, both restored
    // before anything is checked.
    const struct rlimit tight = {10, old.rlim_max};
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool saved = computer::SaveProgramFile(Path(name), Words({2, 3, 12, 2, 5, 6, 15}), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(*computer::LoadProgramFile(Path(name)).words, Words({9, 0}));
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
    // Clears the folder, since the next name expects to be its single entry.
    fs::remove(Path(name));
  }
  // One byte past the limit is no name at all, and says so.
  const std::string tooLong(most + 1, 'p');
  std::string error;
  EXPECT_FALSE(computer::SaveProgramFile(Path(tooLong), Memory{}, &error));
  EXPECT_EQ(error, Path(tooLong) + ": nelze uložit: název souboru je příliš dlouhý");
  EXPECT_TRUE(Entries().empty());
}

// Random bytes and mangled programs: every result is all sixteen words and no message,
// or no words and a message that names the file.
TEST(ProgramFile, RandomBytesNeverCrashAndNeverHalfLoad) {
  const std::string seeds[] = {"LDA 3\nMOV\nLDA 5\nADD\nHLT\n", "a: LDA 0b1\nJMP a ; x\n", "smyčka: ADD\nJMP smyčka\n"};
  // Letters of the mnemonics, digits, separators and label marks keep many edits close to valid
  // programs. The bytes above 0x7F go in one at a time, so they can break a UTF-8 letter or make
  // text that is not UTF-8.
  const std::string alphabet = "LDAJMPHOVNTldajmp0123456789b:; \t\r\n\xC3\xA8\xFF-x";
  std::mt19937 rng(1337);
  int loaded = 0, refused = 0;
  // With 2 as randomEvery, even rounds give random bytes and odd ones a mangled seed, 10000 of
  // each.
  for (int i = 0; i < 20000; ++i) {
    const std::string text = computertest::FuzzText(i, 2, seeds, alphabet, rng);
    const computer::LoadResult r = computer::ParseProgram(text, "fuzz.hrd");
    if (r.words) {
      ++loaded;
      EXPECT_EQ(r.error, "");
      for (Word w : *r.words) EXPECT_LT(w, 16);
    } else {
      ++refused;
      // rfind from position 0 can match only at the start, so this asks whether the message begins
      // with the file's name.
      EXPECT_EQ(r.error.rfind("fuzz.hrd:", 0), 0u) << r.error;
    }
  }
  // Without these two bounds the loop would still pass if the parser refused everything or
  // accepted everything, and one branch above would go untested.
  EXPECT_GT(loaded, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace
