/*
 * Computes window zoom, window position and conversions between device and logical pixels, without
 * keeping any state. WindowZoom limits the chosen step by what FitZoom says the screen holds. The
 * rectangle and region conversions round outwards through Down and Up, and regions are converted
 * rectangle by rectangle in MapRegion.
 */
#include "kit/view/zoom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/core/layout.h"

namespace kit {

double FitZoom(QSize client, QSize available, QSize frame) {
  // One pixel spare for the rounding of the device size.
  const double w = double(available.width() - frame.width() - 1) / client.width();
  // The frame is subtracted before dividing because it does not scale with the zoom. `client` must
  // not be empty.
  const double h = double(available.height() - frame.height() - 1) / client.height();
  return std::clamp(std::min(w, h), 0.1, 10.0);
}

double WindowZoom(int step, QSize client, QSize available, double ratio, bool shown) {
  const double fit = FitZoom(client, available, QSize(kFrameWidth, kFrameHeight));
  const double whole = std::min(1.0, 1 / ratio);
  // `whole` is one device pixel a layout pixel. At ratio 2 it is 0.5 and the legible limit about
  // 0.36: a fit of 0.4 is used as it is, a fit of 0.3 is raised to 0.36. The inner min keeps the
  // floor from exceeding `whole` at ratios below 1.
  const double floor = shown && fit < whole ? std::min(whole, kLegibleZoom / ratio) : whole;
  return std::min(kZoomSteps[std::clamp(step, 0, kZoomStepCount - 1)], std::max(fit, floor));
}

QPoint PlaceInside(QPoint wanted, QSize outer, const QRect& available) {
  // Some layouts open with the frame a few pixels past the screen's edge (3 px above it):
  // a frame no more than a border's width out stays where its layout puts it.
  constexpr int slack = kFrameWidth / 2;
  if (available.adjusted(-slack, -slack, slack, slack).contains(QRect(wanted, outer))) return wanted;
  const auto along = [](int at, int size, int low, int span) {
    // The outer max lets the near edge win: at 900, size 300 in a span of 1000 moves to 700, while
    // size 1200 goes to `low`.
    return std::max(low, std::min(at, low + span - size));
  };
  return {along(wanted.x(), outer.width(), available.left(), available.width()),
          along(wanted.y(), outer.height(), available.top(), available.height())};
}

namespace {
// The tiny offset keeps a whole number that division left slightly off from being rounded a full
// pixel outwards.
int Down(double v) { return static_cast<int>(std::floor(v + 1e-9)); }
int Up(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }

// Rectangles rounded outwards may overlap, so they are united one by one.
template <class Map>
QRegion MapRegion(const QRegion& region, Map map) {
  std::vector<QRect> rects;
  for (const QRect& r : region) rects.push_back(map(r));
  QRegion out;
  for (const QRect& r : rects) out += r;
  return out;
}
}  // namespace

QRect ToLogical(const QRect& d, double ratio) {
  if (ratio == 1) return d;
  // QRect's right() and bottom() are the last pixels inside, hence + 1 before scaling and - 1
  // after: at ratio 1.5, columns 1 to 3 become 0 to 2.
  return QRect(QPoint(Down(d.left() / ratio), Down(d.top() / ratio)),
               QPoint(Up((d.right() + 1) / ratio) - 1, Up((d.bottom() + 1) / ratio) - 1));
}

QRegion ToLogical(const QRegion& device, double ratio) {
  if (ratio == 1) return device;
  return MapRegion(device, [ratio](const QRect& r) { return ToLogical(r, ratio); });
}

// Going there and back can enlarge a region: columns 0 to 2 at ratio 1.5 return as 0 to 4.
QRegion ToDevice(const QRegion& logical, double ratio) {
  if (ratio == 1) return logical;
  return MapRegion(logical, [ratio](const QRect& r) {
    return QRect(QPoint(Down(r.left() * ratio), Down(r.top() * ratio)),
                 QPoint(Up((r.right() + 1) * ratio) - 1, Up((r.bottom() + 1) * ratio) - 1));
  });
}

QSize ToLogical(QSize device, double ratio) {
  return ratio == 1 ? device : QSize(Up(device.width() / ratio), Up(device.height() / ratio));
}

}  // namespace kit
