/*
 * Turns the text of an exercise file into an Exercise, answers questions about it and writes a
 * hand-in back as text. ParseExercise runs ParseProgram over the text and gives it a callback into
 * one ExerciseParser, which sends a directive line to its method; an empty return means the line
 * was accepted, other text is the error. The parser gathers its results across lines, and Finish
 * must run after the last one to expand the lock and predict ranges. The program's words become
 * the exercise's RAM at the end.
 */
#include "computer/model/exercise.h"

#include <algorithm>
#include <vector>

#include "computer/model/program_file.h"
#include "computer/model/scan.h"

namespace computer {

namespace {

using namespace scan;

// Read in both directions: ParseCondition goes from a name to its target, GoalName from a target
// to its name. RAM is kept apart because an address follows it.
struct Register {
  std::string_view name;
  Goal::Target target;
};
constexpr Register kRegisters[] = {
    {"A", Goal::Target::A}, {"B", Goal::Target::B}, {"PC", Goal::Target::Pc}, {"IR", Goal::Target::Ir}};
constexpr std::string_view kRam = "RAM";

// Both ends belong to the range.
bool InRange(long long v, long long low, long long high) { return v >= low && v <= high; }

// "cs", "en", "pt_BR": what a catalogue of the suite may be called.
bool IsLanguage(std::string_view code) {
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  // The length of the part before '_', or of the whole code when there is none.
  const std::size_t n = std::min(code.find('_'), code.size());
  if (n < 2 || n > 3 || !std::all_of(code.begin(), code.begin() + static_cast<long>(n), lower)) return false;
  const std::string_view region = code.substr(n);
  // `region` still holds its underscore, so "_BR" has size 3; a bare "cs_" is refused.
  return region.empty() || (region.size() == 3 && upper(region[1]) && upper(region[2]));
}

using Ranges = std::vector<std::pair<long long, long long>>;

// Of "A=5": what it names and its value; STOP as `stop`. The error, or an empty text.
struct Condition {
  // Empty after STOP, so callers that allow STOP test it before reading it.
  std::optional<Goal> goal;
  bool stop = false;
};

// The directive methods share one shape: the directive's name for messages and the rest of the
// line in, an error text or an empty one out. An error ends the parse, so what was stored before
// it is never used.
struct ExerciseParser {
  const kit::Catalogue& texts;
  Exercise exercise;
  // Kept apart from exercise.steps, whose default could not be told from a given 256.
  bool stepsGiven = false;
  // Ranges as written, possibly overlapping and out of order, until Finish.
  Ranges predicted, locked;

  std::string Tr(std::string_view pattern, std::initializer_list<std::string_view> args) const {
    return texts.Tr(pattern, args);
  }

  // A list of numbers and ranges ("0-3 7") within low-high, each added to `ranges`.
  std::string List(std::string_view name, std::string_view rest, bool steps, Ranges& ranges) const {
    // Steps count from 1, addresses from 0.
    const long long low = steps ? 1 : 0, high = steps ? kMaxExerciseSteps : kWords - 1;
    if (rest.empty()) return steps ? Tr("%1 potřebuje krok", {name}) : Tr("%1 potřebuje adresu", {name});
    while (!rest.empty()) {
      const std::string_view token = NextToken(rest);
      // The search starts at the second character, so a leading minus stays with the number: "-3"
      // is one number out of range or malformed, not a range with an empty start.
      const std::size_t dash = token.find('-', 1);
      const std::string_view first = token.substr(0, dash);
      // A lone number is a range of one: "7" becomes 7-7.
      const std::string_view last = dash == std::string_view::npos ? first : token.substr(dash + 1);
      const Number from = ParseNumber(first), to = ParseNumber(last);
      if (from.kind != NumberKind::Value || to.kind != NumberKind::Value)
        return steps ? Tr("chybný krok %1", {Quote(token)}) : Tr("chybná adresa %1", {Quote(token)});
      // Both ends are checked, so the message names the one that is outside.
      for (const auto& [number, text] : {std::pair{from, first}, std::pair{to, last}}) {
        if (InRange(number.value, low, high)) continue;
        const std::string l = std::to_string(low), h = std::to_string(high);
        return steps ? Tr("krok %1 mimo rozsah %2-%3", {Shown(text), l, h})
                     : Tr("adresa %1 mimo rozsah %2-%3", {Shown(text), l, h});
      }
      if (from.value > to.value) return Tr("chybný rozsah %1", {Quote(token)});
      ranges.emplace_back(from.value, to.value);
    }
    return {};
  }

  std::string Task(std::string_view name, std::string_view rest) {
    const std::string_view language = NextToken(rest);
    if (language.empty()) return Tr("%1 potřebuje jazyk a text", {name});
    if (!IsLanguage(language)) return Tr("chybný jazyk %1", {Quote(language)});
    if (rest.empty()) return Tr("%1 potřebuje text", {std::string(name) + " " + std::string(language)});
    // Written computer::Task because inside this struct plain Task is the method.
    const auto same = [&](const computer::Task& t) { return t.language == language; };
    // Further lines of a language join its first entry, so the languages keep the order in which
    // they first appear: "cs X", "en Y", "cs Z" gives cs "X\nZ", then en "Y".
    if (auto found = std::find_if(exercise.tasks.begin(), exercise.tasks.end(), same); found != exercise.tasks.end()) {
      found->text += '\n';
      found->text += rest;
    } else {
      exercise.tasks.push_back({std::string(language), std::string(rest)});
    }
    return {};
  }

  std::string Steps(std::string_view name, std::string_view rest) {
    // A second .steps is refused even when it repeats the same number.
    if (stepsGiven) return Tr("%1 je zadáno dvakrát", {name});
    const std::string_view token = NextToken(rest);
    if (token.empty()) return Tr("%1 potřebuje číslo", {name});
    if (!rest.empty()) return Tr("nečekané %1 za %2", {Quote(rest), std::string(name) + " " + Shown(token)});
    const Number n = ParseNumber(token);
    if (n.kind != NumberKind::Value) return Tr("chybné číslo %1", {Quote(token)});
    if (!InRange(n.value, 1, kMaxExerciseSteps))
      return Tr("%1 mimo rozsah 1-%2", {std::string(name) + " " + Shown(token), std::to_string(kMaxExerciseSteps)});
    // The range check above makes the narrowing to int lossless.
    exercise.steps = static_cast<int>(n.value);
    stepsGiven = true;
    return {};
  }

  // One token of .goal or .case: "A=11", "RAM7=3", "STOP".
  std::string ParseCondition(std::string_view token, Condition& out, bool setting) const {
    const auto bad = [&] { return setting ? Tr("chybné nastavení %1", {Quote(token)}) : Tr("chybný cíl %1", {Quote(token)}); };
    // STOP is a condition on how a run ends, so it makes no sense as a setting written before one.
    if (SameLetters(token, "STOP")) {
      if (setting) return bad();
      out.stop = true;
      return {};
    }
    const std::size_t equals = token.find('=');
    // Without '=' this is the whole token; such a token is refused below even if it names a
    // register.
    const std::string_view name = token.substr(0, equals);
    std::optional<Goal> goal;
    for (const Register& r : kRegisters)
      if (SameLetters(name, r.name)) goal = Goal{r.target, 0, 0};
    Number address;
    // For "RAM7=3" the name is "RAM7": the first three characters match and "7" is the address. If
    // no number follows, `goal` stays empty and the token is refused as malformed.
    if (!goal && SameLetters(name.substr(0, kRam.size()), kRam)) {
      address = ParseNumber(name.substr(kRam.size()));
      if (address.kind == NumberKind::Value) goal = Goal{Goal::Target::Ram, 0, 0};
    }
    if (!goal || equals == std::string_view::npos) return bad();
    // A run starts from reset: PC and IR are the machine's own.
    if (setting && (goal->target == Goal::Target::Pc || goal->target == Goal::Target::Ir)) return bad();
    const Number value = ParseNumber(token.substr(equals + 1));
    if (value.kind != NumberKind::Value) return bad();
    // A well-formed number that is too large gets its own message: "RAM16=3" is out of range,
    // while "RAMx=3" is malformed.
    if (!InRange(value.value, 0, kWords - 1) || (goal->target == Goal::Target::Ram && !InRange(address.value, 0, kWords - 1)))
      return setting ? Tr("nastavení %1 mimo rozsah 0-15", {Quote(token)}) : Tr("cíl %1 mimo rozsah 0-15", {Quote(token)});
    // Address and value are filled in only now that both are known to fit. Registers keep address
    // 0, so comparing target and address is enough to find the same place again.
    goal->address = goal->target == Goal::Target::Ram ? static_cast<int>(address.value) : 0;
    goal->value = static_cast<Word>(value.value);
    out.goal = goal;
    return {};
  }

  // Adds a condition to `list` unless it is there already; one that says otherwise is a fault.
  std::string Add(std::vector<Goal>& list, const Goal& goal, std::string_view token, bool setting) const {
    // With "A=11" in the list, another "A=11" changes nothing, while "A=12" is reported as
    // contradicting it.
    for (const Goal& earlier : list) {
      if (earlier.target != goal.target || earlier.address != goal.address) continue;
      if (earlier.value == goal.value) return {};
      const std::string was = Quote(GoalName(earlier) + "=" + std::to_string(earlier.value));
      return setting ? Tr("nastavení %1 odporuje %2", {Quote(token), was}) : Tr("cíl %1 odporuje %2", {Quote(token), was});
    }
    list.push_back(goal);
    return {};
  }

  // Conditions of .goal and of a case must agree, whichever line comes first.
  std::string Agree(const std::vector<Goal>& goals, const ExerciseCase& c) const {
    for (const Goal& mine : c.goals) {
      // Add works on a copy, since only its verdict is wanted: the case's conditions must not
      // become conditions of every run.
      std::vector<Goal> all = goals;
      // The token as typed is gone by now, so the message gets one rebuilt from the goal.
      const std::string token = GoalName(mine) + "=" + std::to_string(mine.value);
      if (std::string what = Add(all, mine, token, false); !what.empty()) return what;
    }
    return {};
  }

  std::string Goals(std::string_view name, std::string_view rest) {
    if (rest.empty()) return Tr("%1 potřebuje podmínku", {name});
    while (!rest.empty()) {
      const std::string_view token = NextToken(rest);
      Condition c;
      if (std::string what = ParseCondition(token, c, false); !what.empty()) return what;
      // Once STOP is asked for, later conditions cannot take it back.
      exercise.mustStop = exercise.mustStop || c.stop;
      if (!c.goal) continue;
      if (std::string what = Add(exercise.goals, *c.goal, token, false); !what.empty()) return what;
      // Cases read earlier could not be checked against this goal, so they are checked now; cases
      // still to come are checked in Case.
      for (const ExerciseCase& earlier : exercise.cases)
        if (std::string what = Agree(exercise.goals, earlier); !what.empty()) return what;
    }
    return {};
  }

  std::string Case(std::string_view name, std::string_view rest) {
    const std::size_t arrow = rest.find("->");
    if (arrow == std::string_view::npos) return Tr("%1 potřebuje '->' mezi nastavením a cíli", {name});
    ExerciseCase c;
    // Cutting at the arrow can leave blanks at the end, as in "A=2 -> B=3", so the loop tests the
    // trimmed rest. A blank side is accepted: "-> A=3" is a run from plain reset.
    for (std::string_view settings = rest.substr(0, arrow); !Trim(settings).empty();) {
      const std::string_view token = NextToken(settings);
      Condition setting;
      if (std::string what = ParseCondition(token, setting, true); !what.empty()) return what;
      // The goal is there to dereference: with `setting` true ParseCondition refuses STOP, the one
      // token that succeeds without a goal.
      if (std::string what = Add(c.settings, *setting.goal, token, true); !what.empty()) return what;
    }
    // Skips the two characters of the arrow.
    for (std::string_view goals = rest.substr(arrow + 2); !Trim(goals).empty();) {
      const std::string_view token = NextToken(goals);
      Condition goal;
      if (std::string what = ParseCondition(token, goal, false); !what.empty()) return what;
      c.mustStop = c.mustStop || goal.stop;
      if (goal.goal)
        if (std::string what = Add(c.goals, *goal.goal, token, false); !what.empty()) return what;
    }
    // Compares with the .goal lines read so far; Goals repeats the check when a later one adds to
    // them.
    if (std::string what = Agree(exercise.goals, c); !what.empty()) return what;
    exercise.cases.push_back(std::move(c));
    return {};
  }

  std::string Uses(std::string_view name, std::string_view rest) {
    if (rest.empty()) return Tr("%1 potřebuje instrukci", {name});
    while (!rest.empty()) {
      const std::string_view token = NextToken(rest);
      const std::optional<Word> opcode = OpcodeNamed(token);
      if (!opcode) return Tr("neznámá instrukce %1", {Quote(token)});
      // A repeated instruction is accepted but stored once, at its first place.
      if (std::find(exercise.uses.begin(), exercise.uses.end(), *opcode) == exercise.uses.end())
        exercise.uses.push_back(*opcode);
    }
    return {};
  }

  // The flag passed to List picks the bounds and the wording: false for addresses here, true for
  // steps in Predict.
  std::string Lock(std::string_view name, std::string_view rest) { return List(name, rest, false, locked); }

  std::string Predict(std::string_view name, std::string_view rest) { return List(name, rest, true, predicted); }

  struct Directive {
    std::string_view name;
    std::string (ExerciseParser::*parse)(std::string_view name, std::string_view rest);
    bool comments;  // whether ';' starts a comment in it
  };
  // A new directive needs a row here and the same name at the same position in kDirectiveNames, or
  // the build stops at the assertion below. Only .task keeps its ';', as its text is prose.
  static constexpr Directive kDirectives[] = {
      {".task", &ExerciseParser::Task, false},      {".steps", &ExerciseParser::Steps, true},
      {".goal", &ExerciseParser::Goals, true},      {".lock", &ExerciseParser::Lock, true},
      {".predict", &ExerciseParser::Predict, true}, {".case", &ExerciseParser::Case, true},
      {".uses", &ExerciseParser::Uses, true},
  };
  // The program parser's list of what it skips is this table's names.
  static constexpr bool SameNames() {
    if (std::size(kDirectives) != std::size(kDirectiveNames)) return false;
    for (std::size_t i = 0; i < std::size(kDirectives); ++i)
      if (kDirectives[i].name != kDirectiveNames[i]) return false;
    return true;
  }

  std::string operator()(std::string_view line) {
    std::string_view rest = line;
    const std::string_view name = NextToken(rest);
    for (const Directive& d : kDirectives) {
      if (!SameLetters(name, d.name)) continue;
      // With no ';' find returns npos and substr keeps the whole rest. Trimming lets the methods
      // take an empty rest to mean that nothing was given, even when only a comment follows.
      if (d.comments) rest = Trim(rest.substr(0, rest.find(';')));
      // Passes the table's spelling of the name, so messages show that one and not the one typed.
      return (this->*d.parse)(d.name, rest);
    }
    // A comment stuck to the name is left out of the message: ".foo;note" is reported as ".foo".
    return Tr("neznámá direktiva %1", {Quote(name.substr(0, name.find(';')))});
  }

  void Finish() {
    // List has already held both ends to 0 through kWords - 1, so the index stays inside the
    // array.
    for (const auto& [from, to] : locked)
      for (long long a = from; a <= to; ++a) exercise.locked[static_cast<std::size_t>(a)] = true;
    // Ranges in order, each step once however the ranges overlap.
    std::sort(predicted.begin(), predicted.end());
    // The lowest step not yet stored. "5-8 3-6" sorts to 3-6, 5-8: the first range stores 3 to 6
    // and leaves `next` at 7, so the second adds only 7 and 8. The ascending result is what the
    // binary search in Predicts relies on.
    long long next = 1;
    for (const auto& [from, to] : predicted)
      for (long long s = std::max(from, next); s <= to; ++s, next = s) exercise.predict.push_back(static_cast<int>(s));
  }
};

// Stands after the struct because a constexpr member function can be evaluated only once its class
// is complete.
static_assert(ExerciseParser::SameNames());

}  // namespace

std::string GoalName(const Goal& goal) {
  if (goal.target == Goal::Target::Ram) return std::string(kRam) + std::to_string(goal.address);
  for (const Register& r : kRegisters)
    if (r.target == goal.target) return std::string(r.name);
  // Reached only by a target that is neither Ram nor in kRegisters.
  return {};
}

Word GoalActual(const Goal& goal, const Registers& registers, const Memory& ram) {
  // There is no default case, so a compiler that checks switches over enums can point here when
  // Target grows.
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
  // The result is a reference, so the empty text has to outlive the call. Otherwise the reference
  // points into `tasks` and lasts only as long as that entry does.
  static const std::string kNone;
  // The outer loop runs over languages, so the wanted one is looked for in all tasks before Czech
  // gets its turn.
  for (std::string_view wanted : {language, std::string_view("cs")})
    for (const Task& t : tasks)
      if (t.language == wanted) return t.text;
  return tasks.empty() ? kNone : tasks.front().text;
}

bool Exercise::Predicts(std::uint64_t step) const {
  // The bound comes before the cast to int: step 4294967301 would otherwise typically turn into 5
  // and match a predicted step 5.
  return step <= static_cast<std::uint64_t>(kMaxExerciseSteps) &&
         std::binary_search(predict.begin(), predict.end(), static_cast<int>(step));
}

std::vector<int> Exercise::LockedChanged(const Memory& words) const {
  std::vector<int> changed;
  for (int a = 0; a < kWords; ++a) {
    const auto i = static_cast<std::size_t>(a);
    // `ram` is the exercise's own starting memory, `words` the one being judged. Writing the same
    // value back is no change.
    if (locked[i] && words[i] != ram[i]) changed.push_back(a);
  }
  return changed;
}

std::string ExerciseCase::SettingsText() const {
  std::string text;
  for (const Goal& g : settings) text += (text.empty() ? "" : " ") + GoalName(g) + "=" + std::to_string(g.value);
  return text;
}

std::string NoConditionError(std::string_view fileName, const kit::Catalogue& texts) {
  return texts.Tr("%1: žádná podmínka: přidejte .goal, .case nebo .uses", {fileName});
}

ExerciseResult ParseExercise(std::string_view text, std::string_view fileName, const kit::Catalogue& texts) {
  // Filled by position, so the order must follow the parser's fields: texts, exercise, stepsGiven,
  // predicted, locked.
  ExerciseParser parser{texts, {}, false, {}, {}};
  // The callback holds the parser by reference, so what the lines add is still in `parser` after
  // ParseProgram returns.
  const LoadResult program =
      ParseProgram(text, fileName, [&parser](std::string_view line) { return parser(line); }, texts);
  if (!program.words) return {std::nullopt, program.error, {}};
  // A task is the one directive required here. An exercise without conditions passes, and callers
  // that need to judge it can test HasCondition.
  if (parser.exercise.tasks.empty()) return {std::nullopt, texts.Tr("%1: chybí .task", {fileName}), {}};
  parser.Finish();
  parser.exercise.ram = *program.words;
  return {std::move(parser.exercise), {}, program.note};
}

std::string FormatHandIn(std::string_view exerciseText, const Memory& ram, std::string_view header,
                         const kit::Catalogue& texts) {
  std::string out(header);
  // If decoding gives nothing, the text is used as it came.
  const std::string decoded = Decoded(exerciseText, nullptr, {}, texts).value_or(std::string(exerciseText));
  ForEachLine(decoded, [&out](std::string_view line) {
    if (DirectiveOf(line)) (out += line) += '\n';
  });
  // The exercise's own program lines were left out above; these words take their place, so the
  // hand-in holds one program.
  return out + FormatProgram(ram, texts);
}

}  // namespace computer
