// The one face every window uses, loaded from the program itself so the picture never
// depends on what the system would pick.
#pragma once

#include <QFont>

#include "kit/layout.h"

namespace kit {

// Registers the bundled face; safe to call more than once.
void LoadFonts();
QFont UiFont(const Font& font);

}  // namespace kit
