/*
 * Turns the core's descriptions of a circuit window into Qt accessibility objects. Factory hands
 * Qt a WindowAccessible for a window and a SwitchAccessible for a button, and the window's
 * interface makes an ItemAccessible for each part it paints. Questions are answered by describing
 * the part anew, and actions go back through the window, mostly by Perform(). Changes flow the
 * other way: NotifyChanges and NotifyQuiz look the window up in Met(), and its items compare their
 * text with what they last told. The factory has to be installed before Qt first asks about a
 * window.
 */
#include "kit/view/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <QWindow>
#include <map>
#include <string>
#include <vector>

#include "kit/core/layout.h"
#include "kit/core/text.h"
#include "kit/view/circuit_window.h"
#include "kit/view/language.h"
#include "kit/view/zoom.h"

namespace kit {

// The size goes along with the pointer because a string_view need not end in a null character.
std::string NativeKey(std::string_view portable) {
  return QKeySequence(QString::fromUtf8(portable.data(), static_cast<qsizetype>(portable.size())))
      .toString(QKeySequence::NativeText)
      .toStdString();
}

QString AccessibleWindowName(const WindowLayout& layout, const Catalogue& texts) {
  return T(texts, WindowName(layout));
}

namespace {

// One slot for the whole process, empty until SetReadoutListener() fills it. Announce() tests it
// first, since calling an empty std::function throws.
ReadoutListener& Listener() {
  static ReadoutListener listener;
  return listener;
}

QAccessible::Role QtRole(Role role) {
  switch (role) {
    case Role::Window: return QAccessible::Window;
    case Role::Button: return QAccessible::Button;
    case Role::CheckBox: return QAccessible::CheckBox;
    case Role::StaticText: break;
  }
  return QAccessible::StaticText;
}

// These are Qt's own untranslated names, the ones that come back in doAction(), so Offered() can
// compare them as strings.
QString QtAction(Act act) {
  switch (act) {
    case Act::Press: return QAccessibleActionInterface::pressAction();
    case Act::Toggle: return QAccessibleActionInterface::toggleAction();
    case Act::Focus: break;
  }
  return QAccessibleActionInterface::setFocusAction();
}

// A copy: what the core offers is described anew at every question, and gone with it.
std::optional<Offer> Offered(const Heard& heard, const QString& action) {
  // Each offer is translated forward to its Qt name, so there is no reverse table to keep in step
  // with QtAction(). If two offers carry the same act, the first is taken.
  for (const Offer& offer : heard.actions)
    if (QtAction(offer.act) == action) return offer;
  return std::nullopt;
}

QStringList Keys(const Heard& heard, const QString& action) {
  QStringList keys;
  if (const std::optional<Offer> offer = Offered(heard, action))
    for (std::string_view key : offer->keys) keys << QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
  return keys;
}

// Kinds of text the core does not word, such as Help, come back empty.
QString Text(const Heard& heard, QAccessible::Text t) {
  switch (t) {
    case QAccessible::Name: return QString::fromStdString(heard.name);
    case QAccessible::Value: return QString::fromStdString(heard.value);
    case QAccessible::Description: return QString::fromStdString(heard.description);
    default: return {};
  }
}

// A part the canvas paints (a read-out or a launching picture): it has no widget of its
// own and lives as long as its window. What it says comes from the core; it only carries
// that to Qt, and its actions back to the window.
class ItemAccessible : public QAccessibleInterface, public QAccessibleTextInterface, public QAccessibleActionInterface {
 public:
  ItemAccessible(CircuitWindow* window, Part part) : window_(window), part_(part) {}

  const Part& part() const { return part_; }
  // The layout component it stands for; -1 for a read-out worded from several.
  int component() const {
    // ItemOf() searches by this number, so asking it for -1 would find the first part without a
    // component rather than nothing; focusChild() rules that out before it asks.
    return part_.kind == Part::Kind::Readout || part_.kind == Part::Kind::Picture ? part_.index : -1;
  }
  // The QPointer turns null when the window is destroyed, so an interface that Qt still holds then
  // reports itself invalid.
  bool isValid() const override { return !window_.isNull(); }
  // With no QObject behind it, the part is known to Qt by the id it gets on registration, and
  // events about it are built from the interface itself.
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
    // PartBox() is in device pixels while Qt wants logical ones on the screen, so the box is
    // converted before it is moved. The move leaves the size alone, so mapping the corner is
    // enough.
    if (!window_) return {};
    const QRect box = ToLogical(window_->PartBox(part_), window_->devicePixelRatioF());
    return QRect(window_->mapToGlobal(box.topLeft()), box.size());
  }

  QAccessible::Role role() const override { return window_ ? QtRole(Shape().role) : QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!window_ || !window_->isVisible()) s.invisible = true;
    if (!window_) return s;
    const Heard heard = Shape();
    s.readOnly = heard.readOnly;
    if (heard.focusable) {
      s.focusable = true;
      // The window widget holds the keyboard focus on behalf of its painted parts, so the window
      // has to say which of them has it.
      s.focused = window_->FocusedPicture() == component();
    }
    return s;
  }
  QString text(QAccessible::Text t) const override { return window_ ? Text(Now(), t) : QString(); }
  // The casts are needed: each base class lies at its own offset in the object, and a plain `this`
  // turned into void* would point Qt at the wrong one.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface && part_.kind != Part::Kind::Picture)
      return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::ActionInterface && window_ && !Shape().actions.empty())
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // Actions: as the core offers them.
  QStringList actionNames() const override {
    QStringList names;
    if (window_)
      for (const Offer& offer : Shape().actions) names << QtAction(offer.act);
    return names;
  }
  void doAction(const QString& action) override {
    if (!window_) return;
    // The name is checked against the offers of this moment, so an action listed earlier and since
    // withdrawn does nothing. Perform() may run a pass that ends in Announce() on this same item.
    if (const std::optional<Offer> offer = Offered(Shape(), action)) window_->Perform(part_, offer->act);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    return window_ ? Keys(Shape(), action) : QStringList{};
  }

  // Tells of the text if it differs from what was last told.
  void Announce() {
    const Heard heard = Now();
    const QString now = QString::fromStdString(heard.value);
    if (now == announced_) return;
    // The whole text is given as replaced: going from "15" to "16", the event says that "15" went
    // and "16" came at offset 0, without seeking the digit that differs.
    QAccessibleTextUpdateEvent event(this, 0, announced_, now);
    if (Listener()) Listener()(QString::fromStdString(heard.name), announced_, now);
    // The event has its own copy of the old text, so this can move on before Qt is told; a call
    // that comes back here during the update then finds nothing new.
    announced_ = now;
    QAccessible::updateAccessibility(&event);
  }
  void Remember() { announced_ = Caption(); }

  // Text: the value, read only, with no cursor or selection.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // A range past the end is cut short: of "abcd", text(2, 5) asks for 3 characters from 2 and gets
  // "cd".
  QString text(int start, int end) const override { return Caption().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Caption().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // One run without attributes spans the whole text, so a reader going from run to run is done
  // after the first.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  // Needs a live window. Announce() is called through the window's own notifications; the other
  // callers of Now() and Shape() test window_ first.
  Heard Now() const { return window_->access().Describe(part_); }
  // What it is and offers, without its texts.
  Heard Shape() const { return window_->access().Describe(part_, nullptr, false); }
  QString Caption() const { return window_ ? QString::fromStdString(Now().value) : QString(); }

  QPointer<CircuitWindow> window_;
  Part part_;
  QString announced_;
};

// A button of the window: a widget, so Qt keeps its focus and geometry; what it says and
// offers comes from the core.
class SwitchAccessible : public QAccessibleWidget {
 public:
  explicit SwitchAccessible(SwitchButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QAccessible::Role role() const override {
    const CircuitWindow* w = owner();
    return w ? QtRole(Now(*w, false).role) : QAccessible::Button;
  }
  QAccessible::State state() const override {
    // Focus, visibility and the like stay as Qt finds them; the two check flags are then set from
    // the core.
    QAccessible::State s = QAccessibleWidget::state();
    if (const CircuitWindow* w = owner()) {
      const Heard heard = Now(*w, false);
      s.checkable = heard.checkable;
      s.checked = heard.checked;
    }
    return s;
  }
  QString text(QAccessible::Text t) const override {
    const CircuitWindow* w = owner();
    if (w != nullptr && (t == QAccessible::Name || t == QAccessible::Value || t == QAccessible::Description))
      return Text(Now(*w), t);
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    const CircuitWindow* w = owner();
    if (w == nullptr) return QAccessibleWidget::actionNames();
    QStringList names;
    for (const Offer& offer : Now(*w, false).actions)
      // Qt gives the focus only to a widget that takes it.
      if (offer.act != Act::Focus || (widget()->isEnabled() && widget()->focusPolicy() != Qt::NoFocus))
        names << QtAction(offer.act);
    return names;
  }
  void doAction(const QString& action) override {
    CircuitWindow* w = owner();
    // Perform() serves a button's component directly, past the widget's own enabled test, so that
    // test has to be made here.
    if (w == nullptr || !widget()->isEnabled()) return;
    const std::optional<Offer> offer = Offered(Now(*w, false), action);
    if (!offer) return;
    if (offer->act == Act::Focus) QAccessibleWidget::doAction(action);
    else w->Perform(Self(), offer->act);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    const CircuitWindow* w = owner();
    return w ? Keys(Now(*w, false), action) : QStringList{};
  }

 private:
  // Null for a button without a parent or with another kind of parent; the methods then fall back
  // on Qt's answer, a plain button role or nothing.
  CircuitWindow* owner() const { return dynamic_cast<CircuitWindow*>(widget()->parentWidget()); }
  Part Self() const {
    // The cast holds because Factory() makes this interface for a SwitchButton alone. A negative
    // component marks the quiz's check button, which has no place in the layout.
    const int component = static_cast<const SwitchButton*>(widget())->component();
    return component < 0 ? Part{Part::Kind::Check, -1} : Part{Part::Kind::Button, component};
  }
  Heard Now(const CircuitWindow& w, bool words = true) const {
    return w.access().Describe(Self(), w.CheckComponent(), words);
  }
};

class WindowAccessible;

// The windows assistive technology has met, and only those, hear of their changes: a
// window nobody asked about spends nothing on wording its read-outs.
std::map<const CircuitWindow*, WindowAccessible*>& Met() {
  static std::map<const CircuitWindow*, WindowAccessible*> met;
  return met;
}

// The window: its children in the order the core gives them.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(CircuitWindow* window) : QAccessibleWidget(window, QAccessible::Window), window_(window) {
    for (const Part& part : window->access().items()) {
      auto* item = new ItemAccessible(window, part);
      // Sets the text to compare with; otherwise the first announcement would report the item's
      // whole text as new.
      item->Remember();
      items_.push_back(item);
      // Registering gives the item to Qt's cache, which owns it from then on: the destructor
      // removes it by its id, not with delete.
      ids_.push_back(QAccessible::registerAccessibleInterface(item));
    }
    Met()[window] = this;
  }
  ~WindowAccessible() override {
    // Taken out first, so that no notification can reach an interface that is being torn down.
    Met().erase(window_);
    for (QAccessible::Id id : ids_)
      if (QAccessible::accessibleInterface(id) != nullptr) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QString::fromStdString(circuitWindow()->access().WindowName());
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<Part>& children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    const Part& part = children[static_cast<std::size_t>(index)];
    // Buttons are widgets whose interfaces Qt keeps or makes through Factory(), while painted
    // parts come from items_. The core's order may mix the two.
    switch (part.kind) {
      case Part::Kind::Button: return QAccessible::queryAccessibleInterface(circuitWindow()->button(part.index));
      case Part::Kind::Check: return QAccessible::queryAccessibleInterface(circuitWindow()->CheckButton());
      default: return Item(part);
    }
  }
  // Comparing pointers works because child() gives the same object at each call, from Qt's cache
  // or from items_.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  // Searched from the last child back, so where two boxes overlap the later one is found.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = childCount() - 1; i >= 0; --i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (const int picture = circuitWindow()->FocusedPicture(); picture >= 0) return ItemOf(picture);
    return QAccessibleWidget::focusChild();
  }

  ItemAccessible* Item(const Part& part) const {
    for (ItemAccessible* item : items_)
      if (item->part() == part) return item;
    return nullptr;
  }
  // The read-out or picture standing for a layout component.
  ItemAccessible* ItemOf(int component) const {
    for (ItemAccessible* item : items_)
      if (item->component() == component) return item;
    return nullptr;
  }

  // Tells of every read-out the core says a pass that changed `changed` retells.
  void Announce(const std::vector<int>& changed) {
    for (const Part& part : circuitWindow()->access().Retold(changed))
      if (ItemAccessible* item = Item(part)) item->Announce();
  }

 private:
  CircuitWindow* circuitWindow() const { return static_cast<CircuitWindow*>(widget()); }
  // The children change only as the quiz goes on or off.
  const std::vector<Part>& Children() const {
    // childrenKnown_ makes the first call fill the list whatever state the quiz is in. The
    // reference returned is to this cache, so its contents are replaced when the quiz is turned.
    const bool quiz = circuitWindow()->logic().quiz().on();
    if (!childrenKnown_ || quiz != childrenQuiz_) {
      children_ = circuitWindow()->access().Children();
      childrenQuiz_ = quiz;
      childrenKnown_ = true;
    }
    return children_;
  }

  const CircuitWindow* window_;  // the key it is met under, even while the window goes
  // Owned by Qt's cache; ids_ holds their ids in the same order.
  std::vector<ItemAccessible*> items_;
  std::vector<QAccessible::Id> ids_;
  mutable std::vector<Part> children_;
  mutable bool childrenQuiz_ = false;
  mutable bool childrenKnown_ = false;
};

// The class name is ignored and the object itself is cast, so subclasses are recognised too. Null
// leaves the object to Qt's other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<CircuitWindow*>(object)) return new WindowAccessible(window);
  if (auto* button = dynamic_cast<SwitchButton*>(object)) return new SwitchAccessible(button);
  return nullptr;
}

// Makes the interface if there is none yet, whereas Met() finds just those already made.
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
  // An empty `changed` does not end the call, unlike in NotifyChanges(): the children may differ
  // although no read-out does.
  if (met == Met().end()) return;
  met->second->Announce(changed);
  QAccessibleEvent reorder(met->second, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&reorder);
}

void SetReadoutListener(ReadoutListener listener) { Listener() = std::move(listener); }

void NotifyPictureFocus(CircuitWindow& window, int component) {
  // InterfaceOf() would build the interface with all its items, so without active assistive
  // technology a move of the focus stops here.
  if (!QAccessible::isActive()) return;
  if (WindowAccessible* iface = InterfaceOf(window)) {
    if (ItemAccessible* item = iface->ItemOf(component)) {
      QAccessibleEvent event(item, QAccessible::Focus);
      QAccessible::updateAccessibility(&event);
    }
  }
}

}  // namespace kit
