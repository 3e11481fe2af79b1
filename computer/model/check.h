// Checking a solution against an exercise: a copy of the machine runs from reset with the
// solution's RAM (and each case's settings) to STOP or the exercise's step limit, and its
// end state is compared with the goals. The window's "Zkontrolovat" and `hradla check`
// both judge and word it here.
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

// One run: a .case, or the exercise as it stands when it has none.
struct CaseResult {
  int number = 0;            // 1 the first .case; 0 the one run of an exercise without .case
  std::string settings;      // "RAM1=5 A=2", as ExerciseCase::SettingsText
  bool passed = false;       // every condition of this run met (the locks aside)
  std::vector<GoalResult> goals;  // every .goal's, then the case's own, in their order
  bool mustStop = false;          // STOP asked, by .goal or the case
  std::vector<Word> unused;       // opcodes of .uses this run never fetched
  int limit = 0;                  // the exercise's steps
  std::uint64_t steps = 0;        // taken
  bool stopped = false;           // reached STOP
  RunEnd end = RunEnd::Limit;     // Stop, Standstill or Limit
};

struct CheckResult {
  bool passed = false;
  int limit = 0;                   // the exercise's steps
  std::vector<int> lockedChanged;  // locked addresses the solution changed, ascending
  std::vector<CaseResult> cases;   // one a run, in the exercise's order; never empty
  // The run a short report shows: the first that failed, else the first.
  const CaseResult& shown() const;
  int casesPassed() const;
};

CheckResult Check(const Exercise& exercise, const Memory& solution);

// Where a case's run starts: the solution's words with the case's RAM settings written,
// and the registers after reset with its A and B.
struct CaseStart {
  Memory ram{};
  Registers registers;
};
CaseStart StartOf(const Memory& solution, const ExerciseCase& c);

// The verdict in the language of `texts`: "splněno", or "nesplněno: " and every unmet
// condition, the changed locked addresses first, then each failed case by number and
// settings ("nesplněno: případ 2 (RAM1=0): A je 15, má být 0; neprovedla se instrukce ADD").
std::string VerdictText(const CheckResult& result, const kit::Catalogue& texts);
// The same for a small space (the window's result): only the first failed case in full,
// the others by number ("nesplněno: případ 1 (RAM1=5): A je 4, má být 15; nesplněny také
// případy 2, 3").
std::string ShortVerdictText(const CheckResult& result, const kit::Catalogue& texts);
// One case's verdict: "splněno", or its unmet conditions ("A je 3, má být 11; uvízl po 5
// krocích"), without the case's name.
std::string CaseVerdictText(const CaseResult& result, const kit::Catalogue& texts);
// The case as the verdict names it: "případ 2 (RAM1=0)"; empty for the one run without
// .case.
std::string CaseName(const CaseResult& result, const kit::Catalogue& texts);
// Where the shown run ended, in the language of `texts`: "zastavil po 15 krocích".
std::string RunEndText(const CheckResult& result, const kit::Catalogue& texts);
// How run ends are named in JSON: "stop", "standstill", "limit".
const char* RunEndName(RunEnd end);

}  // namespace computer
