/*
 * Keeps child windows in step with a circuit by writing text lines to their sockets, and parses
 * the same lines on the receiving side. Followers::Add sends a child the full state; each Update
 * then sends only what changed since the last message built for it. Bytes a socket will not take
 * yet wait in the child's `unsent`. LineReader cuts received bytes into lines, which ParseLinkLine
 * turns into settings or a sync.
 */
#include "kit/core/follow.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "kit/core/circuit.h"

namespace kit {

namespace {
constexpr std::string_view kRestore = "restore\t";
constexpr std::string_view kSync = "sync";

std::string Line(const std::string& name, bool value) { return name + (value ? "=1" : "=0"); }

// The levels come in the order of `follows`, so Message can compare them by index with those it
// stored earlier.
std::vector<bool> Levels(const std::vector<Follow>& follows, const Circuit& circuit) {
  std::vector<bool> levels;
  levels.reserve(follows.size());
  for (const Follow& f : follows) levels.push_back(f.level(circuit));
  return levels;
}
}  // namespace

bool InputOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

std::optional<Setting> ParseSetting(std::string_view text) {
  // The last '=' splits the text, so a name may itself contain one: "A=B=1" sets "A=B" to 1.
  const std::size_t eq = text.rfind('=');
  if (eq == std::string_view::npos || eq == 0) return std::nullopt;
  const std::string_view name = text.substr(0, eq), value = text.substr(eq + 1);
  if (value != "0" && value != "1") return std::nullopt;
  // Tab and newline separate settings and lines, so no name may hold them. Bytes from 0x80 up
  // pass, which lets UTF-8 names through.
  for (const char ch : name)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) return std::nullopt;
  return Setting{std::string(name), value == "1"};
}

std::optional<LinkLine> ParseLinkLine(std::string_view line) {
  if (line == kSync) return LinkLine{LinkLine::Kind::Sync, {}};
  if (line.substr(0, kRestore.size()) == kRestore) {
    LinkLine record{LinkLine::Kind::Restore, {}};
    std::string_view rest = line.substr(kRestore.size());
    if (rest.empty()) return std::nullopt;
    // One bad setting refuses the whole record, so a restore is never half read. "restore", a tab,
    // "A=1", a tab and "B=0" gives A=1, then B=0.
    while (!rest.empty()) {
      const std::size_t tab = rest.find('\t');
      const std::optional<Setting> s = ParseSetting(rest.substr(0, tab));
      if (!s) return std::nullopt;
      record.settings.push_back(*s);
      if (tab == std::string_view::npos) break;
      rest.remove_prefix(tab + 1);
      if (rest.empty()) return std::nullopt;  // a trailing tab
    }
    return record;
  }
  const std::optional<Setting> s = ParseSetting(line);
  if (!s) return std::nullopt;
  return LinkLine{LinkLine::Kind::Input, {*s}};
}

// An unfinished line is kept for the next call: "A=" and then "1\nB" returns "A=1" from the second
// call and keeps "B".
std::vector<std::string> LineReader::Feed(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t nl = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, nl);
    if (!dropping_) {
      // A line that is too long or holds a NUL is skipped up to its newline, even across calls;
      // the line after it is read normally.
      if (partial_.size() + piece.size() > kMaxLine || piece.find('\0') != std::string_view::npos) {
        dropping_ = true;
        partial_.clear();
      } else {
        partial_.append(piece);
      }
    }
    if (nl == std::string_view::npos) break;
    if (!dropping_) lines.push_back(std::move(partial_));
    partial_.clear();
    dropping_ = false;
    bytes.remove_prefix(nl + 1);
  }
  return lines;
}

std::vector<Setting> LinkSettings(const Link& link, const Circuit& circuit) {
  std::vector<Setting> settings;
  for (const std::vector<Follow>* follows : {&link.restore, &link.inputs})
    for (const Follow& f : *follows) settings.push_back({f.input, f.level(circuit)});
  return settings;
}

Followers::~Followers() {
  for (const Child& child : children_) ::close(child.fd);
  if (watch_ >= 0) ::close(watch_);
}

// Takes over `fd`, closing it at once if the first send fails. Only the address of `link` is kept,
// so the link must outlive the child.
void Followers::Add(int fd, const Link& link, const Circuit& circuit) {
  Child child;
  child.fd = fd;
  child.link = &link;
  std::string first = Message(child, circuit, true);
  child.unsent = std::move(first);
  if (!Flush(child)) {
    ::close(fd);
    return;
  }
  // Watched for its hang-up alone (reported whatever the events asked for): the socket's
  // readable side is shut, so it reads as readable all the time. Without a watch (no
  // descriptor for it) the child is still dropped by the first update that finds it gone.
  if (watch_ < 0) watch_ = ::epoll_create1(EPOLL_CLOEXEC);
  if (watch_ >= 0) {
    epoll_event hangUp{};
    hangUp.data.fd = fd;
    ::epoll_ctl(watch_, EPOLL_CTL_ADD, fd, &hangUp);
  }
  children_.push_back(std::move(child));
}

void Followers::Drop(std::size_t i) {
  const int fd = children_[i].fd;
  // Out of the set before the close: a copy of the socket that a launch's fork still holds
  // would otherwise keep it there, reporting for a number that may be reused.
  if (watch_ >= 0) ::epoll_ctl(watch_, EPOLL_CTL_DEL, fd, nullptr);
  ::close(fd);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
  if (children_.empty() && watch_ >= 0) {
    ::close(watch_);
    // Marks the watch as closed, so the next Add creates a new one.
    watch_ = -1;
  }
}

// Polls with a zero timeout and so never waits; no events are requested, since hang-ups and errors
// are reported anyway.
std::size_t Followers::DropGone() {
  std::vector<pollfd> sockets;
  sockets.reserve(children_.size());
  for (const Child& child : children_) sockets.push_back({child.fd, 0, 0});
  if (sockets.empty() || ::poll(sockets.data(), sockets.size(), 0) <= 0) return 0;
  std::size_t gone = 0;
  // Goes backwards because Drop shifts the later children down: the indices still to be visited
  // keep matching `sockets`.
  for (std::size_t i = sockets.size(); i-- > 0;) {
    if ((sockets[i].revents & (POLLHUP | POLLERR | POLLNVAL)) == 0) continue;
    Drop(i);
    ++gone;
  }
  return gone;
}

// Records the levels it writes as known to the child, so the text returned must be queued or that
// change is lost. If input A rises while the restore levels stay the same, the result is "A=1" and
// "sync", each on its own line.
std::string Followers::Message(Child& child, const Circuit& circuit, bool first) {
  const Link& link = *child.link;
  std::string message;
  const std::vector<bool> inputs = Levels(link.inputs, circuit);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (!first && inputs[i] == child.inputs[i]) continue;
    message += Line(link.inputs[i].input, inputs[i]);
    message += '\n';
  }
  child.inputs = inputs;
  if (link.restore.empty()) return message;
  const std::vector<bool> restore = Levels(link.restore, circuit);
  // A change in one stored level sends all of them again, on a single line.
  if (first || restore != child.restore) {
    message += kRestore;
    for (std::size_t i = 0; i < restore.size(); ++i) {
      if (i > 0) message += '\t';
      message += Line(link.restore[i].input, restore[i]);
    }
    message += '\n';
    child.restore = restore;
  }
  // A part that stores state is settled by its own restore after every change: a child
  // that missed steps, or whose circuit took a step the parent's does not, agrees again.
  if (!first && !message.empty()) {
    message += kSync;
    message += '\n';
  }
  return message;
}

// True means the child is still there, though bytes may remain in `unsent`; false means it should
// be dropped. The flags keep a full socket from blocking the caller and a closed one from raising
// SIGPIPE.
bool Followers::Flush(Child& child) {
  while (!child.unsent.empty()) {
    const ssize_t sent = ::send(child.fd, child.unsent.data(), child.unsent.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent > 0) {
      child.unsent.erase(0, static_cast<std::size_t>(sent));
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    return sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
  return true;
}

void Followers::Update(const Circuit& circuit) {
  for (std::size_t i = 0; i < children_.size();) {
    Child& child = children_[i];
    bool alive = Flush(child);
    // A new message is built only once the old one has left entirely, so a slow child holds back
    // one message at most and skips the levels in between.
    if (alive && child.unsent.empty()) {
      child.unsent = Message(child, circuit, false);
      // Levels that changed and went back during the backlog leave nothing to send, yet the child
      // missed those steps, so a lone sync goes out.
      if (child.missed && !child.link->restore.empty() && child.unsent.empty()) child.unsent = std::string(kSync) + '\n';
      child.missed = false;
      alive = Flush(child);
    } else if (alive) {
      child.missed = true;
    }
    // Drop moves the next child into slot i, so the index advances only past a child that stays.
    if (alive) ++i;
    else Drop(i);
  }
}

// After Add only Update retries the held-back bytes, so while this is true Update has to be called
// again even if the circuit stands still.
bool Followers::Backlogged() const {
  for (const Child& child : children_)
    if (!child.unsent.empty()) return true;
  return false;
}

std::size_t Followers::HeldBack() const {
  std::size_t bytes = 0;
  for (const Child& child : children_) bytes += child.unsent.size();
  return bytes;
}

}  // namespace kit
