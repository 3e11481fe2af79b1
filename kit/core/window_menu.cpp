/*
 * Turns the state of a window's logic into plain data for a front-end: menu entries, key bindings,
 * zoom steps and message texts. WindowMenu starts with the layout's commands, then appends the
 * built-in entries, whose act and index tell the front-end what to run. The lists are values built
 * on each call, so checks and enabled flags show the state at that moment and go stale when it
 * changes. Captions are looked up in the logic's catalogue, except for language names, which stay
 * as given.
 */
#include "kit/core/window_menu.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "kit/core/access.h"
#include "kit/core/text.h"

namespace kit {

namespace {
// Compares whole key texts, ignoring case: "ctrl+s" matches "Ctrl+S", but "Ctrl+Shift+S" does not,
// since differing lengths compare unequal. The order of modifiers is not normalised. The casts
// matter because tolower is undefined for negative char values.
bool SameKey(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

MenuItem Entry(MenuAct act, std::string text, std::string shortcut = {}, int index = -1) {
  MenuItem item;
  item.act = act;
  item.index = index;
  item.text = std::move(text);
  item.shortcut = std::move(shortcut);
  return item;
}

// The window's own entries, each in its submenu where it names one; a submenu stands
// where its first entry would.
void AddCommands(const CircuitLogic& logic, std::vector<MenuItem>& menu) {
  const std::vector<Command>& commands = logic.layout().commands;
  // Maps a submenu's untranslated name to its position in `menu`. Positions stay right because
  // entries are only appended; a pointer could dangle when the vector grows.
  std::map<std::string, std::size_t> submenus;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Command& command = commands[i];
    const int index = static_cast<int>(i);
    MenuItem item = Entry(MenuAct::Command, logic.texts().Tr(command.text), command.shortcut, index);
    // A mark only while checked: the other entries act and show none.
    item.checked = item.checkable = logic.CommandChecked(index);
    if (command.submenu.empty()) {
      menu.push_back(std::move(item));
      continue;
    }
    // menu.size() is where a new submenu's entry will land; for a known name emplace keeps the old
    // position. With commands A, B in X, C, D in X, the menu becomes A, X, C: X sits at 1 with
    // index 1 (command B), and D joins B inside it.
    const auto [at, added] = submenus.emplace(command.submenu, menu.size());
    if (added) menu.push_back(Entry(MenuAct::Submenu, logic.texts().Tr(command.submenu), {}, index));
    menu[at->second].items.push_back(std::move(item));
  }
  // back() on an empty vector is undefined, so a layout without commands must skip this.
  if (!menu.empty()) menu.back().separatorAfter = true;
}
}  // namespace

std::string CommandTitle(const Command& command, const Catalogue& texts) {
  std::string title = texts.Tr(command.text);
  // The marks are stripped after translation, since a translated caption carries its own. The
  // ellipsis takes several bytes in UTF-8, hence erasing mark.size() rather than one character.
  for (const std::string_view mark : {std::string_view("&"), std::string_view("…")})
    for (std::size_t at; (at = title.find(mark)) != std::string::npos;) title.erase(at, mark.size());
  return title;
}

std::string SavePictureShortcut(const WindowLayout& layout) {
  const auto takes = [](const std::string& key) { return SameKey(key, "Ctrl+S"); };
  for (const Command& command : layout.commands)
    if (takes(command.shortcut)) return "Ctrl+Shift+S";
  for (const Component& c : layout.components)
    if (takes(c.shortcut)) return "Ctrl+Shift+S";
  return "Ctrl+S";
}

std::string_view CopyPictureShortcut() { return "Ctrl+C"; }

// While the quiz is offered but not hiding the answer, the keys are still listed, only disabled.
std::vector<WindowKey> WindowKeys(const CircuitLogic& logic) {
  std::vector<WindowKey> keys;
  if (!logic.quiz().offered()) return keys;
  for (const std::string_view key : CheckKeys()) keys.push_back({key, KeyAct::Check, logic.quiz().hidden()});
  return keys;
}

std::span<const ZoomKey> ZoomKeys() {
  // Static storage keeps the returned span valid after the call.
  static constexpr ZoomKey keys[] = {
      {"Ctrl++", ZoomMove::In}, {"Ctrl+=", ZoomMove::In}, {"Ctrl+-", ZoomMove::Out}, {"Ctrl+0", ZoomMove::Reset}};
  return keys;
}

// With five steps, 0 to 4, In from 4 gives min(5, 4) = 4 and Out from 0 gives max(-1, 0) = 0.
// Reset leaves the switch for the final return.
int ZoomStepAfter(int step, ZoomMove move) {
  switch (move) {
    case ZoomMove::In: return std::min(step + 1, kZoomStepCount - 1);
    case ZoomMove::Out: return std::max(step - 1, 0);
    case ZoomMove::Reset: break;
  }
  return 0;
}

std::vector<MenuItem> WindowMenu(const CircuitLogic& logic, const MenuFacts& facts) {
  const Catalogue& texts = logic.texts();
  std::vector<MenuItem> menu;
  AddCommands(logic, menu);
  // In a window opened from a part of another, while that one is open; it acts once the
  // window is detached.
  const CircuitLogic::LinkState link = logic.linkState();
  // A free window with a source still gets the entry, but invisible; a free one without a source
  // gets none. While linked but not detached, the entry shows greyed.
  if (link != CircuitLogic::LinkState::Free || !logic.source().empty()) {
    MenuItem follow = Entry(MenuAct::FollowAgain, texts.Tr("Sledovat znovu"));
    follow.visible = link != CircuitLogic::LinkState::Free;
    follow.enabled = link == CircuitLogic::LinkState::Detached;
    follow.separatorAfter = true;
    menu.push_back(std::move(follow));
  }
  if (logic.quiz().offered()) {
    MenuItem quiz = Entry(MenuAct::Quiz, texts.Tr("Zkoušet"), "F");
    quiz.checkable = true;
    quiz.checked = logic.quiz().on();
    quiz.separatorAfter = true;
    menu.push_back(std::move(quiz));
  }
  menu.push_back(Entry(MenuAct::SavePicture, texts.Tr("Uložit obrázek…"), SavePictureShortcut(logic.layout())));
  menu.push_back(Entry(MenuAct::CopyPicture, texts.Tr("Kopírovat obrázek"), std::string(CopyPictureShortcut())));
  menu.back().separatorAfter = true;
  const std::pair<const char*, Palette> palettes[] = {{"Barvy: červená / zelená", Palette::RedGreen},
                                                        {"Barvy: modrá / oranžová", Palette::ColourSafe}};
  for (const auto& [text, palette] : palettes) {
    // The index carries the enum's value, not a menu position, so a front-end can cast it back to
    // Palette.
    MenuItem choice = Entry(MenuAct::Palette, texts.Tr(text), {}, static_cast<int>(palette));
    choice.checkable = choice.radio = true;
    choice.checked = facts.palette == palette;
    menu.push_back(std::move(choice));
  }
  menu.back().separatorAfter = true;
  // Each language named in itself; the choice is every window's, and is kept.
  MenuItem languages = Entry(MenuAct::Submenu, texts.Tr("Jazyk"));
  // The caption changes with the language, this name does not. The index stays -1, which tells
  // this submenu from those of commands.
  languages.name = "languages";
  languages.separatorAfter = true;
  for (std::size_t i = 0; i < facts.languages.size(); ++i) {
    MenuItem language = Entry(MenuAct::Language, facts.languages[i].name, {}, static_cast<int>(i));
    language.checkable = true;
    // Matched by code, so no entry is checked if the catalogue's code is not in the list.
    language.checked = facts.languages[i].code == texts.code();
    languages.items.push_back(std::move(language));
  }
  menu.push_back(std::move(languages));
  menu.push_back(Entry(MenuAct::About, texts.Tr("O programu")));
  return menu;
}

Message AboutBox(const CircuitLogic& logic, std::string_view program, std::string_view version) {
  const Catalogue& texts = logic.texts();
  return {texts.Tr("O programu"),
          Fill(texts.Tr("%1 – %2\nverze %3\n\nSoučást výukové sady hradla.\nLicence: GPL-3.0-or-later"),
               {program, texts.Tr(WindowName(logic.layout())), version})};
}

Message LaunchFailures(const CircuitLogic& logic, std::vector<std::string> lines, std::span<const LaunchFailure> failures) {
  const Catalogue& texts = logic.texts();
  for (const LaunchFailure& f : failures) {
    const Component& picture = logic.layout()[f.component];
    std::string why;
    switch (f.why) {
      case LaunchResult::Missing: why = texts.Tr("Program %1 nebyl nalezen.", {picture.launches}); break;
      case LaunchResult::NoDescriptors: why = texts.Tr("Program má otevřeno příliš mnoho souborů."); break;
      case LaunchResult::Refused: why = texts.Tr("Systém nedovolil spustit další program."); break;
      // Continues the for loop, not just the switch, so a successful start adds no line.
      case LaunchResult::Started: continue;
    }
    std::string line = texts.Tr("Nepodařilo se otevřít: %1.", {LaunchName(picture, texts)}) + ' ' + why;
    // Duplicates are judged by the finished text: the same picture failing twice for one reason
    // gives one line, for two reasons two. Lines passed in count as well, so repeated calls do not
    // pile up copies.
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
  }
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return {texts.Tr("Otevření okna"), std::move(text)};
}

std::vector<CircuitLogic::ContextItem> ContextMenu(CircuitLogic& logic, int component, bool pointer, int x, int y) {
  const Catalogue& texts = logic.texts();
  std::vector<CircuitLogic::ContextItem> items;
  if (pointer) items = logic.ContextItems(component, x, y);
  // The logic's own items arrive untranslated; the part entries below are translated as they are
  // built.
  for (CircuitLogic::ContextItem& item : items) item.text = texts.Tr(item.text);
  if (component < 0) return items;
  const Component& c = logic.layout()[component];
  if (c.links.size() < 2) return items;
  // Each entry keeps a reference to `logic` but copies of the component and part index, so the
  // logic must outlive the returned items. A picture with three links gets three entries, opening
  // parts 0, 1 and 2.
  for (std::size_t i = 0; i < c.links.size(); ++i)
    items.push_back({texts.Tr("Otevřít: %1, %2", {LaunchName(c, texts), texts.Tr(c.links[i].part)}), false,
                     [&logic, component, i] { logic.OpenPart(component, i); }});
  return items;
}

}  // namespace kit
