/*
 * Turns Czech texts into the language of the installed lookup. Tr asks its cache first, then Find,
 * which tries the whole text through LookupOne and, failing that, each item of a list. LookupOne
 * tries the exact text, then the form Split makes with its numbers taken out, and Substitute puts
 * those numbers back into the translation. The cache belongs to one lookup, so Use empties it when
 * the language changes.
 */
#include "kit/core/text.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kit {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The text with each run of digits as %1, %2 ... (past nine, %9), and the runs taken out.
// A place for a value already (%1) stays one.
std::string Split(std::string_view text, std::vector<std::string_view>* numbers) {
  std::string out;
  int n = 0;
  for (std::size_t i = 0; i < text.size();) {
    // A digit right after '%' is copied, so "%1" passes through unchanged, while "hradlo 12"
    // becomes "hradlo %1" with "12" taken out.
    if (!Digit(text[i]) || (i > 0 && text[i - 1] == '%')) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && Digit(text[end])) ++end;
    if (numbers != nullptr) numbers->push_back(text.substr(i, end - i));
    out += '%';
    out += static_cast<char>('1' + std::min(n, 8));
    ++n;
    i = end;
  }
  return out;
}

std::string Substitute(std::string_view text, const std::vector<std::string_view>& args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
      // A place without a value stays as written: "%3" with two args remains "%3". Inserted values
      // are not scanned again, so a "%1" inside one is kept.
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::vector<std::string_view> ListItems(std::string_view text) {
  std::vector<std::string_view> items;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(kListSeparator, from);
    // The items are views into `text`, which must outlive them. An empty text gives one empty
    // item.
    items.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return items;
    from = at + kListSeparator.size();
  }
}

void Catalogue::Use(std::string code, Lookup lookup) {
  // The lookup is tested here, before the next line moves it away; an empty one makes the code
  // "cs" whatever was passed.
  code_ = lookup ? std::move(code) : "cs";
  lookup_ = std::move(lookup);
  cache_.clear();
}

std::optional<std::string> Catalogue::LookupOne(std::string_view czech) const {
  if (std::optional<std::string> exact = lookup_(czech)) return exact;
  std::vector<std::string_view> numbers;
  const std::string pattern = Split(czech, &numbers);
  // Without numbers the pattern is the text just looked up. Past nine, several numbers would share
  // %9 and all come back as the ninth.
  if (numbers.empty() || numbers.size() > 9) return std::nullopt;
  if (std::optional<std::string> translated = lookup_(pattern)) return Substitute(*translated, numbers);
  return std::nullopt;
}

std::optional<std::string> Catalogue::Find(std::string_view czech) const {
  if (!lookup_) return std::nullopt;
  if (std::optional<std::string> whole = LookupOne(czech)) return whole;
  // A list read out as one text (the rows of a table) is translated item by item.
  if (czech.find(kListSeparator) == std::string_view::npos) return std::nullopt;
  std::string out;
  for (std::string_view item : ListItems(czech)) {
    if (!out.empty()) out += kListSeparator;
    if (!HasLetter(item)) {
      out += item;
    } else if (std::optional<std::string> translated = LookupOne(item)) {
      out += *translated;
    } else {
      // One item without a translation gives up the whole list, so a list is not shown half in
      // each language.
      return std::nullopt;
    }
  }
  return out;
}

std::string Pattern(std::string_view text) { return Split(text, nullptr); }

bool HasLetter(std::string_view text) {
  // Unsigned, because the lead byte of a multi-byte UTF-8 character is 0xC0 or more and would be
  // negative in a signed char.
  for (unsigned char c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0) return true;
  return false;
}

bool Catalogue::Translates(std::string_view czech) const { return Find(czech).has_value(); }

std::string Catalogue::Tr(std::string_view czech) const {
  // Recorded before the cache is asked, so repeated texts reach the recorder too.
  if (recorder_) recorder_(czech);
  if (!lookup_) return std::string(czech);
  std::string key(czech);
  if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
  // A text without a translation is cached as itself, which spares the failed lookups next time.
  std::string text = Find(czech).value_or(key);
  // Sentences worded from values would grow it for ever.
  if (cache_.size() >= 4096) cache_.clear();
  cache_.emplace(std::move(key), text);
  return text;
}

std::string Catalogue::TrSource(std::string_view source) const {
  const std::size_t comma = source.find(", ");
  if (comma == std::string_view::npos) return Tr(source);
  return Tr(source.substr(0, comma)) + ", " + Tr(source.substr(comma + 2));
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  return Substitute(text, std::vector<std::string_view>(args));
}

std::string Catalogue::Tr(std::string_view pattern, std::initializer_list<std::string_view> args) const {
  if (recorder_) recorder_(pattern);
  std::string translated(pattern);
  // Only the pattern itself is looked up here, with no cache, number or list fallback; without an
  // entry the args go into the Czech pattern.
  if (lookup_) translated = lookup_(pattern).value_or(translated);
  return Fill(translated, args);
}

}  // namespace kit
