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

#include <cstring>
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

#include <fstream>
#include <iterator>

namespace computertest {

// The suite's English catalogue, read from its source file: messages are tested in the
// words a user of `--lang en` reads.
inline const kit::Catalogue& English() {
  static const kit::Catalogue english = [] {
    std::ifstream in(HRADLA_ENGLISH_CATALOGUE, std::ios::binary);
    const std::string ts{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto unescape = [](std::string t) {
      const std::pair<const char*, const char*> entities[] = {
          {"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}, {"&quot;", "\""}, {"&amp;", "&"}};
      for (const auto& [from, to] : entities)
        for (std::size_t at = t.find(from); at != std::string::npos; at = t.find(from, at + 1)) t.replace(at, std::strlen(from), to);
      return t;
    };
    std::map<std::string, std::string, std::less<>> entries;
    for (std::size_t at = ts.find("<source>"); at != std::string::npos; at = ts.find("<source>", at + 1)) {
      const std::size_t end = ts.find("</source>", at);
      const std::size_t open = ts.find("<translation", end);
      const std::size_t text = ts.find('>', open) + 1;
      entries[unescape(ts.substr(at + 8, end - at - 8))] = unescape(ts.substr(text, ts.find("</translation>", text) - text));
    }
    return Speaking(std::move(entries));
  }();
  return english;
}

}  // namespace computertest
