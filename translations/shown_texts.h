// What the suite puts before its user in words, gathered for the language catalogues: the
// tool that keeps the catalogues and the tests that check them walk the same texts.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/programs.h"

namespace shown {

using Sink = std::function<void(std::string_view text)>;

// Every text a program's window shows or says, as the view asks the catalogue for it:
// layout, symbols, menus, what assistive technology reads, and the captions and sentences
// its passes write over a seeded run of clicks. Needs the application (offscreen will do).
// The window speaks the language of `texts`.
void WindowTexts(const app::Program& program, int variant, kit::Catalogue& texts, const Sink& sink);
// The same for every program and each of its variants.
void AllWindowTexts(kit::Catalogue& texts, const Sink& sink);

// Every literal the code translates by name, Tr("...") (texts.Tr too) or T("...") (and
// T(texts, "...")), in the suite's sources
// under `sourceDir`; with the file and line where it stands.
std::map<std::string, std::string> TranslatedLiterals(const std::string& sourceDir);

// The keys a catalogue holds a shown text under: its pattern where it has numbers in it;
// a list's items each under its own (those that need an entry).
std::vector<std::string> EntryKeys(std::string_view text);
// Letters only Czech uses, which no English text shows.
bool HasCzechLetters(std::string_view text);

}  // namespace shown
