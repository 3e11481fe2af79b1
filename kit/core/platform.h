// What the kit asks of the system it runs on to open a sibling window and keep it in step:
// start a window with its first state, send it lines, learn that it went away. The core
// holds no system call of its own; a platform library implements this (kit/posix: processes,
// socket pairs and epoll on the desktop), and a program links the one it runs on.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// How a start ended: started, or why not.
enum class LaunchResult {
  Started,
  Missing,        // no such program in the launcher's folder or on PATH
  NoDescriptors,  // the launcher has no file descriptor left
  Refused,        // the system would not make another thread or process
};

// The parent's end of the one-way stream to a following window. Letting go of it ends the
// window's input.
class LinkSender {
 public:
  virtual ~LinkSender() = default;
  // Takes what it can of `bytes` at once, never waiting: how many it took (0 while the
  // window's side is full), or nothing once the window is gone.
  virtual std::optional<std::size_t> Send(std::string_view bytes) = 0;
  // The window went away (closed, ended, crashed); asked without waiting.
  virtual bool Gone() const = 0;
};

// Hears following windows go away, for a front-end's event loop to watch.
class HangUpWatch {
 public:
  virtual ~HangUpWatch() = default;
  // The sender must be one the same platform made, and stay until it is forgotten.
  virtual void Watch(const LinkSender& sender) = 0;
  virtual void Forget(const LinkSender& sender) = 0;
  // What the event loop waits on: readable while a watched window has gone (a file
  // descriptor on the desktop).
  virtual int Handle() const = 0;
};

// A new link: the parent's end, and the window's end as the system's handle (a file
// descriptor on the desktop), which goes with the window's start. Without a sender, why
// there is none.
struct NewLink {
  std::unique_ptr<LinkSender> sender;
  int receiver = -1;
  LaunchResult failure = LaunchResult::Started;
};

// The start of a sibling: its bare name, its arguments (its first state among them), and
// the receiving end of its link, owned by whoever gets the launch (-1 for none: it opens in
// its start state and follows nothing). A launcher tells `told`, from any thread, how the
// start ended; one that never does reports no failure.
struct Launch {
  std::string program;
  std::vector<std::string> arguments;
  int input = -1;
  std::function<void(LaunchResult)> told;
};

// A picture whose window could not be opened, and why.
struct LaunchFailure {
  int component = -1;
  LaunchResult why = LaunchResult::Started;
};

// The failed starts a window has yet to take. A start may end on another thread than the
// window's (on the desktop it does), so the platform makes the box, with a lock where its
// starts need one.
class LaunchReports {
 public:
  virtual ~LaunchReports() = default;
  // From any thread; calls the wake, if set, before it returns.
  void Add(LaunchFailure failure);
  // The failures since last asked, oldest first.
  std::vector<LaunchFailure> Take();
  // `wake` is called, on the thread of the failing start, as soon as there is a failure to
  // take, for `owner` to come back on its own thread and take it; at once if one waits.
  // An empty `wake` stops it, if `owner` set it, and returns once no call of it is running.
  void WakeOn(const void* owner, std::function<void()> wake);

 protected:
  virtual void Lock() {}
  virtual void Unlock() {}

 private:
  class Held;  // the lock, while in scope
  std::vector<LaunchFailure> failed_;
  const void* owner_ = nullptr;
  std::function<void()> wake_;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Starts the sibling and returns at once; the start may go on in the background. The
  // launch's input is the platform's from now on, whatever happens.
  virtual void Start(Launch launch) = 0;
  virtual NewLink OpenLink() = 0;
  // Lets go of a link's receiving end that no window will read.
  virtual void CloseReceiver(int receiver) = 0;
  // A watch for hang-ups; none where the system has none to give (then a gone window is
  // still found by the next send to it).
  virtual std::unique_ptr<HangUpWatch> WatchHangUps() = 0;
  virtual std::shared_ptr<LaunchReports> NewLaunchReports() = 0;
};

// The system this program runs on: defined by the platform library the program links
// (kit_posix on the desktop), not by the core.
Platform& SystemPlatform();

}  // namespace kit
