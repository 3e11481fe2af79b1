// How large a window is drawn: its zoom steps, and the sizes that keep it on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "kit/core/window_menu.h"

namespace kit {

// The zoom steps, kZoomSteps, are the core's, beside the keys that walk them.

// The largest zoom at which a client area of `client` layout pixels, with the window's
// frame around it, fits in `available` (logical pixels of the screen), never above 1000 %.
double FitZoom(QSize client, QSize available, QSize frame);

// The least a window is drawn at on a screen too small for it: its 11 px text is still
// 8 device pixels high.
inline constexpr double kLegibleZoom = 8.0 / 11;

// The zoom a window of `client` layout pixels is drawn at for a zoom step on a screen of
// `ratio` device pixels a logical pixel: the step's, or less where the available area
// would not hold it. It shrinks below one device pixel a layout pixel only where even
// that does not fit (so the 100 % picture stays whole wherever the screen holds it), and
// never below legible text; a window not yet shown (a picture drawn offscreen) not at all.
double WindowZoom(int step, QSize client, QSize available, double ratio, bool shown = true);

// Where a window whose outer size (frame included) is `outer` goes when it asks for
// `wanted`: moved the least that puts it whole inside `available`; its top-left corner
// stays inside where it cannot be whole. A frame at most a border's width out (a layout
// that opens 3 px above the screen) is not moved.
QPoint PlaceInside(QPoint wanted, QSize outer, const QRect& available);

// Device pixels to logical ones and back, rounded outwards so nothing is left out.
QRect ToLogical(const QRect& device, double ratio);
QRegion ToLogical(const QRegion& device, double ratio);
QRegion ToDevice(const QRegion& logical, double ratio);
QSize ToLogical(QSize device, double ratio);

}  // namespace kit
