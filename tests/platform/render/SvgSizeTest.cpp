// An SVG's declared size is read as the decoder would size it, and left to the decoder
// whenever the root element does not state it plainly.
#include "platform/render/SvgSize.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Picture.h"

namespace pn {
namespace {

// The size SDL_image gives the decoded picture.
Vec2 DecodedSize(const std::string& svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) return {};
    const Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

TEST(SvgSize, PlainSizesMatchTheDecoder) {
    const char* const cases[] = {
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920"></svg>)",
        R"(<?xml version="1.0"?><svg width='40px' height = "20"><rect width="5" height="5"/></svg>)",
        R"(<svg height="7.25" width="12.5"><rect width="5" height="5"/></svg>)",
        "<svg\n  width=\"300\"\n  height=\"100\"\n/>",
    };
    for (const char* svg : cases) {
        const auto declared = DeclaredSvgSize(svg);
        ASSERT_TRUE(declared) << svg;
        EXPECT_EQ(*declared, DecodedSize(svg)) << svg;
        EXPECT_EQ(Picture::FromSvg(svg)->NaturalSize(), DecodedSize(svg)) << svg;
    }
}

TEST(SvgSize, AnythingElseIsLeftToTheDecoder) {
    const char* const cases[] = {
        R"(<svg viewBox="0 0 50 30"><rect width="5" height="5"/></svg>)",  // size from the viewBox
        R"(<svg width="2in" height="1in"></svg>)",
        R"(<svg width="100%" height="100"></svg>)",
        R"(<svg width="100"></svg>)",
        R"(<svg width="-5" height="10"></svg>)",
        R"(<svg width="0" height="10"></svg>)",
        R"(<svg width="10" height="10"><svg width="20" height="20"/></svg>)",
        R"(<svg width="10 height="10"></svg>)",
        R"(<svg width="10" height="10")",
        "not a picture",
    };
    for (const char* svg : cases) EXPECT_FALSE(DeclaredSvgSize(svg)) << svg;
    // The decoder still sizes what the root leaves open.
    EXPECT_EQ(Picture::FromSvg(cases[0])->NaturalSize(), (Vec2{50, 30}));
}

}  // namespace
}  // namespace pn
