// What a user chooses for the whole suite, kept with QSettings ("hradla"/"hradla").
#pragma once

#include <QString>

#include "kit/core/palette.h"

namespace kit {

// The stored palette; the default when nothing, or nothing we know, is stored.
Palette LoadPalette();
void SavePalette(Palette palette);

// The stored language's code; "cs" when none is stored.
QString LoadLanguage();
void SaveLanguage(const QString& code);

// Where the choices are kept.
QString SettingsFile();

}  // namespace kit
