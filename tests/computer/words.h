// A memory from its first words, the rest 0.
#pragma once

#include <initializer_list>

#include "computer/model/machine.h"

namespace computertest {

inline computer::Memory Words(std::initializer_list<int> words) {
  computer::Memory m{};
  std::size_t i = 0;
  for (int w : words) m[i++] = static_cast<computer::Word>(w);
  return m;
}

}  // namespace computertest
