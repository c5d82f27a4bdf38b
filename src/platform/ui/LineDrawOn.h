// Draws the lines on its object on over a set time each time the object is shown: every
// line renderer there shows the same growing share of its full length, so an outline and
// the line over it grow together. The full points are taken when the object is first shown.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/LineRenderer.h"

namespace pn {

class LineDrawOn final : public Component {
public:
    double seconds = 0.6;

    // How far the drawing has gone, 0 to 1.
    double Progress() const { return seconds > 0 ? std::min(1.0, _elapsed / seconds) : 1.0; }
    // POINTS cut at SHARE (0 to 1) of their length, the last point on the cut.
    static std::vector<Vec3> Prefix(const std::vector<Vec3>& points, double share);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(double share);

    struct Line {
        Ref<LineRenderer> renderer;
        std::vector<Vec3> full;
    };
    std::vector<Line> _lines;
    double _elapsed = 0;
};

}  // namespace pn
