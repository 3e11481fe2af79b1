// What the window benchmarks share: an offscreen application, and the repaint of a served
// click measured against the boxes the click really changed.
#pragma once

#include <benchmark/benchmark.h>

#include <QImage>
#include <QRegion>

#include "kit/circuit_window.h"

namespace benchsupport {

double Area(const QRegion& region);

// Paints what the window's last served event repainted, as its paint event would.
void Repaint(kit::CircuitWindow& window, QImage& target);

// The union of the boxes of the pictures and labels the last served event changed
// (buttons paint themselves).
QRegion ChangedBoxes(const kit::CircuitWindow& window);

// Adds the counters of one served click: pixels repainted, pixels in the union of the
// changed boxes, and in their bounding rectangle.
void CountRepaint(benchmark::State& state, const kit::CircuitWindow& window);

}  // namespace benchsupport
