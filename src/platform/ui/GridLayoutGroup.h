// Grid layout: places the active children of its object in cells of one size, rows
// filled left to right from the top-left corner, as many columns as fit the width.
// ContentSizeFitter: keeps the object's height equal to its grid's rows.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace pn {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class GridLayoutGroup : public Copyable<GridLayoutGroup> {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;

    // Columns that fit the rectangle's width (at least 1).
    int ColumnCount() const;
    // Active children taking part (those not being destroyed).
    int CellCount() const;
    // Height the rows need, padding included.
    float PreferredHeight() const;
    // Places the children now; also done every frame in the late step.
    void ApplyLayout();

protected:
    void LateUpdate() override { ApplyLayout(); }
};

class ContentSizeFitter : public Copyable<ContentSizeFitter> {
public:
    bool fitHeight = true;
    void Fit();

protected:
    // Runs before the grid's own late step would read the height; both are cheap.
    void LateUpdate() override { Fit(); }
};

}  // namespace pn
