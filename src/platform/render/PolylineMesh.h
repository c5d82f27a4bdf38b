// Triangles of a thick polyline with round joins and caps: one quad per segment and one
// disc per point, so every join and both ends are rounded whatever the angle.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace pn {

// Appends triangles (three points each) covering the polyline through POINTS with the
// given WIDTH, in the points' own units. SEGMENTS_PER_DISC sets how round the discs are.
void BuildPolylineTriangles(std::span<const Vec2> points, float width, int segmentsPerDisc,
                            std::vector<Vec2>& triangles);

// How many segments a disc of RADIUS pixels needs to look round.
int DiscSegmentsForRadius(float radiusPixels);

}  // namespace pn
