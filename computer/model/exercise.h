// Exercises: a program file (its words are the RAM the student starts from) with directive
// lines that say the task and how a solution is judged.
//   .task LANG TEXT   the task in a language ("cs", "en"); several lines of one language
//                     make one text, a line each; the text runs to the line's end
//   .steps N          the most clock steps a run may take, 1-100000 (256 if not given)
//   .goal COND...     A=V B=V PC=V IR=V RAMn=V (V 0-15) and STOP; several lines add up
//   .lock LIST        addresses the student may not change ("0-3 7")
//   .predict LIST     the steps (1 the first after reset) at which the student predicts
//   .case SET... -> COND...
//                     one run from reset with A=V B=V RAMn=V written first, judged by
//                     COND (as .goal) and every .goal; several lines are several runs
//   .uses INSTR...    every run must fetch each instruction named (NOP LDA ADD JMP MOV HLT)
// In every directive but .task, ';' starts a comment. An exercise with a fault is no
// exercise: the first fault is the error, with file and line as for program files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "computer/model/machine.h"
#include "computer/model/program_file.h"  // HasDirectives: whether a text is an exercise

namespace computer {

inline constexpr int kMaxExerciseSteps = 100000;
inline constexpr int kDefaultExerciseSteps = 256;

// One condition of .goal on the machine's end state: "A=11", "RAM7=3".
struct Goal {
  enum class Target { A, B, Pc, Ir, Ram };
  Target target = Target::A;
  int address = 0;  // for Ram
  Word value = 0;
  friend bool operator==(const Goal&, const Goal&) = default;
};
// What the goal reads: "A", "PC", "RAM7".
std::string GoalName(const Goal& goal);
// Its value in the machine.
Word GoalActual(const Goal& goal, const Registers& registers, const Memory& ram);

// One .case: what is written before the run, and what it must end with besides .goal.
struct ExerciseCase {
  std::vector<Goal> settings;  // A, B and RAMn, each once, in the line's order
  std::vector<Goal> goals;     // its own conditions, each register and address once
  bool mustStop = false;       // its own STOP
  // The settings as a verdict names the case: "RAM1=5 A=2".
  std::string SettingsText() const;
  friend bool operator==(const ExerciseCase&, const ExerciseCase&) = default;
};

struct Task {
  std::string language;  // "cs", "en", ...
  std::string text;      // its lines joined by '\n'
  friend bool operator==(const Task&, const Task&) = default;
};

struct Exercise {
  std::vector<Task> tasks;  // one per language, in the order the file first names each
  int steps = kDefaultExerciseSteps;
  std::vector<Goal> goals;  // each register and address once, in the file's order
  bool mustStop = false;    // STOP: the run must reach HLT within `steps`
  std::array<bool, kWords> locked{};
  std::vector<int> predict;  // ascending, each once
  Memory ram{};              // the program's words: where the student starts
  std::vector<ExerciseCase> cases;  // in the file's order; none: one run as it stands
  std::vector<Word> uses;           // opcodes every run must fetch, in the file's order, each once

  // Whether anything judges a solution: a goal, a case or .uses.
  bool HasCondition() const { return !goals.empty() || mustStop || !cases.empty() || !uses.empty(); }

  // The task in `language`, else in Czech, else the first there is.
  const std::string& TaskText(std::string_view language) const;
  // Whether the student predicts step `step` (1 the first after reset).
  bool Predicts(std::uint64_t step) const;
  // The locked addresses whose word in `ram` is not the exercise's, ascending.
  std::vector<int> LockedChanged(const Memory& ram) const;
  friend bool operator==(const Exercise&, const Exercise&) = default;
};

struct ExerciseResult {
  std::optional<Exercise> exercise;  // nullopt on error
  std::string error;                 // "FILE:LINE: what" or "FILE: what"; empty on success
  std::string note;                  // as LoadResult's
};

// The text of an exercise file; fileName is what the error messages call it, in the
// language of `texts`. (Reading one from disk: disk.h.)
ExerciseResult ParseExercise(std::string_view text, std::string_view fileName, const kit::Catalogue& texts = CzechTexts());

// "FILE: no condition: add .goal, .case or .uses", for an exercise that judges nothing
// (one to predict with is still an exercise for the window, not one to check).
std::string NoConditionError(std::string_view fileName, const kit::Catalogue& texts);

// A student's hand-in that opens as the exercise again: `header` (comment lines), every
// directive line of `exerciseText` as it stands and in its order, then `ram` as
// FormatProgram writes it. ParseExercise of it is the exercise with `ram` as its words.
std::string FormatHandIn(std::string_view exerciseText, const Memory& ram, std::string_view header,
                         const kit::Catalogue& texts);

}  // namespace computer
