/*
 * Turns a window's layout, circuit and quiz into what assistive technology and the keyboard meet.
 * The Access constructor sorts the layout's components once into lists of buttons, pictures,
 * switches and other items; Children, FocusOrder and Retold pick from those lists by the state at
 * the moment they are asked. Describe hands a part to the helper for its kind, which reads
 * captions and flags from the circuit and lets the quiz veil or replace them. The lookup of
 * program names is shared by all windows of the process, so it has to be set before a picture is
 * named.
 */
#include "kit/core/access.h"

#include <algorithm>
#include <utility>

#include "kit/core/logic.h"
#include "kit/core/quiz.h"
#include "kit/core/text.h"

namespace kit {

namespace {
// Null until SetShowsLookup is called, so LaunchName tests it before calling through it.
ShowsLookup shows = nullptr;

// Top to bottom, then left to right.
void InReadingOrder(const WindowLayout& layout, std::vector<int>& ids) {
  std::stable_sort(ids.begin(), ids.end(), [&layout](int a, int b) {
    const Box& x = layout[a].box;
    const Box& y = layout[b].box;
    // Left counts only between equal tops: a picture at top 10, left 200 comes before one at top
    // 11, left 0. Two at the same corner keep the order they came in, as the sort is stable.
    return x.top != y.top ? x.top < y.top : x.left < y.left;
  });
}
}  // namespace

void SetShowsLookup(ShowsLookup lookup) { shows = lookup; }

std::string LaunchName(const Component& picture, const Catalogue& texts) {
  if (!picture.accessibleName.empty()) return texts.Tr(picture.accessibleName);
  // An unset lookup and a program the lookup does not know both end as an empty name, which the
  // next line replaces with the program's own.
  const std::string_view name = shows ? shows(picture.launches) : std::string_view{};
  return texts.Tr(name.empty() ? std::string_view(picture.launches) : name);
}

std::string LaunchTip(const Component& picture, const Catalogue& texts) {
  return texts.Tr("Otevře: %1", {LaunchName(picture, texts)});
}

bool IsReadout(const Component& component) {
  // LaunchPictures takes the pictures that do launch something, so no picture is both a read-out
  // and a launching one.
  const bool lamp = component.kind == Kind::Picture && component.launches.empty();
  return (component.kind == Kind::Label || lamp) && !component.accessibleName.empty();
}

// Access passes the layout's component here, so the caption tested is the layout's, not the one
// the circuit holds now. What a part is therefore stays the same while its caption changes.
bool IsCheckable(const Component& button) { return button.toggle || button.caption == "0" || button.caption == "1"; }

std::string ShownCaption(const Component& label, const std::string& caption, const Catalogue& texts) {
  return label.worded ? caption : texts.Tr(caption);
}

Box FramedBox(const Component& c) {
  return c.look == Look::MatrixDot ? Box{c.box.left, c.box.top, c.bitmapWidth, c.bitmapHeight} : c.box;
}

std::string Tooltip(const Component& button, const Catalogue& texts, const KeyWords& keys) {
  if (button.shortcut.empty()) return {};
  return texts.Tr(button.caption) + " (" + keys(button.shortcut) + ")";
}

Component CheckButton(Box box) {
  Component check = PushButton("Ověřit", box, "Ověřit", kBold11, 0);
  // A component has one shortcut, so the first key, Return, is the one the tooltip words; Enter is
  // listed in CheckKeys alone.
  check.shortcut = CheckKeys().front();
  return check;
}

std::span<const std::string_view> CheckKeys() {
  // Static, because the returned span points into the array after the call has ended.
  static constexpr std::string_view keys[] = {"Return", "Enter"};
  return keys;
}

std::vector<int> ButtonOrder(const WindowLayout& layout) {
  std::vector<int> order;
  for (int id = 0; id < layout.size(); ++id)
    if (layout[id].isButton()) order.push_back(id);
  // Buttons that share a tab order stay in layout order, since the ids were collected that way and
  // the sort is stable.
  std::stable_sort(order.begin(), order.end(),
                   [&layout](int a, int b) { return layout[a].tabOrder < layout[b].tabOrder; });
  return order;
}

std::vector<int> LaunchPictures(const WindowLayout& layout) {
  std::vector<int> pictures;
  for (int id = 0; id < layout.size(); ++id)
    if (layout[id].kind == Kind::Picture && !layout[id].launches.empty()) pictures.push_back(id);
  InReadingOrder(layout, pictures);
  return pictures;
}

std::vector<int> PredictionChanges(const Quiz& quiz, int index) {
  // A negative group means that the output stands alone; without the test below, all ungrouped
  // outputs sharing -1 would count as one group.
  const int group = quiz.asked(index).group;
  std::vector<int> changed;
  // The output itself is listed too. With groups 0, 0, -1, index 1 gives outputs 0 and 1, and
  // index 2 gives only 2.
  for (int i = 0; i < quiz.count(); ++i)
    if (i == index || (group >= 0 && quiz.asked(i).group == group)) changed.push_back(i);
  return changed;
}

std::vector<int> QuizRetold(const WindowLayout& layout, const Quiz& quiz) {
  std::vector<int> retold;
  // Turns quiz indexes into component ids, which is what the derived list holds as well.
  for (int i = 0; i < quiz.count(); ++i) retold.push_back(quiz.asked(i).component);
  retold.insert(retold.end(), layout.quiz.derived.begin(), layout.quiz.derived.end());
  return retold;
}

QuizTurn QuizAfterPass(Quiz& quiz, std::span<const int> changed, bool byTimer) {
  // Returns before the quiz is told of anything, so a timer's pass can neither hide the answer nor
  // restart the predictions.
  if (byTimer) return QuizTurn::None;
  // Taken before Changed runs, since Changed works on the quiz itself and the last line needs the
  // state from before the pass.
  const bool wasHidden = quiz.hidden();
  if (quiz.Changed(changed)) return QuizTurn::Hidden;
  // A pass that changed nothing leaves the predictions made so far alone, even while the answer is
  // hidden.
  return wasHidden && !changed.empty() ? QuizTurn::Again : QuizTurn::None;
}

Access::Access(const CircuitLogic& logic, KeyWords keys)
    : logic_(&logic), keys_(std::move(keys)), buttons_(ButtonOrder(logic.layout())),
      pictures_(LaunchPictures(logic.layout())) {
  // The order in which items_ is filled here is the order Children gives out: read-outs, spoken
  // ones, tally, pictures.
  const WindowLayout& layout = logic.layout();
  for (int id = 0; id < layout.size(); ++id) {
    if (IsReadout(layout[id])) items_.push_back({Part::Kind::Readout, id});
    if (IsReadout(layout[id]) && layout[id].pictureSwitch) pictureSwitches_.push_back(id);
  }
  for (std::size_t i = 0; i < layout.spoken.size(); ++i) items_.push_back({Part::Kind::Spoken, static_cast<int>(i)});
  // Added if the quiz is merely offered; Children leaves it out again while the quiz is off, so
  // the list need not be rebuilt when it is switched on.
  if (logic.quiz().offered()) items_.push_back({Part::Kind::Tally, -1});
  for (int id : pictures_) items_.push_back({Part::Kind::Picture, id});
}

std::string Access::WindowName() const { return logic_->texts().Tr(kit::WindowName(logic_->layout())); }

std::vector<Part> Access::Children() const {
  const bool quiz = logic_->quiz().on();
  std::vector<Part> children;
  // Room for every button, every item and the one check button, so the vector grows at most once.
  children.reserve(buttons_.size() + items_.size() + 1);
  for (int id : buttons_) children.push_back({Part::Kind::Button, id});
  if (quiz) children.push_back({Part::Kind::Check, -1});
  for (const Part& item : items_)
    if (item.kind != Part::Kind::Tally || quiz) children.push_back(item);
  return children;
}

std::vector<int> Access::FocusOrder() const {
  std::vector<int> order;
  const Quiz& quiz = logic_->quiz();
  // Once the answer is shown, the asked outputs drop out of the walk, as Readout then no longer
  // makes them buttons.
  if (quiz.hidden())
    for (int i = 0; i < quiz.count(); ++i) order.push_back(quiz.asked(i).component);
  for (int id : pictureSwitches_)
    if (logic_->OffersSwitch(id)) order.push_back(id);
  order.insert(order.end(), pictures_.begin(), pictures_.end());
  return order;
}

Part Access::FocusPart(int component) const {
  const Quiz& quiz = logic_->quiz();
  // Tests the same conditions that FocusOrder uses for its first two groups; what is left can only
  // be a launching picture, provided the component came from that order.
  const bool readout = (quiz.hidden() && quiz.IndexOf(component) >= 0) || OfferedSwitch(component);
  return {readout ? Part::Kind::Readout : Part::Kind::Picture, component};
}

bool Access::OfferedSwitch(int component) const {
  // The layout says whether a picture may ever be a switch, the logic whether it is one now; both
  // must agree.
  return logic_->layout()[component].pictureSwitch && logic_->OffersSwitch(component);
}

std::optional<Act> Access::KeyAct(const Heard& heard, std::string_view key) {
  // The first offer that lists the key wins. Toggle and Focus are offered without keys in this
  // code, so a key leads to Press.
  for (const Offer& offer : heard.actions)
    if (std::find(offer.keys.begin(), offer.keys.end(), key) != offer.keys.end()) return offer.act;
  return std::nullopt;
}

std::vector<Part> Access::Retold(const std::vector<int>& changed) const {
  std::vector<Part> retold;
  const WindowLayout& layout = logic_->layout();
  for (int id : changed)
    if (IsReadout(layout[id])) retold.push_back({Part::Kind::Readout, id});
  // Spoken texts and the tally are worded from the state as a whole, so they are retold whatever
  // the pass changed.
  for (const Part& item : items_)
    if (item.kind == Part::Kind::Spoken || item.kind == Part::Kind::Tally) retold.push_back(item);
  return retold;
}

Heard Access::Describe(Part part, const Component* check, bool words) const {
  const Catalogue& texts = logic_->texts();
  const Quiz& quiz = logic_->quiz();
  Heard heard;
  // Four kinds return from this switch; only Spoken and Tally go on, and they are worded in the
  // second one below.
  switch (part.kind) {
    case Part::Kind::Button: return Button(logic_->layout()[part.index], part.index, words);
    // Without a check button there is nothing to describe, and a default, empty Heard comes back.
    case Part::Kind::Check: return check ? Button(*check, -1, words) : Heard{};
    case Part::Kind::Readout: return Readout(part.index, words);
    case Part::Kind::Picture: return Picture(part.index, words);
    case Part::Kind::Spoken:
    case Part::Kind::Tally: heard.readOnly = true; break;
  }
  // Leaves before any text is made: role, flags and actions are complete at this point, and
  // wording is the costly part.
  if (!words) return heard;
  switch (part.kind) {
    case Part::Kind::Spoken: {
      const SpokenReadout& spoken = logic_->layout().spoken[static_cast<std::size_t>(part.index)];
      heard.name = texts.Tr(spoken.name);
      // A veiled text is not even computed, so the answer cannot be heard through a worded
      // read-out.
      heard.value = quiz.VeilsSpoken(spoken.name) ? "?" : spoken.text(logic_->circuit(), texts);
      break;
    }
    case Part::Kind::Tally:
      heard.name = texts.Tr("zkoušení");
      heard.value = texts.Tr(quiz.Tally());
      break;
    default: break;
  }
  return heard;
}

// A switch acts through the window exactly as a click does; its checked state is its bit.
// Like any checkable button it reads as a check box (a toggle on the bus).
Heard Access::Button(const Component& c, int id, bool words) const {
  const Catalogue& texts = logic_->texts();
  Heard heard;
  heard.checkable = IsCheckable(c);
  heard.role = heard.checkable ? Role::CheckBox : Role::Button;
  heard.focusable = true;
  heard.actions.push_back({Act::Press, {"Space"}});
  if (heard.checkable) heard.actions.push_back({Act::Toggle, {}});
  heard.actions.push_back({Act::Focus, {}});
  // The check button comes with id -1, as it is no component of the layout; it has no circuit
  // state and is worded from its own caption.
  if (id >= 0) {
    Face face = FaceOf(id);
    heard.checked = face.checked;
    if (words) heard.value = std::move(face.value);
  } else if (words) {
    heard.value = texts.Tr(c.caption);
  }
  if (!words) return heard;
  heard.name = texts.Tr(c.accessibleName.empty() ? c.caption : c.accessibleName);
  // Without a note of its own, a button is described by its tooltip.
  heard.description = texts.Tr(c.accessibleDescription);
  // Uses the words the front-end gives to keys; a button with neither a note nor a shortcut ends
  // with an empty description.
  if (heard.description.empty()) heard.description = Tooltip(c, texts, keys_);
  return heard;
}

Access::Face Access::FaceOf(int id) const {
  const Component& c = logic_->layout()[id];
  const Circuit& circuit = logic_->circuit();
  const std::string& caption = circuit.Caption(id);
  // A toggle is checked by its lit flag, any other checkable button by showing "1". A button that
  // does not hide counts as shown whatever its flag is.
  return {ShownCaption(c, caption, logic_->texts()), IsCheckable(c) && (c.toggle ? circuit.IsLit(id) : caption == "1"),
          !c.hides || circuit.IsLit(id)};
}

// A named label, whose text is its caption, or a named lamp, whose text is its bit. While
// the quiz hides the answer, an asked one is a button whose text is the prediction and
// whose press makes the next; once checked, its description says whether it was right.
Heard Access::Readout(int id, bool words) const {
  const Catalogue& texts = logic_->texts();
  const Quiz& quiz = logic_->quiz();
  const Circuit& circuit = logic_->circuit();
  const Component& c = logic_->layout()[id];
  const int index = quiz.IndexOf(id);
  // Kept apart from index: asked picks the button role while the answer is hidden, index still
  // finds the mark after it is shown.
  const int asked = quiz.hidden() ? index : -1;
  Heard heard;
  // Tested before the switch case, so a picture that is both asked and offered as a switch takes a
  // prediction and not a click.
  if (asked >= 0) {
    heard.role = Role::Button;
    heard.focusable = true;
    heard.actions = {{Act::Press, {"Space"}}, {Act::Focus, {}}};
  } else if (OfferedSwitch(id)) {
    heard.role = Role::CheckBox;
    heard.focusable = true;
    heard.checkable = true;
    heard.checked = circuit.IsLit(id);
    heard.actions = {{Act::Press, {"Space"}}, {Act::Toggle, {}}, {Act::Focus, {}}};
  } else {
    heard.readOnly = true;
  }
  if (!words) return heard;
  heard.name = texts.Tr(c.accessibleName);
  if (asked >= 0) {
    heard.value = texts.Tr(quiz.Prediction(asked));
  } else {
    // A read-out the quiz does not ask may still be veiled, as it could give the answer away.
    if (quiz.Veils(id)) heard.value = "?";
    else if (c.kind == Kind::Picture) heard.value = circuit.IsLit(id) ? "1" : "0";
    else heard.value = ShownCaption(c, circuit.Caption(id), texts);
  }
  // The mark takes the place of the layout's own description. A wrong prediction also names the
  // true value, read from the circuit as it stands.
  if (index >= 0 && quiz.MarkOf(index) != Quiz::Mark::None)
    heard.description = quiz.MarkOf(index) == Quiz::Mark::Right
                            ? texts.Tr("správně")
                            : texts.Tr("chybně, je %1", {texts.Tr(quiz.Truth(circuit, index))});
  else
    heard.description = texts.Tr(c.accessibleDescription);
  return heard;
}

Heard Access::Picture(int id, bool words) const {
  const Catalogue& texts = logic_->texts();
  const Component& c = logic_->layout()[id];
  Heard heard;
  heard.role = Role::Button;
  heard.focusable = true;
  // Return works here besides Space, unlike on the buttons and read-outs above.
  heard.actions = {{Act::Press, {"Return", "Space"}}, {Act::Focus, {}}};
  if (!words) return heard;
  heard.name = LaunchName(c, texts);
  // The layout's note alone would not say that a press opens a window, so the name of what opens
  // is added to it.
  heard.description = c.accessibleDescription.empty()
                          ? LaunchTip(c, texts)
                          : texts.Tr("%1, otevře: %2", {texts.Tr(c.accessibleDescription), heard.name});
  return heard;
}

}  // namespace kit
