// The browser's side of the kit's platform: a page has no processes, so a start is handed
// to the page, which opens the sibling as another window of its own and carries the link's
// bytes to it.
#include "kit/core/platform.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "web/platform.h"

namespace web {

namespace {
struct Channel {
  std::string sent;
  bool senderGone = false;
  bool readerGone = false;
};
std::map<int, Channel>& Channels() {
  static std::map<int, Channel> channels;
  return channels;
}
std::vector<Started>& Starts() {
  static std::vector<Started> starts;
  return starts;
}
// Starts the page has yet to tell of, by their number: whom to tell, the channel the
// sibling was to read.
struct Untold {
  std::function<void(kit::LaunchResult)> told;
  int channel = -1;
};
std::map<int, Untold>& Pending() {
  static std::map<int, Untold> pending;
  return pending;
}

class ChannelSender final : public kit::LinkSender {
 public:
  explicit ChannelSender(int channel) : channel_(channel) {}
  ~ChannelSender() override {
    auto found = Channels().find(channel_);
    if (found == Channels().end()) return;
    if (found->second.readerGone) Channels().erase(found);
    else found->second.senderGone = true;
  }
  ChannelSender(const ChannelSender&) = delete;
  ChannelSender& operator=(const ChannelSender&) = delete;

  std::optional<std::size_t> Send(std::string_view bytes) override {
    Channel& c = Channels()[channel_];
    if (c.readerGone) return std::nullopt;
    c.sent.append(bytes);
    return bytes.size();
  }
  bool Gone() const override {
    auto found = Channels().find(channel_);
    return found == Channels().end() || found->second.readerGone;
  }

 private:
  int channel_;
};

class PagePlatform final : public kit::Platform {
 public:
  void Start(kit::Launch launch) override {
    const int start = nextStart_++;
    Starts().push_back({launch.program, launch.arguments, launch.input, start});
    Pending()[start] = {std::move(launch.told), launch.input};
  }
  kit::NewLink OpenLink() override {
    const int channel = next_++;
    Channels()[channel];
    return {std::make_unique<ChannelSender>(channel), channel, kit::LaunchResult::Started};
  }
  void CloseReceiver(int receiver) override { CloseChannel(receiver); }
  // The page looks for gone windows at each send.
  std::unique_ptr<kit::HangUpWatch> WatchHangUps() override { return nullptr; }
  // One thread: no lock.
  std::shared_ptr<kit::LaunchReports> NewLaunchReports() override { return std::make_shared<kit::LaunchReports>(); }

 private:
  int next_ = 0;
  int nextStart_ = 0;
};
}  // namespace

std::vector<Started> TakeStarts() { return std::exchange(Starts(), {}); }

void TellStart(int start, bool opened) {
  const auto found = Pending().find(start);
  if (found == Pending().end()) return;
  const Untold untold = std::move(found->second);
  Pending().erase(found);
  // No window reads what the parent sends for one that did not open.
  if (!opened && untold.channel >= 0) CloseChannel(untold.channel);
  // A page finds every program it has; one it cannot open, it did not find whole.
  if (untold.told) untold.told(opened ? kit::LaunchResult::Started : kit::LaunchResult::Missing);
}

std::optional<std::string> TakeSent(int channel) {
  auto found = Channels().find(channel);
  if (found == Channels().end()) return std::nullopt;
  std::string sent = std::exchange(found->second.sent, {});
  if (sent.empty() && found->second.senderGone) {
    Channels().erase(found);
    return std::nullopt;
  }
  return sent;
}

void CloseChannel(int channel) {
  auto found = Channels().find(channel);
  if (found == Channels().end()) return;
  if (found->second.senderGone) Channels().erase(found);
  else found->second.readerGone = true;
}

}  // namespace web

namespace kit {
Platform& SystemPlatform() {
  static web::PagePlatform platform;
  return platform;
}
}  // namespace kit
