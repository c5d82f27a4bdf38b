// Drawing straight into RGBA32 pixels in memory (bytes R, G, B, A), for the headless
// output: SDL's software renderer copies with streaming stores that push the frame out of
// the cache, and blends a colour or a faded picture through a per-pixel format conversion,
// several times slower than these loops of ordinary stores and integer arithmetic. Colours
// blend "over" with straight alpha, each channel rounded to nearest: out = (s * a + d *
// (255 - a)) / 255, and the frame's alpha becomes a + d_alpha * (255 - a) / 255. Plain C++
// with no processor-specific code, so every build (the browser's too) compiles it.
#pragma once

#include <cstdint>

#include "platform/render/ConvexClip.h"

namespace pn {

// Rows of RGBA32 pixels, PITCH bytes apart.
struct PixelRows {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

struct ConstPixelRows {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// RECT of DST (cut to DST) filled with the colour R, G, B at opacity A over what is there
// (at 255, the colour itself).
void BlendFill(PixelRows dst, PixelRect rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// SRC with its top-left corner at (X, Y) of DST, only within CLIP (cut to DST). Copied, or
// blended over by each pixel's alpha times OPACITY / 255.
void CopyPixels(ConstPixelRows src, PixelRows dst, int x, int y, PixelRect clip);
void BlendPixels(ConstPixelRows src, PixelRows dst, int x, int y, PixelRect clip, uint8_t opacity = 255);

// SRC, whose colours are already times their alpha (premultiplied), over DST the same way
// (an opaque frame's colours are both), within CLIP: out = s + d * (255 - s_alpha) / 255.
// Drawing into a clear frame with the other calls here leaves such pixels.
void BlendPremultiplied(ConstPixelRows src, PixelRows dst, int x, int y, PixelRect clip);

}  // namespace pn
