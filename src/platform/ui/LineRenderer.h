// A line renderer: a thick anti-aliased polyline with round joins and caps through its
// points, given in world space or in the object's own space, whole or dashed.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/StrokeRaster.h"
#include "platform/ui/Graphic.h"

namespace pn {

class LineRenderer : public Copyable<LineRenderer, Graphic> {
public:
    LineRenderer() { raycastTarget = false; }

    bool useWorldSpace = true;
    float width = 16;    // world units (local units times the object's scale in local space)
    DashPattern dashes;  // world units, as the width; none by default

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Growing keeps the points there are and adds points at the last one (or the origin).
    void SetPositionCount(int count);
    // Out-of-range indexes are ignored.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::span<const Vec3> positions);
    const std::vector<Vec3>& Positions() const { return _positions; }

protected:
    void DrawShape(Renderer& renderer, Vec2 offset, Color color) override;

private:
    std::vector<Vec3> _positions;
    std::vector<Vec2> _world;
    StrokeRaster _raster;  // the drawn pixels, kept so a growing line draws only its new part
};

}  // namespace pn
