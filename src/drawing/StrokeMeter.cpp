// Sample-by-sample stroke measurement shared by the line drawer and the content check.
#include "drawing/StrokeMeter.h"

#include <algorithm>
#include <cmath>

namespace pn {

void StrokeMeter::Press(Vec2 world, bool overCorrectArea) {
    _positions.clear();
    _correctCount = 0;
    _distance = 0;
    _leftBottom = _rightTop = world;
    CountIfOver(overCorrectArea);
    _positions.push_back({world.x, world.y, _selfZ});
}

bool StrokeMeter::Drag(Vec2 world, bool overCorrectArea) {
    // A drag with no press before it has no previous sample to measure from.
    if (!_isIn || _positions.empty()) return false;
    const Vec3& last = _positions.back();
    const float dx = world.x - last.x, dy = world.y - last.y, dz = _selfZ - last.z;
    _distance += std::sqrt(dx * dx + dy * dy + dz * dz);
    _leftBottom = {std::min(_leftBottom.x, world.x), std::min(_leftBottom.y, world.y)};
    _rightTop = {std::max(_rightTop.x, world.x), std::max(_rightTop.y, world.y)};
    CountIfOver(overCorrectArea);
    _positions.push_back({world.x, world.y, _selfZ});
    return true;
}

void StrokeMeter::Release(Vec3 world, bool overCorrectArea) {
    CountIfOver(overCorrectArea);
    if (_isIn) _positions.push_back(world);
}

DrawResult StrokeMeter::Result() const {
    DrawResult r;
    r.TotalCount = static_cast<int32_t>(_positions.size());
    r.CorrectCount = _correctCount;
    r.Distance = _distance;
    r.RectWidth = _rightTop.x - _leftBottom.x;
    r.RectHeight = _rightTop.y - _leftBottom.y;
    return r;
}

}  // namespace pn
