// Every example program runs to the result that its first comment promises: the
// registers named there, after the steps named there, at STOP if it says so.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "computer/model/machine.h"
#include "computer/model/disk.h"

namespace {

namespace fs = std::filesystem;

struct Promise {
  bool stop = false;
  int steps = -1;
  std::map<std::string, int> registers;
};

// The comment lines at the top of the file, up to the first line that is not one.
std::string FirstComment(const std::string& path) {
  std::ifstream in(path);
  std::string line, comment;
  while (std::getline(in, line) && line.rfind(";", 0) == 0) comment += line.substr(1) + "\n";
  return comment;
}

// The number written right after `key` in text, or -1.
int NumberAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return -1;
  std::size_t end = at + key.size();
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  return end == at + key.size() ? -1 : std::stoi(text.substr(at + key.size(), end - at - key.size()));
}

// "Výsledek: STOP po 15 krocích, A = 8, B = 3, PC = 6."
Promise Read(const std::string& comment) {
  Promise p;
  const std::size_t result = comment.find("Výsledek:");
  if (result == std::string::npos) return p;
  const std::string text = " " + comment.substr(result);
  p.stop = text.find("STOP") != std::string::npos;
  p.steps = NumberAfter(text, "po ");
  for (const char* reg : {"A", "B", "PC"}) {
    const int value = NumberAfter(text, std::string(" ") + reg + " = ");
    if (value >= 0) p.registers[reg] = value;
  }
  return p;
}

TEST(Examples, EachRunsToTheResultItsFirstCommentPromises) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(COMPUTER_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".hrd") continue;
    const std::string path = entry.path().string();
    const std::string name = entry.path().filename().string();
    names.insert(name);
    const computer::LoadResult loaded = computer::LoadProgramFile(path);
    ASSERT_TRUE(loaded.words.has_value()) << loaded.error;

    const std::string comment = FirstComment(path);
    const Promise promise = Read(comment);
    ASSERT_GT(promise.steps, 0) << name << ": the first comment names no step count:\n" << comment;
    ASSERT_TRUE(promise.registers.count("A")) << name << ": the first comment names no result in A";

    computer::Machine m;
    m.Load(*loaded.words);
    for (int i = 0; i < promise.steps; ++i) ASSERT_TRUE(m.Step()) << name << ": stopped after " << i << " steps";
    EXPECT_EQ(m.Stopped(), promise.stop) << name;
    const computer::Registers& r = m.registers();
    const std::map<std::string, int> actual = {{"A", r.a}, {"B", r.b}, {"PC", r.pc}};
    for (const auto& [reg, value] : promise.registers) EXPECT_EQ(actual.at(reg), value) << name << " " << reg;
  }
  // The four the menu offers at least: 3 + 5, multiplication, a loop, subtraction.
  for (const char* required : {"soucet.hrd", "nasobeni.hrd", "smycka.hrd", "odcitani.hrd"})
    EXPECT_TRUE(names.count(required)) << required;
}

// 3 + 5 as the computer's rules fix it.
TEST(Examples, ThreePlusFiveIsTheWordsTheRulesName) {
  const computer::LoadResult loaded = computer::LoadProgramFile(COMPUTER_EXAMPLES_DIR "/soucet.hrd");
  ASSERT_TRUE(loaded.words.has_value()) << loaded.error;
  EXPECT_EQ(*loaded.words, (computer::Memory{2, 3, 12, 2, 5, 6, 15}));
  computer::Machine m;
  m.Load(*loaded.words);
  while (m.Step()) {
  }
  EXPECT_EQ(m.steps(), 15u);
  EXPECT_EQ(m.registers(), (computer::Registers{6, 15, 8, 3}));
}

}  // namespace
