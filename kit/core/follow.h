// The live link between a window and the windows launched from it. A following child
// reads lines on its standard input, the receiving end of a one-way stream socket that
// the parent writes and never waits on:
//
//   NAME=VALUE                   the part's input NAME is now VALUE (0 or 1)
//   restore<TAB>NAME=VALUE<TAB>…  the settings that bring the child to the part's stored
//                                state from any state
//   sync                         reach the part's present state: the restore settings,
//                                then every input as last sent
//
// The end of input means the parent is gone. The child reads the lines as untrusted: a
// line it does not understand (unknown name, bad value, overlong, binary) is ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/link.h"

namespace kit {

class Circuit;

// A switch's name and the value it is set to: "--set A=1" and the link's lines.
struct Setting {
  std::string name;
  bool value = false;
  friend bool operator==(const Setting&, const Setting&) = default;
};
// "NAME=VALUE" with a non-empty name free of control characters and VALUE "0" or "1";
// nothing for anything else. Whether the name exists is the window's to say.
std::optional<Setting> ParseSetting(std::string_view text);

struct LinkLine {
  enum class Kind { Input, Restore, Sync };
  Kind kind = Kind::Input;
  std::vector<Setting> settings;  // an input: one; a restore record: all of them
};
// One line without its newline; nothing for a line that is not understood.
std::optional<LinkLine> ParseLinkLine(std::string_view line);

// Cuts a byte stream into lines. A line longer than kMaxLine is dropped whole, however
// it arrives, and so is one that holds a NUL.
class LineReader {
 public:
  static constexpr std::size_t kMaxLine = 1024;
  // The complete lines in `bytes` and what came before them, in order.
  std::vector<std::string> Feed(std::string_view bytes);

 private:
  std::string partial_;
  bool dropping_ = false;
};

// The parent's end: one socket per following child. Each update sends a child only what
// changed since it was last sent. A child whose socket is full is sent nothing more
// until it has room again, and then only the latest values (and, where the part stores
// state, a sync, since it missed steps). A child that is gone is dropped: its socket is
// closed and nothing of it is kept, whether an update finds it gone or its hang-up is
// heard first.
class Followers {
 public:
  Followers() = default;
  Followers(const Followers&) = delete;
  Followers& operator=(const Followers&) = delete;
  // Closes every socket: each child reads the end of its input.
  ~Followers();

  // Starts feeding `fd`, the sending end of a stream socket (owned from now on), the
  // values of `link`, which must outlive it: its restore record and every input.
  void Add(int fd, const Link& link, const Circuit& circuit);
  void Update(const Circuit& circuit);

  // A descriptor that is readable while some child has hung up (its window closed, its
  // program ended or crashed), for the caller's event loop to watch; -1 while there is no
  // child to watch. It may change whenever children come and go.
  int HangUps() const { return watch_; }
  // Closes and forgets every child that has hung up; how many went. Never waits.
  std::size_t DropGone();

  std::size_t size() const { return children_.size(); }
  // Some child has bytes held back for want of room.
  bool Backlogged() const;
  // The bytes held back for all children: never more than one message each.
  std::size_t HeldBack() const;

 private:
  struct Child {
    int fd = -1;
    const Link* link = nullptr;
    std::vector<bool> restore;  // as last sent
    std::vector<bool> inputs;   // as last sent
    std::string unsent;         // the rest of the last message
    bool missed = false;        // an update went by while the socket was full
  };
  // Writes what it can of the child's unsent bytes; false if the child is gone.
  static bool Flush(Child& child);
  static std::string Message(Child& child, const Circuit& circuit, bool first);
  // Closes child `i`'s socket and forgets it.
  void Drop(std::size_t i);

  std::vector<Child> children_;
  int watch_ = -1;  // an epoll set of the children's sockets, kept only while there are any
};

// Whether `fd` is open. A window started to follow with its standard input closed has no
// link to read: it must not follow, nor read whatever file comes to take that number.
bool InputOpen(int fd);

// The text of the settings that bring a child to the present state of `link`'s part:
// the restore settings, then the inputs.
std::vector<Setting> LinkSettings(const Link& link, const Circuit& circuit);

}  // namespace kit
