// A JSON writer just big enough for what the module tells the page.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace web {

class Json {
 public:
  Json& Object() { return Open('{', '}'); }
  Json& Array() { return Open('[', ']'); }
  Json& End() {
    text_ += closers_.back();
    closers_.pop_back();
    first_.pop_back();
    return *this;
  }
  // Inside an object: the next value's name.
  Json& Key(std::string_view key) {
    String(key);
    text_ += ':';
    afterKey_ = true;
    return *this;
  }
  Json& String(std::string_view s) {
    Separate();
    text_ += '"';
    for (const char c : s) {
      switch (c) {
        case '"': text_ += "\\\""; break;
        case '\\': text_ += "\\\\"; break;
        case '\n': text_ += "\\n"; break;
        case '\t': text_ += "\\t"; break;
        case '\r': text_ += "\\r"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            text_ += escaped;
          } else {
            text_ += c;
          }
      }
    }
    text_ += '"';
    return *this;
  }
  Json& Int(long long n) {
    Separate();
    text_ += std::to_string(n);
    return *this;
  }
  Json& Bool(bool b) {
    Separate();
    text_ += b ? "true" : "false";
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
