// A textured triangle copied straight into RGBA32 pixels, pixel for pixel as SDL's
// software renderer maps one (whose loop divides twice per pixel in 64 bits and tests
// every pixel of the triangle's bounding box): corners cut to whole pixels and texels, a
// pixel drawn when its centre passes the top-left rule, its texel from the corners'
// integer weights. Here each row's run is solved from the edges and the texel stepped
// along it with a remainder, so the same pixels come out several times faster. Plain C++
// with no processor-specific code, so every build (the browser's too) compiles it.
#pragma once

#include <span>

#include "platform/engine/Math.h"
#include "platform/render/PixelBlit.h"

namespace pn {

// One corner: where it lies in output pixels, and where in the texture (shares of its
// width and height, 0 to 1).
struct TexturedCorner {
    Vec2 position;
    Vec2 uv;
};

// The triangle of CORNERS (three) textured from SRC, copied opaquely onto DST within CLIP
// (cut to DST). Nothing is drawn for a corner past any output or outside the texture.
void CopyTexturedTriangle(ConstPixelRows src, PixelRows dst, std::span<const TexturedCorner, 3> corners,
                          PixelRect clip);

}  // namespace pn
