// The letterbox tone and a picture's edge tone.
#include "platform/ui/LetterboxTone.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/render/PictureRaster.h"

namespace pn {

namespace {

// A small raster of the picture's own proportions: enough for an edge's tones, and cheap at
// each stage's set-up.
std::optional<RgbaImage> SmallRaster(const Picture& picture) {
    constexpr float kLongSide = 64;
    const Vec2 size = picture.NaturalSize();
    if (!(size.x > 0 && size.y > 0)) return std::nullopt;
    const float scale = kLongSide / std::max(size.x, size.y);
    std::string why;
    std::optional<RgbaImage> raster =
        RasterisePicture(picture, std::max(2, static_cast<int>(size.x * scale + 0.5f)),
                         std::max(2, static_cast<int>(size.y * scale + 0.5f)), why);
    if (!raster || raster->width < 2 || raster->height < 2) return std::nullopt;
    return raster;
}

// One channel of pixel P (0xRRGGBBAA) over black, 0..255.
double OverBlack(uint32_t p, int channel) {
    return ((p >> (24 - 8 * channel)) & 0xff) * ((p & 0xff) / 255.0);
}

PictureRef EdgeColumnOf(const RgbaImage& raster, const std::string& name) {
    std::vector<uint8_t> column;
    column.reserve(static_cast<size_t>(raster.height) * 4);
    for (int y = 0; y < raster.height; ++y) {
        const uint32_t left = raster.PixelAt(0, y), right = raster.PixelAt(raster.width - 1, y);
        for (int c = 0; c < 3; ++c)
            column.push_back(static_cast<uint8_t>((OverBlack(left, c) + OverBlack(right, c)) / 2 + 0.5));
        column.push_back(255);
    }
    return Picture::FromPixels(1, raster.height, std::move(column), name + " edges");
}

Color CommonestEdgeColourOf(const RgbaImage& raster) {
    // The commonest tone of the edge (its pixels grouped by colour, a few steps a channel),
    // so a sky over a strip of grass gives the sky, not a mix of the two that the picture
    // never shows. A see-through edge counts as the black beneath it.
    std::map<uint32_t, std::array<double, 4>> groups;  // sum of r, g, b and the count
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x) {
            if (x != 0 && y != 0 && x != raster.width - 1 && y != raster.height - 1) continue;
            const uint32_t p = raster.PixelAt(x, y);
            double rgb[3];
            uint32_t key = 0;
            for (int c = 0; c < 3; ++c) {
                rgb[c] = OverBlack(p, c) / 255.0;
                key = key << 4 | static_cast<uint32_t>(rgb[c] * 15.0 + 0.5);
            }
            std::array<double, 4>& group = groups[key];
            for (int c = 0; c < 3; ++c) group[static_cast<size_t>(c)] += rgb[c];
            group[3] += 1;
        }
    const auto commonest = std::max_element(
        groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.second[3] < b.second[3]; });
    const std::array<double, 4>& g = commonest->second;
    return {static_cast<float>(g[0] / g[3]), static_cast<float>(g[1] / g[3]), static_cast<float>(g[2] / g[3]),
            1};
}

}  // namespace

EdgeTones EdgeTonesOf(const Picture& picture) {
    // One small raster serves both, once at each stage's set-up.
    const std::optional<RgbaImage> raster = SmallRaster(picture);
    if (!raster) return {};
    return {CommonestEdgeColourOf(*raster), EdgeColumnOf(*raster, picture.Name())};
}

}  // namespace pn
