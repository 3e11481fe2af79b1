// How large a window is drawn: its zoom steps, and the sizes that keep it on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace kit {

// The zoom steps Ctrl+plus and Ctrl+minus walk through; Ctrl+0 returns to the first.
inline constexpr double kZoomSteps[] = {1, 1.25, 1.5, 2, 3};
inline constexpr int kZoomStepCount = static_cast<int>(sizeof kZoomSteps / sizeof kZoomSteps[0]);

// The largest zoom at which a client area of `client` layout pixels, with the window's
// frame around it, fits in `available` (logical pixels of the screen), never above 1000 %.
double FitZoom(QSize client, QSize available, QSize frame);

// The zoom a window of `client` layout pixels is drawn at for a zoom step on a screen of
// `ratio` device pixels a logical pixel: the step's, or less where the available area
// would not hold it. It shrinks only on a dense screen and never below one device pixel
// a layout pixel, so the 100 % picture stays whole.
double WindowZoom(int step, QSize client, QSize available, double ratio);

// Device pixels to logical ones and back, rounded outwards so nothing is left out.
QRect ToLogical(const QRect& device, double ratio);
QRegion ToLogical(const QRegion& device, double ratio);
QRegion ToDevice(const QRegion& logical, double ratio);
QSize ToLogical(QSize device, double ratio);

}  // namespace kit
