// A textured triangle copied into pixels stays within the frame and the clip however far
// it reaches, and one with a corner gone wild draws nothing. (How it matches SDL's mapping
// pixel for pixel is shown on whole frames in RenderTest.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/render/TriangleBlit.h"

namespace pn {
namespace {

constexpr int kSize = 40;

// The frame's pixels drawn over (its canvas starts clear) after copying a solid texture
// onto the triangle CORNERS within CLIP, and whether any lies outside the clip.
struct Drawn {
    int count = 0;
    bool outsideClip = false;
};

Drawn Copy(std::vector<TexturedCorner> corners, PixelRect clip) {
    const std::vector<uint8_t> texture(8 * 4 * 4, 200);  // 8 x 4, every byte 200
    std::vector<uint8_t> frame(kSize * kSize * 4, 0);
    CopyTexturedTriangle({texture.data(), 8, 4, 8 * 4}, {frame.data(), kSize, kSize, kSize * 4},
                         std::span<const TexturedCorner, 3>(corners.data(), 3), clip);
    Drawn drawn;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (frame[(y * kSize + x) * 4] != 0) {
                ++drawn.count;
                drawn.outsideClip |= x < clip.x || y < clip.y || x >= clip.x + clip.w || y >= clip.y + clip.h;
            }
    return drawn;
}

TEST(TriangleBlit, StaysWithinTheFrameAndClipAndDrawsNothingForWildCorners) {
    const PixelRect whole{0, 0, kSize, kSize}, corner{5, 5, 10, 10};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<TexturedCorner> corners;
        PixelRect clip;
        int least, most;  // pixels drawn
    };
    const Case cases[] = {
        // Half of a 20 x 20 square: its diagonal's pixels go to one side only.
        {"inside", {{{0, 0}, {0, 0}}, {{20, 0}, {1, 0}}, {{0, 20}, {0, 1}}}, whole, 190, 210},
        {"far past the frame",
         {{{-500, -500}, {0, 0}}, {{900, -500}, {1, 0}}, {{-500, 900}, {0, 1}}},
         whole,
         kSize * kSize,
         kSize * kSize},
        {"cut by the clip",
         {{{-500, -500}, {0, 0}}, {{900, -500}, {1, 0}}, {{-500, 900}, {0, 1}}},
         corner,
         100,
         100},
        {"either winding", {{{0, 0}, {0, 0}}, {{0, 20}, {0, 1}}, {{20, 0}, {1, 0}}}, whole, 190, 210},
        {"without area", {{{0, 0}, {0, 0}}, {{10, 10}, {1, 0}}, {{20, 20}, {0, 1}}}, whole, 0, 0},
        {"a corner not a number", {{{0, 0}, {0, 0}}, {{nan, 0}, {1, 0}}, {{0, 20}, {0, 1}}}, whole, 0, 0},
        {"a corner past any output", {{{0, 0}, {0, 0}}, {{3e9f, 0}, {1, 0}}, {{0, 20}, {0, 1}}}, whole, 0, 0},
        {"a texel outside", {{{0, 0}, {0, 0}}, {{20, 0}, {nan, 0}}, {{0, 20}, {0, 1}}}, whole, 0, 0},
    };
    for (const Case& c : cases) {
        const Drawn drawn = Copy(c.corners, c.clip);
        EXPECT_GE(drawn.count, c.least) << c.name;
        EXPECT_LE(drawn.count, c.most) << c.name;
        EXPECT_FALSE(drawn.outsideClip) << c.name;
    }
}

}  // namespace
}  // namespace pn
