// The four-bit ripple counter of JK flip-flops, clocked by hand, with the timing
// diagram that grows one column per clock click.
#pragma once

#include <array>

#include "kit/core/logic.h"

namespace counter {

// The diagram's traces from top to bottom, and its time steps.
enum Trace : int { kIn, kA, kB, kC, kD, kTraceCount };
inline constexpr int kColumns = 32;

class CounterWindow : public kit::CircuitLogic {
 public:
  static const kit::WindowLayout& Layout();

  // The level picture of a trace in a diagram column, and the edge picture standing at
  // that column (-1 where the trace keeps its level).
  static int LevelPiece(int trace, int column);
  static int EdgePiece(int trace, int column);
  // The fixed waveform of an ideal count from zero: in is high in odd columns, a to d
  // follow the bits of column / 2.
  static bool HighInColumn(int trace, int column);

  CounterWindow();

  void BitBtn1Click();
  void Button1Click();
  void Timer1Timer();

  // The clock pulses counted since the last reset.
  kit::WindowVariable pulseCount() const { return pulseCount_; }

 private:
  // The diagram's column of this pulse count at the clock's level.
  void DiagramStep(int clockLevel);
  void DiagramReset();

  kit::Signal in_;
  std::array<kit::Signal, 4> outputs_;  // a, b, c, d
  std::array<int, 4> notOutputs_;
  std::array<int, 4> readouts_;
  std::array<int, 8> clearLine_;
  int countReadout_;
  int clockSwitch_;
  int timer_;

  kit::WindowVariable pulseCount_ = 0;
};

}  // namespace counter
