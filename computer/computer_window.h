// The whole four-bit computer in one window: the control unit drawn as the control matrix
// draws it, the registers PC, IR, A and B, the adder, the RAM whose bits the user sets,
// and the bus joining them, with the program running step by step.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "computer/model/runner.h"
#include "control/matrix_parts.h"
#include "kit/core/logic.h"
#include "kit/view/transistor_art.h"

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

  // Loads words as the window's program (RAM), and resets; no breakpoints.
  void LoadProgram(const Memory& words);
  bool Running() const { return running_; }
  bool Breakpoint(int address) const { return runner_.Breakpoint(address); }
  void SetBreakpoint(int address, bool on);
  // Steps per second of a run; 0 is "max".
  int Speed() const;

  // What the active row does, in one sentence with the values.
  std::string Sentence() const;

  std::string RunCommand(int index, const std::string& path) override;
  std::vector<ContextItem> ContextItems(int component, int x, int y) override;
  void Retranslated() override { Show(); }

  // The window menu's own entries.
  enum CommandIndex { kNew, kOpen, kSave, kFirstExample };

  // The pieces the pass writes, found once with the layout.
  struct Pieces;

 private:
  void StopRun();
  // After a button or a tick has run the machine: a run that cannot go on stops.
  void Ended(RunEnd end);
  // The pass: draws the model's state, the strip and the marks.
  void Show();
  void RamClick(int address, int bit);

  Runner runner_;
  bool running_ = false;
  // The last run ended here because the next step would change nothing; the sentence says so.
  bool standstill_ = false;
  int speedIndex_ = 3;

  const Pieces* pieces_;
  control::MatrixPieces matrix_;
};

}  // namespace computer
