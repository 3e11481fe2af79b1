#include "computer/model/exercise.h"

#include <algorithm>
#include <vector>

#include "computer/model/program_file.h"
#include "computer/model/scan.h"

namespace computer {

namespace {

using namespace scan;

struct Register {
  std::string_view name;
  Goal::Target target;
};
constexpr Register kRegisters[] = {
    {"A", Goal::Target::A}, {"B", Goal::Target::B}, {"PC", Goal::Target::Pc}, {"IR", Goal::Target::Ir}};
constexpr std::string_view kRam = "RAM";

bool InRange(long long v, long long low, long long high) { return v >= low && v <= high; }

// "cs", "en", "pt_BR": what a catalogue of the suite may be called.
bool IsLanguage(std::string_view code) {
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  const std::size_t n = std::min(code.find('_'), code.size());
  if (n < 2 || n > 3 || !std::all_of(code.begin(), code.begin() + static_cast<long>(n), lower)) return false;
  const std::string_view region = code.substr(n);
  return region.empty() || (region.size() == 3 && upper(region[1]) && upper(region[2]));
}

using Ranges = std::vector<std::pair<long long, long long>>;

// A list of numbers and ranges ("0-3 7") within low-high, each added to `ranges`.
struct ListKind {
  const char* item;  // "address"
  const char* one;   // "an address"
  long long low, high;
};

std::string ParseList(std::string_view rest, const ListKind& kind, Ranges& ranges, std::string_view directive) {
  if (rest.empty()) return std::string(directive) + " needs " + kind.one;
  while (!rest.empty()) {
    const std::string_view token = NextToken(rest);
    const std::size_t dash = token.find('-', 1);
    const std::string_view first = token.substr(0, dash);
    const std::string_view last = dash == std::string_view::npos ? first : token.substr(dash + 1);
    const Number from = ParseNumber(first), to = ParseNumber(last);
    if (from.kind != NumberKind::Value || to.kind != NumberKind::Value) return "bad " + std::string(kind.item) + " " + Quote(token);
    for (const auto& [number, text] : {std::pair{from, first}, std::pair{to, last}}) {
      if (!InRange(number.value, kind.low, kind.high))
        return std::string(kind.item) + " " + std::string(text) + " out of range " + std::to_string(kind.low) + "-" +
               std::to_string(kind.high);
    }
    if (from.value > to.value) return "bad range " + Quote(token);
    ranges.emplace_back(from.value, to.value);
  }
  return {};
}

struct ExerciseParser {
  Exercise exercise;
  bool stepsGiven = false;
  Ranges predicted, locked, microEditable;
  MicroLines micro;

  std::string Task(std::string_view name, std::string_view rest) {
    const std::string_view language = NextToken(rest);
    if (language.empty()) return std::string(name) + " needs a language and a text";
    if (!IsLanguage(language)) return "bad language " + Quote(language);
    if (rest.empty()) return std::string(name) + " " + std::string(language) + " needs a text";
    const auto same = [&](const computer::Task& t) { return t.language == language; };
    if (auto found = std::find_if(exercise.tasks.begin(), exercise.tasks.end(), same); found != exercise.tasks.end()) {
      found->text += '\n';
      found->text += rest;
    } else {
      exercise.tasks.push_back({std::string(language), std::string(rest)});
    }
    return {};
  }

  std::string Steps(std::string_view name, std::string_view rest) {
    if (stepsGiven) return std::string(name) + " given twice";
    const std::string_view token = NextToken(rest);
    if (token.empty()) return std::string(name) + " needs a number";
    if (!rest.empty()) return "unexpected " + Quote(rest) + " after " + std::string(name) + " " + std::string(token);
    const Number n = ParseNumber(token);
    if (n.kind != NumberKind::Value) return "bad number " + Quote(token);
    if (!InRange(n.value, 1, kMaxExerciseSteps))
      return std::string(name) + " " + std::string(token) + " out of range 1-" + std::to_string(kMaxExerciseSteps);
    exercise.steps = static_cast<int>(n.value);
    stepsGiven = true;
    return {};
  }

  std::string OneGoal(std::string_view token) {
    if (SameLetters(token, "STOP")) {
      exercise.mustStop = true;
      return {};
    }
    const std::size_t equals = token.find('=');
    const std::string_view name = token.substr(0, equals);
    std::optional<Goal> goal;
    for (const Register& r : kRegisters)
      if (SameLetters(name, r.name)) goal = Goal{r.target, 0, 0};
    Number address;
    if (!goal && SameLetters(name.substr(0, kRam.size()), kRam)) {
      address = ParseNumber(name.substr(kRam.size()));
      if (address.kind == NumberKind::Value) goal = Goal{Goal::Target::Ram, 0, 0};
    }
    if (!goal || equals == std::string_view::npos) return "bad goal " + Quote(token);
    const Number value = ParseNumber(token.substr(equals + 1));
    if (value.kind != NumberKind::Value) return "bad goal " + Quote(token);
    if (!InRange(value.value, 0, kWords - 1) || (goal->target == Goal::Target::Ram && !InRange(address.value, 0, kWords - 1)))
      return "goal " + Quote(token) + " out of range 0-15";
    goal->address = goal->target == Goal::Target::Ram ? static_cast<int>(address.value) : 0;
    goal->value = static_cast<Word>(value.value);
    for (const Goal& earlier : exercise.goals) {
      if (earlier.target != goal->target || earlier.address != goal->address) continue;
      if (earlier.value == goal->value) return {};
      return "goal " + Quote(token) + " contradicts '" + GoalName(earlier) + "=" + std::to_string(earlier.value) + "'";
    }
    exercise.goals.push_back(*goal);
    return {};
  }

  std::string Goals(std::string_view name, std::string_view rest) {
    if (rest.empty()) return std::string(name) + " needs a condition";
    while (!rest.empty())
      if (std::string what = OneGoal(NextToken(rest)); !what.empty()) return what;
    return {};
  }

  std::string Lock(std::string_view name, std::string_view rest) {
    return ParseList(rest, {"address", "an address", 0, kWords - 1}, locked, name);
  }

  std::string Predict(std::string_view name, std::string_view rest) {
    return ParseList(rest, {"step", "a step", 1, kMaxExerciseSteps}, predicted, name);
  }

  std::string Micro(std::string_view, std::string_view rest) { return ParseMicroDirective(rest, micro); }

  std::string MicroEdit(std::string_view name, std::string_view rest) {
    return ParseList(rest, {"row", "a row", 0, kMicroRows - 1}, microEditable, name);
  }

  struct Directive {
    std::string_view name;
    std::string (ExerciseParser::*parse)(std::string_view name, std::string_view rest);
    bool comments;  // whether ';' starts a comment in it
  };
  static constexpr Directive kDirectives[] = {
      {".task", &ExerciseParser::Task, false},     {".steps", &ExerciseParser::Steps, true},
      {".goal", &ExerciseParser::Goals, true},     {".lock", &ExerciseParser::Lock, true},
      {".predict", &ExerciseParser::Predict, true},
      {".micro", &ExerciseParser::Micro, true},    {".microedit", &ExerciseParser::MicroEdit, true},
  };

  std::string operator()(std::string_view line) {
    std::string_view rest = line;
    const std::string_view name = NextToken(rest);
    for (const Directive& d : kDirectives) {
      if (!SameLetters(name, d.name)) continue;
      if (d.comments) rest = Trim(rest.substr(0, rest.find(';')));
      return (this->*d.parse)(d.name, rest);
    }
    return "unknown directive " + Quote(name.substr(0, name.find(';')));
  }

  void Finish() {
    for (const auto& [from, to] : locked)
      for (long long a = from; a <= to; ++a) exercise.locked[static_cast<std::size_t>(a)] = true;
    for (const auto& [from, to] : microEditable)
      for (long long r = from; r <= to; ++r) exercise.microEditable = static_cast<std::uint16_t>(exercise.microEditable | (1u << r));
    exercise.micro = micro.Over(Microprogram::Standard());
    // Ranges in order, each step once however the ranges overlap.
    std::sort(predicted.begin(), predicted.end());
    long long next = 1;
    for (const auto& [from, to] : predicted)
      for (long long s = std::max(from, next); s <= to; ++s, next = s) exercise.predict.push_back(static_cast<int>(s));
  }
};

}  // namespace

std::string GoalName(const Goal& goal) {
  if (goal.target == Goal::Target::Ram) return std::string(kRam) + std::to_string(goal.address);
  for (const Register& r : kRegisters)
    if (r.target == goal.target) return std::string(r.name);
  return {};
}

Word GoalActual(const Goal& goal, const Registers& registers, const Memory& ram) {
  switch (goal.target) {
    case Goal::Target::A: return registers.a;
    case Goal::Target::B: return registers.b;
    case Goal::Target::Pc: return registers.pc;
    case Goal::Target::Ir: return registers.ir;
    case Goal::Target::Ram: return ram[static_cast<std::size_t>(goal.address)];
  }
  return 0;
}

const std::string& Exercise::TaskText(std::string_view language) const {
  static const std::string kNone;
  for (std::string_view wanted : {language, std::string_view("cs")})
    for (const Task& t : tasks)
      if (t.language == wanted) return t.text;
  return tasks.empty() ? kNone : tasks.front().text;
}

bool Exercise::Predicts(std::uint64_t step) const {
  return step <= static_cast<std::uint64_t>(kMaxExerciseSteps) &&
         std::binary_search(predict.begin(), predict.end(), static_cast<int>(step));
}

std::vector<int> Exercise::LockedChanged(const Memory& words) const {
  std::vector<int> changed;
  for (int a = 0; a < kWords; ++a) {
    const auto i = static_cast<std::size_t>(a);
    if (locked[i] && words[i] != ram[i]) changed.push_back(a);
  }
  return changed;
}

std::vector<int> Exercise::LockedRowsChanged(const Microprogram& m) const {
  std::vector<int> changed;
  const std::uint16_t differ = m.Differs(micro);
  for (int r = 0; r < kMicroRows; ++r)
    if (((differ & ~microEditable) >> r) & 1) changed.push_back(r);
  return changed;
}

ExerciseResult ParseExercise(std::string_view text, std::string_view fileName, const kit::Catalogue& texts) {
  ExerciseParser parser;
  const LoadResult program =
      ParseProgram(text, fileName, [&parser](std::string_view line) { return parser(line); }, texts);
  if (!program.words) return {std::nullopt, program.error};
  if (parser.exercise.tasks.empty()) return {std::nullopt, texts.Tr("%1: chybí .task", {fileName})};
  parser.Finish();
  parser.exercise.ram = *program.words;
  return {std::move(parser.exercise), {}};
}

std::string FormatHandIn(std::string_view exerciseText, const Memory& ram, std::string_view header,
                         const kit::Catalogue& texts) {
  std::string out(header);
  ForEachLine(exerciseText, [&out](std::string_view line) {
    if (DirectiveOf(line)) (out += line) += '\n';
  });
  return out + FormatProgram(ram, texts);
}

}  // namespace computer
