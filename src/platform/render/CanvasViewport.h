// Where the 1080 x 1920 reference canvas sits in an output of some pixel size: scaled
// uniformly to fit and centred, with bars on the two sides that do not fit (letterbox).
// Canvas points are world units (y up); pixel points are output pixels (y down).
#pragma once

#include "platform/engine/Math.h"

namespace pn {

class CanvasViewport {
public:
    CanvasViewport() : CanvasViewport(540, 960) {}
    CanvasViewport(int outputWidth, int outputHeight);

    int OutputWidth() const { return _outputWidth; }
    int OutputHeight() const { return _outputHeight; }
    // Output pixels per canvas unit (the canvas scale factor).
    float Scale() const { return _scale; }
    // The canvas area in output pixels: left, top, width, height.
    Rect PixelArea() const { return _area; }

    Vec2 CanvasToPixel(Vec2 canvas) const;
    Vec2 PixelToCanvas(Vec2 pixel) const;
    // Canvas points from the top-left corner, y down (script and picture coordinates).
    static Vec2 TopLeftToCanvas(Vec2 topLeft);
    static Vec2 CanvasToTopLeft(Vec2 canvas);

private:
    int _outputWidth;
    int _outputHeight;
    float _scale;
    Rect _area;
};

}  // namespace pn
