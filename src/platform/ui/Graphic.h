// The base of every drawn widget: a colour, whether it is a raycast target, an optional
// polygon hit shape, and how it draws. Outline on the same object draws it outlined.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace pn {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Hit shape in the object's own space (pivot at the origin). When any polygon is set, a
    // pointer hits only inside one of them; otherwise anywhere in the rectangle, edges included.
    std::vector<std::vector<Vec2>> hitPolygons;

    // Multiplies the colour; buttons set it for their pressed and disabled looks.
    Color stateTint = Color::White();

    bool HitTest(Vec2 world) const;
    // The same for a point already in the object's own space, its LocalRect given.
    bool HitTestLocal(Vec2 local, const Rect& localRect) const;
    // Draws the outline (if the object has an enabled Outline), then the widget.
    void Render(Renderer& renderer);
    // The rectangle's corners in world space.
    Quad WorldQuad() const;

protected:
    // Draws the widget shifted by OFFSET (world units) in COLOR.
    virtual void DrawShape(Renderer& renderer, Vec2 offset, Color color) = 0;
    // The cover (Renderer::AddCoverOf) of the part of the widget that DrawShape in COLOR,
    // unshifted, paints opaquely, or -1 when it is not sure to.
    virtual int CoverOwnShape(Renderer&, Color) { return -1; }
    // Effective colour: color times the state tint.
    Color DrawColor() const { return color * stateTint; }
};

// Whether P lies inside POLYGON (even-odd rule; points on an edge count as inside).
bool PointInPolygon(const std::vector<Vec2>& polygon, Vec2 p);

}  // namespace pn
