/*
 * Routes a window's clicks and timer ticks to handlers stored by index. Derived classes bind by
 * name through OnClick and OnTimer, which turn the name into the layout's index once; Click and
 * Tick then only look it up. The tables are sized from the layout at construction, so its
 * components and timers must all be there by then.
 */
#include "kit/logic.h"

#include "kit/launch.h"

namespace kit {

CircuitLogic::CircuitLogic(const WindowLayout& layout)
    : circuit_(layout),
      layout_(&layout),
      clickHandlers_(layout.components.size()),
      timerHandlers_(layout.timers.size()),
      launcher_([](std::string_view program) { LaunchSibling(program); }) {}

void CircuitLogic::OnClick(std::string_view name, std::function<void()> handler) {
  clickHandlers_[static_cast<std::size_t>(Id(name))] = std::move(handler);
}

void CircuitLogic::OnTimer(std::string_view name, std::function<void()> handler) {
  timerHandlers_[static_cast<std::size_t>(layout_->TimerId(name))] = std::move(handler);
}

bool CircuitLogic::Clickable(int component) const {
  const auto i = static_cast<std::size_t>(component);
  // Holds the same two cases as Click; a change to one needs the other changed too.
  return clickHandlers_[i] || !layout_->components[i].launches.empty();
}

void CircuitLogic::Click(int component) {
  const auto i = static_cast<std::size_t>(component);
  if (clickHandlers_[i]) {
    clickHandlers_[i]();
  } else if (const std::string& sibling = layout_->components[i].launches; !sibling.empty()) {
    launcher_(sibling);
  }
}

std::string CircuitLogic::RunCommand(int, const std::string&) { return {}; }
bool CircuitLogic::CommandChecked(int) const { return false; }
std::vector<CircuitLogic::ContextItem> CircuitLogic::ContextItems(int) { return {}; }

void CircuitLogic::Tick(int timer) {
  const auto i = static_cast<std::size_t>(timer);
  if (timerHandlers_[i]) timerHandlers_[i]();
}

}  // namespace kit
