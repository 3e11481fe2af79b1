// Keeps the language catalogues whole: gathers every text the suite shows (its windows,
// walked as the tests walk them, and the literals its code translates) and adds each that
// a catalogue lacks as an unfinished entry, for a translator to fill in.
// Usage: catalogue SOURCE_DIR CATALOGUE.ts...
#include <QApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "kit/view/fonts.h"
#include "translations/shown_texts.h"

namespace {

// A default entry is empty and unfinished, and main relies on this: looking up a missing text with
// operator[] is what adds it, and only the comment is then filled in.
struct Entry {
  QString translation;
  bool finished = false;
  QString comment;
};

// Entries are keyed by source text alone, so messages with the same source in different contexts
// become one. The map's order also fixes the order of the written file, so a new text lands among
// its neighbours and the rest stays in place.
struct Catalogue {
  QString language;
  std::map<QString, Entry> entries;
};

// An entry is stored when its translation element is met, so source and comment must stand before
// it, as Write puts them. A message without a translation element is not stored. On malformed XML
// the result is false and the catalogue may be half filled, which is why main stops before writing
// it.
bool Read(const QString& path, Catalogue& catalogue) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QXmlStreamReader xml(&file);
  QString source;
  Entry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("TS")) {
      catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (xml.name() == QLatin1String("message")) {
      // Starts each message blank, so one without a comment does not inherit the comment of the
      // message before.
      source.clear();
      entry = {};
    } else if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("comment")) {
      entry.comment = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const auto type = xml.attributes().value(QLatin1String("type"));
      // No type attribute means finished. Any type at all leaves the entry open, and Write then
      // marks it "unfinished" whatever the type was.
      entry.finished = type.isEmpty();
      entry.translation = xml.readElementText();
      catalogue.entries[source] = entry;
    }
  }
  return !xml.hasError();
}

// Rebuilds the whole file from the entries, in a single context. Whatever Read does not keep, such
// as source locations, is gone afterwards.
bool Write(const QString& path, const Catalogue& catalogue) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QXmlStreamWriter xml(&file);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(4);
  xml.writeStartDocument();
  xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
  xml.writeStartElement(QStringLiteral("TS"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
  xml.writeAttribute(QStringLiteral("language"), catalogue.language);
  xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("cs"));
  xml.writeStartElement(QStringLiteral("context"));
  xml.writeTextElement(QStringLiteral("name"), QStringLiteral("hradla"));
  for (const auto& [source, entry] : catalogue.entries) {
    xml.writeStartElement(QStringLiteral("message"));
    xml.writeTextElement(QStringLiteral("source"), source);
    if (!entry.comment.isEmpty()) xml.writeTextElement(QStringLiteral("comment"), entry.comment);
    xml.writeStartElement(QStringLiteral("translation"));
    if (!entry.finished) xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
    xml.writeCharacters(entry.translation);
    xml.writeEndElement();
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  return file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: catalogue SOURCE_DIR CATALOGUE.ts...\n");
    return 2;
  }
  kit::UseOwnFontsOnly();
  // QApplication must exist before any window is made below. It also takes the options it knows,
  // such as -platform offscreen, out of argv, so they are not read as catalogue paths.
  QApplication app(argc, argv);
  kit::LoadFonts();
  std::map<std::string, std::string> texts;  // key -> where it was seen
  kit::Catalogue czech;  // the texts are collected as the code writes them, in Czech
  shown::AllWindowTexts(czech, [&texts](std::string_view text) {
    for (std::string& key : shown::EntryKeys(text)) texts.emplace(std::move(key), "a window");
  });
  // emplace keeps the first place seen, so a text already met in a window stays noted as "a
  // window" even when a literal has it too.
  for (const auto& [text, where] : shown::TranslatedLiterals(argv[1])) texts.emplace(text, where);
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    Catalogue catalogue;
    if (!Read(path, catalogue)) {
      std::fprintf(stderr, "catalogue: cannot read %s\n", argv[i]);
      return 1;
    }
    int added = 0, open = 0;
    std::set<QString> used;
    for (const auto& [text, where] : texts) {
      const QString source = QString::fromStdString(text);
      used.insert(source);
      Entry& entry = catalogue.entries[source];
      // True for a text just added and for one still waiting from an earlier run. A comment
      // already there is kept.
      if (entry.translation.isEmpty() && !entry.finished) {
        ++added;
        if (entry.comment.isEmpty()) entry.comment = QString::fromStdString(where);
      }
      // Goes by the finished mark, so a draft translation that is still marked unfinished counts
      // as well.
      if (!entry.finished) ++open;
    }
    int unused = 0;
    // Unused entries are only reported: they stay in the catalogue and are written back with their
    // translations.
    for (const auto& [source, entry] : catalogue.entries)
      if (!used.count(source) && source != QStringLiteral("čeština")) {
        ++unused;
        std::printf("  not shown any more: %s\n", source.toStdString().c_str());
      }
    // Catalogues are handled one at a time, so those before a failing one have already been
    // rewritten.
    if (!Write(path, catalogue)) {
      std::fprintf(stderr, "catalogue: cannot write %s\n", argv[i]);
      return 1;
    }
    std::printf("%s: %zu texts, %d without translation, %d unused\n", argv[i], texts.size(), open, unused);
  }
  return 0;
}
