// What a user chooses for the whole suite, kept with QSettings ("hradla"/"hradla").
#pragma once

#include "kit/view/palette.h"

namespace kit {

// The stored palette; the default when nothing, or nothing we know, is stored.
Palette LoadPalette();
void SavePalette(Palette palette);

}  // namespace kit
