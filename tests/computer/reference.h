// A reference of the computer written from its rules, apart from the model: the
// microprogram as the control signals each row lights, every write of a step from the
// bus as it was before the step, IR counting on where IR/W is not lit.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "computer/model/machine.h"

namespace computertest {

using computer::ControlSignal;
using computer::Machine;
using computer::Memory;
using computer::Registers;
using computer::Word;

// The control signals each row lights, as the control unit's designers wrote them down.
inline const std::set<std::string> kLit[16] = {
    {"PC/I"},         {"RAM/R", "IR/W"}, {"PC/I"},         {"RAM/R", "A/W"},  {"PC/I"},         {"RAM/R", "IR/W"},
    {"ADD/R", "A/W"}, {"PC/I"},          {"RAM/R", "IR/W"}, {"PC/I"},         {"RAM/R", "PC/W"}, {"RAM/R", "IR/W"},
    {"A/R", "B/W"},   {"PC/I"},          {"RAM/R", "IR/W"}, {"STOP"},
};

inline constexpr ControlSignal kSignals[] = {ControlSignal::Stop, ControlSignal::PcInc, ControlSignal::AddR,
                                      ControlSignal::AR,   ControlSignal::RamR,  ControlSignal::PcW,
                                      ControlSignal::BW,   ControlSignal::AW,    ControlSignal::IrW};

struct Reference {
  Registers r;
  Memory ram{};

  bool Lit(const char* s) const { return kLit[r.ir].count(s) != 0; }
  int Bus() const {  // -1: disconnected
    if (Lit("RAM/R")) return ram[r.pc];
    if (Lit("A/R")) return r.a;
    if (Lit("ADD/R")) return (r.a + r.b) % 16;
    return -1;
  }
  bool Step() {
    if (Lit("STOP")) return false;
    // Every write from the state before the step: the row, the bus, the old registers.
    const Reference old = *this;
    const auto lit = [&old](const char* s) { return old.Lit(s); };
    const auto bus = static_cast<Word>(old.Bus());
    r.ir = lit("IR/W") ? bus : static_cast<Word>((old.r.ir + 1) % 16);
    if (lit("A/W")) r.a = bus;
    if (lit("B/W")) r.b = bus;
    if (lit("PC/W")) r.pc = bus;
    if (lit("PC/I")) r.pc = static_cast<Word>((old.r.pc + 1) % 16);
    return true;
  }
};

inline std::string Show(const Registers& r) {
  return "PC=" + std::to_string(r.pc) + " IR=" + std::to_string(r.ir) + " A=" + std::to_string(r.a) +
         " B=" + std::to_string(r.b);
}

// Everything the machine tells about its state against the reference.
inline void ExpectSame(const Machine& m, const Reference& ref, const std::string& at) {
  ASSERT_EQ(m.registers(), ref.r) << at << ": " << Show(m.registers()) << " vs " << Show(ref.r);
  const int bus = ref.Bus();
  EXPECT_EQ(m.Bus().value_or(16), bus >= 0 ? bus : 16) << at << " (16: disconnected)";
  EXPECT_EQ(m.Sum(), (ref.r.a + ref.r.b) % 16) << at;
  EXPECT_EQ(m.Carry(), ref.r.a + ref.r.b > 15) << at;
  EXPECT_EQ(m.Stopped(), ref.Lit("STOP")) << at;
  for (ControlSignal s : kSignals)
    EXPECT_EQ(m.controls().Has(s), ref.Lit(std::string(computer::SignalName(s)).c_str())) << at << " " << computer::SignalName(s);
  Reference next = ref;
  EXPECT_EQ(m.Standstill(), next.Step() && next.r == ref.r) << at;
}

}  // namespace computertest
