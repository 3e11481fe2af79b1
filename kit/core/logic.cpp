/*
 * Runs a window's behaviour without any display: clicks and timer ticks reach bound handlers,
 * which change the circuit, or open a sibling window. Opening through a link turns the parent's
 * present levels into the child's command line and registers a follower; Publish then passes later
 * changes on. On the receiving side FeedLink turns bytes into switch settings, remembers them, and
 * applies them by the same Click that serves the user. Two pieces of state tie this together:
 * linkState_ decides whether told values are applied or merely remembered, and quiet_ holds back
 * publishing until a batch is done.
 */
#include "kit/core/logic.h"

#include <limits>
#include <set>
#include <utility>

#include "kit/core/text.h"

namespace kit {

// The handler tables get one empty slot per component and per timer, so that ids index them
// directly; an empty slot means nothing is bound.
CircuitLogic::CircuitLogic(const WindowLayout& layout)
    : circuit_(layout),
      quiz_(layout),
      layout_(&layout),
      clickHandlers_(layout.components.size()),
      timerHandlers_(layout.timers.size()),
      failures_(SystemPlatform().NewLaunchReports()),
      launcher_([](Launch launch) { SystemPlatform().Start(std::move(launch)); }),
      followers_(SystemPlatform()) {}

CircuitLogic::~CircuitLogic() { WakeOnLaunchFailure(nullptr, {}); }

void CircuitLogic::SetLauncher(std::function<void(std::string_view program)> launcher) {
  launcher_ = [launcher = std::move(launcher)](Launch launch) {
    // Open has made the link before any launcher runs. This launcher passes on the name alone, so
    // nobody would take over the receiving end, and it is closed here; -1 marks a launch without a
    // link.
    if (launch.input >= 0) SystemPlatform().CloseReceiver(launch.input);
    launcher(launch.program);
  };
}

std::vector<CircuitLogic::LaunchFailure> CircuitLogic::TakeLaunchFailures() { return failures_->Take(); }

void CircuitLogic::WakeOnLaunchFailure(const void* owner, std::function<void()> wake) {
  failures_->WakeOn(owner, std::move(wake));
}

void CircuitLogic::OnClick(std::string_view name, std::function<void()> handler) { OnClick(Id(name), std::move(handler)); }

void CircuitLogic::OnClick(int component, std::function<void()> handler) {
  clickHandlers_[static_cast<std::size_t>(component)] = std::move(handler);
}

void CircuitLogic::OnTimer(std::string_view name, std::function<void()> handler) {
  timerHandlers_[static_cast<std::size_t>(layout_->TimerId(name))] = std::move(handler);
}

bool CircuitLogic::Clickable(int component) const {
  const auto i = static_cast<std::size_t>(component);
  return clickHandlers_[i] || !layout_->components[i].launches.empty();
}

void CircuitLogic::Click(int component) {
  const auto i = static_cast<std::size_t>(component);
  // A bound handler wins over a launch, so a component that has both never opens its sibling by a
  // click.
  if (clickHandlers_[i]) {
    clickHandlers_[i]();
  } else if (!layout_->components[i].launches.empty()) {
    const std::vector<Link>& links = layout_->components[i].links;
    Open(component, links.empty() ? nullptr : &links.front());
  }
  if (quiet_ == 0) Publish();
}

void CircuitLogic::ClickAt(int component, int x, int y) {
  const auto i = static_cast<std::size_t>(component);
  const std::vector<Link>& links = layout_->components[i].links;
  if (clickHandlers_[i] || links.size() < 2) {
    Click(component);
    return;
  }
  std::size_t nearest = 0;
  long best = std::numeric_limits<long>::max();
  for (std::size_t i = 0; i < links.size(); ++i) {
    const long dx = links[i].anchorX - x, dy = links[i].anchorY - y;
    // Squared distances suffice for comparing. For a click at (10, 10), anchors (13, 14) and (10,
    // 16) give 25 and 36, so the first is taken. The strict comparison leaves a tie with the
    // earlier link.
    if (dx * dx + dy * dy < best) {
      best = dx * dx + dy * dy;
      nearest = i;
    }
  }
  OpenPart(component, nearest);
}

void CircuitLogic::OpenPart(int component, std::size_t link) {
  const std::vector<Link>& links = layout_->components[static_cast<std::size_t>(component)].links;
  if (link >= links.size()) return;
  Open(component, &links[link]);
  if (quiet_ == 0) Publish();
}

// Without a link the sibling starts with no settings and does not follow. With one, the arguments
// are the link's options, a "--set name=0" or "--set name=1" pair per setting, then "--follow" and
// the source's name.
void CircuitLogic::Open(int component, const Link* link) {
  Launch launch{layout_->components[static_cast<std::size_t>(component)].launches, {}, -1, {}};
  if (link != nullptr) {
    launch.arguments = link->options;
    for (const Setting& s : LinkSettings(*link, circuit_)) {
      launch.arguments.push_back("--set");
      launch.arguments.push_back(s.name + (s.value ? "=1" : "=0"));
    }
    NewLink made = SystemPlatform().OpenLink();
    if (!made.sender) {
      // A child that could not follow would only mislead: it is not opened at all.
      failures_->Add({component, made.failure});
      return;
    }
    launch.arguments.push_back("--follow");
    launch.arguments.push_back(WindowName(*layout_) + (link->part.empty() ? "" : ", " + link->part));
    launch.input = made.receiver;
    followers_.Add(std::move(made.sender), *link, circuit_);
  }
  if (!texts_->launchLanguage().empty()) {
    launch.arguments.push_back("--lang");
    launch.arguments.push_back(texts_->launchLanguage());
  }
  // The callback holds the shared reports and the component's id, not this object, so a start that
  // ends after the window is gone still has somewhere to report.
  launch.told = [failures = failures_, component](LaunchResult result) {
    if (result != LaunchResult::Started) failures->Add({component, result});
  };
  launcher_(std::move(launch));
}

void CircuitLogic::UserClick(int component) {
  // Detaching comes only with the user's own clicks. Set calls Click directly, so values arriving
  // over the link or through Apply leave the window following.
  Detaching(component);
  Click(component);
}

void CircuitLogic::UserClickAt(int component, int x, int y) {
  Detaching(component);
  ClickAt(component, x, y);
}

// A control whose handler changes the circuit: a switch, a reset button. Launching
// pictures and buttons change nothing here.
void CircuitLogic::Detaching(int component) {
  const Component& c = layout_->components[static_cast<std::size_t>(component)];
  if (linkState_ == LinkState::Following && clickHandlers_[static_cast<std::size_t>(component)] && c.isButton() &&
      !c.aside)
    linkState_ = LinkState::Detached;
}

namespace {
// A "0"/"1" switch that a handler serves: what --set and a link's lines may set.
bool IsSwitch(const Component& c) {
  // The caption tested is the layout's, not the circuit's present one, so a switch counts as one
  // whichever level it shows now.
  return c.isButton() && !c.toggle && !c.aside && (c.caption == "0" || c.caption == "1");
}
}  // namespace

// Ids below the layout's size are components; from there on they index settings_. With 40
// components the second hidden setting is 41. A switch hides a setting of the same name, and -1
// means neither exists.
int CircuitLogic::SwitchNamed(std::string_view name) const {
  for (int id = 0; id < layout_->size(); ++id) {
    const Component& c = (*layout_)[id];
    if (IsSwitch(c) && SwitchName(c) == name && clickHandlers_[static_cast<std::size_t>(id)]) return id;
  }
  for (std::size_t k = 0; k < settings_.size(); ++k)
    if (settings_[k].name == name) return layout_->size() + static_cast<int>(k);
  return -1;
}

std::vector<std::string> CircuitLogic::SettingNames() const {
  std::vector<std::string> names = SwitchNames();
  for (const HiddenSetting& s : settings_) names.push_back(s.name);
  return names;
}

void CircuitLogic::OnSetting(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
  settings_.push_back({std::move(name), std::move(get), std::move(set)});
}

std::vector<std::string> CircuitLogic::SwitchNames() const {
  // Each name once, as SwitchNamed finds it: the first switch that has it.
  std::vector<std::string> names;
  std::set<std::string_view> seen;
  for (int id = 0; id < layout_->size(); ++id) {
    const Component& c = (*layout_)[id];
    if (IsSwitch(c) && !SwitchName(c).empty() && clickHandlers_[static_cast<std::size_t>(id)] &&
        seen.insert(SwitchName(c)).second)
      names.push_back(SwitchName(c));
  }
  return names;
}

void CircuitLogic::Set(int switchId, bool value) {
  if (switchId >= layout_->size()) {
    const HiddenSetting& s = settings_[static_cast<std::size_t>(switchId - layout_->size())];
    if (s.get() != value) s.set(value);
    return;
  }
  // A click is taken to flip the switch, so one is made only where the caption differs: "0" with
  // true clicks, "1" with true does nothing.
  if ((circuit_.Caption(switchId) == "1") != value) Click(switchId);
}

// All names are looked up before anything is set, so one unknown name leaves the window untouched.
// A name may come twice: a clock at 0 given 1 and then 0 is clicked twice, which makes a full
// pulse.
bool CircuitLogic::Apply(const std::vector<Setting>& settings) {
  std::vector<int> ids;
  for (const Setting& s : settings) {
    ids.push_back(SwitchNamed(s.name));
    if (ids.back() < 0) return false;
  }
  // A count rather than a flag, so that the end of an inner batch does not let the clicks of an
  // outer one publish.
  ++quiet_;
  for (std::size_t i = 0; i < settings.size(); ++i) Set(ids[i], settings[i].value);
  --quiet_;
  Publish();
  return true;
}

void CircuitLogic::Publish() {
  if (followers_.size() > 0) followers_.Update(circuit_);
}

void CircuitLogic::FollowParent(std::string source) {
  source_ = std::move(source);
  linkState_ = LinkState::Following;
}

void CircuitLogic::FeedLink(std::string_view bytes) {
  ++quiet_;
  for (const std::string& text : reader_.Feed(bytes)) {
    const std::optional<LinkLine> line = ParseLinkLine(text);
    if (!line) continue;
    std::vector<std::pair<int, bool>> settings;
    for (const Setting& s : line->settings) settings.emplace_back(SwitchNamed(s.name), s.value);
    bool known = true;
    for (const auto& [id, value] : settings) known = known && id >= 0;
    // One unknown name drops the whole line, so a restore record is never kept in part.
    if (!known) continue;
    switch (line->kind) {
      case LinkLine::Kind::Input: {
        const auto [id, value] = settings.front();
        bool seen = false;
        // Each input keeps one entry, in the order first told, with its newest value. This goes on
        // while detached, which is what lets FollowAgain catch up.
        for (auto& [was, old] : latest_)
          if (was == id) {
            old = value;
            seen = true;
          }
        if (!seen) latest_.emplace_back(id, value);
        if (linkState_ == LinkState::Following) Set(id, value);
        break;
      }
      case LinkLine::Kind::Restore:
        // The new record replaces the old one and is not applied yet; a sync line or FollowAgain
        // does that.
        restore_ = std::move(settings);
        break;
      case LinkLine::Kind::Sync:
        if (linkState_ == LinkState::Following) Reach();
        break;
    }
  }
  --quiet_;
  Publish();
}

// The restore steps may move switches that are inputs too, so the inputs come last. If restoring
// leaves a clock at 0 and the input was last told as 1, it ends at 1. Callers raise quiet_ first,
// so that the steps between are not published.
void CircuitLogic::Reach() {
  for (const auto& [id, value] : restore_) Set(id, value);
  for (const auto& [id, value] : latest_) Set(id, value);
}

// Remembered values stay but are no longer used: FollowAgain acts only on a detached window.
void CircuitLogic::EndLink() { linkState_ = LinkState::Free; }

void CircuitLogic::FollowAgain() {
  if (linkState_ != LinkState::Detached) return;
  linkState_ = LinkState::Following;
  ++quiet_;
  Reach();
  --quiet_;
  Publish();
}

std::string CircuitLogic::Title() const {
  switch (linkState_) {
    case LinkState::Following: return Tr(WindowName(*layout_)) + " ← " + texts_->TrSource(source_);
    case LinkState::Detached:
      return Tr("%1 – nesleduje: %2", {Tr(WindowName(*layout_)), texts_->TrSource(source_)});
    case LinkState::Free: break;
  }
  return Tr(layout_->title);
}

std::string CircuitLogic::RunCommand(int, const std::string&) { return {}; }
bool CircuitLogic::CommandChecked(int) const { return false; }
bool CircuitLogic::LosesWork(int) const { return false; }
bool CircuitLogic::OffersSwitch(int) const { return false; }
int CircuitLogic::FilesAtStart() const { return layout_->fileCommand >= 0 ? 1 : 0; }
std::string CircuitLogic::OpenAtStart(const std::vector<std::string>& paths) {
  // Only the first path is opened. A negative fileCommand means the layout has no file command,
  // and then nothing is run.
  if (paths.empty() || layout_->fileCommand < 0) return {};
  return RunCommand(layout_->fileCommand, paths.front());
}
std::vector<CircuitLogic::ContextItem> CircuitLogic::ContextItems(int, int, int) { return {}; }

void CircuitLogic::Tick(int timer) {
  const auto i = static_cast<std::size_t>(timer);
  if (timerHandlers_[i]) timerHandlers_[i]();
  // Publishes even when no handler is bound to the timer, unless a batch is under way.
  if (quiet_ == 0) Publish();
}

}  // namespace kit
