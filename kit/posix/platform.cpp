// The desktop's side of the kit's platform: siblings as processes started from threads of
// their own (launch.h), each link a one-way Unix stream socket whose receiving end becomes
// the child's standard input, and the hang-ups heard through one epoll set.
#include "kit/core/platform.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

#include "kit/posix/launch.h"

namespace kit {

namespace {
// A descriptor, closed with whatever holds it.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

class SocketSender final : public LinkSender {
 public:
  explicit SocketSender(int fd) : fd_(fd) {}

  std::optional<std::size_t> Send(std::string_view bytes) override {
    while (true) {
      const ssize_t sent = ::send(fd_.get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (sent > 0) return static_cast<std::size_t>(sent);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
      return std::nullopt;
    }
  }

  bool Gone() const override {
    pollfd p{fd_.get(), 0, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  }

  int fd() const { return fd_.get(); }

 private:
  Descriptor fd_;
};

class EpollWatch final : public HangUpWatch {
 public:
  explicit EpollWatch(int fd) : fd_(fd) {}

  // Watched for its hang-up alone (reported whatever the events asked for): the socket's
  // readable side is shut, so it reads as readable all the time.
  void Watch(const LinkSender& sender) override {
    epoll_event hangUp{};
    hangUp.data.fd = Fd(sender);
    ::epoll_ctl(fd_.get(), EPOLL_CTL_ADD, Fd(sender), &hangUp);
  }
  // Before the socket closes: a copy of it that a start's fork still holds would otherwise
  // keep it in the set, reporting for a number that may be reused.
  void Forget(const LinkSender& sender) override { ::epoll_ctl(fd_.get(), EPOLL_CTL_DEL, Fd(sender), nullptr); }
  int Handle() const override { return fd_.get(); }

 private:
  static int Fd(const LinkSender& sender) { return static_cast<const SocketSender&>(sender).fd(); }
  Descriptor fd_;
};

// Starts end on threads of their own (launch.h).
class LockedReports final : public LaunchReports {
 protected:
  void Lock() override { mutex_.lock(); }
  void Unlock() override { mutex_.unlock(); }

 private:
  std::mutex mutex_;
};

class Posix final : public Platform {
 public:
  void Start(Launch launch) override {
    LaunchSibling(launch.program, std::move(launch.arguments), launch.input, std::move(launch.told));
  }

  NewLink OpenLink() override {
    // One way: the parent only sends, the child only receives.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
      return {nullptr, -1, errno == EMFILE || errno == ENFILE ? LaunchResult::NoDescriptors : LaunchResult::Refused};
    ::shutdown(ends[0], SHUT_RD);
    ::shutdown(ends[1], SHUT_WR);
    return {std::make_unique<SocketSender>(ends[0]), ends[1], LaunchResult::Started};
  }

  void CloseReceiver(int receiver) override { ::close(receiver); }

  std::unique_ptr<HangUpWatch> WatchHangUps() override {
    const int fd = ::epoll_create1(EPOLL_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<EpollWatch>(fd);
  }

  std::shared_ptr<LaunchReports> NewLaunchReports() override { return std::make_shared<LockedReports>(); }
};
}  // namespace

Platform& SystemPlatform() {
  static Posix posix;
  return posix;
}

}  // namespace kit
