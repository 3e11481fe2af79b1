// Writes every symbol the suite's layouts name, as the desktop draws it at 1x, to a PNG the
// page puts on its canvas: FOLDER/NAME.png for the Czech copy and FOLDER/NAME.CODE.png where
// another language's words make it differ, FOLDER/index.json naming them, and
// FOLDER/programs.json naming the symbols each program's window opens with, for the page to
// fetch while its module compiles, and FOLDER/meanings.json: for each copy whose pixels a
// palette moves, what they stand for, as runs of a count and a meaning.
// Usage: websymbols FOLDER
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "app/programs.h"
#include "assets/suite_art.h"
#include "kit/view/fonts.h"
#include "kit/view/language.h"
#include "kit/view/symbol_art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: websymbols FOLDER\n");
    return 2;
  }
  kit::UseOwnFontsOnly();
  QApplication app(argc, argv);
  kit::LoadFonts();
  assets::RegisterSuiteArt();
  std::map<std::string, const kit::SymbolArt*> arts;
  std::string programs = "{";
  for (const app::Program& program : app::Programs()) {
    std::set<std::string> own;
    for (const kit::Component& c : program.make()->layout().components)
      if (c.look == kit::Look::Symbol) {
        arts.emplace(c.symbol.name, &kit::ArtFor(c.symbol));
        own.insert(c.symbol.name);
      }
    programs += (programs.size() > 1 ? ",\"" : "\"") + std::string(program.name) + "\":[";
    for (const std::string& name : own) programs += (programs.back() == '[' ? "\"" : ",\"") + name + "\"";
    programs += "]";
  }
  programs += "}\n";
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  kit::Catalogue czech;
  // index.json: every symbol, with the languages that have a copy of their own.
  std::string index = "{", meanings = "{";
  // A copy's meanings, where a palette moves any of its pixels.
  const auto mean = [&meanings](const std::string& key, const kit::SymbolArt& art, const kit::Catalogue& texts) {
    const kit::art::Surface shown = kit::art::Shown(art, texts, kit::UiGlyphs());
    if (shown.AllInk()) return;
    meanings += (meanings.size() > 1 ? ",\"" : "\"") + key + "\":[";
    bool first = true;
    for (const std::uint32_t v : kit::art::MeaningRuns(shown)) {
      meanings += (first ? "" : ",") + std::to_string(v);
      first = false;
    }
    meanings += "]";
  };
  for (const auto& [name, art] : arts) {
    index += (index.size() > 1 ? ",\"" : "\"") + name + "\":[";
    bool first = true;
    const QImage image = kit::ArtImage(*art, czech);
    if (!image.save(folder + "/" + QString::fromStdString(name) + ".png")) return 1;
    mean(name, *art, czech);
    for (const QString& code : kit::Languages()) {
      if (code == QLatin1String("cs")) continue;
      kit::Catalogue texts;
      kit::UseLanguage(texts, code);
      const QImage own = kit::ArtImage(*art, texts);
      if (own == image) continue;
      if (!own.save(folder + "/" + QString::fromStdString(name) + "." + code + ".png")) return 1;
      mean(name + "." + code.toStdString(), *art, texts);
      index += (first ? "\"" : ",\"") + code.toStdString() + "\"";
      first = false;
    }
    index += "]";
  }
  index += "}\n";
  meanings += "}\n";
  for (const auto& [file, text] : {std::pair{"/index.json", &index}, std::pair{"/programs.json", &programs},
                                   std::pair{"/meanings.json", &meanings}}) {
    std::FILE* out = std::fopen((folder + file).toLocal8Bit().constData(), "w");
    if (out == nullptr || std::fputs(text->c_str(), out) < 0 || std::fclose(out) != 0) return 1;
  }
  return 0;
}
