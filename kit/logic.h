// The behaviour side of a window: its circuit state and its handlers, with no display.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/circuit.h"
#include "kit/layout.h"

namespace kit {

using Launcher = std::function<void(std::string_view program)>;

class CircuitLogic {
 public:
  // The layout must outlive the logic (windows keep theirs in a function-local static).
  explicit CircuitLogic(const WindowLayout& layout);
  virtual ~CircuitLogic() = default;
  CircuitLogic(const CircuitLogic&) = delete;
  CircuitLogic& operator=(const CircuitLogic&) = delete;

  const WindowLayout& layout() const { return *layout_; }
  Circuit& circuit() { return circuit_; }
  const Circuit& circuit() const { return circuit_; }

  // Serves a click on a component: its bound handler, or for a gate symbol the launch
  // of its sibling. Components without either ignore the click.
  void Click(int component);
  void Click(std::string_view name) { Click(layout_->Id(name)); }
  bool Clickable(int component) const;
  void Tick(int timer);

  // The window menu's own entries (the layout's commands): runs command `index`, with the
  // file the user chose for a file command. Returns what went wrong, for the user to read;
  // empty when it went well.
  virtual std::string RunCommand(int index, const std::string& path);
  // Whether command `index` is checked now (a mark in the menu); no command is by default.
  virtual bool CommandChecked(int index) const;

  // What a component's context menu offers besides the window menu: each entry a text,
  // whether it is checked, and what it does.
  struct ContextItem {
    std::string text;
    bool checked = false;
    std::function<void()> run;
  };
  virtual std::vector<ContextItem> ContextItems(int component);

  // Where sibling launches go; LaunchSibling unless a test puts something else here.
  void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

 protected:
  int Id(std::string_view name) const { return layout_->Id(name); }
  void OnClick(std::string_view name, std::function<void()> handler);
  void OnTimer(std::string_view name, std::function<void()> handler);

  Circuit circuit_;

 private:
  const WindowLayout* layout_;
  std::vector<std::function<void()>> clickHandlers_;
  std::vector<std::function<void()>> timerHandlers_;
  Launcher launcher_;
};

}  // namespace kit
