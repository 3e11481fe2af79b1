// Texts for fuzzing the computer's parsers: random bytes, or a good text mangled.
#pragma once

#include <random>
#include <span>
#include <string>

namespace computertest {

// Every `randomEvery`-th call random bytes, else one of `seeds` with one to four bytes
// inserted, removed or replaced by bytes from `alphabet`.
inline std::string FuzzText(int i, int randomEvery, std::span<const std::string> seeds, const std::string& alphabet,
                            std::mt19937& rng) {
  std::string text;
  if (i % randomEvery == 0) {
    const std::size_t n = rng() % 200;
    for (std::size_t k = 0; k < n; ++k) text += static_cast<char>(rng() % 256);
    return text;
  }
  text = seeds[rng() % seeds.size()];
  for (int edits = 1 + static_cast<int>(rng() % 4); edits > 0; --edits) {
    const std::size_t at = rng() % (text.size() + 1);
    const char c = alphabet[rng() % alphabet.size()];
    switch (rng() % 3) {
      case 0: text.insert(at, 1, c); break;
      case 1: if (at < text.size()) text.erase(at, 1); break;
      default: if (at < text.size()) text[at] = c; break;
    }
  }
  return text;
}

}  // namespace computertest
