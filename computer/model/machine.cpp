/*
 * Runs the clock step from tables decoded in advance: SetMicroprogram turns the dots of each row
 * into Controls, and IR picks the row that Bus, Next and Stopped obey. Step records the old state,
 * lets Next work out the new registers without touching the machine, and only then stores them.
 * That is why Standstill can try a step without taking it and Unstep can put the old registers
 * back. IR and PC index arrays without a check, so the code that sets them has to keep them within
 * 0-15.
 */
#include "computer/model/machine.h"

#include "adders/cell_logic.h"

namespace computer {

namespace {

constexpr Word kWordMask = 15;

constexpr Controls FromRow(const control::MicrocodeRow& row) {
  return {row.Has(control::Stop), row.Has(control::PcInc), row.SourceCode(), row.DestinationCode()};
}

}  // namespace

// Of the columns, only STOP and PC/I leave the matrix as signals of their own.
static_assert([] {
  for (const control::SignalRow& row : control::kSignals)
    if (row.origin == control::Origin::Column && row.index != control::Stop && row.index != control::PcInc) return false;
  return true;
}());

bool Controls::Has(ControlSignal signal) const {
  const control::SignalRow& row = control::RowOf(signal);
  switch (row.origin) {
    // The assertion above leaves STOP and PC/I as the only column signals, so whatever is not STOP
    // here must be PC/I. A third one would be reported as PC/I.
    case control::Origin::Column: return row.index == control::Stop ? stop : pcInc;
    case control::Origin::Source: return source == row.index;
    case control::Origin::Destination: return destination == row.index;
  }
  return false;
}

Controls RowControls(RowDots dots) { return FromRow({dots, nullptr}); }

Controls ControlsOf(int row) { return RowControls(StandardRow(row)); }

Machine::Machine() : micro_(Microprogram::Standard()) {
  // Fills controls_, which still holds its defaults here; until then no row lights anything.
  SetMicroprogram(micro_);
  Reset();
}

void Machine::SetMicroprogram(const Microprogram& m) {
  micro_ = m;
  for (int r = 0; r < kMicroRows; ++r) controls_[static_cast<std::size_t>(r)] = RowControls(m.rows[static_cast<std::size_t>(r)]);
}

Controls Machine::controls() const { return controls_[registers_.ir]; }

std::optional<Word> Machine::Bus() const {
  switch (controls().source) {
    case kSourceRam: return ram_[registers_.pc];
    case kSourceA: return registers_.a;
    case kSourceAdder: return Sum();
    default: return std::nullopt;  // output 0 of the source decoder drives nothing
  }
}

Word Machine::Sum() const { return static_cast<Word>(adders::cells::AddNibbles(registers_.a, registers_.b).sum); }

bool Machine::Carry() const { return adders::cells::AddNibbles(registers_.a, registers_.b).carry; }

bool Machine::Stopped() const { return controls().stop; }

bool Machine::Standstill() const { return !Stopped() && Next() == registers_; }

int StepRecord::FetchedFrom() const { return controls.destination == kDestinationIr ? before.pc : -1; }

Registers Machine::Next() const {
  const Controls& c = controls_[registers_.ir];
  // Every write takes the bus as it was before the step; a disconnected one reads 0.
  const Word bus = Bus().value_or(0);
  Registers r = registers_;
  switch (c.destination) {
    case kDestinationIr: r.ir = bus; break;
    case kDestinationA: r.a = bus; break;
    case kDestinationB: r.b = bus; break;
    case kDestinationPc: r.pc = bus; break;
    default: break;
  }
  // Both counters wrap at four bits: 15 + 1 = 16, and 16 & 15 = 0.
  if (c.pcInc && c.destination != kDestinationPc) r.pc = (registers_.pc + 1) & kWordMask;
  if (c.destination != kDestinationIr) r.ir = (registers_.ir + 1) & kWordMask;
  return r;
}

std::optional<StepRecord> Machine::Step() {
  if (Stopped()) return std::nullopt;
  // Must come before the assignment below, because Bus() and the row lookup both read the current
  // registers.
  const StepRecord record{registers_, Bus(), controls_[registers_.ir]};
  registers_ = Next();
  ++steps_;
  return record;
}

void Machine::Unstep(const StepRecord& last) {
  registers_ = last.before;
  // The count is unsigned, so going below 0 would wrap to its largest value.
  if (steps_ > 0) --steps_;
}

void Machine::Reset() {
  registers_ = Registers{};
  steps_ = 0;
}

void Machine::SetWord(int address, Word w) {
  if (address < 0 || address >= kWords || w > kWordMask) return;
  ram_[static_cast<std::size_t>(address)] = w;
}

void Machine::Load(const Memory& memory) {
  // A word can be loaded into IR, which then indexes controls_, so 18 must become 2 here.
  for (std::size_t i = 0; i < ram_.size(); ++i) ram_[i] = memory[i] & kWordMask;
  Reset();
}

void Machine::Restore(const Registers& r, std::uint64_t steps) {
  registers_ = {static_cast<Word>(r.pc & kWordMask), static_cast<Word>(r.ir & kWordMask), static_cast<Word>(r.a & kWordMask),
                static_cast<Word>(r.b & kWordMask)};
  steps_ = steps;
}

}  // namespace computer
