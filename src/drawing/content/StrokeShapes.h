// Polylines a player might draw for a given answer line: the same line offset, cut, moved,
// straightened, meandering or trembling. The content check turns them into strokes and
// holds every stage to how a human would judge them.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Math.h"

namespace pn {

float PolylineLength(const std::vector<Vec2>& line);

// The point a fraction T (0..1) of the way along LINE by length.
Vec2 PointAlongPolyline(const std::vector<Vec2>& line, float t);

std::vector<Vec2> Reversed(std::vector<Vec2> line);

// LINE with every point moved by SHIFT.
std::vector<Vec2> Shifted(const std::vector<Vec2>& line, Vec2 shift);

// The part of LINE between fractions FROM and TO of its length.
std::vector<Vec2> Portion(const std::vector<Vec2>& line, float from, float to);

// LINE resampled every STEP units, each point moved sideways (along the normal) by
// AMOUNT_AT(t), t being the fraction of the length there.
std::vector<Vec2> OffsetAlong(const std::vector<Vec2>& line, float step,
                              const std::function<float(float)>& amountAt);

// LINE followed with a gentle sideways meander, one wave per WAVELENGTH units of line
// (at least one), its amplitude chosen so the meander is RATIO times as long as LINE.
std::vector<Vec2> Meandering(const std::vector<Vec2>& line, float ratio, float wavelength);

// Where a hand tremor of AMPLITUDE units has moved the pointer SECONDS into a stroke:
// two slightly different rhythms in the range of a steady hand's tremor, one per axis.
Vec2 TremorAt(float seconds, float amplitude);

// The straight stroke a careless player draws for a curved LINE: between the ends, moved
// halfway towards the farthest bulge. Empty when LINE has no clear bulge: its farthest
// point is nearer its chord than a quarter of the chord's length, or the chord is short.
std::vector<Vec2> StraightenedBulge(const std::vector<Vec2>& line);

}  // namespace pn
