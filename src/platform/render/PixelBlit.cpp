// Fills, copies and blends on RGBA32 rows. A pixel is loaded as one 32-bit word and split
// into two words of two 16-bit lanes each (the channels at bytes 0 and 2, and at bytes 1
// and 3), so one multiply weighs two channels: a channel times an opacity fits in a lane.
#include "platform/render/PixelBlit.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace pn {
namespace {

constexpr uint32_t kLanes = 0x00FF00FF;
// Alpha, byte 3 in memory, sits in the odd bytes' word: in its high lane on a
// little-endian machine, its low lane on a big-endian one.
constexpr uint32_t kAlphaLane = std::endian::native == std::endian::little ? 0x00FF0000 : 0x000000FF;

uint32_t Load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void Store(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, 4);
}

// The alpha bytes of four pixels from P gathered in one word; kAllSolid when all are 255.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;
constexpr uint64_t kAlphaBytes = kLittleEndian ? 0xFF000000FF000000 : 0x000000FF000000FF;
constexpr uint64_t kAllSolid =
    kLittleEndian ? kAlphaBytes | (kAlphaBytes >> 8) : kAlphaBytes | (kAlphaBytes << 8);

uint64_t AlphasOfFour(const uint8_t* p) {
    uint64_t first, second;
    std::memcpy(&first, p, 8);
    std::memcpy(&second, p + 8, 8);
    second &= kAlphaBytes;
    return (first & kAlphaBytes) | (kLittleEndian ? second >> 8 : second << 8);
}

// Whether the four pixels from P are all PIXEL.
bool FourAre(const uint8_t* p, uint32_t pixel) {
    uint64_t first, second;
    std::memcpy(&first, p, 8);
    std::memcpy(&second, p + 8, 8);
    const uint64_t two = uint64_t{pixel} << 32 | pixel;
    return first == two && second == two;
}

// Both lanes of X divided by 255, rounded to nearest (exact for lanes up to 255 * 255).
uint32_t DivideLanesBy255(uint32_t x) {
    const uint32_t t = x + 0x00800080;
    return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

// A source colour's two words with its alpha lane at full strength, so that blending it
// at opacity A leaves the frame's alpha at A + alpha * (255 - A) / 255.
struct Weighed {
    uint32_t even, odd;
};

Weighed Split(uint32_t pixel) {
    return {pixel & kLanes, ((pixel >> 8) & kLanes) | kAlphaLane};
}

// SOURCE (already times A) over the frame's PIXEL at opacity A.
uint32_t Over(Weighed source, uint32_t pixel, uint32_t a) {
    const uint32_t keep = 255 - a;
    const uint32_t even = DivideLanesBy255(source.even + (pixel & kLanes) * keep);
    const uint32_t odd = DivideLanesBy255(source.odd + ((pixel >> 8) & kLanes) * keep);
    return even | (odd << 8);
}

// Eight channels (two pixels) widened to 16 bits, in a vector the compiler maps to the
// machine's vector registers, or to plain integers where it has none.
using Channels8 = uint16_t __attribute__((vector_size(16)));
using Bytes8 = uint8_t __attribute__((vector_size(8)));

Channels8 LoadChannels(const uint8_t* p) {
    Bytes8 bytes;
    std::memcpy(&bytes, p, 8);
    return __builtin_convertvector(bytes, Channels8);
}

void StoreChannels(uint8_t* p, Channels8 channels) {
    const Bytes8 bytes = __builtin_convertvector(channels, Bytes8);
    std::memcpy(p, &bytes, 8);
}

// Each lane (at most 255 * 255) divided by 255, rounded to nearest.
Channels8 DivideBy255(Channels8 x) {
    const Channels8 t = x + 128;
    return (t + (t >> 8)) >> 8;
}

// The part of RECT inside both CLIP and a W x H frame.
PixelRect Cut(PixelRect rect, PixelRect clip, int w, int h) {
    const int x0 = std::max({rect.x, clip.x, 0}), y0 = std::max({rect.y, clip.y, 0});
    const int x1 = std::min({rect.x + rect.w, clip.x + clip.w, w});
    const int y1 = std::min({rect.y + rect.h, clip.y + clip.h, h});
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

uint8_t* At(PixelRows rows, int x, int y) {
    return rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.pitch + static_cast<std::ptrdiff_t>(x) * 4;
}

const uint8_t* At(ConstPixelRows rows, int x, int y) {
    return rows.pixels + static_cast<std::ptrdiff_t>(y) * rows.pitch + static_cast<std::ptrdiff_t>(x) * 4;
}

// The part of DST that SRC placed at (X, Y) covers within CLIP.
PixelRect Covered(ConstPixelRows src, PixelRows dst, int x, int y, PixelRect clip) {
    return Cut({x, y, src.width, src.height}, Cut(clip, {0, 0, dst.width, dst.height}, dst.width, dst.height),
               dst.width, dst.height);
}

}  // namespace

void BlendFill(PixelRows dst, PixelRect rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const PixelRect area = Cut(rect, {0, 0, dst.width, dst.height}, dst.width, dst.height);
    if (area.w == 0 || area.h == 0 || a == 0) return;
    const uint8_t bytes[4] = {r, g, b, 255};
    if (a == 255) {
        // The first row pixel by pixel, the others copied from it.
        uint8_t* first = At(dst, area.x, area.y);
        for (int i = 0; i < area.w; ++i) std::memcpy(first + i * 4, bytes, 4);
        for (int y = area.y + 1; y < area.y + area.h; ++y)
            std::memcpy(At(dst, area.x, y), first, static_cast<size_t>(area.w) * 4);
        return;
    }
    const Weighed colour = Split(Load(bytes));
    const Weighed weighed{colour.even * a, colour.odd * a};
    // Two pixels at a time in eight 16-bit lanes.
    Channels8 source;
    const Channels8 keep = Channels8{} + static_cast<uint16_t>(255 - a);
    for (int c = 0; c < 8; ++c) source[c] = static_cast<uint16_t>(bytes[c % 4] * a);
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint8_t* p = At(dst, area.x, y);
        int i = 0;
        for (; i + 2 <= area.w; i += 2, p += 8)
            StoreChannels(p, DivideBy255(source + LoadChannels(p) * keep));
        for (; i < area.w; ++i, p += 4) Store(p, Over(weighed, Load(p), a));
    }
}

void CopyPixels(ConstPixelRows src, PixelRows dst, int x, int y, PixelRect clip) {
    const PixelRect area = Covered(src, dst, x, y, clip);
    for (int row = area.y; row < area.y + area.h; ++row)
        std::memcpy(At(dst, area.x, row), At(src, area.x - x, row - y), static_cast<size_t>(area.w) * 4);
}

void BlendPixels(ConstPixelRows src, PixelRows dst, int x, int y, PixelRect clip, uint8_t opacity) {
    const PixelRect area = Covered(src, dst, x, y, clip);
    const Channels8 fullAlpha{0, 0, 0, 255, 0, 0, 0, 255};
    const Channels8 all = Channels8{} + 255;
    const Channels8 strength = Channels8{} + opacity;
    // Two pixels blended at a time.
    const auto blendTwo = [&](const uint8_t* s, uint8_t* d) {
        const Channels8 pixels = LoadChannels(s);
        Channels8 a = __builtin_shufflevector(pixels, pixels, 3, 3, 3, 3, 7, 7, 7, 7);
        if (opacity != 255) a = DivideBy255(a * strength);
        StoreChannels(d, DivideBy255((pixels | fullAlpha) * a + LoadChannels(d) * (all - a)));
    };
    for (int row = area.y; row < area.y + area.h; ++row) {
        const uint8_t* s = At(src, area.x - x, row - y);
        uint8_t* d = At(dst, area.x, row);
        int i = 0;
        // Four pixels at a time: runs of solid ones are copied whole, clear ones skipped,
        // the rest blended.
        while (i + 4 <= area.w) {
            const uint64_t alphas = AlphasOfFour(s);
            if (alphas == 0) {
                i += 4, s += 16, d += 16;
                continue;
            }
            if (alphas == kAllSolid && opacity == 255) {
                int run = 4;
                while (i + run + 4 <= area.w && AlphasOfFour(s + run * 4) == kAllSolid) run += 4;
                std::memcpy(d, s, static_cast<size_t>(run) * 4);
                i += run, s += run * 4, d += run * 4;
                continue;
            }
            if (const uint32_t pixel = Load(s); FourAre(s, pixel)) {
                // A run of one see-through colour (a veil): the colour's share is weighed
                // once for the run, as a fill does, and each pixel gives the same as blendTwo.
                int run = 4;
                while (i + run + 4 <= area.w && FourAre(s + run * 4, pixel)) run += 4;
                const Channels8 pixels = LoadChannels(s);
                Channels8 a = __builtin_shufflevector(pixels, pixels, 3, 3, 3, 3, 7, 7, 7, 7);
                if (opacity != 255) a = DivideBy255(a * strength);
                const Channels8 source = (pixels | fullAlpha) * a, keep = all - a;
                for (int k = 0; k < run; k += 2, d += 8)
                    StoreChannels(d, DivideBy255(source + LoadChannels(d) * keep));
                i += run, s += run * 4;
                continue;
            }
            blendTwo(s, d);
            blendTwo(s + 8, d + 8);
            i += 4, s += 16, d += 16;
        }
        for (; i < area.w; ++i, s += 4, d += 4) {
            uint32_t a = s[3];
            if (opacity != 255) a = DivideLanesBy255(a * opacity);
            if (a == 0) continue;
            const uint32_t pixel = Load(s);
            if (a == 255) {
                Store(d, pixel);
                continue;
            }
            const Weighed colour = Split(pixel);
            Store(d, Over({colour.even * a, colour.odd * a}, Load(d), a));
        }
    }
}

void BlendPremultiplied(ConstPixelRows src, PixelRows dst, int x, int y, PixelRect clip) {
    const PixelRect area = Covered(src, dst, x, y, clip);
    const Channels8 all = Channels8{} + 255;
    for (int row = area.y; row < area.y + area.h; ++row) {
        const uint8_t* s = At(src, area.x - x, row - y);
        uint8_t* d = At(dst, area.x, row);
        int i = 0;
        // Four pixels at a time: runs of solid ones are copied whole, clear ones skipped,
        // the rest blended two at a time.
        while (i + 4 <= area.w) {
            const uint64_t alphas = AlphasOfFour(s);
            if (alphas == 0) {
                i += 4, s += 16, d += 16;
                continue;
            }
            if (alphas == kAllSolid) {
                int run = 4;
                while (i + run + 4 <= area.w && AlphasOfFour(s + run * 4) == kAllSolid) run += 4;
                std::memcpy(d, s, static_cast<size_t>(run) * 4);
                i += run, s += run * 4, d += run * 4;
                continue;
            }
            for (int k = 0; k < 16; k += 8) {
                const Channels8 pixels = LoadChannels(s + k);
                const Channels8 a = __builtin_shufflevector(pixels, pixels, 3, 3, 3, 3, 7, 7, 7, 7);
                StoreChannels(d + k, pixels + DivideBy255(LoadChannels(d + k) * (all - a)));
            }
            i += 4, s += 16, d += 16;
        }
        for (; i < area.w; ++i, s += 4, d += 4) {
            const uint32_t a = s[3];
            if (a == 0) continue;
            const uint32_t pixel = Load(s);
            if (a == 255) {
                Store(d, pixel);
                continue;
            }
            const uint32_t under = Load(d), keep = 255 - a;
            const uint32_t even = (pixel & kLanes) + DivideLanesBy255((under & kLanes) * keep);
            const uint32_t odd = ((pixel >> 8) & kLanes) + DivideLanesBy255(((under >> 8) & kLanes) * keep);
            Store(d, even | (odd << 8));
        }
    }
}

}  // namespace pn
