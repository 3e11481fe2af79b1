// The example programs and the exercises, built into the program from computer/examples/
// and computer/exercises/ so its menus offer them wherever it is installed.
#pragma once

#include <span>
#include <string_view>

namespace computer {

struct Example {
  std::string_view file;   // its file name
  std::string_view title;  // its first comment up to a colon: what it computes
  std::string_view text;
};

// 3 + 5 first, the one the window opens with, then in file name order.
std::span<const Example> Examples();
// The exercises (.hrx), easiest first: in file name order. Their titles are Czech, for the
// menu to translate.
std::span<const Example> Exercises();

}  // namespace computer
