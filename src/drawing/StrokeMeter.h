// Measures one stroke sample by sample: the samples, how many were over the correct
// area, the length and the bounding box. The line drawer feeds it the pointer events
// (with its own raycast deciding "over the correct area"); the content check feeds it
// synthetic strokes, so both judge exactly the same numbers.
//
// Counting rules: the press and every accepted drag add a sample, a distance step and a
// bounding-box update; the release is tested against the area in any case, adds a sample
// only while the pointer is inside the surface, and never moves the length or the box.
#pragma once

#include <vector>

#include "drawing/DrawResult.h"
#include "platform/engine/Math.h"

namespace pn {

class StrokeMeter {
public:
    // Every press and drag sample takes this depth (the drawer's own world z).
    void SetSelfZ(float z) { _selfZ = z; }
    float SelfZ() const { return _selfZ; }

    // Starts a new stroke at the press position (the surface's inside flag is not consulted).
    void Press(Vec2 world, bool overCorrectArea);
    // Returns false, changing nothing, while the pointer is outside the surface or before
    // any press; the caller then skips its polyline and marker updates too.
    bool Drag(Vec2 world, bool overCorrectArea);
    void Release(Vec3 world, bool overCorrectArea);

    void Enter() { _isIn = true; }
    void Exit() { _isIn = false; }
    bool IsIn() const { return _isIn; }

    DrawResult Result() const;
    const std::vector<Vec3>& Positions() const { return _positions; }

private:
    void CountIfOver(bool overCorrectArea) {
        if (overCorrectArea) ++_correctCount;
    }

    std::vector<Vec3> _positions;
    int _correctCount = 0;
    float _distance = 0;
    Vec2 _leftBottom;
    Vec2 _rightTop;
    bool _isIn = false;
    float _selfZ = 0;
};

}  // namespace pn
