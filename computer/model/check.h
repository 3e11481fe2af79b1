// Checking a solution against an exercise: a copy of the machine runs from reset with the
// solution's RAM to STOP or the exercise's step limit, and its end state is compared with
// the goal. The window's "Zkontrolovat" and `hradla check` both judge and word it here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "computer/model/exercise.h"
#include "computer/model/runner.h"
#include "kit/core/text.h"

namespace computer {

struct GoalResult {
  Goal goal;    // what the exercise asks for, its value the expected one
  Word actual;  // what the run left
  bool met() const { return actual == goal.value; }
};

struct CheckResult {
  bool passed = false;
  std::vector<GoalResult> goals;    // every condition of .goal, in its order
  bool mustStop = false;            // the goal's STOP
  int limit = 0;                    // the exercise's steps
  std::vector<int> lockedChanged;   // locked addresses the solution changed, ascending
  std::vector<int> lockedRowsChanged;  // locked microprogram rows it changed, ascending
  std::vector<int> rowsChanged;     // microprogram rows that differ from the exercise's, ascending
  std::uint64_t steps = 0;          // taken
  bool stopped = false;             // reached STOP
  RunEnd end = RunEnd::Limit;       // Stop, Standstill or Limit
};

// The solution's `.micro` lines set its rows over the exercise's microprogram; a row with
// no line keeps the exercise's.
CheckResult Check(const Exercise& exercise, const Memory& solution, const MicroLines& micro = {});

// The verdict in the language of `texts`: "splněno", or "nesplněno: " and every unmet
// condition, the changed locked addresses and rows first ("A je 3, má být 11; nezastavil do 40
// kroků").
std::string VerdictText(const CheckResult& result, const kit::Catalogue& texts);
// Where the run ended, in the language of `texts`: "zastavil po 15 krocích".
std::string RunEndText(const CheckResult& result, const kit::Catalogue& texts);
// How run ends are named in JSON: "stop", "standstill", "limit".
const char* RunEndName(RunEnd end);

}  // namespace computer
