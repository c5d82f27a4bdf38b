// Line renderer points and drawing.
#include "platform/ui/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace pn {

// Holds a polyline's points and strokes them on demand. The setters only change the stored points;
// DrawShape rebuilds the world-space list from them at each draw, adds the offset and passes it on
// with the kept raster. A negative count acts as 0, and a line without points draws nothing.
void LineRenderer::SetPositionCount(int count) {
    count = std::max(count, 0);
    const Vec3 fill = _positions.empty() ? Vec3{} : _positions.back();
    _positions.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount()) return;
    _positions[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

void LineRenderer::DrawShape(Renderer& renderer, Vec2 offset, Color c) {
    if (_positions.empty()) return;
    _world.clear();
    float worldScale = 1;
    if (useWorldSpace) {
        for (const Vec3& p : _positions) _world.push_back(p.XY() + offset);
    } else {
        const Affine2 m = GetTransform().LocalToWorld();
        for (const Vec3& p : _positions) _world.push_back(m.Apply(p.XY()) + offset);
        // The root of the determinant's size is the transform's mean scale, so axis scales of 2
        // and 8 widen the stroke by 4; the absolute value covers mirrored transforms.
        worldScale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    }
    renderer.DrawStroke(_raster, _world, width * worldScale, c,
                        {dashes.dash * worldScale, dashes.gap * worldScale});
}

}  // namespace pn
