// The behaviour side of a window: its circuit state and its handlers, with no display.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/circuit.h"
#include "kit/core/follow.h"
#include "kit/core/layout.h"
#include "kit/core/platform.h"
#include "kit/core/quiz.h"
#include "kit/core/text.h"

namespace kit {

using Launcher = std::function<void(Launch)>;

class CircuitLogic {
 public:
  // The layout must outlive the logic (windows keep theirs in a function-local static).
  explicit CircuitLogic(const WindowLayout& layout);
  virtual ~CircuitLogic();
  CircuitLogic(const CircuitLogic&) = delete;
  CircuitLogic& operator=(const CircuitLogic&) = delete;

  const WindowLayout& layout() const { return *layout_; }
  Circuit& circuit() { return circuit_; }
  const Circuit& circuit() const { return circuit_; }
  // The texts in the language the window speaks: its own Czech catalogue until the
  // program hands it the program's (UseCatalogue), which must then outlive the logic.
  const Catalogue& texts() const { return *texts_; }
  Catalogue& catalogue() { return *texts_; }
  void UseCatalogue(Catalogue& texts) { texts_ = &texts; }
  // What the window shows of its answer while the student predicts it.
  Quiz& quiz() { return quiz_; }
  const Quiz& quiz() const { return quiz_; }

  // Serves a click on a component: its bound handler, or for a gate symbol the launch
  // of its sibling. Components without either ignore the click.
  void Click(int component);
  void Click(std::string_view name) { Click(layout_->Id(name)); }
  // The same at a layout point: on a picture with several links the point picks the
  // part, the link whose anchor lies nearest (without one, the first link).
  void ClickAt(int component, int x, int y);
  // Opens the part of a picture with several that link `link` stands for, as a click on
  // that part would.
  void OpenPart(int component, std::size_t link);
  bool Clickable(int component) const;
  void Tick(int timer);

  // A click by the user (pointer, keyboard or accessibility action), where a click by
  // the link is not: a following window whose circuit the user changes stops following.
  void UserClick(int component);
  void UserClickAt(int component, int x, int y);

  // The window's switches: the buttons captioned "0" or "1", by SwitchName; after them,
  // past the layout's ids, the window's other settings (OnSetting).
  int SwitchNamed(std::string_view name) const;
  std::vector<std::string> SwitchNames() const;
  // Every name a link or --set may set: the switches, then the other settings.
  std::vector<std::string> SettingNames() const;
  // Sets each named switch by a click where it differs, in order; false (and nothing
  // set) if a name is not a switch of the window.
  bool Apply(const std::vector<Setting>& settings);

  // The parent's side of the live links: sends every following child what changed. Runs
  // after each click and tick; the view calls it after its own events too.
  void Publish();
  const Followers& followers() const { return followers_; }
  // Forgets the children that went away (see Followers::HangUps); how many.
  std::size_t DropGoneChildren() { return followers_.DropGone(); }

  using LaunchFailure = kit::LaunchFailure;
  // The failures since last asked, oldest first.
  std::vector<LaunchFailure> TakeLaunchFailures();
  // Starts may go on in the background: `wake` is called on the failing start's thread as soon
  // as there is a failure to take, for `owner` to come back on its own thread and take it.
  // An empty `wake` stops it, if `owner` set it.
  void WakeOnLaunchFailure(const void* owner, std::function<void()> wake);

  // The child's side. Following: the window was opened from a part of another, named by
  // `source` ("čtyřbitová sčítačka, hradlo 7"), and reads that part's changes.
  enum class LinkState { Free, Following, Detached };
  void FollowParent(std::string source);
  // Bytes read from the link, possibly parts of lines; what it does not understand it ignores.
  void FeedLink(std::string_view bytes);
  // The end of the link's input: the parent is gone, and the window is free.
  void EndLink();
  // Follows again from the part's state as the link last told it; only while detached.
  void FollowAgain();
  LinkState linkState() const { return linkState_; }
  // What the window was opened from; empty for a window opened on its own.
  const std::string& source() const { return source_; }
  // The title bar's text: the layout's while free; what the window follows and whether
  // it follows it while linked.
  std::string Title() const;

  // The window menu's own entries (the layout's commands): runs command `index`, with the
  // file the user chose for a file command. Returns what went wrong, for the user to read;
  // empty when it went well.
  virtual std::string RunCommand(int index, const std::string& path);
  // Whether command `index` is checked now (a mark in the menu); no command is by default.
  virtual bool CommandChecked(int index) const;
  // Whether command `index`, or closing the window (-1), would throw away work not yet
  // saved: the view asks first. Nothing would by default.
  virtual bool LosesWork(int index) const;
  // The files named on the command line: at most FilesAtStart() of them, opened before the
  // window shows. Returns what went wrong, for one line on standard error; empty when it
  // went well. By default the layout's file command opens the one file.
  virtual int FilesAtStart() const;
  virtual std::string OpenAtStart(const std::vector<std::string>& paths);

  // What the context menu at a layout point offers besides the window menu: each entry a
  // text, whether it is checked, and what it does. `component` is the one under the
  // point (-1 for none).
  struct ContextItem {
    std::string text;
    bool checked = false;
    std::function<void()> run;
  };
  virtual std::vector<ContextItem> ContextItems(int component, int x, int y);
  // The language changed: a window whose passes word captions in it words them again.
  virtual void Retranslated() {}
  // Whether a picture the layout marks as a possible switch is one now; none is by default.
  virtual bool OffersSwitch(int component) const;

  // Where sibling launches go; the system's start (SystemPlatform) unless a test puts
  // something else here. The links are the system's either way.
  void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
  // A launcher that takes only the name: the sibling gets no link.
  void SetLauncher(std::function<void(std::string_view program)> launcher);

 protected:
  int Id(std::string_view name) const { return layout_->Id(name); }
  // A text in the window's language.
  std::string Tr(std::string_view czech) const { return texts_->Tr(czech); }
  std::string Tr(std::string_view pattern, std::initializer_list<std::string_view> args) const {
    return texts_->Tr(pattern, args);
  }
  void OnClick(std::string_view name, std::function<void()> handler);
  void OnClick(int component, std::function<void()> handler);
  void OnTimer(std::string_view name, std::function<void()> handler);
  // A setting a link may make beside the switches: state the picture shows that no switch
  // of this window sets (the dots of a microprogram another window edits).
  void OnSetting(std::string name, std::function<bool()> get, std::function<void(bool)> set);

  Circuit circuit_;

 private:
  Quiz quiz_;
  Catalogue ownTexts_;
  Catalogue* texts_ = &ownTexts_;
  void Open(int component, const Link* link);
  void Detaching(int component);
  // Sets one switch by a click where it differs.
  void Set(int switchId, bool value);
  // The restore record, then every input as last told.
  void Reach();

  const WindowLayout* layout_;
  std::vector<std::function<void()>> clickHandlers_;
  std::vector<std::function<void()>> timerHandlers_;
  struct HiddenSetting {
    std::string name;
    std::function<bool()> get;
    std::function<void(bool)> set;
  };
  std::vector<HiddenSetting> settings_;
  // Whatever a start reports to, shared so that a start that ends after the window still
  // finds it.
  std::shared_ptr<LaunchReports> failures_;
  Launcher launcher_;
  Followers followers_;
  int quiet_ = 0;  // while above 0, clicks do not publish: a batch publishes once

  LinkState linkState_ = LinkState::Free;
  std::string source_;
  LineReader reader_;
  std::vector<std::pair<int, bool>> restore_;  // switch, value: the last restore record
  std::vector<std::pair<int, bool>> latest_;   // switch, value: each input as last told
};

}  // namespace kit
