// Pictures of a window for slides and worksheets, as PNG or SVG: drawn from the window's own
// drawing operations into an image or the core's SVG writer in place of the screen, so a
// picture never differs from what the window shows.
#pragma once

#include <QImage>
#include <QKeySequence>
#include <QString>
#include <span>

#include "kit/core/layout.h"
#include "kit/core/picture_file.h"

namespace kit {

class CircuitWindow;

// `path` with the format's suffix added where it does not end in it already.
QString WithPictureSuffix(const QString& path, PictureFormat format);

// The keys of "Uložit obrázek…" and "Kopírovat obrázek": Ctrl+S and Ctrl+C, or Ctrl+Shift+S
// where the window's own commands or buttons take Ctrl+S.
QKeySequence SavePictureKey(const WindowLayout& layout);
QKeySequence CopyPictureKey();

// The client area as the window shows it now, at its zoom and the desktop's scale (device
// pixels), switches included and focus frames left out; in the window's palette, or black
// on white for print.
QImage PictureImage(const CircuitWindow& window, bool print);

// Writes the picture to `path` whole or not at all (a new file renamed over the old one).
// Returns what went wrong, worded for the user, or an empty string.
QString SavePicture(const CircuitWindow& window, const QString& path, const PictureType& type);

// The picture as the SVG file SavePicture writes.
std::string PictureSvg(const CircuitWindow& window, bool print);

}  // namespace kit
