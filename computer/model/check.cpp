/*
 * Judges a solution to an exercise by running it and puts the outcome into words. Check runs the
 * program once per case, each from its own starting memory and registers, and gathers the results
 * in a CheckResult. The text functions then only read that result, so nothing is run again to word
 * a verdict. A case passes when its goals are met, it stopped if it had to, and every required
 * instruction was fetched; the whole passes when all cases do and no locked address was changed.
 */
#include "computer/model/check.h"

#include <algorithm>

#include "computer/model/program_file.h"
#include "kit/core/text.h"

namespace computer {

namespace {

// Czech says "po 1 kroku" but "po 2 krocích": each text has a form for one step.
std::string NotStopped(const CaseResult& r, const kit::Catalogue& texts) {
  const int limit = r.limit;
  // A standstill is told by the steps really taken, since the run ended before the limit;
  // otherwise the limit itself is named.
  if (r.end == RunEnd::Standstill) {
    const std::string c = std::to_string(r.steps);
    return r.steps == 1 ? texts.Tr("uvízl po %1 kroku", {c}) : texts.Tr("uvízl po %1 krocích", {c});
  }
  const std::string c = std::to_string(limit);
  return limit == 1 ? texts.Tr("nezastavil do %1 kroku", {c}) : texts.Tr("nezastavil do %1 kroků", {c});
}

void AddItem(std::string& list, const std::string& item) {
  if (!list.empty()) list += kit::kListSeparator;
  list += item;
}

// Lists the failures in a fixed order: goals, then stopping, then unused instructions. It reads
// the same fields that decide `passed`, so a case that failed has at least one item here.
std::string Unmet(const CaseResult& r, const kit::Catalogue& texts) {
  std::string unmet;
  for (const GoalResult& g : r.goals) {
    if (!g.met())
      AddItem(unmet, texts.Tr("%1 je %2, má být %3", {GoalName(g.goal), std::to_string(g.actual), std::to_string(g.goal.value)}));
  }
  if (r.mustStop && !r.stopped) AddItem(unmet, NotStopped(r, texts));
  for (Word opcode : r.unused) AddItem(unmet, texts.Tr("neprovedla se instrukce %1", {Mnemonic(opcode)}));
  return unmet;
}

CaseResult RunCase(const Exercise& exercise, const Memory& solution, const ExerciseCase& c, int number) {
  CaseResult result;
  result.number = number;
  result.settings = c.SettingsText();
  // The run gets its own copy of the memory, so one case cannot affect the next or the solution.
  const CaseStart start = StartOf(solution, c);
  const RunResult run = Runner::RunFromReset(start.ram, static_cast<std::uint64_t>(exercise.steps), start.registers);
  result.limit = exercise.steps;
  result.steps = run.steps;
  result.stopped = run.stopped;
  result.end = run.end;
  // Either the exercise or the case alone can demand a stop; a case cannot lift the exercise's
  // demand.
  result.mustStop = exercise.mustStop || c.mustStop;
  // Running into the step limit fails a case only where a stop is demanded; otherwise the goals
  // are judged on the state the run ended in.
  bool met = run.stopped || !result.mustStop;
  std::vector<Goal> goals = exercise.goals;
  for (const Goal& g : c.goals) {
    const auto same = [&g](const Goal& e) { return e.target == g.target && e.address == g.address; };
    if (std::none_of(goals.begin(), goals.end(), same)) goals.push_back(g);
  }
  for (const Goal& goal : goals) {
    const GoalResult g{goal, GoalActual(goal, run.machine.registers(), run.machine.ram())};
    met = met && g.met();
    result.goals.push_back(g);
  }
  // Counts what the run fetched, not what lies in memory: an instruction that is present but
  // jumped over is still unused.
  for (Word opcode : exercise.uses)
    if (!run.Fetched(opcode)) result.unused.push_back(opcode);
  result.passed = met && result.unused.empty();
  return result;
}

}  // namespace

// Settings are applied in order over the solution's words, so of two for the same place the later
// one holds. Registers without a setting keep their initial value.
CaseStart StartOf(const Memory& solution, const ExerciseCase& c) {
  CaseStart start{solution, {}};
  for (const Goal& s : c.settings) {
    switch (s.target) {
      case Goal::Target::A: start.registers.a = s.value; break;
      case Goal::Target::B: start.registers.b = s.value; break;
      case Goal::Target::Ram: start.ram[static_cast<std::size_t>(s.address)] = s.value; break;
      default: break;
    }
  }
  return start;
}

// The case worth showing: the first that failed, or the first of all when none did. It needs at
// least one case, which Check ensures, and the reference lives only as long as this result's
// `cases`.
const CaseResult& CheckResult::shown() const {
  for (const CaseResult& c : cases)
    if (!c.passed) return c;
  return cases.front();
}

int CheckResult::casesPassed() const {
  return static_cast<int>(std::count_if(cases.begin(), cases.end(), [](const CaseResult& c) { return c.passed; }));
}

CheckResult Check(const Exercise& exercise, const Memory& solution) {
  CheckResult result;
  result.limit = exercise.steps;
  result.lockedChanged = exercise.LockedChanged(solution);
  // An exercise without cases still gets one run, with no settings and number 0; the texts take 0
  // to mean that no case name is to be printed. Real cases count from 1.
  if (exercise.cases.empty()) {
    result.cases.push_back(RunCase(exercise, solution, ExerciseCase{}, 0));
  } else {
    for (std::size_t i = 0; i < exercise.cases.size(); ++i)
      result.cases.push_back(RunCase(exercise, solution, exercise.cases[i], static_cast<int>(i) + 1));
  }
  // The cases run even if a locked address was changed, so the verdict can report both kinds of
  // failure.
  result.passed = result.lockedChanged.empty() && result.casesPassed() == static_cast<int>(result.cases.size());
  return result;
}

std::string CaseName(const CaseResult& result, const kit::Catalogue& texts) {
  if (result.number == 0) return {};
  const std::string n = std::to_string(result.number);
  return result.settings.empty() ? texts.Tr("případ %1", {n}) : texts.Tr("případ %1 (%2)", {n, result.settings});
}

std::string CaseVerdictText(const CaseResult& result, const kit::Catalogue& texts) {
  return result.passed ? texts.Tr("splněno") : Unmet(result, texts);
}

std::string VerdictText(const CheckResult& result, const kit::Catalogue& texts) {
  if (result.passed) return texts.Tr("splněno");
  std::string unmet;
  for (int address : result.lockedChanged) AddItem(unmet, texts.Tr("zamčená adresa %1 změněna", {std::to_string(address)}));
  for (const CaseResult& c : result.cases) {
    if (c.passed) continue;
    const std::string items = Unmet(c, texts);
    AddItem(unmet, c.number == 0 ? items : CaseName(c, texts) + ": " + items);
  }
  return texts.Tr("nesplněno: %1", {unmet});
}

// Spells out only the case that shown() picks and gives the other failed ones by number. If cases
// 2, 3 and 5 fail, case 2 gets its full list and the rest become "3, 5".
std::string ShortVerdictText(const CheckResult& result, const kit::Catalogue& texts) {
  if (result.passed) return texts.Tr("splněno");
  std::string unmet;
  for (int address : result.lockedChanged) AddItem(unmet, texts.Tr("zamčená adresa %1 změněna", {std::to_string(address)}));
  std::string others;
  for (const CaseResult& c : result.cases) {
    if (c.passed) continue;
    // Compares addresses, not contents: shown() returns an element of the same vector, so exactly
    // one failed case matches.
    if (&c == &result.shown()) {
      const std::string items = Unmet(c, texts);
      AddItem(unmet, c.number == 0 ? items : CaseName(c, texts) + ": " + items);
    } else {
      others += (others.empty() ? "" : ", ") + std::to_string(c.number);
    }
  }
  if (!others.empty()) AddItem(unmet, texts.Tr("nesplněny také případy %1", {others}));
  return texts.Tr("nesplněno: %1", {unmet});
}

// Tells how the shown case's run ended, whether or not the case passed.
std::string RunEndText(const CheckResult& result, const kit::Catalogue& texts) {
  const CaseResult& r = result.shown();
  const std::string c = std::to_string(r.steps);
  const bool one = r.steps == 1;
  std::string text;
  switch (r.end) {
    case RunEnd::Stop: text = one ? texts.Tr("zastavil po %1 kroku", {c}) : texts.Tr("zastavil po %1 krocích", {c}); break;
    case RunEnd::Standstill:
      text = one ? texts.Tr("po %1 kroku stojí, další krok nic nezmění", {c})
                 : texts.Tr("po %1 krocích stojí, další krok nic nezmění", {c});
      break;
    default:
      text = one ? texts.Tr("po %1 kroku běží dál, víc kroků úloha nedovolí", {c})
                 : texts.Tr("po %1 krocích běží dál, víc kroků úloha nedovolí", {c});
  }
  return r.number == 0 ? text : CaseName(r, texts) + ": " + text;
}

// Fixed words that do not go through the catalogue, so they stay the same in every language.
const char* RunEndName(RunEnd end) {
  switch (end) {
    case RunEnd::Stop: return "stop";
    case RunEnd::Standstill: return "standstill";
    default: return "limit";
  }
}

}  // namespace computer
