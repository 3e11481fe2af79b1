/*
 * Collects the texts that need a catalogue entry, from two sources. Each program's window is built
 * and driven through clicks, timers, commands and the quiz, while a recorder on its catalogue
 * passes what gets worded to the caller's sink; texts read straight from the layout are handed to
 * the sink directly. Separately, the source files are scanned for literals inside T( and Tr(
 * calls. Window texts are raw, so a caller turns them into catalogue keys with EntryKeys. The sink
 * gets the same text many times and must cope with repeats.
 */
#include "translations/shown_texts.h"

#include <unistd.h>

#include <QAccessible>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <vector>

#include "assets/suite_art.h"
#include "kit/core/picture_file.h"
#include "kit/core/text.h"
#include "kit/view/accessibility.h"
#include "kit/view/circuit_window.h"
#include "kit/view/symbol_art.h"

namespace shown {

namespace {
// The strings are dropped on purpose: asking for them makes the window word them, and the recorder
// hears that. It must therefore be set before the walk. The root is depth 0, so five levels are
// visited at most.
void Walk(QAccessibleInterface* node, int depth) {
  if (node == nullptr || depth > 4) return;
  for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) (void)node->text(t);
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), depth + 1);
}

void Say(const Sink& sink, std::string_view text) {
  if (!text.empty()) sink(text);
}
}  // namespace

// The logic is declared before the window that refers to it, so it is destroyed after it. The
// recorder is set before the window is built, so wording done during construction is caught too.
void WindowTexts(const app::Program& program, int variant, kit::Catalogue& texts, const Sink& sink) {
  // Pictures are called by what they open, as the programs call them.
  kit::SetShowsLookup([](std::string_view name) -> std::string_view {
    const app::Program* opened = app::FindProgram(name);
    return opened ? opened->shows : std::string_view{};
  });
  const std::unique_ptr<kit::CircuitLogic> logic = app::Make(program, variant);
  logic->UseCatalogue(texts);
  // Opening a part only asks for its window; nothing starts.
  logic->SetLauncher([](kit::Launch launch) {
    // The launcher is handed the descriptor, so it has to close it; otherwise each launch in the
    // long run below would leave one open.
    if (launch.input >= 0) ::close(launch.input);
  });
  const kit::WindowLayout& layout = logic->layout();
  logic->catalogue().SetRecorder(sink);
  Say(sink, program.shows);
  Say(sink, layout.title);
  Say(sink, kit::WindowName(layout));
  for (const kit::Component& c : layout.components) {
    Say(sink, c.caption);
    Say(sink, c.accessibleName);
    Say(sink, c.accessibleDescription);
    for (const kit::Link& link : c.links) Say(sink, link.part);
    // Drawn only for the labels the art words through the catalogue; the picture itself is thrown
    // away.
    if (c.look == kit::Look::Symbol) (void)kit::DrawArt(kit::ArtFor(c.symbol), logic->texts());
  }
  for (const kit::Command& command : layout.commands) {
    Say(sink, command.text);
    Say(sink, command.submenu);
    Say(sink, command.fileFilter);
  }
  for (const kit::SpokenReadout& spoken : layout.spoken) Say(sink, spoken.name);
  // The file types a picture is saved as.
  for (const kit::PictureType& type : kit::PictureTypes()) Say(sink, type.filter);

  kit::CircuitWindow window(*logic);
  (void)window.WindowMenu();
  window.Retranslate();
  Walk(QAccessible::queryAccessibleInterface(&window), 0);

  // A long seeded run of clicks, ticks and menu commands: what the passes write.
  std::vector<int> clickable;
  for (int id = 0; id < layout.size(); ++id)
    if (layout[id].isButton()) clickable.push_back(id);
  std::vector<int> actions;
  for (std::size_t i = 0; i < layout.commands.size(); ++i)
    if (layout.commands[i].kind == kit::CommandKind::Action) actions.push_back(static_cast<int>(i));
  // Push buttons as often as all switches: a window of many switches (the RAM) still steps.
  std::vector<int> pushButtons;
  for (int id : clickable)
    if (layout[id].kind == kit::Kind::PushButton) pushButtons.push_back(id);
  // A fixed seed, and plain remainders instead of a library distribution, give the same draws on
  // every platform. Adding or removing a call to random() shifts all the draws after it, and so
  // may change which texts are reached.
  std::mt19937 random(19);
  for (int step = 0; step < 3000 && !clickable.empty(); ++step) {
    // Kinds 0 and 1 click, 2 fires a timer, 3 runs a menu command one time in eight. Over 3000
    // steps that is about 1500 clicks, 750 timer ticks and 94 commands. A kind the window has
    // nothing for does nothing, except that 1 falls back to any clickable part.
    const int kind = static_cast<int>(random() % 4);
    if (kind <= 1) {
      const std::vector<int>& from = kind == 1 && !pushButtons.empty() ? pushButtons : clickable;
      const int id = from[random() % from.size()];
      window.Serve(id);
      // Asked after every click, since the entries may depend on the state the click left. The
      // box's top left corner serves as the point clicked.
      for (const kit::CircuitLogic::ContextItem& item : logic->ContextItems(id, layout[id].box.left, layout[id].box.top))
        Say(sink, item.text);
    } else if (kind == 2 && !layout.timers.empty()) {
      window.ServeTimer(static_cast<int>(random() % layout.timers.size()));
    } else if (kind == 3 && !actions.empty() && random() % 8 == 0) {
      (void)logic->RunCommand(actions[random() % actions.size()], {});
    }
    const kit::Circuit& circuit = logic->circuit();
    // Read after every step, because a caption may show for one step only.
    for (int id = 0; id < layout.size(); ++id)
      if (layout[id].kind != kit::Kind::Picture && !layout[id].worded) Say(sink, circuit.Caption(id));
    // These word themselves through the catalogue, which tells the sink.
    for (const kit::SpokenReadout& spoken : layout.spoken) (void)spoken.text(circuit, logic->texts());
  }
  // The quiz: hidden with a prediction made for each output, then checked.
  if (logic->quiz().offered()) {
    // Walked once before the check and once after, as the outputs may be worded differently. The
    // quiz is then switched off so that the last walk sees the plain window.
    window.SetQuiz(true);
    for (int i = 0; i < logic->quiz().count(); ++i) window.Predict(i);
    Walk(QAccessible::queryAccessibleInterface(&window), 0);
    window.CheckQuiz();
    Walk(QAccessible::queryAccessibleInterface(&window), 0);
    window.SetQuiz(false);
  }
  for (int id : window.LaunchPictures()) {
    for (const kit::CircuitLogic::ContextItem& item : logic->ContextItems(id, layout[id].box.left, layout[id].box.top))
      Say(sink, item.text);
  }
  Walk(QAccessible::queryAccessibleInterface(&window), 0);
  // Detaches the sink, so that later wording through the shared catalogue no longer reaches it.
  logic->catalogue().SetRecorder({});
}

// The art is registered first because the walks draw symbols. Each program is walked with variant
// 0 and then with its listed values except the first: "4 8 16" gives walks for 0, 8 and 16, and an
// empty list just the one for 0.
void AllWindowTexts(kit::Catalogue& texts, const Sink& sink) {
  assets::RegisterSuiteArt();
  for (const app::Program& program : app::Programs()) {
    WindowTexts(program, 0, texts, sink);
    std::istringstream values{std::string(program.optionValues)};
    int value = 0;
    bool first = true;
    while (values >> value) {
      if (!first) WindowTexts(program, value, texts, sink);
      first = false;
    }
  }
}

namespace {
bool Identifier(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// Where the argument after a first one that names something (`texts`, `*texts_`,
// `logic.texts()`) starts; `at` where the first is anything else.
std::size_t AfterFirstArgument(const std::string& code, std::size_t at) {
  // For T(texts, "x") the scan starts at the t, stops at the comma and returns the place after it;
  // Literal skips the space. Blanks are not accepted within the argument.
  std::size_t i = at;
  while (i < code.size() && (Identifier(code[i]) || code[i] == '.' || code[i] == '*' || code[i] == '-' ||
                             code[i] == '>' || code[i] == '(' || code[i] == ')'))
    ++i;
  return i > at && i < code.size() && code[i] == ',' ? i + 1 : at;
}

// The literal (or adjacent literals) starting at `at`, unescaped; false where there is none.
bool Literal(const std::string& code, std::size_t at, std::string& out) {
  // Pieces parted by spaces or newlines are joined as the compiler joins them: "ab" "cd" gives
  // abcd.
  out.clear();
  bool any = false;
  while (true) {
    while (at < code.size() && (code[at] == ' ' || code[at] == '\n')) ++at;
    if (at >= code.size() || code[at] != '"') return any;
    for (++at; at < code.size() && code[at] != '"'; ++at) {
      if (code[at] == '\\' && at + 1 < code.size()) {
        const char e = code[++at];
        // An escape other than \n and \t yields the character after the backslash, which is right
        // for \" and \\.
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      } else {
        out += code[at];
      }
    }
    ++at;
    any = true;
  }
}
}  // namespace

// Searches plain text without parsing C++. Only the folders listed here are read, so a new source
// folder must be added to the list; one that does not exist is skipped silently.
std::map<std::string, std::string> TranslatedLiterals(const std::string& sourceDir) {
  std::map<std::string, std::string> found;
  for (const char* folder : {"kit", "app", "adders", "computer", "control", "counter", "decoders", "gates", "registers", "web"}) {
    const std::filesystem::path root = std::filesystem::path(sourceDir) / folder;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".in") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string code{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      for (std::size_t i = 0; i < code.size(); ++i) {
        std::size_t open;
        if (code.compare(i, 3, "Tr(") == 0) open = i + 3;
        else if (code.compare(i, 2, "T(") == 0) open = i + 2;
        else continue;
        // Rejects longer names that merely end in T or Tr, such as PRINT(, while kit::Tr( passes
        // because a colon is no identifier character.
        if (i > 0 && Identifier(code[i - 1])) continue;
        std::string text;
        // The text may come after the catalogue it is worded in: T(texts, "...").
        if (!Literal(code, open, text) && !Literal(code, AfterFirstArgument(code, open), text)) continue;
        const auto line = std::count(code.begin(), code.begin() + static_cast<long>(i), '\n') + 1;
        // The first place found wins. Files within a folder come in no set order, so the place
        // noted for a repeated text can differ between machines.
        found.emplace(text, std::filesystem::relative(entry.path(), sourceDir).string() + ":" + std::to_string(line));
      }
    }
  }
  return found;
}

namespace {
// Texts with a digit are filed under their pattern, the others under themselves.
std::string EntryKey(std::string_view text) {
  for (char c : text)
    if (c >= '0' && c <= '9') return kit::Pattern(text);
  return std::string(text);
}
}  // namespace

// Gives no key for a text without letters, such as "1 0", which needs no translation. A list gives
// one key for each item with letters, so items are translated singly; repeats are not removed.
std::vector<std::string> EntryKeys(std::string_view text) {
  std::vector<std::string> keys;
  if (!kit::HasLetter(text)) return keys;
  if (text.find(kit::kListSeparator) == std::string_view::npos) return {EntryKey(text)};
  for (std::string_view item : kit::ListItems(text))
    if (kit::HasLetter(item)) keys.push_back(EntryKey(item));
  return keys;
}

// Each letter takes several bytes, so it is searched for as a string, not as a char. A Czech word
// without accents, such as "hradla", gives false, and another language's word with á gives true.
bool HasCzechLetters(std::string_view text) {
  static const std::string_view czech[] = {"á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž",
                                           "Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"};
  for (std::string_view letter : czech)
    if (text.find(letter) != std::string_view::npos) return true;
  return false;
}

}  // namespace shown
