// Polylines a player might draw for a given answer line: the same line offset, cut, moved,
// straightened, meandering or trembling. The content check turns them into strokes and
// holds every stage to how a human would judge them.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Math.h"

namespace pn {

// Distance from P to the segment AB.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);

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

// The farthest any point of LINE lies from its chord (the segment between its ends).
float DeviationFromChord(const std::vector<Vec2>& line);

// Within a tenth of straight: LINE's farthest point lies no more than a tenth of the chord's
// length from the chord. A player draws such an answer as a straight stroke.
bool IsNearlyStraight(const std::vector<Vec2>& line);

// The width and height of LINE's bounding box.
Vec2 BoxSize(const std::vector<Vec2>& line);

// The centre of LINE's bounding box.
Vec2 BoxCentre(const std::vector<Vec2>& line);

// LINE scaled by FACTOR about the centre of its bounding box: the same shape drawn smaller or larger.
std::vector<Vec2> ScaledAboutCentre(const std::vector<Vec2>& line, float factor);

// Closed or looping: LINE's ends lie within a fifth of its length of each other, or the
// line crosses itself.
bool IsClosedOrLooping(const std::vector<Vec2>& line);

// A zigzag scribbled over LINE's bounding box: ROWS strokes along its longer side, at the
// middles of equal strips across the shorter one, each joined to the next at the box's edge.
std::vector<Vec2> BoxScribble(const std::vector<Vec2>& line, int rows);

}  // namespace pn
