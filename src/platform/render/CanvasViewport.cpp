// Letterbox mapping between the reference canvas and output pixels.
#include "platform/render/CanvasViewport.h"

#include <algorithm>

#include "platform/engine/RectTransform.h"

namespace pn {

// Fits the canvas into the output once, in the constructor, and keeps the scale and centred area
// that the two pixel mappings share as inverses; the static pair only flips y.
CanvasViewport::CanvasViewport(int outputWidth, int outputHeight)
    : _outputWidth(std::max(outputWidth, 1)), _outputHeight(std::max(outputHeight, 1)) {
    // The smaller ratio lets both sides fit: a 1080 x 960 output gives min(1, 0.5) = 0.5, so the
    // area is 540 x 960 at left 270.
    _scale = std::min(_outputWidth / kCanvasSize.x, _outputHeight / kCanvasSize.y);
    const float width = kCanvasSize.x * _scale;
    const float height = kCanvasSize.y * _scale;
    _area = {(_outputWidth - width) / 2, (_outputHeight - height) / 2, width, height};
}

Vec2 CanvasViewport::CanvasToPixel(Vec2 canvas) const {
    return {_area.x + canvas.x * _scale, _area.y + (kCanvasSize.y - canvas.y) * _scale};
}

Vec2 CanvasViewport::PixelToCanvas(Vec2 pixel) const {
    return {(pixel.x - _area.x) / _scale, kCanvasSize.y - (pixel.y - _area.y) / _scale};
}

Vec2 CanvasViewport::TopLeftToCanvas(Vec2 topLeft) {
    return {topLeft.x, kCanvasSize.y - topLeft.y};
}

Vec2 CanvasViewport::CanvasToTopLeft(Vec2 canvas) {
    return {canvas.x, kCanvasSize.y - canvas.y};
}

}  // namespace pn
