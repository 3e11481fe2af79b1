#include "computer/model/check.h"

#include "kit/core/text.h"

namespace computer {

namespace {

// Czech says "po 1 kroku" but "po 2 krocích": each text has a form for one step.
std::string NotStopped(std::uint64_t n, const kit::Catalogue& texts) {
  const std::string c = std::to_string(n);
  return n == 1 ? texts.Tr("nezastavil do %1 kroku", {c}) : texts.Tr("nezastavil do %1 kroků", {c});
}

}  // namespace

CheckResult Check(const Exercise& exercise, const Memory& solution, const MicroLines& micro) {
  CheckResult result;
  result.mustStop = exercise.mustStop;
  result.limit = exercise.steps;
  result.lockedChanged = exercise.LockedChanged(solution);
  const Microprogram solved = micro.Over(exercise.micro);
  result.lockedRowsChanged = exercise.LockedRowsChanged(solved);
  const std::uint16_t differ = solved.Differs(exercise.micro);
  for (int r = 0; r < kMicroRows; ++r)
    if ((differ >> r) & 1) result.rowsChanged.push_back(r);
  const RunResult run = Runner::RunFromReset(solution, static_cast<std::uint64_t>(exercise.steps), {}, solved);
  result.steps = run.steps;
  result.stopped = run.stopped;
  result.end = run.end;
  bool met = result.lockedChanged.empty() && result.lockedRowsChanged.empty() && (run.stopped || !exercise.mustStop);
  for (const Goal& goal : exercise.goals) {
    const GoalResult g{goal, GoalActual(goal, run.machine.registers(), run.machine.ram())};
    met = met && g.met();
    result.goals.push_back(g);
  }
  result.passed = met;
  return result;
}

std::string VerdictText(const CheckResult& result, const kit::Catalogue& texts) {
  if (result.passed) return texts.Tr("splněno");
  std::string unmet;
  const auto add = [&unmet](const std::string& item) {
    if (!unmet.empty()) unmet += kit::kListSeparator;
    unmet += item;
  };
  for (int address : result.lockedChanged) add(texts.Tr("zamčená adresa %1 změněna", {std::to_string(address)}));
  for (int row : result.lockedRowsChanged) add(texts.Tr("zamčený řádek mikroprogramu %1 změněn", {std::to_string(row)}));
  for (const GoalResult& g : result.goals) {
    if (!g.met())
      add(texts.Tr("%1 je %2, má být %3", {GoalName(g.goal), std::to_string(g.actual), std::to_string(g.goal.value)}));
  }
  if (result.mustStop && !result.stopped)
    add(NotStopped(static_cast<std::uint64_t>(result.limit), texts));
  return texts.Tr("nesplněno: %1", {unmet});
}

std::string RunEndText(const CheckResult& result, const kit::Catalogue& texts) {
  const std::string c = std::to_string(result.steps);
  const bool one = result.steps == 1;
  switch (result.end) {
    case RunEnd::Stop: return one ? texts.Tr("zastavil po %1 kroku", {c}) : texts.Tr("zastavil po %1 krocích", {c});
    case RunEnd::Standstill:
      return one ? texts.Tr("po %1 kroku stojí, další krok nic nezmění", {c})
                 : texts.Tr("po %1 krocích stojí, další krok nic nezmění", {c});
    default:
      return one ? texts.Tr("po %1 kroku běží dál, víc kroků úloha nedovolí", {c})
                 : texts.Tr("po %1 krocích běží dál, víc kroků úloha nedovolí", {c});
  }
}

const char* RunEndName(RunEnd end) {
  switch (end) {
    case RunEnd::Stop: return "stop";
    case RunEnd::Standstill: return "standstill";
    default: return "limit";
  }
}

}  // namespace computer
