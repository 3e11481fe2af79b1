#include "kit/view/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>
#include <string>
#include <vector>

#include "kit/view/circuit_window.h"
#include "kit/core/layout.h"
#include "kit/core/quiz.h"
#include "kit/core/text.h"
#include "kit/view/language.h"
#include "kit/view/zoom.h"

namespace kit {

QString AccessibleWindowName(const WindowLayout& layout, const Catalogue& texts) {
  return T(texts, WindowName(layout));
}

namespace {
ShowsLookup shows = nullptr;
}  // namespace

void SetShowsLookup(ShowsLookup lookup) { shows = lookup; }

QString AccessibleLaunchName(const Component& picture, const Catalogue& texts) {
  if (!picture.accessibleName.empty()) return T(texts, picture.accessibleName);
  const std::string_view name = shows ? shows(picture.launches) : std::string_view{};
  const std::string_view said = name.empty() ? std::string_view(picture.launches) : name;
  return T(texts, said);
}

bool IsReadout(const Component& component) {
  const bool lamp = component.kind == Kind::Picture && component.launches.empty();
  return (component.kind == Kind::Label || lamp) && !component.accessibleName.empty();
}

namespace {

ReadoutListener& Listener() {
  static ReadoutListener listener;
  return listener;
}

// A read-out or a launching picture: painted by the canvas, so it has no widget of its
// own and lives as long as its window.
class ItemAccessible : public QAccessibleInterface {
 public:
  explicit ItemAccessible(CircuitWindow* window) : window_(window) {}

  // The layout component it stands for; -1 for a read-out worded from several.
  virtual int component() const { return -1; }
  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  // On the screen where it is painted, at the window's zoom and the screen's density.
  QRect rect() const override {
    if (!window_) return {};
    const QRect box = ToLogical(DeviceBox(), window_->devicePixelRatioF());
    return QRect(window_->mapToGlobal(box.topLeft()), box.size());
  }

 protected:
  virtual QRect DeviceBox() const = 0;
  const Component& layoutEntry() const { return window_->logic().layout()[component()]; }
  // Texts in the window's language.
  QString T(std::string_view czech) const { return window_ ? window_->T(czech) : QString(); }
  QString T(std::string_view pattern, std::initializer_list<std::string_view> args) const {
    return window_ ? window_->T(pattern, args) : QString();
  }
  std::string Tr(std::string_view czech) const { return window_ ? window_->logic().texts().Tr(czech) : std::string(); }

  QPointer<CircuitWindow> window_;
};

// A read-out: its text is what it shows, read only, and a change is told with the old and
// the new text.
class ReadoutAccessible : public ItemAccessible, public QAccessibleTextInterface {
 public:
  using ItemAccessible::ItemAccessible;

  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    if (!window_ || !window_->isVisible()) s.invisible = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (!window_) return {};
    switch (t) {
      case QAccessible::Name: return Name();
      case QAccessible::Value: return Caption();
      case QAccessible::Description: return Description();
      default: return {};
    }
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
  }

  // Tells of the text if it differs from what was last told.
  void Announce() {
    const QString now = Caption();
    if (now == announced_) return;
    QAccessibleTextUpdateEvent event(this, 0, announced_, now);
    if (Listener()) Listener()(Name(), announced_, now);
    announced_ = now;
    QAccessible::updateAccessibility(&event);
  }
  void Remember() { announced_ = Caption(); }

  // Text: the caption, read only, with no cursor or selection.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return Caption().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Caption().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 protected:
  virtual QString Name() const = 0;
  virtual QString Caption() const = 0;
  virtual QString Description() const { return {}; }

 private:
  QString announced_;
};

// A named label, whose text is its caption, or a named lamp, whose text is its bit. While
// the quiz hides the answer, an asked one is a button whose text is the prediction and
// whose press makes the next; once checked, its description says whether it was right.
class LabelReadout : public ReadoutAccessible, public QAccessibleActionInterface {
 public:
  LabelReadout(CircuitWindow* window, int component) : ReadoutAccessible(window), component_(component) {}
  int component() const override { return component_; }

  QAccessible::Role role() const override { return Asked() >= 0 ? QAccessible::Button : QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s = ReadoutAccessible::state();
    if (Asked() >= 0) {
      s.readOnly = false;
      s.focusable = true;
      s.focused = window_->FocusedPicture() == component_;
    }
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ActionInterface && Asked() >= 0) return static_cast<QAccessibleActionInterface*>(this);
    return ReadoutAccessible::interface_cast(t);
  }
  QStringList actionNames() const override { return Asked() >= 0 ? QStringList{pressAction(), setFocusAction()} : QStringList{}; }
  void doAction(const QString& action) override {
    const int asked = Asked();
    if (asked < 0) return;
    if (action == pressAction()) window_->Predict(asked);
    else if (action == setFocusAction()) window_->FocusPicture(component_);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
  }

 private:
  // The asked output it is while the answer is hidden; -1 otherwise.
  int Asked() const {
    if (!window_) return -1;
    const Quiz& quiz = window_->logic().quiz();
    return quiz.hidden() ? quiz.IndexOf(component_) : -1;
  }
  QRect DeviceBox() const override {
    if (Asked() >= 0) return window_->canvas().Scaled(window_->canvas().QuizItemRect(Asked()));
    return window_->canvas().DeviceBoxOf(component_);
  }
  QString Name() const override { return T(layoutEntry().accessibleName); }
  QString Description() const override {
    const Quiz& quiz = window_->logic().quiz();
    if (const int index = quiz.IndexOf(component_); index >= 0 && quiz.MarkOf(index) != Quiz::Mark::None) {
      if (quiz.MarkOf(index) == Quiz::Mark::Right) return T("správně");
      return T("chybně, je %1", {Tr(quiz.Truth(window_->logic().circuit(), index))});
    }
    return T(layoutEntry().accessibleDescription);
  }
  QString Caption() const override {
    if (!window_) return {};
    const Quiz& quiz = window_->logic().quiz();
    if (const int asked = Asked(); asked >= 0) return QString::fromStdString(Tr(quiz.Prediction(asked)));
    if (quiz.Veils(component_)) return QStringLiteral("?");
    const Circuit& circuit = window_->logic().circuit();
    if (layoutEntry().kind == Kind::Picture) return circuit.IsLit(component_) ? QStringLiteral("1") : QStringLiteral("0");
    return QString::fromStdString(window_->canvas().Shown(component_));
  }
  int component_;
};

// The quiz's tally, "správně N z M": shown while the quiz is on.
class TallyAccessible : public ReadoutAccessible {
 public:
  using ReadoutAccessible::ReadoutAccessible;

 private:
  QRect DeviceBox() const override { return window_->canvas().Scaled(window_->canvas().TallyRect()); }
  QString Name() const override { return T("zkoušení"); }
  QString Caption() const override {
    return window_ ? QString::fromStdString(Tr(window_->logic().quiz().Tally())) : QString();
  }
};

// A read-out the layout words from the window's state.
class SpokenAccessible : public ReadoutAccessible {
 public:
  SpokenAccessible(CircuitWindow* window, const SpokenReadout& spoken) : ReadoutAccessible(window), spoken_(&spoken) {}

 private:
  QRect DeviceBox() const override { return window_->canvas().Scaled(ToQRect(spoken_->box)); }
  QString Name() const override { return T(spoken_->name); }
  QString Caption() const override {
    if (!window_) return {};
    if (window_->logic().quiz().VeilsSpoken(spoken_->name)) return QStringLiteral("?");
    return QString::fromStdString(spoken_->text(window_->logic().circuit(), window_->logic().texts()));
  }
  const SpokenReadout* spoken_;  // in the layout, which outlives every window
};

class PictureAccessible : public ItemAccessible, public QAccessibleActionInterface {
 public:
  PictureAccessible(CircuitWindow* window, int component) : ItemAccessible(window), component_(component) {}
  int component() const override { return component_; }

  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    if (window_ && window_->FocusedPicture() == component_) s.focused = true;
    if (!window_ || !window_->isVisible()) s.invisible = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (!window_) return {};
    switch (t) {
      case QAccessible::Name: return AccessibleLaunchName(layoutEntry(), window_->logic().texts());
      case QAccessible::Description: {
        const QString opens = AccessibleLaunchName(layoutEntry(), window_->logic().texts());
        const std::string& written = layoutEntry().accessibleDescription;
        return written.empty() ? T("Otevře: %1", {opens.toStdString()})
                               : T("%1, otevře: %2", {Tr(written), opens.toStdString()});
      }
      default: return {};
    }
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& action) override {
    if (!window_) return;
    if (action == pressAction()) window_->Serve(component_);
    else if (action == setFocusAction()) window_->FocusPicture(component_);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{QStringLiteral("Return"), QStringLiteral("Space")} : QStringList{};
  }

 private:
  QRect DeviceBox() const override { return window_->canvas().DeviceBoxOf(component_); }
  int component_;
};

// A switch acts through the window exactly as a click does; its checked state is its bit.
// Like any checkable button in Qt it reads as a check box (a toggle on the bus).
class SwitchAccessible : public QAccessibleWidget {
 public:
  explicit SwitchAccessible(SwitchButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QAccessible::Role role() const override {
    return static_cast<const SwitchButton*>(widget())->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const auto* b = static_cast<const SwitchButton*>(widget());
    s.checkable = b->isCheckable();
    s.checked = b->isChecked();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return static_cast<const SwitchButton*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    QStringList names{pressAction()};
    if (static_cast<const SwitchButton*>(widget())->isCheckable()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    auto* b = static_cast<SwitchButton*>(widget());
    if (!b->isEnabled()) return;
    if (action == pressAction() || (action == toggleAction() && b->isCheckable())) {
      // A button of the window's own, not of its layout ("Ověřit"), acts as clicked.
      if (b->component() < 0) b->click();
      else if (auto* w = dynamic_cast<CircuitWindow*>(b->window())) w->Serve(b->component());
      return;
    }
    QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{QStringLiteral("Space")} : QAccessibleWidget::keyBindingsForAction(action);
  }
};

class WindowAccessible;

// The windows assistive technology has met, and only those, hear of their changes: a
// window nobody asked about spends nothing on wording its read-outs.
std::map<const CircuitWindow*, WindowAccessible*>& Met() {
  static std::map<const CircuitWindow*, WindowAccessible*> met;
  return met;
}

// The window: its buttons in tab order, then its labelled read-outs in layout order, the
// worded ones, then its launching pictures in reading order.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(CircuitWindow* window) : QAccessibleWidget(window, QAccessible::Window), window_(window) {
    const WindowLayout& layout = window->logic().layout();
    for (int id = 0; id < layout.size(); ++id)
      if (IsReadout(layout[id])) KeepReadout(new LabelReadout(window, id));
    for (const SpokenReadout& spoken : layout.spoken) KeepReadout(new SpokenAccessible(window, spoken));
    if (window->logic().quiz().offered()) {
      tally_ = new TallyAccessible(window);
      KeepReadout(tally_);
    }
    for (int id : window->LaunchPictures()) Keep(new PictureAccessible(window, id));
    Met()[window] = this;
  }
  ~WindowAccessible() override {
    Met().erase(window_);
    for (QAccessible::Id id : ids_)
      if (QAccessible::accessibleInterface(id) != nullptr) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return AccessibleWindowName(circuitWindow()->logic().layout(), circuitWindow()->logic().texts());
    return QAccessibleWidget::text(t);
  }
  // The quiz's button and tally are there while it is on.
  int childCount() const override {
    const bool quiz = QuizOn();
    return static_cast<int>(circuitWindow()->ButtonOrder().size() + items_.size()) + (quiz ? 1 : 0) -
           (tally_ != nullptr && !quiz ? 1 : 0);
  }
  QAccessibleInterface* child(int index) const override {
    const auto& buttons = circuitWindow()->ButtonOrder();
    if (index < 0) return nullptr;
    auto i = static_cast<std::size_t>(index);
    if (i < buttons.size()) return QAccessible::queryAccessibleInterface(circuitWindow()->button(buttons[i]));
    i -= buttons.size();
    const bool quiz = QuizOn();
    if (quiz && i-- == 0) return QAccessible::queryAccessibleInterface(circuitWindow()->CheckButton());
    for (ItemAccessible* item : items_) {
      if (item == tally_ && !quiz) continue;
      if (i-- == 0) return item;
    }
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const CircuitWindow* w = circuitWindow();
    if (const int picture = w->FocusedPicture(); picture >= 0) return Item(picture);
    return QAccessibleWidget::focusChild();
  }

  ItemAccessible* Item(int component) const {
    for (ItemAccessible* item : items_)
      if (item->component() == component) return item;
    return nullptr;
  }

  // Tells of every read-out whose text the last pass changed.
  void Announce(const std::vector<int>& changed) {
    for (int id : changed)
      if (IsReadout(circuitWindow()->logic().layout()[id]))
        if (auto* readout = dynamic_cast<ReadoutAccessible*>(Item(id))) readout->Announce();
    for (ReadoutAccessible* readout : readouts_)
      if (readout->component() < 0) readout->Announce();
  }

 private:
  CircuitWindow* circuitWindow() const { return static_cast<CircuitWindow*>(widget()); }
  bool QuizOn() const { return circuitWindow()->logic().quiz().on(); }
  void Keep(ItemAccessible* item) {
    items_.push_back(item);
    ids_.push_back(QAccessible::registerAccessibleInterface(item));
  }
  void KeepReadout(ReadoutAccessible* readout) {
    readout->Remember();
    readouts_.push_back(readout);
    Keep(readout);
  }

  const CircuitWindow* window_;  // the key it is met under, even while the window goes
  std::vector<ItemAccessible*> items_;
  std::vector<ReadoutAccessible*> readouts_;
  ReadoutAccessible* tally_ = nullptr;
  std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<CircuitWindow*>(object)) return new WindowAccessible(window);
  if (auto* button = dynamic_cast<SwitchButton*>(object)) return new SwitchAccessible(button);
  return nullptr;
}

WindowAccessible* InterfaceOf(CircuitWindow& window) {
  return dynamic_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(&window));
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}

void NotifyChanges(const CircuitWindow& window, const std::vector<int>& changed) {
  if (changed.empty()) return;
  if (const auto met = Met().find(&window); met != Met().end()) met->second->Announce(changed);
}

void NotifyQuiz(const CircuitWindow& window, const std::vector<int>& changed) {
  const auto met = Met().find(&window);
  if (met == Met().end()) return;
  met->second->Announce(changed);
  QAccessibleEvent reorder(met->second, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&reorder);
}

void SetReadoutListener(ReadoutListener listener) { Listener() = std::move(listener); }

void NotifyPictureFocus(CircuitWindow& window, int component) {
  if (!QAccessible::isActive()) return;
  if (WindowAccessible* iface = InterfaceOf(window)) {
    if (ItemAccessible* item = iface->Item(component)) {
      QAccessibleEvent event(item, QAccessible::Focus);
      QAccessible::updateAccessibility(&event);
    }
  }
}

}  // namespace kit
