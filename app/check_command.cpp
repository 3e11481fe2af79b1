#include "app/check_command.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "computer/model/check.h"
#include "computer/model/disk.h"
#include "computer/model/microprogram.h"
#include "computer/model/scan.h"
#include "kit/core/text.h"

namespace app {

namespace {

using computer::scan::Escape;

nlohmann::ordered_json GoalsJson(const computer::CheckResult& r) {
  nlohmann::ordered_json goals = nlohmann::ordered_json::array();
  for (const computer::GoalResult& g : r.goals) {
    goals.push_back({{"goal", computer::GoalName(g.goal)},
                     {"expected", g.goal.value},
                     {"actual", g.actual},
                     {"met", g.met()}});
  }
  if (r.mustStop) goals.push_back({{"goal", "STOP"}, {"expected", true}, {"actual", r.stopped}, {"met", r.stopped}});
  return goals;
}

// One solution's line, or its JSON object; whether it passed.
bool CheckOne(const computer::Exercise& exercise, const std::string& path, bool json, const kit::Catalogue& texts,
              std::string& line) {
  const std::string name = Escape(path);
  // A solution carries its microprogram in its `.micro` lines.
  const computer::TextRead read = computer::ReadProgramText(path);
  const computer::ProgramAndMicro solution =
      read.text ? computer::ParseProgramAndMicro(*read.text, path) : computer::ProgramAndMicro{std::nullopt, {}, read.error};
  if (!solution.words) {
    line = json ? nlohmann::ordered_json{{"file", name}, {"passed", false}, {"error", Escape(solution.error)}}.dump()
                : Escape(solution.error);
    return false;
  }
  const computer::CheckResult r = computer::Check(exercise, *solution.words, solution.micro);
  if (json) {
    nlohmann::ordered_json object{{"file", name},
                                  {"passed", r.passed},
                                  {"goals", GoalsJson(r)},
                                  {"locked_changed", r.lockedChanged}};
    // The microprogram's rows, where the exercise opens some or the solution changed any.
    if (exercise.microEditable != 0 || !r.rowsChanged.empty()) {
      object["micro_changed"] = r.rowsChanged;
      object["locked_micro_changed"] = r.lockedRowsChanged;
    }
    object["steps"] = r.steps;
    object["stopped"] = r.stopped;
    object["end"] = computer::RunEndName(r.end);
    line = object.dump();
  } else {
    line = name + ": " + computer::VerdictText(r, texts);
  }
  return r.passed;
}

}  // namespace

int RunCheck(const kit::CheckStart& options, const kit::Catalogue& texts, std::FILE* out, std::FILE* err) {
  if (options.files.size() < 2) {
    std::fprintf(err, "hradla check: %s; usage: hradla check [--json] EXERCISE SOLUTION...\n",
                 options.files.empty() ? "no exercise and no solution named" : "no solution named");
    return 2;
  }
  const computer::ExerciseResult exercise = computer::LoadExerciseFile(options.files.front());
  if (!exercise.exercise) {
    std::fprintf(err, "%s\n", Escape(exercise.error).c_str());
    return 2;
  }
  std::size_t passed = 0;
  const std::size_t total = options.files.size() - 1;
  std::string line;
  for (std::size_t i = 1; i < options.files.size(); ++i) {
    passed += CheckOne(*exercise.exercise, options.files[i], options.json, texts, line) ? 1 : 0;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
  }
  if (!options.json) {
    const std::string summary = texts.Tr("%1 z %2 splněno", {std::to_string(passed), std::to_string(total)}) + "\n";
    std::fputs(summary.c_str(), out);
  }
  std::fflush(out);
  return passed == total ? 0 : 1;
}

}  // namespace app
