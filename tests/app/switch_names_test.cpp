// Teachers' command lines keep working: every switch of every window of the registry has a
// name of its own that --set and links take, and every name --set has ever taken
// (switch_names.tsv, one "program<TAB>name" a line, as the registry's walk wrote it; a new
// switch adds its line, and none is ever taken out) still sets a switch.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/programs.h"
#include "kit/core/command_line.h"
#include "tests/support/logic_programs.h"

namespace {

// A "0"/"1" switch of the layout that a click serves, as --set and links see one.
bool IsSwitch(const kit::CircuitLogic& logic, int id) {
  const kit::Component& c = logic.layout()[id];
  return c.isButton() && !c.toggle && !c.aside && (c.caption == "0" || c.caption == "1") && logic.Clickable(id);
}

// `--set NAME=VALUE` for the program as its command line takes it: parsed, checked
// against the window, and applied.
std::string SetByCommandLine(const replay::LogicProgram& program, kit::CircuitLogic& logic, const std::string& name,
                             bool value) {
  std::istringstream words(program.name);
  std::vector<std::string> argv;
  for (std::string word; words >> word;) argv.push_back(word);
  argv.push_back("--set");
  argv.push_back(name + (value ? "=1" : "=0"));
  const auto parsed = kit::ParseCommandLine(argv, {app::Syntax(), kit::LanguageSet::Of({"cs"}, "cs")});
  if (const auto* refused = std::get_if<kit::Refusal>(&parsed)) return refused->line;
  const kit::CommandLine& line = std::get<kit::CommandLine>(parsed);
  if (const auto refused = kit::CheckWindow(line, kit::FactsOf(logic))) return refused->line;
  return logic.Apply(line.window.settings) ? "" : "not applied";
}

TEST(SwitchNames, EverySwitchOfEveryWindowHasANameOfItsOwnThatSetsIt) {
  int switches = 0;
  for (const replay::LogicProgram& program : replay::LogicPrograms()) {
    const auto logic = program.make();
    const kit::WindowLayout& layout = logic->layout();
    std::set<std::string> names;
    for (int id = 0; id < layout.size(); ++id) {
      if (!IsSwitch(*logic, id)) continue;
      ++switches;
      const std::string& input = layout[id].input;
      ASSERT_FALSE(input.empty()) << program.name << ": switch " << layout[id].name << " names no input";
      EXPECT_TRUE(names.insert(input).second) << program.name << ": two switches named " << input;
      EXPECT_EQ(logic->SwitchNamed(input), id) << program.name << ": " << input;
      // Set each way, then back where it was: the click is the switch's own.
      const std::string before = logic->circuit().Caption(id);
      for (const bool value : {before != "1", before == "1"}) {
        EXPECT_EQ(SetByCommandLine(program, *logic, input, value), "") << program.name << ": " << input;
        EXPECT_EQ(logic->circuit().Caption(id), value ? "1" : "0") << program.name << ": " << input;
      }
    }
    // --help lists them all, each once.
    const std::vector<std::string> listed = logic->SwitchNames();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), names) << program.name;
  }
  EXPECT_GT(switches, 100);
}

TEST(SwitchNames, EveryNameSetHasTakenIsTakenStill) {
  std::ifstream table(SUITE_SWITCH_NAMES);
  ASSERT_TRUE(table) << SUITE_SWITCH_NAMES;
  int rows = 0;
  for (std::string row; std::getline(table, row);) {
    const std::size_t tab = row.find('\t');
    ASSERT_NE(tab, std::string::npos) << row;
    const std::string program = row.substr(0, tab), name = row.substr(tab + 1);
    const replay::LogicProgram* found = replay::FindLogicProgram(program);
    ASSERT_NE(found, nullptr) << program;
    const auto logic = found->make();
    const int id = logic->SwitchNamed(name);
    ASSERT_GE(id, 0) << program << ": " << name;
    EXPECT_EQ(SetByCommandLine(*found, *logic, name, true), "") << program << ": " << name;
    EXPECT_EQ(logic->circuit().Caption(id), "1") << program << ": " << name;
    ++rows;
  }
  EXPECT_GT(rows, 100);
}

}  // namespace
