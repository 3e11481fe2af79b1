// The whole four-bit computer in one window: the control unit drawn as the control matrix
// draws it, the registers PC, IR, A and B, the adder, the RAM whose bits the user sets,
// and the bus joining them, with the program running step by step.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "computer/model/check.h"
#include "computer/model/exercise.h"
#include "computer/model/runner.h"
#include "kit/core/logic.h"

namespace computer {

class ComputerWindow : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout();

  ComputerWindow();

  const Machine& machine() const { return runner_.machine(); }
  const Runner& runner() const { return runner_; }

  // The buttons.
  void TaktClick();
  void InstrukceClick();
  void ZpetClick();
  void BehClick();
  void NulovaniClick();
  void SlowerClick();
  void FasterClick();
  // The run timer: one step per tick, or at "max" as many as a frame holds.
  void Timer1Timer();

  // Loads words as the window's program (RAM), and resets; no breakpoints, no exercise.
  void LoadProgram(const Memory& words);
  // Opens an exercise: its words (or a solution's), its locked rows, its steps to predict
  // and its task. `text` is the exercise file's, which a hand-in carries.
  void LoadExercise(Exercise exercise, std::string text = {}, const std::optional<Memory>& words = std::nullopt,
                    const MicroLines& micro = {});
  // "Nový": an empty RAM, no exercise; "Zpět" takes it back.
  void NewProgram();
  // The RAM or the microprogram differs from the program last opened, saved or started new.
  bool Unsaved() const { return machine().ram() != savedRam_ || machine().microprogram() != savedMicro_; }
  const std::optional<Exercise>& exercise() const { return exercise_; }
  // "Zkontrolovat": a copy of the machine runs the program from reset; the window stays.
  void ZkontrolovatClick();
  // Moves the task's lines up (-1) or down (1) where it is longer than its area.
  void ScrollTask(int lines);
  // "Předpovídat": a prediction before every step.
  void SetPredicting(bool on);
  bool Predicting() const { return predicting_; }
  // The tally of predictions: the steps predicted wholly right at the first try, and all.
  int PredictedRight() const { return predictedRight_; }
  int Predicted() const { return static_cast<int>(predicted_.size()); }
  bool Running() const { return running_; }
  bool Breakpoint(int address) const { return runner_.Breakpoint(address); }
  void SetBreakpoint(int address, bool on);
  // Steps per second of a run; 0 is "max".
  int Speed() const;

  // What the active row does, in one sentence with the values.
  std::string Sentence() const;

  std::string RunCommand(int index, const std::string& path) override;
  bool CommandChecked(int index) const override;
  bool LosesWork(int index) const override;
  // The crossings of the rows open to editing, while the microprogram is edited.
  bool OffersSwitch(int component) const override;
  // An exercise and a solution to open in it, or one file.
  int FilesAtStart() const override { return 2; }
  std::string OpenAtStart(const std::vector<std::string>& paths) override;
  std::vector<ContextItem> ContextItems(int component, int x, int y) override;
  void Retranslated() override { Show(); }

  // "Upravit mikroprogram": every crossing of the matrix a switch.
  void SetEditingMicroprogram(bool on);
  bool EditingMicroprogram() const { return editingMicro_; }
  // A click on the crossing of a row and a column while editing: the dot there comes or
  // goes, as an entry of the history; a row the exercise locks stays.
  void CrossingClick(int row, int column);
  // "Výchozí mikroprogram": the standard back, as one entry of the history.
  void StandardMicroprogram();
  // Whether row `row` is a row of switches now: edited, and open in an exercise.
  bool MicroRowOpen(int row) const;

  // The window menu's own entries.
  enum CommandIndex { kNew, kOpen, kSave, kPredict, kEditMicro, kStandardMicro, kFirstExample };
  // The exercises follow the examples.
  static int FirstExercise();

  // The pieces the pass writes, found once with the layout.
  struct Pieces;

 private:
  void StopRun();
  // After a button or a tick has run the machine: a run that cannot go on stops.
  void Ended(RunEnd end);
  // The pass: draws the model's state, the strip and the marks.
  void Show();
  void RamClick(int address, int bit);
  // Opens a file as an exercise when it has directive lines, else as a program.
  std::string Open(std::string_view text, const std::string& fileName);
  std::string Save(const std::string& path);
  // What a program replacing this one drops: the exercise, the verdict, the predictions.
  void Forget();
  // Before a step the window asks for: what the panel predicts, marked against the step.
  void MarkPrediction(std::uint64_t step);
  // The pass's parts for the exercise and the prediction panel.
  void ShowExercise();
  void ShowPrediction();

  // What the panel says of the next step.
  struct Prediction {
    Word bus = 0;
    bool disconnected = false;
    std::array<bool, 5> writes{};  // IR/W, A/W, B/W, PC/W, PC/I as the panel lists them
  };
  // The marks of the last step predicted: each item right, or the right value.
  struct Marks {
    std::uint64_t step = 0;
    std::array<std::string, 6> wrong;  // the right value of each wrong item; empty: right
    bool AllRight() const;
  };

  Runner runner_;
  bool running_ = false;
  // The last run ended here because the next step would change nothing; the sentence says so.
  bool standstill_ = false;
  std::optional<Exercise> exercise_;
  std::string exerciseText_;  // the file the exercise came from: a hand-in repeats its directives
  // The RAM and the microprogram as last opened, saved or started new: anything else is
  // unsaved work.
  Memory savedRam_{};
  Microprogram savedMicro_ = Microprogram::Standard();
  // Both as they stand now are what is saved.
  void Saved();
  // What each "Nový" the runner can still take back replaced, beside the machine.
  struct BeforeNew {
    std::optional<Exercise> exercise;
    std::string exerciseText;
    Memory savedRam{};
    Microprogram savedMicro;
    std::set<std::uint64_t> predicted;
    int predictedRight = 0;
  };
  std::vector<BeforeNew> beforeNew_;
  std::optional<CheckResult> checked_;
  bool askedWithoutExercise_ = false;  // "Zkontrolovat" clicked with no exercise open
  bool predicting_ = false;
  bool editingMicro_ = false;
  Prediction prediction_;
  std::optional<Marks> marks_;
  std::set<std::uint64_t> predicted_;  // the steps predicted; the first try counts
  int predictedRight_ = 0;             // of them, wholly right at the first try
  int speedIndex_ = 3;
  int taskTop_ = 0;  // the task's first line shown

  const Pieces* pieces_;
};

}  // namespace computer
