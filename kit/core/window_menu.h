// The window menu (right click, or the Menu key) and the context menu of a component, as
// entries with their texts in the window's language, keys, checks and whether they act
// now. A front-end builds its menu from this and runs an entry by what it does.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/logic.h"
#include "kit/core/palette.h"

namespace kit {

// What an entry does: the window's own command, following its parent again, the quiz
// on or off, saving or copying the picture, a palette, a language, the about box; or it
// holds a submenu.
enum class MenuAct : std::uint8_t {
  Command, FollowAgain, Quiz, SavePicture, CopyPicture, Palette, Language, About, Submenu,
};

struct MenuItem {
  MenuAct act = MenuAct::Command;
  // Command: its index among the layout's commands; Palette: the palette; Language: its
  // index among the languages the menu was given; Submenu: the index of its first
  // command, or -1 for the languages.
  int index = -1;
  std::string text;
  std::string shortcut;  // portable key text ("Ctrl+O"); works while the menu is closed
  bool checkable = false;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  // One of the entries next to it of which exactly one is checked.
  bool radio = false;
  bool separatorAfter = false;
  std::string name;             // a submenu's own name, for tools ("languages")
  std::vector<MenuItem> items;  // a submenu's entries
};

// A language the windows can speak: its code and its name in itself.
struct Language {
  std::string code;
  std::string name;
};
// What only the front-end knows: the palette the window paints in, the languages there are.
struct MenuFacts {
  Palette palette = Palette::RedGreen;
  std::vector<Language> languages;
};

// The window menu as the window stands: its own commands first (each in its submenu
// where it names one), "Sledovat znovu" in a window opened from another, "Zkoušet" where
// the quiz is offered, the picture, the palettes, the languages and "O programu".
std::vector<MenuItem> WindowMenu(const CircuitLogic& logic, const MenuFacts& facts);

// What the dialog of a command, and its messages, are titled: its entry without the
// marks of a menu ("Otevřít…" as "Otevřít").
std::string CommandTitle(const Command& command, const Catalogue& texts);

// The keys of "Uložit obrázek…" and "Kopírovat obrázek": Ctrl+S and Ctrl+C, or Ctrl+Shift+S
// where the window's own commands or buttons take Ctrl+S.
std::string SavePictureShortcut(const WindowLayout& layout);
std::string_view CopyPictureShortcut();

// The keys a window binds beside its menu's entries, its buttons' and the zoom keys, with
// what each does and whether it acts now: "Ověřit"'s keys (Return and the keypad's Enter),
// wherever the focus is, only while the quiz hides the answer; otherwise they are the
// focused part's. Where the quiz is not offered there are none.
enum class KeyAct : std::uint8_t { Check };
struct WindowKey {
  std::string_view key;  // portable key text
  KeyAct act = KeyAct::Check;
  bool enabled = false;
};
std::vector<WindowKey> WindowKeys(const CircuitLogic& logic);

// The zoom steps the zoom keys walk through; the first is 100 %.
inline constexpr double kZoomSteps[] = {1, 1.25, 1.5, 2, 3};
inline constexpr int kZoomStepCount = static_cast<int>(sizeof kZoomSteps / sizeof kZoomSteps[0]);
// What a zoom key does: a step up, a step down, or back to the first.
enum class ZoomMove : std::uint8_t { In, Out, Reset };
struct ZoomKey {
  std::string_view key;  // portable key text ("Ctrl++")
  ZoomMove move;
};
// The zoom keys, bound while the menu is closed: Ctrl+plus (or Ctrl+= where plus needs
// Shift), Ctrl+minus and Ctrl+0. They are no entries of the menu.
std::span<const ZoomKey> ZoomKeys();
// The step a move leads to from `step`, never past the first or the last.
int ZoomStepAfter(int step, ZoomMove move);

// What a message box says: its title and its text, in the window's language.
struct Message {
  std::string title;
  std::string text;
};
// "O programu": the program as it was run (`program`), the window's name, the suite's
// `version`, the suite and the licence.
Message AboutBox(const CircuitLogic& logic, std::string_view program, std::string_view version);
// What a window says of the starts of its pictures' windows that failed: "Otevření okna",
// and `lines` (what it says already, one a line) with each failure's line not yet among
// them added, oldest first. A start that did not fail adds nothing.
Message LaunchFailures(const CircuitLogic& logic, std::vector<std::string> lines, std::span<const LaunchFailure> failures);

// What the menu of `component` (-1 for none) offers before the window menu's entries:
// the logic's own (for a click of the pointer at layout point x, y), then, for a picture
// of several parts, one entry that opens each part; in the window's language: the keyboard and a screen reader have
// no point to click nearest to.
std::vector<CircuitLogic::ContextItem> ContextMenu(CircuitLogic& logic, int component, bool pointer, int x, int y);

}  // namespace kit
