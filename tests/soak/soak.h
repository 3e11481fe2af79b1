// Long seeded random click sequences through a window, every click checked against a
// model of the circuit that is written here, apart from the window's own code.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/layout.h"
#include "kit/core/logic.h"

namespace soak {

// What a window must show after each action: the value of every net (all its pieces
// alike), the caption of every control it names, and its timers. Pictures and
// captions it does not name must keep their layout values.
class Model {
 public:
  struct Action {
    int id;  // component, or timer when `timer`
    bool timer;
    int weight;
  };

  explicit Model(const kit::WindowLayout& layout) : layout_(&layout) {}
  virtual ~Model() = default;
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  const kit::WindowLayout& layout() const { return *layout_; }
  const std::vector<Action>& actions() const { return actions_; }
  const std::vector<std::vector<int>>& nets() const { return nets_; }
  const std::string& netName(std::size_t net) const { return netNames_[net]; }
  bool value(std::size_t net) const { return values_[net] != 0; }
  const std::vector<int>& captioned() const { return captioned_; }
  const std::string& caption(std::size_t k) const { return captions_[k]; }
  std::string ActionName(const Action& action) const;
  // Set when the layout does not hold what the model was written for.
  const std::string& setupError() const { return setupError_; }

  // False for an action that cannot happen now (a timer that is not running).
  virtual bool Can(std::size_t /*action*/) const { return true; }
  // The model's own reaction to actions()[action]; Publish follows.
  virtual void Do(std::size_t action) = 0;
  // Writes every net value and caption from the model's state.
  virtual void Publish() = 0;
  virtual bool TimerRunning(int /*timer*/) const { return false; }

  // Windows whose every picture the model does not name (transistor stages, tables)
  // are also compared whole with a fresh window brought to the model's state by the
  // shortest clicks: ReplayKey names that state, Replay gives the clicks.
  virtual bool Replays() const { return false; }
  virtual int ReplayKey() const { return 0; }
  virtual std::vector<int> Replay() const { return {}; }
  // Window variables worth comparing; an empty string when they agree.
  virtual std::string CheckVariables(const kit::CircuitLogic&) const { return {}; }

 protected:
  int Id(std::string_view name) const { return layout_->Id(name); }
  // The control that assistive technology knows by this name.
  int Accessible(std::string_view name);
  void AddAction(int id, int weight = 1) { actions_.push_back({id, false, weight}); }
  void AddAction(std::string_view control, int weight = 1) { AddAction(Id(control), weight); }
  void AddTimerAction(std::string_view timer, int weight) {
    actions_.push_back({layout_->TimerId(timer), true, weight});
  }
  int AddNet(std::string name, std::vector<int> pieces);
  int AddNet(std::string name, std::initializer_list<const char*> pieces);
  int AddCaption(int id);
  int AddCaption(std::string_view control) { return AddCaption(Id(control)); }

  void Set(int net, bool value) { values_[static_cast<std::size_t>(net)] = value; }
  void Show(int caption, std::string text) { captions_[static_cast<std::size_t>(caption)] = std::move(text); }
  void ShowBit(int caption, bool bit) { Show(caption, bit ? "1" : "0"); }
  void Fail(std::string error) {
    if (setupError_.empty()) setupError_ = std::move(error);
  }

 private:
  const kit::WindowLayout* layout_;
  std::vector<Action> actions_;
  std::vector<std::vector<int>> nets_;
  std::vector<std::string> netNames_;
  std::vector<std::uint8_t> values_;
  std::vector<int> captioned_;
  std::vector<std::string> captions_;
  std::string setupError_;
};

struct Window {
  const char* name;
  std::function<std::unique_ptr<kit::CircuitLogic>()> make;
  std::function<std::unique_ptr<Model>()> model;
};

// For test names and failure messages.
inline void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

// Every window the soak covers.
const std::vector<Window>& Windows();

struct Settings {
  std::uint64_t seed;
  long actions;
  long pictureEvery;  // 0: no rendered checks
};

// The seed comes from SOAK_SEED and the length may be multiplied by SOAK_SCALE.
Settings FromEnvironment(long defaultActions, long pictureEvery);

// Runs the soak; an empty string when every check held, otherwise what failed first,
// with the seed and the action's index for a replay. `rendered` drives the actions
// through an offscreen window and compares its picture every `pictureEvery` actions.
std::string Run(const Window& window, const Settings& settings, bool rendered);

}  // namespace soak
