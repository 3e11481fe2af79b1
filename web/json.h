// A JSON writer just big enough for what the module tells the page.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace web {

class Json {
 public:
  Json() { text_.reserve(512); }
  Json& Object() { return Open('{', '}'); }
  Json& Array() { return Open('[', ']'); }
  Json& End() {
    text_ += closers_.back();
    closers_.pop_back();
    first_.pop_back();
    return *this;
  }
  // Inside an object: the next value's name, which needs no escapes.
  Json& Key(std::string_view key) {
    Separate();
    text_ += '"';
    text_ += key;
    text_ += "\":";
    afterKey_ = true;
    return *this;
  }
  Json& String(std::string_view s) {
    Separate();
    text_ += '"';
    // What needs no escape goes over in runs: most texts have none.
    std::size_t from = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
      const char c = s[k];
      if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
      text_.append(s, from, k - from);
      from = k + 1;
      switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\n': text_ += "\\n"; break;
        case '\t': text_ += "\\t"; break;
        case '\r': text_ += "\\r"; break;
        default: {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          text_ += escaped;
        }
      }
    }
    text_.append(s, from, s.size() - from);
    text_ += '"';
    return *this;
  }
  Json& Int(long long n) {
    Separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text_.append(digits, static_cast<std::size_t>(end - digits));
    return *this;
  }
  Json& Bool(bool b) {
    Separate();
    text_ += b ? "true" : "false";
    return *this;
  }
  // A value written by another Json, as it stands.
  Json& Raw(std::string_view value) {
    Separate();
    text_ += value;
    return *this;
  }
  const std::string& Text() const { return text_; }

 private:
  Json& Open(char open, char close) {
    Separate();
    text_ += open;
    closers_.push_back(close);
    first_.push_back(true);
    return *this;
  }
  // A comma before every value of a list but its first; none after a key.
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (first_.empty()) return;
    if (!first_.back()) text_ += ',';
    first_.back() = false;
  }

  std::string text_;
  std::vector<char> closers_;
  std::vector<bool> first_;
  bool afterKey_ = false;
};

}  // namespace web
