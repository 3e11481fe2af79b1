// Checks the tests of both register windows share. The windows name their write input,
// bus bits and outputs alike; only the followers' names differ.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "kit/core/logic.h"

namespace registertest {

inline constexpr kit::Rgb kGreen = kit::kIdleGreen, kRed = kit::kLitRed, kGrey = kit::kBorderGrey;

// Bit 1 first.
inline const char* const kDSwitch[] = {"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"};
inline const char* const kDHead[] = {"Image37", "Image38", "Image39", "Image40"};
inline const char* const kQHead[] = {"Image27", "Image51", "Image52", "Image56"};
inline const char* const kQReadout[] = {"Label10", "Label11", "Label12", "Label13"};

using WordNames = const char* const[4];

// Every piece shows `bit`, and the caption, where there is one, reads "0" or "1" alike.
void ExpectSignal(const kit::CircuitLogic& w, std::initializer_list<const char*> pieces, const char* caption,
                  bool bit);
// A word, bit 1 first ("1010"): per bit its head, its follower and its caption.
void ExpectWord(const kit::CircuitLogic& w, const WordNames& head, const WordNames& follower, const WordNames& caption,
                const char* bits);
// The latch both windows have: the bus word on D1..D4, T, and the stored word on Q1..Q4.
void ExpectLatch(const kit::CircuitLogic& w, const WordNames& dFollower, const WordNames& qFollower, const char* d, bool t,
                 const char* q);

// The components changed since the last call, by name, in the order of their first write.
using Names = std::vector<std::string>;
Names Changes(kit::CircuitLogic& w);

// Serves each step's click (none for the start) and then checks the whole window.
template <class Window, class Step, std::size_t N, class Expect>
void Walk(Window& w, const Step (&steps)[N], Expect expect) {
  for (const Step& s : steps) {
    if (s.click) w.Click(s.click);
    SCOPED_TRACE(std::string("after ") + (s.click ? s.click : "start") + ", bus word " + s.d);
    expect(s);
  }
}

}  // namespace registertest
