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

#include <map>
#include <string>

#include "kit/core/text.h"

namespace computertest {

// A catalogue that speaks "en" with the entries given, as the window's and check's do.
inline kit::Catalogue Speaking(std::map<std::string, std::string, std::less<>> entries) {
  kit::Catalogue c;
  c.Use("en", [entries = std::move(entries)](std::string_view czech) -> std::optional<std::string> {
    const auto found = entries.find(czech);
    if (found == entries.end()) return std::nullopt;
    return found->second;
  });
  return c;
}

}  // namespace computertest
