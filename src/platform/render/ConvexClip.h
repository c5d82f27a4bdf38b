// Pure convex geometry in output pixels for the renderer: cutting one convex polygon to
// another, cutting it into bands of rows, and the rows of pixels it covers. No drawing here,
// so it is tested without a renderer.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Math.h"

namespace pn {

// Whole pixels: columns [x, x + w) of rows [y, y + h).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The convex polygon SUBJECT cut to the convex polygon CLIP (corners in order, either
// winding); empty when they do not overlap.
std::vector<Vec2> ClipConvex(const std::vector<Vec2>& subject, const std::vector<Vec2>& clip);

// Adds the rows of pixels whose centres lie inside the convex POLYGON (pixel points) to
// SPANS, as rectangles one row tall, or taller where rows repeat. With ROWS above one,
// the rows of each band of that many rows (counted from row 0) whose ends lie within two
// pixels of each other share one span, the union of theirs: a steep edge then steps every
// ROWS rows and may reach two pixels past the polygon, while a shallow one stays exact.
void AppendRowSpans(const std::vector<Vec2>& polygon, std::vector<PixelRect>& spans, int rows = 1);

// Cuts the convex POLYGON into bands of rows and visits each piece.
void ForEachBand(const std::vector<Vec2>& polygon,
                 const std::function<void(const std::vector<Vec2>&)>& visit);

}  // namespace pn
