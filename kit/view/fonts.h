// The one face every window uses, loaded from the program itself so the picture never
// depends on what the system would pick.
#pragma once

#include <QFont>

#include "kit/core/layout.h"
#include "kit/core/picture.h"

namespace kit {

// Gives font lookup an empty configuration before the application starts, so that no
// system font rules reach the picture and start-up reads no font configuration files.
// Every text of the suite is in the bundled face. Call before the application exists.
void UseOwnFontsOnly();
// Registers the bundled face; safe to call more than once.
void LoadFonts();
QFont UiFont(const Font& font);
// Text measured in that face, for the core that lays the picture out.
const TextMeter& UiTextMeter();

}  // namespace kit
