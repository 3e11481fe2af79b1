/*
 * Runs the check command: it loads one exercise, turns the files and folders named after it into a
 * list of distinct solutions, and tests each against the exercise. RunCheck drives this and
 * rejects bad arguments before any result is written. Checker then reports solution by solution as
 * lines, JSON or CSV, while Trace replays a single solution step by step. Both write through one
 * Output, which remembers the first failed write, so RunCheck must call Finish before it picks the
 * exit code.
 */
#include "app/check_command.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "computer/model/check.h"
#include "computer/model/disk.h"
#include "computer/model/scan.h"
#include "kit/core/text.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using computer::scan::Escape;

// The results' stream: the first write that fails is kept, and nothing more is tried.
class Output {
 public:
  explicit Output(std::FILE* out) : out_(out) {}
  void Write(std::string_view text) {
    if (err_ != 0 || text.empty()) return;
    // Cleared first because a short write need not set errno; an old value would then pass for the
    // reason. EIO stands in when none is given.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) err_ = errno != 0 ? errno : EIO;
  }
  void Line(std::string_view text) {
    Write(text);
    Write("\n");
  }
  // Whether everything reached the stream's file; the reason it did not in *err.
  bool Finish(int* err) {
    // Buffered text may fail only when flushed, so success is not known before this call. It sets
    // *err on success too, to 0.
    errno = 0;
    if (err_ == 0 && std::fflush(out_) != 0) err_ = errno != 0 ? errno : EIO;
    if (err_ == 0 && std::ferror(out_)) err_ = EIO;
    *err = err_;
    return err_ == 0;
  }

 private:
  std::FILE* out_;
  int err_ = 0;
};

// A name as JSON carries it: the real one where it is text, else escaped.
std::string JsonName(const std::string& path) {
  // The JSON library's dump() throws on a string that is not valid UTF-8, and a file name may hold
  // any bytes. The offset returned in `bad` is not needed here.
  std::size_t bad = 0;
  return computer::scan::ValidUtf8(path, &bad) ? path : Escape(path);
}

// One solution named, or found in a folder named; `error` for a folder that cannot be walked.
struct Solution {
  std::string path;
  // When set, `path` is the folder's name and nothing is loaded; the entry still counts as one
  // solution that did not pass.
  std::string error;
};

// The solutions the command line names: a folder stands for every .hrd file in it and
// below, in name order; a file named twice (by any name) is checked once.
std::vector<Solution> Solutions(const std::vector<std::string>& named, const kit::Catalogue& texts) {
  std::vector<Solution> all;
  for (const std::string& name : named) {
    // With an error code, is_directory answers false for a path it cannot examine, so a missing
    // file stays in the list and fails later, when it is loaded.
    std::error_code ec;
    if (!fs::is_directory(name, ec)) {
      all.push_back({name, {}});
      continue;
    }
    std::vector<fs::path> found;
    fs::recursive_directory_iterator it(name, fs::directory_options::skip_permission_denied, ec);
    // increment(ec) is used because ++ would throw. An error ends the loop, and `ec` is looked at
    // again below.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      // A separate code, so that one entry whose type cannot be read is passed over without ending
      // the walk.
      std::error_code kind;
      if (it->path().extension() == ".hrd" && it->is_regular_file(kind)) found.push_back(it->path());
    }
    // A walk that breaks off drops what it had found: the folder becomes one error entry instead
    // of a partial list that could look complete.
    if (ec) {
      all.push_back({name, texts.Tr("%1: nelze přečíst: %2", {Escape(name), computer::SystemReason(ec.value(), texts)})});
      continue;
    }
    // Directory order is unspecified. Sorting each folder by itself keeps the command line's own
    // order between the names.
    std::sort(found.begin(), found.end());
    for (const fs::path& p : found) all.push_back({p.string(), {}});
  }
  // Device and inode identify a file whatever path leads to it, so "a.hrd" and "./a.hrd", or a
  // link to it, count once. Entries with an error, or that stat cannot reach, are compared by
  // their path text in `names`.
  std::set<std::pair<dev_t, ino_t>> files;
  std::set<std::string> names;
  std::vector<Solution> once;
  for (Solution& s : all) {
    struct stat st {};
    const bool fresh = s.error.empty() && ::stat(s.path.c_str(), &st) == 0 ? files.emplace(st.st_dev, st.st_ino).second
                                                                         : names.insert(s.path).second;
    // The first mention wins and keeps its place in the order.
    if (fresh) once.push_back(std::move(s));
  }
  return once;
}

// A required stop is listed as one more goal, with booleans for expected and actual, so a reader
// can treat it like the others.
nlohmann::ordered_json GoalsJson(const computer::CaseResult& r) {
  nlohmann::ordered_json goals = nlohmann::ordered_json::array();
  for (const computer::GoalResult& g : r.goals) {
    goals.push_back({{"goal", computer::GoalName(g.goal)}, {"expected", g.goal.value}, {"actual", g.actual}, {"met", g.met()}});
  }
  if (r.mustStop) goals.push_back({{"goal", "STOP"}, {"expected", true}, {"actual", r.stopped}, {"met", r.stopped}});
  return goals;
}

nlohmann::ordered_json CaseJson(const computer::CaseResult& r, const kit::Catalogue& texts) {
  nlohmann::ordered_json unused = nlohmann::ordered_json::array();
  for (computer::Word opcode : r.unused) unused.push_back(computer::Mnemonic(opcode));
  // An ordered_json object keeps its keys in the order written here.
  return {{"case", r.number},
          {"settings", r.settings},
          {"passed", r.passed},
          {"verdict", computer::CaseVerdictText(r, texts)},
          {"goals", GoalsJson(r)},
          {"unused", unused},
          {"steps", r.steps},
          {"stopped", r.stopped},
          {"end", computer::RunEndName(r.end)}};
}

// A field of RFC 4180: quoted where it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  // Quotes inside are doubled: a"b becomes "a""b". Text without special characters is returned as
  // it is.
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}
std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (const std::string& f : fields) row += (row.empty() ? "" : ",") + CsvField(f);
  // The row brings its own line end, so callers pass it to Write, not to Line.
  return row + "\r\n";
}

// Tracing is not a format here; RunCheck handles it on a separate path.
enum class Format { Lines, Json, Csv };

// Holds references to objects owned by its caller, so it must not outlive them.
struct Checker {
  const computer::Exercise& exercise;
  std::string exerciseFile;
  Format format;
  const kit::Catalogue& texts;
  Output& out;
  // Takes a solution's note in CSV mode, where it would break the table.
  std::FILE* err;

  // Checks one solution and writes what the format asks; whether it passed.
  bool One(const Solution& s) {
    const std::string name = Escape(s.path);
    computer::LoadResult solution;
    // An entry that already carries an error is not loaded; `solution.words` stays empty and the
    // branch below reports it.
    if (s.error.empty()) solution = computer::LoadProgramFile(s.path, texts);
    const std::string& error = s.error.empty() ? solution.error : s.error;
    if (!solution.words) {
      switch (format) {
        case Format::Json:
          out.Line(nlohmann::ordered_json{{"file", JsonName(s.path)}, {"exercise", exerciseFile}, {"passed", false}, {"error", error}}
                       .dump());
          break;
        case Format::Csv: {
          std::vector<std::string> row{JsonName(s.path), "0", "0", error};
          // A failed solution still fills every column: its error stands as the verdict and the
          // case columns are blank. With three cases the row has 4 + 3 = 7 fields.
          row.resize(4 + Columns(), "");
          out.Write(CsvRow(row));
          break;
        }
        case Format::Lines: out.Line(error); break;
      }
      return false;
    }
    const computer::CheckResult r = computer::Check(exercise, *solution.words);
    switch (format) {
      case Format::Json: {
        nlohmann::ordered_json cases = nlohmann::ordered_json::array();
        for (const computer::CaseResult& c : r.cases) cases.push_back(CaseJson(c, texts));
        // The top-level goals, steps, stopped and end repeat the one case that shown() picks;
        // "cases" holds the results of all of them.
        const computer::CaseResult& shown = r.shown();
        nlohmann::ordered_json line{{"file", JsonName(s.path)},
                                    {"exercise", exerciseFile},
                                    {"passed", r.passed},
                                    {"cases_passed", r.casesPassed()},
                                    {"cases", cases},
                                    {"goals", GoalsJson(shown)},
                                    {"locked_changed", r.lockedChanged},
                                    {"steps", shown.steps},
                                    {"stopped", shown.stopped},
                                    {"end", computer::RunEndName(shown.end)}};
        // The key is present only when loading left a note.
        if (!solution.note.empty()) line["note"] = solution.note;
        out.Line(line.dump());
        break;
      }
      case Format::Csv: {
        if (!solution.note.empty()) std::fprintf(err, "%s\n", solution.note.c_str());
        std::vector<std::string> row{JsonName(s.path), r.passed ? "1" : "0", std::to_string(r.casesPassed()),
                                     computer::VerdictText(r, texts)};
        // These fields line up with the header only if Check returns one result per case, or a
        // single one for an exercise without cases.
        for (const computer::CaseResult& c : r.cases) row.push_back(computer::CaseVerdictText(c, texts));
        out.Write(CsvRow(row));
        break;
      }
      case Format::Lines:
        if (!solution.note.empty()) out.Line(solution.note);
        out.Line(name + ": " + computer::VerdictText(r, texts));
        break;
    }
    return r.passed;
  }

  // An exercise that lists no cases is still run once, hence at least one column.
  std::size_t Columns() const { return std::max<std::size_t>(exercise.cases.size(), 1); }

  // Must come before the first One, since the byte order mark has to open the output. An exercise
  // with two cases gets six columns.
  void CsvHeader() {
    out.Write("\xEF\xBB\xBF");  // so a spreadsheet reads it as UTF-8
    std::vector<std::string> row{texts.Tr("soubor"), texts.Tr("splněno"), texts.Tr("splněné případy"), texts.Tr("verdikt")};
    for (std::size_t i = 0; i < Columns(); ++i)
      row.push_back(exercise.cases.empty() ? texts.Tr("běh") : texts.Tr("případ %1", {std::to_string(i + 1)}));
    out.Write(CsvRow(row));
  }
};

// A text padded with spaces to `width` characters.
std::string Padded(std::string text, std::size_t width) {
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx). "řádek" is 7 bytes but 5
  // characters, so width 6 adds one space. Longer text is not cut.
  std::size_t chars = 0;
  for (char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  if (chars < width) text.append(width - chars, ' ');
  return text;
}
// Counts bytes, which equal characters only in ASCII text such as numbers.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The run of each case of one solution, step by step.
void Trace(const computer::Exercise& exercise, const computer::Memory& solution, const kit::Catalogue& texts, Output& out) {
  // The verdicts come from this check; the loop below runs each case again on a fresh machine just
  // to show its steps. Both must start and end a run alike, or the table would not match the
  // verdict.
  const computer::CheckResult r = computer::Check(exercise, solution);
  if (!r.lockedChanged.empty()) out.Line(computer::VerdictText(r, texts));
  // Without listed cases, one default case stands in, to pair with the single result in r.cases.
  const std::vector<computer::ExerciseCase> cases =
      exercise.cases.empty() ? std::vector<computer::ExerciseCase>{{}} : exercise.cases;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const computer::CaseResult& result = r.cases[k];
    if (result.number != 0) out.Line((k > 0 ? "\n" : "") + computer::CaseName(result, texts));
    out.Line(RightAligned(texts.Tr("krok"), 6) + "  " + Padded(texts.Tr("řádek"), 6) + Padded(texts.Tr("signály"), 22) +
             Padded(texts.Tr("sběrnice"), 9) + " PC IR  A  B  " + texts.Tr("změna"));
    const computer::CaseStart start = computer::StartOf(solution, cases[k]);
    computer::Machine m;
    m.Load(start.ram);
    // Only A and B come from the case; the other values are the same for every run.
    m.Restore({0, 1, start.registers.a, start.registers.b}, 0);
    // A run ends at a stop, at a standstill or after the exercise's step limit, whichever comes
    // first. If the machine is already at rest, no step is printed.
    for (std::uint64_t n = 0; !m.Stopped() && !m.Standstill() && n < static_cast<std::uint64_t>(exercise.steps); ++n) {
      // Registers, controls and bus are read before Step, because the row shows the state the step
      // acts on; the last column then shows what it altered.
      const computer::Registers before = m.registers();
      const computer::Controls controls = m.controls();
      std::string signals;
      for (const control::SignalRow& row : control::kSignals)
        if (controls.Has(row.signal)) signals += (signals.empty() ? "" : " ") + std::string(row.name);
      const std::optional<computer::Word> bus = m.Bus();
      m.Step();
      const computer::Registers after = m.registers();
      std::string changed;
      // Adds only registers that differ, parted by spaces: PC going from 3 to 4 and A from 0 to 7
      // gives "PC 3→4 A 0→7".
      const auto change = [&changed](const char* name, computer::Word was, computer::Word is) {
        if (was != is) changed += (changed.empty() ? "" : " ") + std::string(name) + " " + std::to_string(was) + "→" + std::to_string(is);
      };
      change("PC", before.pc, after.pc);
      change("IR", before.ir, after.ir);
      change("A", before.a, after.a);
      change("B", before.b, after.b);
      // Steps are counted from 0 but printed from 1. A bus without a value prints as "Z".
      std::string line = RightAligned(std::to_string(n + 1), 6) + "  " + Padded(std::to_string(before.ir), 6) +
                         Padded(signals.empty() ? "-" : signals, 22) + Padded(bus ? std::to_string(*bus) : "Z", 9);
      for (computer::Word v : {before.pc, before.ir, before.a, before.b}) line += RightAligned(std::to_string(v), 3);
      out.Line(line + "  " + (changed.empty() ? "-" : changed));
    }
    // RunEndText takes a whole check result, so a copy is narrowed to this case. The locked
    // changes are cleared there because they were reported once above the first table.
    computer::CheckResult one = r;
    one.cases = {result};
    one.lockedChanged.clear();
    one.passed = result.passed;
    out.Line(computer::RunEndText(one, texts) + ": " + computer::CaseVerdictText(result, texts));
  }
}

}  // namespace

// Returns 0 when every solution passed, 1 when some did not, and 2 when the command was refused or
// its results could not be written.
int RunCheck(const kit::CheckStart& options, const kit::Catalogue& texts, std::FILE* out, std::FILE* err) {
  const auto refuse = [&](const std::string& what) {
    std::fprintf(err, "hradla check: %s; usage: hradla check [--json | --csv | --trace] EXERCISE SOLUTION...\n", what.c_str());
    return 2;
  };
  if (options.files.empty()) return refuse(texts.Tr("není zadáno cvičení ani řešení"));
  if (options.files.size() < 2) return refuse(texts.Tr("není zadáno žádné řešení"));
  // Each flag counts as 0 or 1, so a sum above 1 means at least two were given.
  if (int(options.json) + int(options.csv) + int(options.trace) > 1)
    return refuse(texts.Tr("--json, --csv a --trace se navzájem vylučují"));
  const computer::ExerciseResult exercise = computer::LoadExerciseFile(options.files.front(), texts);
  if (!exercise.exercise) {
    std::fprintf(err, "%s\n", exercise.error.c_str());
    return 2;
  }
  // Notes on the exercise go to `err`, so they never mix with JSON or CSV on `out`.
  if (!exercise.note.empty()) std::fprintf(err, "%s\n", exercise.note.c_str());
  if (!exercise.exercise->HasCondition()) {
    std::fprintf(err, "%s\n", computer::NoConditionError(Escape(options.files.front()), texts).c_str());
    return 2;
  }
  const std::vector<Solution> solutions =
      Solutions(std::vector<std::string>(options.files.begin() + 1, options.files.end()), texts);
  // Empty only if every name was a folder without .hrd files, as any other name leaves an entry,
  // even an unreadable one.
  if (solutions.empty()) return refuse(texts.Tr("ve složce není žádný soubor .hrd"));

  Output results(out);
  std::size_t passed = 0;
  if (options.trace) {
    // Counted after folders are expanded and repeats dropped, so a folder holding one solution is
    // accepted.
    if (solutions.size() != 1) return refuse(texts.Tr("--trace sleduje jedno řešení"));
    // A folder's error is wrapped as a load result, so one test covers both failures. Unlike in
    // the other modes, a solution that cannot be loaded ends the command with 2.
    const computer::LoadResult solution =
        solutions.front().error.empty() ? computer::LoadProgramFile(solutions.front().path, texts)
                                        : computer::LoadResult{std::nullopt, solutions.front().error, {}};
    if (!solution.words) {
      std::fprintf(err, "%s\n", solution.error.c_str());
      return 2;
    }
    if (!solution.note.empty()) results.Line(solution.note);
    Trace(*exercise.exercise, *solution.words, texts, results);
    // Trace returns nothing, so the check is made again for the exit code.
    passed = computer::Check(*exercise.exercise, *solution.words).passed ? 1 : 0;
  } else {
    const Format format = options.json ? Format::Json : options.csv ? Format::Csv : Format::Lines;
    Checker checker{*exercise.exercise, JsonName(options.files.front()), format, texts, results, err};
    if (format == Format::Csv) checker.CsvHeader();
    for (const Solution& s : solutions) passed += checker.One(s) ? 1 : 0;
    // The total is for people; in JSON or CSV it would be a line that fits no record.
    if (format == Format::Lines)
      results.Line(texts.Tr("%1 z %2 splněno", {std::to_string(passed), std::to_string(solutions.size())}));
  }
  // Comes before the verdict's exit code: results cut short, say by a full disk, must not end in 0
  // or 1.
  if (int why = 0; !results.Finish(&why)) {
    std::fprintf(err, "hradla check: %s\n", texts.Tr("výsledky nelze zapsat: %1", {computer::SystemReason(why, texts)}).c_str());
    return 2;
  }
  return passed == solutions.size() ? 0 : 1;
}

}  // namespace app
