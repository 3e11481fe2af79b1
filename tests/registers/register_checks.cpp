/*
 * Compares a register window's lit pictures and captions with expected bits: the latch check
 * splits into two words and T, words into bits, and each bit ends in ExpectSignal, where a
 * mismatch is recorded without stopping the test.
 */
#include "tests/registers/register_checks.h"

namespace registertest {

namespace {

std::string Bit(bool b) { return b ? "1" : "0"; }

}  // namespace

void ExpectSignal(const kit::CircuitLogic& w, std::initializer_list<const char*> pieces, const char* caption,
                  bool bit) {
  for (const char* piece : pieces) EXPECT_EQ(w.circuit().IsLit(w.layout().Id(piece)), bit) << piece;
  if (caption) {
    EXPECT_EQ(w.circuit().Caption(w.layout().Id(caption)), Bit(bit)) << caption;
  }
}

void ExpectWord(const kit::CircuitLogic& w, const WordNames& head, const WordNames& follower, const WordNames& caption,
                const char* bits) {
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("bit " + std::to_string(i + 1));
    // Only '1' means lit, and four characters are read: "0101" expects bits 2 and 4 lit.
    ExpectSignal(w, {head[i], follower[i]}, caption[i], bits[i] == '1');
  }
}

void ExpectLatch(const kit::CircuitLogic& w, const WordNames& dFollower, const WordNames& qFollower, const char* d, bool t,
                 const char* q) {
  ExpectWord(w, kDHead, dFollower, kDSwitch, d);
  ExpectWord(w, kQHead, qFollower, kQReadout, q);
  ExpectSignal(w, {"Image35", "Image16"}, "BitBtn1", t);
}

Names Changes(kit::CircuitLogic& w) {
  Names names;
  // Taking the changes uses them up, so call this after each click to keep passes apart.
  for (int id : w.circuit().TakeChanges()) names.push_back(w.layout()[id].name);
  return names;
}

}  // namespace registertest
