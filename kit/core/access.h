// What a person meets in a window besides its picture: the parts assistive technology
// reads (role, name, value, description, the actions offered), the order the keyboard
// walks them in, and which of them a change retells. Worded in the window's language; a
// front-end builds its own objects from this and decides none of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/layout.h"

namespace kit {

class CircuitLogic;
class Catalogue;
class Quiz;

enum class Role : std::uint8_t { Window, Button, CheckBox, StaticText };
// What a part offers: pressed (a click), toggled (a switch), or given the keyboard focus.
enum class Act : std::uint8_t { Press, Toggle, Focus };
struct Offer {
  Act act = Act::Press;
  std::vector<std::string_view> keys;  // the keys that do it, portable ("Space", "Return")
  friend bool operator==(const Offer&, const Offer&) = default;
};

// One part: a button of the layout (`index` its component), the quiz's "Ověřit", a
// read-out the layout names (its component), a worded read-out (its index in the
// layout's spoken list), the quiz's tally, or a launching picture (its component).
struct Part {
  enum class Kind : std::uint8_t { Button, Check, Readout, Spoken, Tally, Picture };
  Kind kind = Kind::Button;
  int index = -1;
  friend bool operator==(const Part&, const Part&) = default;
};

// What assistive technology hears of a part as the window stands.
struct Heard {
  Role role = Role::StaticText;
  std::string name;
  std::string value;
  std::string description;
  bool checkable = false;
  bool checked = false;
  bool focusable = false;
  bool readOnly = false;
  std::vector<Offer> actions;
};

// How a front-end words a key for a person ("Ctrl+Z" as its platform writes it).
using KeyWords = std::function<std::string(std::string_view portable)>;

// What a picture that opens `program` is called, as the suite's program registry says;
// empty for a program it does not know. Set once at program start.
using ShowsLookup = std::string_view (*)(std::string_view program);
void SetShowsLookup(ShowsLookup lookup);
// A launching picture's name: its own from the layout, else what it opens as the
// registry calls it ("dekodér 3 na 8"), else the bare program name; in the language.
std::string LaunchName(const Component& picture, const Catalogue& texts);
// What the pointer's tooltip over a launching picture says: "Otevře: …".
std::string LaunchTip(const Component& picture, const Catalogue& texts);
// A read-out is a label the layout names, whose text is its caption, or a named lamp (a
// wire's lit piece that launches nothing), whose text is "1" while it is lit, else "0".
bool IsReadout(const Component& component);
// A button that reads as checked or not: a toggle, or a switch captioned "0"/"1".
bool IsCheckable(const Component& button);
// A label's caption as it is shown: a worded one as it stands, others translated.
std::string ShownCaption(const Component& label, const std::string& caption, const Catalogue& texts);
// What the keyboard's focus frame goes round: a matrix dot where it is drawn, at the
// top-left of its box; any other part, its box.
Box FramedBox(const Component& component);
// A button's tooltip: its caption and the key that presses it; empty without a key.
std::string Tooltip(const Component& button, const Catalogue& texts, const KeyWords& keys);

// The quiz's "Ověřit" at `box`: pressed with Return while the answer is hidden.
Component CheckButton(Box box);
// The keys that press "Ověřit" while the answer is hidden, wherever the focus is: Return
// and the keypad's Enter. Otherwise they act on the focused part.
std::span<const std::string_view> CheckKeys();

// Buttons in tab order; launching pictures in reading order (top to bottom, left to right).
std::vector<int> ButtonOrder(const WindowLayout& layout);
std::vector<int> LaunchPictures(const WindowLayout& layout);

// The quiz's side of what a person meets: which asked outputs a prediction of output
// `index` changes (a decoder's pick changes every line of its group), and which
// components are retold when the answer is hidden or shown.
std::vector<int> PredictionChanges(const Quiz& quiz, int index);
std::vector<int> QuizRetold(const WindowLayout& layout, const Quiz& quiz);
// What a pass that changed `changed` did to the quiz: nothing, hid the answer (every wire
// changes its look), or, while it was hidden, started the predictions again. A timer's pass
// ends what a click began (the reset pulse): it changes no input, so it does neither.
enum class QuizTurn : std::uint8_t { None, Hidden, Again };
QuizTurn QuizAfterPass(Quiz& quiz, std::span<const int> changed, bool byTimer);

// Everything a window offers assistive technology, for one window's logic, which it
// must not outlive. Cheap to ask again: what depends on the state is worded when asked.
class Access {
 public:
  Access(const CircuitLogic& logic, KeyWords keys);

  // The window's name: its accessible name from the layout, or its title.
  std::string WindowName() const;
  const std::vector<int>& buttons() const { return buttons_; }
  const std::vector<int>& launchPictures() const { return pictures_; }
  // Every part that is not a button, in the order they are met: the named read-outs in
  // layout order, the worded ones, the tally (where the quiz is offered), then the
  // launching pictures.
  const std::vector<Part>& items() const { return items_; }
  // The window's children as they stand: its buttons in tab order, "Ověřit" while the
  // quiz is on, then the items (the tally only while the quiz is on).
  std::vector<Part> Children() const;
  // The parts the keyboard walks after the buttons: the asked outputs while the answer is
  // hidden, the pictures offered as switches, then the launching pictures.
  std::vector<int> FocusOrder() const;
  // The part that a component of the focus order is now: an asked output, a picture
  // offered as a switch, or a launching picture.
  Part FocusPart(int component) const;
  // Whether a component is a picture the window offers as a switch now; whether the
  // layout has any it may offer.
  bool OfferedSwitch(int component) const;
  bool MayOfferSwitches() const { return !pictureSwitches_.empty(); }
  // What a key ("Space", "Return") does to a part, if anything.
  static std::optional<Act> KeyAct(const Heard& heard, std::string_view key);
  // The read-outs to retell after a pass that changed `changed`: the named ones among
  // them, then every part worded from the state as a whole.
  std::vector<Part> Retold(const std::vector<int>& changed) const;

  // What a part says now. `check` is "Ověřit" where the quiz is offered. Without `words`,
  // only what it is and offers, none of its texts: what a front-end asks most often.
  Heard Describe(Part part, const Component* check = nullptr, bool words = true) const;
  // What a button of the layout shows, and whether it is checked: all of it a pass may
  // change, for a front-end to follow after every click at no more cost.
  struct Face {
    std::string value;
    bool checked = false;
    bool shown = true;  // a button that hides while its flag is off
  };
  Face FaceOf(int button) const;

 private:
  Heard Button(const Component& c, int id, bool words) const;
  Heard Readout(int id, bool words) const;
  Heard Picture(int id, bool words) const;

  const CircuitLogic* logic_;
  KeyWords keys_;
  std::vector<int> buttons_;
  std::vector<int> pictures_;
  std::vector<int> pictureSwitches_;  // in layout order
  std::vector<Part> items_;
};

}  // namespace kit
