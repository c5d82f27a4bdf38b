// Fills, copies and blends on pixels in memory against the rule they follow, worked out a
// pixel at a time: every row length (so the runs of two and four pixels and the ends), places
// reaching past the frame and the clip, opacities from clear to solid, and pictures of
// mixed pixels or of runs of one colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/render/PixelBlit.h"

namespace pn {
namespace {

struct Image {
    int width, height;
    std::vector<uint8_t> bytes;
    Image(int w, int h) : width(w), height(h), bytes(static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {}
    PixelRows Rows() { return {bytes.data(), width, height, width * 4}; }
    ConstPixelRows ConstRows() const { return {bytes.data(), width, height, width * 4}; }
    uint8_t* At(int x, int y) {
        return &bytes[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4];
    }
};

// Random pixels; a third of them solid and a third clear, as pictures mostly are.
Image Noise(int w, int h, std::mt19937& random) {
    Image image(w, h);
    for (size_t i = 0; i < image.bytes.size(); ++i) image.bytes[i] = static_cast<uint8_t>(random());
    for (size_t i = 3; i < image.bytes.size(); i += 4)
        if (random() % 3 == 0) image.bytes[i] = random() % 2 ? 255 : 0;
    return image;
}

// One see-through colour (a veil), broken here and there by another pixel, so that runs of
// it of every length start and end at every place.
Image Veil(int w, int h, std::mt19937& random) {
    Image image = Noise(w, h, random);
    const uint8_t colour[4] = {255, 250, 240, 158};
    for (size_t i = 0; i < image.bytes.size(); i += 4)
        if (random() % 8 != 0) std::copy(colour, colour + 4, &image.bytes[i]);
    return image;
}

uint8_t Round255(int x) {
    return static_cast<uint8_t>((x + 127) / 255);
}

// One pixel of colour S at opacity A over D, as the header states it.
void Over(const uint8_t* s, int a, uint8_t* d) {
    for (int c = 0; c < 3; ++c) d[c] = Round255(s[c] * a + d[c] * (255 - a));
    d[3] = Round255(255 * a + d[3] * (255 - a));
}

bool Inside(int x, int y, PixelRect r) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

TEST(PixelBlitTest, DrawingFollowsTheBlendRulePixelForPixel) {
    std::mt19937 random(7);
    struct Place {
        std::string name;
        int x, y;
        PixelRect clip;
    };
    const Place places[] = {
        {"inside", 3, 2, {0, 0, 40, 30}},
        {"past the top-left corner", -5, -3, {0, 0, 40, 30}},
        {"past the bottom-right corner", 30, 25, {0, 0, 40, 30}},
        {"cut by a clip", 1, 1, {4, 3, 9, 7}},
        {"a clip past the frame", 2, 2, {-10, -10, 100, 100}},
        {"an empty clip", 2, 2, {5, 5, 0, 4}},
    };
    for (int width = 1; width <= 13; ++width) {
        for (const Place& place : places) {
            for (int opacity : {0, 1, 128, 254, 255})
                for (bool veil : {false, true}) {
                    const Image src = veil ? Veil(width, 6, random) : Noise(width, 6, random);
                    const Image frame = Noise(40, 30, random);
                    Image copied = frame, blended = frame, expectCopy = frame, expectBlend = frame;
                    CopyPixels(src.ConstRows(), copied.Rows(), place.x, place.y, place.clip);
                    BlendPixels(src.ConstRows(), blended.Rows(), place.x, place.y, place.clip,
                                static_cast<uint8_t>(opacity));
                    for (int y = 0; y < frame.height; ++y)
                        for (int x = 0; x < frame.width; ++x) {
                            const int sx = x - place.x, sy = y - place.y;
                            if (!Inside(x, y, place.clip) || sx < 0 || sy < 0 || sx >= width || sy >= 6)
                                continue;
                            const uint8_t* s = &src.bytes[(static_cast<size_t>(sy) * width + sx) * 4];
                            std::copy(s, s + 4, expectCopy.At(x, y));
                            const int a = Round255(s[3] * opacity);
                            if (a == 255)
                                std::copy(s, s + 4, expectBlend.At(x, y));
                            else if (a > 0)
                                Over(s, a, expectBlend.At(x, y));
                        }
                    const std::string what = place.name + ", " + std::to_string(width) + " wide at opacity " +
                                             std::to_string(opacity) + (veil ? ", a veil" : "");
                    EXPECT_EQ(copied.bytes, expectCopy.bytes) << "copy " << what;
                    EXPECT_EQ(blended.bytes, expectBlend.bytes) << "blend " << what;
                }
        }
    }
}

// A layer's pixels (colours already times alpha) over an opaque frame: each is its colour
// plus what it lets through of the frame, rounded to nearest, whatever the run lengths.
TEST(PixelBlitTest, PremultipliedPixelsAddToWhatTheyLetThrough) {
    std::mt19937 random(5);
    const PixelRect clips[] = {{0, 0, 40, 30}, {4, 3, 9, 7}, {-10, -10, 100, 100}};
    for (int width = 1; width <= 13; ++width)
        for (const PixelRect& clip : clips) {
            Image src = Noise(width, 6, random);
            for (size_t i = 0; i < src.bytes.size(); i += 4)
                for (size_t c = 0; c < 3; ++c)
                    src.bytes[i + c] = static_cast<uint8_t>(Round255(src.bytes[i + c] * src.bytes[i + 3]));
            Image frame = Noise(40, 30, random);
            for (size_t i = 3; i < frame.bytes.size(); i += 4) frame.bytes[i] = 255;
            Image drawn = frame, expected = frame;
            const int x = width % 3 == 0 ? -2 : 3, y = 2;
            BlendPremultiplied(src.ConstRows(), drawn.Rows(), x, y, clip);
            for (int row = 0; row < frame.height; ++row)
                for (int col = 0; col < frame.width; ++col) {
                    const int sx = col - x, sy = row - y;
                    if (!Inside(col, row, clip) || sx < 0 || sy < 0 || sx >= width || sy >= 6) continue;
                    const uint8_t* s = &src.bytes[(static_cast<size_t>(sy) * width + sx) * 4];
                    uint8_t* d = expected.At(col, row);
                    for (int c = 0; c < 4; ++c)
                        d[c] = static_cast<uint8_t>(s[c] + Round255(d[c] * (255 - s[3])));
                }
            EXPECT_EQ(drawn.bytes, expected.bytes) << width << " wide, clip at " << clip.x << "," << clip.y;
        }
}

TEST(PixelBlitTest, FillsBlendOneColourOverTheRectangleInsideTheFrame) {
    std::mt19937 random(11);
    const PixelRect rects[] = {{0, 0, 40, 30}, {3, 4, 1, 1}, {5, 2, 7, 9}, {-6, -6, 13, 9}, {35, 25, 20, 20}};
    for (const PixelRect& rect : rects) {
        for (int a : {0, 1, 140, 255}) {
            const Image frame = Noise(40, 30, random);
            Image filled = frame, expected = frame;
            BlendFill(filled.Rows(), rect, 41, 28, 200, static_cast<uint8_t>(a));
            const uint8_t colour[4] = {41, 28, 200, 255};
            if (a > 0)
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 40; ++x)
                        if (Inside(x, y, rect)) Over(colour, a, expected.At(x, y));
            EXPECT_EQ(filled.bytes, expected.bytes)
                << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h << " at " << a;
        }
    }
}

}  // namespace
}  // namespace pn
