// Covers: the parts of a frame that something drawn later in the same frame paints over
// opaquely, as convex polygons in output pixels. What is drawn before its cover may leave
// out what lies under it. The answers are cautious: a pixel counts as hidden only when it
// lies well inside a cover, so leaving hidden pixels out never opens a gap, whatever the
// later drawing's rounding at its edges.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace pn {

// Columns [x0, x1) of some rows.
struct PixelSpan {
    int x0 = 0;
    int x1 = 0;
};

// The convex POLYGON's extent along the row at height Y (both ends included), or false
// when the row misses it.
bool RowExtent(const std::vector<Vec2>& polygon, float y, float& left, float& right);

class Covers {
public:
    // Adds the convex POLYGON (pixel points, either winding, within the output) and returns
    // its id.
    int Add(std::vector<Vec2> polygon);
    // The cover ID hides nothing from now on (what paints it is being drawn).
    void Remove(int id);
    void Clear() { _covers.clear(); }
    bool Empty() const;

    // Whether every one of POINTS lies well inside one cover.
    bool Hides(std::span<const Vec2> points) const;
    // Appends to OUT the parts of columns [X0, X1) that no cover hides in any of the rows
    // [TOP, BOTTOM), left to right; the whole span when nothing there is hidden.
    void Uncovered(int x0, int x1, int top, int bottom, std::vector<PixelSpan>& out) const;

private:
    struct Cover {
        std::vector<Vec2> polygon;
        float top = 0, bottom = 0;
        bool live = true;
        // The polygon's extent along each whole-pixel row line from FIRST_LINE on, worked
        // out when first asked for: a frame asks for the same lines again and again.
        int firstLine = 0;
        mutable std::vector<Vec2> extents;  // (left, right); left > right when unknown or missed
        mutable std::vector<bool> known;
        bool ExtentAt(int line, float& left, float& right) const;
    };
    std::vector<Cover> _covers;
    mutable std::vector<PixelSpan> _hidden;  // scratch for Uncovered
};

}  // namespace pn
