// Turning a picture into pixels: SVGs at the size asked for, PNGs at their own size. The
// picture cache makes its textures from these surfaces and the content check inspects the
// same pixels, so a picture is checked exactly as the game will draw it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace pn {

class Picture;

// Pixels as 4 bytes each (R, G, B, A), rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // The pixel at (x, y) from the top-left as 0xRRGGBBAA; 0 outside the image.
    uint32_t PixelAt(int x, int y) const;
};

// PICTURE as pixels; WIDTH x HEIGHT is the size for an SVG (raster and read-back pictures
// keep their own). Nullopt with WHY set when it cannot be decoded.
std::optional<RgbaImage> RasterisePicture(const Picture& picture, int width, int height, std::string& why);

// The same as a new surface the caller frees (null when it cannot be decoded, with SDL's
// error set). A read-back picture's surface shares its pixels, so free it first.
SDL_Surface* RasteriseToSurface(const Picture& picture, int width, int height);

// "" when PICTURE decodes and leaves at least one pixel not wholly transparent; otherwise
// "cannot be decoded (...)" or "draws nothing". SVGs are drawn small for this (64 x 64
// pixels), so it is cheap enough for start-up.
std::string BlankPictureProblem(const Picture& picture);

// Frees what the picture library keeps for the calling thread (the text of its last error); a
// thread other than the main one that rasterised pictures calls it before it ends.
void ReleasePictureThreadState();

}  // namespace pn
