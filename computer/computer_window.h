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
  // Opens an exercise: its words, its locked rows, its steps to predict and its task.
  void LoadExercise(Exercise exercise);
  const std::optional<Exercise>& exercise() const { return exercise_; }
  // "Zkontrolovat": a copy of the machine runs the program from reset; the window stays.
  void ZkontrolovatClick();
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
  std::optional<CheckResult> checked_;
  bool askedWithoutExercise_ = false;  // "Zkontrolovat" clicked with no exercise open
  bool predicting_ = false;
  bool editingMicro_ = false;
  Prediction prediction_;
  std::optional<Marks> marks_;
  std::set<std::uint64_t> predicted_;  // the steps predicted; the first try counts
  int predictedRight_ = 0;             // of them, wholly right at the first try
  int speedIndex_ = 3;

  const Pieces* pieces_;
};

}  // namespace computer
