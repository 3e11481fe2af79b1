/*
 * Reads the suite's command lines and writes the help and manual texts about them, both from one
 * table of options. ParseCommandLine hands argv to a Parser, which goes through it once, moves
 * from the suite's scope into a window's or check's when a word names one, and returns either a
 * filled CommandLine or the first Refusal. What depends on the window itself, such as its switch
 * names, is tested afterwards by CheckWindow, once the facts about the window are known. The help
 * functions filter the same table by scope and fill in what varies; ManualOptions renders it as
 * roff source.
 */
#include "kit/core/command_line.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "kit/core/layout.h"
#include "kit/core/logic.h"
#include "kit/core/text.h"

namespace kit {

namespace {

// Leaves out kVariant, whose one row is matched and printed by code of its own.
constexpr unsigned kEverywhere = kWindows | kSuite | kCheck;

// The parser, the help and the manual all walk this table from the top, so the order of rows is
// the order of the printed lines. A row with an empty manual text is left out of the manual, and
// one whose name does not start with a dash is never matched as an option. "%1" and "%2" are
// filled in when the text is printed.
constexpr OptionRow kOptions[] = {
    {OptionId::Set, kWindows, "--set", "", "NAME=VALUE", "JMÉNO=HODNOTA",
     "set the switch NAME to VALUE (0 or 1) once the window shows,\n"
     "by a click where it differs; repeatable, applied in order.\n"
     "Switches: %1",
     "--set needs NAME=VALUE",
     R"(Set the window's switch
.I NAME
(as
.B \-\-help
lists the switches) to
.I VALUE
(0 or 1) once the window shows, by a click where it differs; repeatable, applied in
order.
.B "hradla strokegate \-\-set A=1 \-\-set B=1"
opens a NAND gate with Y\~=\~0.)",
     R"(Jakmile se okno ukáže, nastaví jeho přepínač
.I JMÉNO
(jak je vypisuje
.BR \-\-help )
na hodnotu
.I HODNOTA
(0 nebo 1), a to klepnutím tam, kde se liší; lze opakovat, použije se v\~daném pořadí.
.B "hradla strokegate \-\-set A=1 \-\-set B=1"
otevře hradlo NAND s\~Y\~=\~0.)"},
    {OptionId::Quiz, kWindows, "--quiz", "", "", "",
     "open in the quiz (\"Zkoušet\" in the window menu, key F): after\n"
     "each change the outputs stay hidden until you predict them\n"
     "(click or Space on each) and check them (\"Ověřit\", Enter)",
     "",
     R"(Open the window with its quiz on ("Zkoušet" in its window menu), its answer hidden.
A window that asks nothing (the computer's) answers with one line, and the exit status
is 2.)",
     R"(Otevře okno se zapnutým zkoušením (položka „Zkoušet“ jeho nabídky okna) a skrytou
odpovědí.
Okno, které nic nezkouší (počítač), odpoví jedním řádkem a skončí s\~návratovým kódem 2.)"},
    // Name, values and help come from the program that declares the option.
    {OptionId::Variant, kVariant, "", "", "", "", "", "needs one of ", "For\n.BR %1 :\n%2.", "Pro\n.BR %1 :\n%2."},
    {OptionId::File, kWindows, "FILE", "", "", "",
     "open FILE as \"%1\" does; a file it cannot open is\nreported in one line, with exit status 2", "", "", ""},
    {OptionId::Follow, kWindows, "--follow", "", "TEXT", "TEXT",
     "follow the part TEXT names, as its standard input tells (the\n"
     "suite starts a window so when a picture of another opens it)",
     "--follow needs the text of what it follows",
     R"(Follow the part that
.I TEXT
names, as the lines on standard input tell its changes.
A window that a click on a picture opens is started so: it opens in the state of the
part clicked, follows it until one of its own switches is clicked, and says so in its
title; its window menu's "Sledovat znovu" ("Follow Again" in English) follows again.)",
     R"(Sleduje část, kterou
.I TEXT
jmenuje, podle řádků na standardním vstupu, které hlásí její změny.
Tak se spouští okno, které otevře klepnutí na obrázek: otevře se ve stavu části, na
kterou se klepnulo, sleduje ji, dokud se neklepne na některý z\~jeho vlastních přepínačů,
a říká to ve svém titulku; položka „Sledovat znovu“ jeho nabídky okna ji sleduje znovu.)"},
    {OptionId::Json, kCheck, "--json", "", "", "", "one JSON object per line and solution, nothing else", "",
     R"(Nothing but one JSON object per line and solution: "file" (its name as given),
"exercise" (the exercise's file), "passed", "cases_passed", "cases" (each run: "case",
its number, 0 for the one run of an exercise without
.BR .case ;
"settings", "passed", "verdict", "goals", "unused" (the instructions of
.B .uses
it never fetched), "steps", "stopped" and "end"), "goals" (each condition of the goal
with "goal", "expected", "actual" and "met", STOP among them), "locked_changed" (the
locked addresses changed), "steps" (taken), "stopped" (whether the run reached STOP) and
"end" ("stop", "standstill" or "limit") of the first run that failed, or of the first
run; "note" where the file was read as Windows-1250; for a bad file "file", "exercise",
"passed" and "error".)",
     R"(Jen jeden objekt JSON na řádek a řešení: „file“ (jméno, jak bylo zadáno), „exercise“
(soubor cvičení), „passed“, „cases_passed“, „cases“ (každý běh: „case“, jeho číslo, 0 pro
jediný běh cvičení bez
.BR .case ;
„settings“, „passed“, „verdict“, „goals“, „unused“ (instrukce z\~\fB.uses\fR, které běh
nenačetl), „steps“, „stopped“ a „end“), „goals“ (každá podmínka cíle s\~„goal“,
„expected“, „actual“ a „met“, i STOP), „locked_changed“ (změněné zamčené adresy),
„steps“ (kolik kroků proběhlo), „stopped“ (zda běh došel ke STOP) a „end“ („stop“,
„standstill“ nebo „limit“) prvního nesplněného běhu, jinak prvního běhu; „note“, byl\-li
soubor čten jako Windows\-1250; u\~chybného souboru „file“, „exercise“, „passed“ a
„error“.)"},
    {OptionId::Csv, kCheck, "--csv", "", "", "", "a table for a spreadsheet: one row per solution", "",
     R"(A table for a spreadsheet (RFC 4180, UTF\-8 with a byte order mark, CRLF): a header
row, then one row per solution: the file, passed (1 or 0), the number of cases passed,
the verdict, and each case's verdict.)",
     R"(Tabulka pro tabulkový procesor (RFC 4180, UTF\-8 se značkou pořadí bajtů, CRLF):
řádek záhlaví, pak jeden řádek na řešení: soubor, splněno (1 nebo 0), počet splněných
případů, verdikt a verdikt každého případu.)"},
    {OptionId::Trace, kCheck, "--trace", "", "", "", "one solution's run step by step, case by case", "",
     R"(For one solution: its run step by step, case by case: the step, the row of the
microprogram, the signals it lights, the bus, PC, IR, A and B before the step, and what
the step changed; each case ends with its verdict.)",
     R"(Pro jedno řešení: jeho běh krok po kroku, případ po případu: krok, řádek
mikroprogramu, signály, které svítí, sběrnice, PC, IR, A a B před krokem a co krok
změnil; každý případ končí svým verdiktem.)"},
    {OptionId::Language, kEverywhere, "--lang", "", "LANG", "JAZYK", "the language for this start: %1",
     "--lang needs a language: ",
     R"(Speak
.I LANG
in the windows of this start, and in those they open:
.B cs
(Czech) or
.B en
(English).
Without it, the language chosen in the window menu is spoken, and Czech if none was.
Any other value is answered with one line naming the languages there are, and the exit
status is 2.)",
     R"(Okna tohoto spuštění a okna, která otevřou, mluví jazykem
.IR JAZYK :
.B cs
(česky) nebo
.B en
(anglicky).
Bez této volby mluví jazykem zvoleným v\~nabídce okna, a není\-li žádný zvolen, česky.
Na jinou hodnotu odpoví jedním řádkem se jmény dostupných jazyků a skončí s\~návratovým
kódem 2.)"},
    {OptionId::List, kSuite, "--list", "", "", "", "list the programs, each with one line in Czech and in English", "",
     "List the programs, each with one line in Czech and one in English, and exit.",
     "Vypíše programy, u\\~každého jeden řádek česky a jeden anglicky, a skončí."},
    {OptionId::Check, kSuite, "check", "", "", "",
     "check students' programs against an exercise, with no window;\n`hradla check --help` tells more", "", "", ""},
    {OptionId::Help, kEverywhere, "--help", "-h", "", "", "print this help and exit", "",
     "Print a short help and exit.", "Vypíše krátkou nápovědu a skončí."},
    {OptionId::Version, kWindows | kSuite, "--version", "", "", "", "print the version and exit", "",
     "Print the version and exit.", "Vypíše verzi a skončí."},
    {OptionId::EndOfOptions, kCheck, "--", "", "", "", "the rest are files, even a name that starts with '-'", "",
     "The rest are files, even a name that starts with \\-.",
     "Zbytek jsou soubory, i\\~jméno, které začíná znakem \\-."},
};

// Qt's options: what QApplication, its platform plugins and the X11 ones Qt has known take.
struct ToolkitOption {
  std::string_view name;  // without its dash
  bool value;             // takes the next argument, or what follows '='
  bool equals;            // Qt reads "-name=value" too
};
// Decides how many arguments Toolkit passes on: "-style fusion" is two, "-style=fusion" one,
// "-sync" one. A wrong value flag would make the parser swallow the next word or take a value for
// a program's name.
constexpr ToolkitOption kToolkit[] = {
    {"platform", true, false},     {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false},       {"qwindowgeometry", true, false},    {"qwindowicon", true, false},
    {"qwindowtitle", true, false}, {"reverse", false, false},           {"session", true, false},
    {"style", true, true},         {"stylesheet", true, true},          {"widgetcount", false, false},
    {"testability", false, false}, {"qmljsdebugger", true, true},       {"display", true, false},
    {"geometry", true, false},     {"title", true, false},              {"icon", true, false},
    {"name", true, false},         {"visual", true, false},             {"nograb", false, false},
    {"dograb", false, false},      {"sync", false, false},              {"fn", true, false},
    {"font", true, false},         {"bg", true, false},                 {"background", true, false},
    {"fg", true, false},           {"foreground", true, false},         {"btn", true, false},
    {"button", true, false},       {"im", true, false},                 {"inputstyle", true, false},
    {"cmap", false, false},        {"ncols", true, false},
};

// An argument as one line shows it: control characters as '?', a long one cut.
std::string Shown(std::string_view text) {
  // Counted in bytes: a text of 60 is shown whole, one of 61 as its first 60 and "...".
  constexpr std::size_t kLongest = 60;
  std::string shown(text.substr(0, kLongest));
  for (char& ch : shown)
    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = '?';
  return text.size() > kLongest ? shown + "..." : shown;
}
std::string Quoted(std::string_view text) { return "'" + Shown(text) + "'"; }
// A switch's name as the shell takes it: quoted where it holds a space or a bracket.
std::string ShellWord(const std::string& name) {
  // The quotes let a reader copy the name from a message or the help into a shell, where a bare
  // space or bracket would split the word or be a syntax error.
  return name.find_first_of(" ()") == std::string::npos ? name : "\"" + name + "\"";
}

std::string_view Basename(std::string_view path) {
  // A path without a slash is its own base name; "/usr/bin/hradla" gives "hradla".
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    // After the last word find returns npos, which min turns into the text's size; at then becomes
    // size + 1 and ends the loop.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    // Two spaces in a row give end == at and no empty word: "a  b" yields "a" and "b". The views
    // point into the caller's text.
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}
std::string Joined(std::string_view values, std::string_view by) {
  std::string joined;
  // The separator goes before every word but the first, so "0 1" joined by "|" is "0|1".
  for (std::string_view v : Words(values)) joined += (joined.empty() ? "" : std::string(by)) + std::string(v);
  return joined;
}

const OptionRow& Row(OptionId id) {
  // The result of find_if is dereferenced unchecked, so an id may be passed only if the table has
  // a row for it.
  return *std::find_if(std::begin(kOptions), std::end(kOptions), [id](const OptionRow& r) { return r.id == id; });
}

// Reads argv one argument at a time; the scope moves from the suite to a window or to
// check as the words name them.
class Parser {
 public:
  // Keeps a view and a reference, so argv and the suite must outlive the parser.
  Parser(std::span<const std::string> argv, const Suite& suite) : argv_(argv), suite_(suite) {}

  std::variant<CommandLine, Refusal> Run() {
    // Needs at least one argument; ParseCommandLine turns an empty argv away before it comes here.
    command_ = Basename(argv_[0]);
    // The toolkit's list is an argv of its own, so it begins with the program's name as any argv
    // does.
    line_.toolkit.push_back(argv_[0]);
    line_.name = argv_[0];
    // Started under a program's own name, the command line belongs to that window from the first
    // argument on; under another name the suite has to find the program first.
    if (const ProgramSyntax* program = Find(command_)) {
      Enter(*program, std::string(command_));
    } else {
      scope_ = kSuite;
      line_.usage = command_;
    }
    // The position is a member because Value and Toolkit move it on when they use up the next
    // argument. The loop stops at the first refusal.
    for (at_ = 1; at_ < argv_.size() && !refusal_; ++at_) Take(argv_[at_]);
    // Tests that need the whole line wait until here and are skipped if an argument was already
    // refused.
    if (!refusal_) Finish();
    if (refusal_) return *refusal_;
    return std::move(line_);
  }

 private:
  const ProgramSyntax* Find(std::string_view name) const {
    for (const ProgramSyntax& p : suite_.programs)
      if (p.name == name) return &p;
    return nullptr;
  }
  // Before a program's name it is the suite that refuses.
  void Refuse(const std::string& what) { Refuse(scope_ == kSuite ? command_ : std::string_view(line_.name), what); }
  // Takes the name to speak under, for errors that belong to the command and not to the window it
  // opens.
  void Refuse(std::string_view who, const std::string& what) {
    // The first refusal stays; a later one is dropped, so a caller may refuse again without hiding
    // the real cause.
    if (!refusal_) refusal_ = Refusal{std::string(who) + ": " + what};
  }
  // A piece of a sentence: the caller puts the complaint before it and the object, such as "them",
  // after it.
  std::string Listing() const { return "; `" + line_.usage + " --help` lists "; }

  // The one way into a window's scope, used both for a program's own name and for a word after the
  // suite's. It also brings in the program's own option, which Option matches from then on.
  void Enter(const ProgramSyntax& program, std::string usage) {
    scope_ = kWindows;
    own_ = program.own;
    line_.program = program.name;
    line_.usage = std::move(usage);
  }

  void Take(std::string_view arg) {
    // In check's scope a lone "-" and an empty argument are shorter than two characters and count
    // as files. After "--" everything does, even "-x.hrd".
    if (files_ || (scope_ == kCheck && (arg.size() < 2 || arg.front() != '-'))) {
      line_.check.files.emplace_back(arg);
    } else if (arg.size() > 1 && arg.front() == '-') {
      Option(arg);
    } else if (scope_ == kWindows) {
      // Only collected here; how many words a window takes is known to CheckWindow.
      line_.window.words.emplace_back(arg);
    } else {
      // A lone "-" or an empty argument reaches this point too and is looked up as a program's
      // name.
      Word(arg);
    }
  }

  // A word before a program's name: check, or the program.
  void Word(std::string_view arg) {
    if (line_.action == CommandLine::Action::List) return Refuse("unexpected argument " + Quoted(arg) + "; --list takes none");
    if (arg == Row(OptionId::Check).name) {
      // A window option given earlier was accepted for a window that now will not open, so it is
      // refused by name: "hradla --quiz check" complains of '--quiz'.
      if (windowOption_) return Refuse("unexpected option " + Quoted(*windowOption_) + " before check");
      scope_ = kCheck;
      // A help request made before the word check turns into check's own help, so "hradla --help
      // check" and "hradla check --help" answer alike.
      line_.action = line_.action == CommandLine::Action::Help ? CommandLine::Action::CheckHelp : CommandLine::Action::Check;
      line_.name = std::string(command_) + " check";
      line_.usage = line_.name;
      return;
    }
    const ProgramSyntax* program = Find(arg);
    if (program == nullptr)
      return Refuse(command_, "there is no program " + Quoted(arg) + "; `" + std::string(command_) + " --list` lists them");
    // The program speaks under its own name, as if started by it.
    line_.name = program->name;
    // Replaces just the first entry; Qt options given before the program's name stay in the list
    // behind it.
    line_.toolkit.front() = program->name;
    // The usage keeps both words, such as "hradla strokegate", so that a hint to run --help
    // repeats what was typed.
    Enter(*program, std::string(command_) + " " + std::string(program->name));
  }

  void Option(std::string_view arg) {
    // Only a double dash is split at '='. A single-dash argument such as "-style=fusion" stays
    // whole for Toolkit, which splits it itself.
    const std::size_t eq = arg.substr(0, 2) == "--" ? arg.find('=') : std::string_view::npos;
    const std::string_view key = arg.substr(0, eq);
    std::optional<std::string> inline_;
    // Splits at the first '=' only: "--set=A=1" gives the key "--set" and the value "A=1".
    if (eq != std::string_view::npos) inline_ = std::string(arg.substr(eq + 1));
    // Looked at before the table, as the table's row for it has an empty name and could not match.
    // Outside a window's scope no program's option is known yet.
    if (scope_ == kWindows && !own_.name.empty() && key == own_.name) return Variant(inline_);
    // Before a program's name the suite takes a window's options for the window it opens.
    const unsigned accepted = scope_ == kSuite ? kSuite | kWindows : scope_;
    for (const OptionRow& row : kOptions) {
      // Skips the rows that are no options to type: the file's, check's and the variant's, whose
      // names do not begin with a dash.
      if ((row.scopes & accepted) == 0 || row.name.substr(0, 1) != "-") continue;
      // An empty alias matches nothing, since a key has at least two characters here.
      if (key != row.name && key != row.alias) continue;
      // Only the first is remembered, and only if the suite does not take it for itself: --lang or
      // --help before check is no cause for refusal.
      if (scope_ == kSuite && (row.scopes & kSuite) == 0 && !windowOption_) windowOption_ = std::string(key);
      return Apply(row, inline_);
    }
    // Comes after the table, so the suite's own options win over Qt's. Check opens no window and
    // therefore takes none of Qt's.
    if (scope_ != kCheck && Toolkit(arg)) return;
    Refuse("unknown option " + Quoted(arg) + Listing() + "them");
  }

  // The value of a row that takes one: after '=' or the next argument.
  std::optional<std::string> Value(const OptionRow& row, const std::optional<std::string>& inline_,
                                   const std::string& needs) {
    // An empty value after '=' still counts as given, so "--lang=" does not reach for the next
    // argument.
    if (inline_) return *inline_;
    // Takes the next argument whatever it looks like, even one that starts with a dash, and moves
    // the position so that Run does not read it again.
    if (at_ + 1 < argv_.size()) return argv_[++at_];
    // The language concerns the whole suite, so its refusal names the command and not the window's
    // program.
    if (row.id == OptionId::Language)
      Refuse(command_, needs);
    else
      Refuse(needs);
    return std::nullopt;
  }

  void Apply(const OptionRow& row, const std::optional<std::string>& inline_) {
    // Without this, "--quiz=1" would be taken as "--quiz" and the value silently dropped.
    if (row.value.empty() && inline_) return Refuse(std::string(row.name) + " takes no value");
    std::optional<std::string> value;
    if (!row.value.empty()) {
      // The table's text for --lang ends in a colon and a space; the list of languages completes
      // it.
      const std::string needs = row.id == OptionId::Language ? std::string(row.needs) + suite_.languages.list()
                                                             : std::string(row.needs);
      value = Value(row, inline_, needs);
      // Value has recorded its refusal already, so there is nothing to add.
      if (!value) return;
    }
    switch (row.id) {
      case OptionId::Language:
        // Stored as typed and tested in Finish; if the option is repeated, the last one counts.
        line_.language = *value;
        return;
      case OptionId::Set: {
        const std::optional<Setting> setting = ParseSetting(*value);
        if (!setting) return Refuse("--set " + Shown(*value) + ": not NAME=VALUE with VALUE 0 or 1");
        // Only the form has been tested so far. Repeated settings are all kept in the order given,
        // and CheckWindow compares their names with the window's switches.
        line_.window.settings.push_back(*setting);
        return;
      }
      case OptionId::Follow:
        line_.window.follow = *value;
        return;
      case OptionId::Quiz:
        line_.window.quiz = true;
        return;
      case OptionId::Json:
        line_.check.json = true;
        return;
      case OptionId::Csv:
        line_.check.csv = true;
        return;
      case OptionId::Trace:
        line_.check.trace = true;
        return;
      case OptionId::EndOfOptions:
        // The row applies to check alone, so this cannot be set while a window's arguments are
        // read.
        files_ = true;
        return;
      case OptionId::List:
      case OptionId::Help:
      case OptionId::Version:
        Answer(row.id);
        return;
      case OptionId::Check:
      case OptionId::Variant:
      case OptionId::File:
        return;  // words, or the program's own: never met here
    }
  }

  void Answer(OptionId id) {
    // The first answer asked for is the one given.
    using Action = CommandLine::Action;
    if (scope_ == kCheck) {
      // Help is the one answer whose row check accepts, so the id need not be looked at.
      if (line_.action == Action::Check) line_.action = Action::CheckHelp;
    } else if (line_.action == Action::Window) {
      // Action::Window means that no answer has been asked for yet. With "--help --version" the
      // first sets Help, and the second finds the action taken and changes nothing.
      line_.action = id == OptionId::List ? Action::List : id == OptionId::Help ? Action::Help : Action::Version;
    }
  }

  void Variant(const std::optional<std::string>& inline_) {
    const std::string name(own_.name), values(own_.values);
    // The needs text is put together before it is known to be wanted: the option's name, the row's
    // "needs one of " and the allowed values.
    const std::optional<std::string> value = Value(Row(OptionId::Variant), inline_, name + " " +
                                                   std::string(Row(OptionId::Variant).needs) + values);
    if (!value) return;
    // The allowed values are one string with spaces between them, and the given value must equal
    // one of them exactly.
    const std::vector<std::string_view> allowed = Words(own_.values);
    if (std::find(allowed.begin(), allowed.end(), *value) == allowed.end())
      return Refuse(name + " " + Shown(*value) + ": takes one of " + values);
    line_.window.variant = *value;
  }

  // Qt's option, passed on as given with its value; false for one Qt does not know.
  bool Toolkit(std::string_view arg) {
    // Drops one dash or two, so "-platform" and "--platform" are the same option here.
    std::string_view bare = arg.substr(arg.substr(0, 2) == "--" ? 2 : 1);
    const std::size_t eq = bare.find('=');
    for (const ToolkitOption& o : kToolkit) {
      // The '=' form counts only where the table allows it; "-platform=xcb" matches nothing and is
      // reported as unknown.
      const bool withEquals = o.equals && eq != std::string_view::npos && bare.substr(0, eq) == o.name;
      if (bare != o.name && !withEquals) continue;
      // Goes on with its dashes and any "=value" just as typed, not as the bare name used for
      // matching.
      line_.toolkit.emplace_back(arg);
      // With '=' the value is already inside the argument, and taking the next one as well would
      // swallow a word that belongs to the window.
      if (o.value && !withEquals) {
        if (at_ + 1 >= argv_.size()) {
          Refuse(std::string(arg) + " needs a value");
          // True even though it was refused: the option is known, and false would send the caller
          // on to call it unknown.
          return true;
        }
        line_.toolkit.push_back(argv_[++at_]);
      }
      return true;
    }
    return false;
  }

  // Runs once after the last argument, when the scope and the action can no longer change.
  void Finish() {
    if (line_.language) {
      // Tested this late, a wrong language is refused the same way wherever it stood on the line.
      const std::vector<std::string> codes = suite_.languages.codes();
      if (std::find(codes.begin(), codes.end(), *line_.language) == codes.end())
        return Refuse(command_, "there is no language " + Quoted(*line_.language) +
                                    "; the languages are: " + suite_.languages.list());
    }
    // The scope is still the suite's only if neither a program nor check was named. With an empty
    // list of programs there is no first one to take, and the program stays unset.
    if (scope_ == kSuite && line_.action != CommandLine::Action::List && !suite_.programs.empty()) {
      // No program named: `hradla` opens the first, and answers --help and --version itself.
      if (line_.action == CommandLine::Action::Window) line_.program = suite_.programs.front().name;
    }
  }

  std::span<const std::string> argv_;
  const Suite& suite_;
  // Index of the argument being read; whoever uses up a value moves it on.
  std::size_t at_ = 0;
  // A view into argv_[0], the name under which the suite itself complains.
  std::string_view command_;
  unsigned scope_ = kWindows;
  // Empty until Enter copies the program's option; an empty name means that there is none.
  OwnOption own_;
  // Set by "--" and never cleared, so every later argument is a file.
  bool files_ = false;
  std::optional<std::string> windowOption_;  // the first window option before a program's name
  CommandLine line_;
  std::optional<Refusal> refusal_;
};

// --help's lines: the term, then its text, continued under it.
struct HelpLine {
  std::string term;
  std::string text;
};
// Lays the lines out in two columns, with the texts starting at column 20.
std::string HelpLines(const std::vector<HelpLine>& lines) {
  std::string out;
  for (const HelpLine& l : lines) {
    char term[64];
    // Two spaces and a field of 18 make the 20 columns that the continued lines below are indented
    // by; the two numbers must change together.
    std::snprintf(term, sizeof term, "  %-18s", l.term.c_str());
    std::string text = l.text;
    // Goes on 21 characters later, past the line break and the 20 spaces just put in, to where the
    // next line's own text starts.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 21))
      text.insert(at + 1, 20, ' ');
    out += term + text + "\n";
  }
  return out;
}
// The rows that apply in `scope`, each with its "%1" filled by `fact`; a row whose fact is
// nothing is left out, and the variant's row stands for `own`, where there is one.
template <typename FactOf>
std::string OptionsHelp(unsigned scope, const OwnOption& own, FactOf fact) {
  std::vector<HelpLine> lines;
  for (const OptionRow& row : kOptions) {
    // The program's own name, values and help replace the table's empty ones: values "a b" are
    // shown as "a|b".
    if (row.id == OptionId::Variant && (scope & kVariant) != 0 && !own.name.empty()) {
      lines.push_back({std::string(own.name) + " " + Joined(own.values, "|"), std::string(own.help)});
      continue;
    }
    // Masks kVariant out, so the variant's row falls away here when the program has no option of
    // its own.
    if ((row.scopes & scope & ~kVariant) == 0) continue;
    std::string term = row.alias.empty() ? std::string(row.name) : std::string(row.alias) + ", " + std::string(row.name);
    if (!row.value.empty()) term += " " + std::string(row.value);
    // No value and an empty value differ: the first drops the row, the second keeps it with
    // nothing to fill in.
    if (const std::optional<std::string> filled = fact(row)) lines.push_back({term, Fill(row.help, {*filled})});
  }
  return HelpLines(lines);
}
// The languages fill --lang's line; no other row of the suite's or check's help needs more.
std::string PlainHelp(unsigned scope, const LanguageSet& languages) {
  // Passes an empty own option, as neither the suite nor check has a variant to list.
  return OptionsHelp(scope, {}, [&languages](const OptionRow& row) -> std::optional<std::string> {
    return row.id == OptionId::Language ? languages.list() : "";
  });
}

std::string Roff(std::string_view text) {
  std::string out;
  // In roff a bare '-' may be set as a hyphen; written as "\-" it stays a dash that can be copied
  // into a shell.
  for (char ch : text) out += ch == '-' ? std::string("\\-") : std::string(1, ch);
  return out;
}
std::string ManualTerm(std::string_view name, std::string_view alias, std::string_view value) {
  // The macro .BR alternates bold and roman, so "-h" and "--help" come out bold with a plain comma
  // between them.
  if (value.empty())
    return alias.empty() ? ".B " + Roff(name) : ".BR " + Roff(alias) + " \", \" " + Roff(name);
  const std::size_t eq = value.find('=');
  // The macro .BI alternates bold and italic and sets its arguments without a space, hence the
  // quoted one before the value's name.
  std::string term = ".BI " + Roff(name) + " \" " + std::string(value.substr(0, eq)) + "\"";
  // For NAME=VALUE the '=' is an argument of its own, which lands on the bold turn and leaves
  // VALUE italic.
  if (eq != std::string_view::npos) term += " = " + std::string(value.substr(eq + 1));
  return term;
}

// The keys of a window's buttons and menu entries, for its --help.
std::string KeysHelp(const WindowLayout& layout, const Catalogue& texts) {
  std::string keys;
  const auto key = [&keys](const std::string& shortcut, const std::string& what) {
    // A button or menu entry without a shortcut gets no line, so a window without any keys yields
    // an empty text, by which WindowHelp drops the heading.
    if (shortcut.empty()) return;
    char line[160];
    std::snprintf(line, sizeof line, "    %-16s%s\n", shortcut.c_str(), what.c_str());
    keys += line;
  };
  // Buttons come in the order of the layout's components, not in tab order, and the menu's entries
  // after them.
  for (const Component& c : layout.components)
    if (c.isButton()) key(c.shortcut, texts.Tr(c.accessibleName.empty() ? c.caption : c.accessibleName));
  for (const Command& c : layout.commands) key(c.shortcut, texts.Tr(c.text));
  return keys;
}

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptions; }

std::variant<CommandLine, Refusal> ParseCommandLine(std::span<const std::string> argv, const Suite& suite) {
  // The parser reads argv[0] without asking, so an empty argv has to be refused here.
  if (argv.empty()) return Refusal{"hradla: no command line at all"};
  return Parser(argv, suite).Run();
}

WindowFacts FactsOf(const CircuitLogic& logic) {
  // A negative fileCommand means that the window has no command that opens a file. The order of
  // values must match the fields of WindowFacts.
  return {logic.SwitchNames(), logic.layout().fileCommand >= 0, logic.quiz().offered()};
}

// Holds a parsed line against the window it is meant for. Returns nothing if the window can do all
// that was asked, else the first thing it cannot.
std::optional<Refusal> CheckWindow(const CommandLine& line, const WindowFacts& facts) {
  const auto refuse = [&line](const std::string& what) { return Refusal{line.name + ": " + what}; };
  // Stops at the first setting whose name is no switch; names must match exactly, and the message
  // gives the setting back in its --set form.
  for (const Setting& s : line.window.settings)
    if (std::find(facts.switches.begin(), facts.switches.end(), s.name) == facts.switches.end())
      return refuse("--set " + Shown(s.name + (s.value ? "=1" : "=0")) + ": the window has no switch " + ShellWord(s.name));
  if (line.window.quiz && !facts.quizzes) return refuse("--quiz: this window asks no outputs");
  // Serves as both the number of words allowed and the index of the first one too many: with the
  // words a and b, a window that opens files refuses b, any other refuses a.
  const std::size_t files = facts.opensFiles ? 1 : 0;
  if (line.window.words.size() > files)
    return refuse("unexpected argument " + Quoted(line.window.words[files]) + "; `" + line.usage +
                  " --help` lists what it takes");
  return std::nullopt;
}

std::variant<CommandLine, Refusal> ParseLaunch(const ProgramSyntax& program, const std::vector<std::string>& arguments,
                                               const LanguageSet& languages) {
  // The program's name is put in front as argv[0], so the parser finds it at once and starts in
  // the window's scope, where a word is a file and not a program.
  std::vector<std::string> argv{std::string(program.name)};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // The suite handed over holds this one program; the span refers to the caller's object and is
  // needed only during the call.
  return ParseCommandLine(argv, {std::span<const ProgramSyntax>(&program, 1), languages});
}

std::string WindowHelp(const ProgramText& program, const OwnOption& own, const CircuitLogic& logic,
                       const LanguageSet& languages, const Catalogue& texts) {
  const WindowLayout& layout = logic.layout();
  std::string switches;
  // Names with a space or a bracket appear quoted, just as they have to be typed after --set.
  for (const std::string& s : logic.SwitchNames()) switches += (switches.empty() ? "" : ", ") + ShellWord(s);
  // What only this window knows; a window that opens no file has no FILE line.
  const auto fact = [&](const OptionRow& row) -> std::optional<std::string> {
    if (row.id == OptionId::Language) return languages.list();
    // A window without switches keeps the --set line and says "none" there.
    if (row.id == OptionId::Set) return switches.empty() ? "none" : switches;
    // The other rows need no fact; the empty string keeps them in the list.
    if (row.id != OptionId::File) return "";
    if (layout.fileCommand < 0) return std::nullopt;
    // The text of the window's own menu command fills "%1", so the help calls the action what the
    // menu calls it.
    return texts.Tr(layout.commands[static_cast<std::size_t>(layout.fileCommand)].text);
  };
  // Adding kVariant is what lets the program's own option into the list.
  const std::string options = OptionsHelp(kWindows | kVariant, own, fact);
  const std::string keys = KeysHelp(layout, texts);
  const std::string name(program.name);
  return "Použití / usage: " + name + " [--set NAME=VALUE ...] [--quiz] [--help | --version | Qt options]\n"
         "\n"
         "  " + std::string(program.czech) + "\n"
         "  " + std::string(program.english) + "\n"
         "\n"
         "Opens one window. Click the \"0\"/\"1\" buttons to set inputs; a wire that carries 1\n"
         "is red and thick, a wire at 0 green and thin. Clicking a gate or block opens the\n"
         "program that shows its inside.\n"
         "\n" +
         options + (keys.empty() ? "" : "Keys:\n" + keys) +
         "Qt's own options (-platform, -display, -style, -reverse, ...) work as in any Qt\n"
         "program; any other option is refused. `hradla --list` lists every program of the\n"
         "suite.\n";
}

std::string SuiteHelp(std::string_view firstProgram, const LanguageSet& languages) {
  // A copy as a string, since a string_view cannot be added to the literals below.
  const std::string first(firstProgram);
  return "Použití / usage: hradla [PROGRAM] [--help | --version | Qt options]\n"
         "                 hradla --list\n"
         "                 hradla check [--json | --csv | --trace] EXERCISE SOLUTION...\n"
         "\n"
         "  Hradla: výuková sada oken, v nichž jsou části jednoduchého čtyřbitového počítače\n"
         "  nakresleny hradlo po hradle.\n"
         "  A teaching suite of windows that show the parts of a simple four-bit computer gate\n"
         "  by gate.\n"
         "\n"
         "Opens PROGRAM's window, or the whole computer (" + first + "), the top of the suite, when none\n"
         "is named. Clicking a gate or block opens the program that shows its inside.\n"
         "\n" +
         PlainHelp(kSuite, languages);
}

std::string CheckHelp(const LanguageSet& languages) {
  return "Použití / usage: hradla check [--json | --csv | --trace] [--lang LANG] EXERCISE SOLUTION...\n"
         "\n"
         "  Checks each SOLUTION, a program file or a folder of them (every .hrd file in it and\n"
         "  below, in name order), against the exercise (.hrx): one line per solution, then how\n"
         "  many passed. No display is needed.\n"
         "\n" +
         PlainHelp(kCheck, languages) +
         "\n"
         "Exit status: 0 every solution passed, 1 some did not, 2 nothing was checked.\n";
}

// Writes the option entries of a manual page in one language, either for check or for the rest of
// the suite, as check says.
std::string ManualOptions(bool czech, bool check, std::span<const ManualVariant> variants) {
  std::string out;
  for (const OptionRow& row : kOptions) {
    const std::string_view text = czech ? row.manualCzech : row.manual;
    // A row belongs to check's part only if it applies nowhere else: --json goes there, while
    // --lang, which applies everywhere, is printed in the other part alone.
    if (text.empty() || ((row.scopes & ~kCheck) == 0) != check) continue;
    if (row.id != OptionId::Variant) {
      // Each entry is a .TP paragraph: the macro takes the next line as its tag and indents the
      // text after it.
      out += ".TP\n" + ManualTerm(row.name, row.alias, czech ? row.valueCzech : row.value) + "\n" + std::string(text) + "\n";
      continue;
    }
    // The variant's row gives one entry for each program that has such an option, with its name
    // and escaped help filled into the row's text; an empty list gives none.
    for (const ManualVariant& v : variants)
      out += ".TP\n" + ManualTerm(v.option, "", Joined(v.values, "|")) + "\n" + Fill(text, {v.program, Roff(v.help)}) + "\n";
  }
  return out;
}

}  // namespace kit
