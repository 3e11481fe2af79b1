// Symbol images recoloured for a palette (kit/core/palette.h says what each colour means).
#pragma once

#include <QImage>

#include "kit/core/palette.h"

namespace kit {

// Every pixel of a symbol's ordinary drawing in the palette's colours.
void Recolour(QImage& image, Palette palette);

}  // namespace kit
