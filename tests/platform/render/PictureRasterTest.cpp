// Pictures as pixels: SVGs at the size asked for, read-back pixels as they are, bad bytes refused.
#include "platform/render/PictureRaster.h"

#include <gtest/gtest.h>

#include "platform/render/Picture.h"

namespace pn {
namespace {

constexpr const char* kHalfRedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                    R"(<rect x="0" y="0" width="20" height="20" fill="#FF0000"/></svg>)";

TEST(PictureRaster, SvgIsRasterisedAtTheAskedSize) {
    const PictureRef svg = Picture::FromSvg(kHalfRedSvg);
    std::string why;
    const auto natural = RasterisePicture(*svg, 40, 20, why);
    ASSERT_TRUE(natural) << why;
    EXPECT_EQ(natural->width, 40);
    EXPECT_EQ(natural->height, 20);
    EXPECT_EQ(natural->PixelAt(5, 10), 0xFF0000FFu);
    EXPECT_EQ(natural->PixelAt(35, 10) & 0xff, 0u);  // the right half is transparent
    EXPECT_EQ(natural->PixelAt(40, 0), 0u);          // outside reads as nothing

    const auto doubled = RasterisePicture(*svg, 80, 40, why);
    ASSERT_TRUE(doubled) << why;
    EXPECT_EQ(doubled->width, 80);
    EXPECT_EQ(doubled->PixelAt(30, 30), 0xFF0000FFu);
}

TEST(PictureRaster, ReadBackPixelsComeOutUnchanged) {
    const PictureRef pixels = Picture::FromPixels(2, 1, {1, 2, 3, 4, 250, 251, 252, 253});
    std::string why;
    const auto image = RasterisePicture(*pixels, 0, 0, why);
    ASSERT_TRUE(image) << why;
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 1);
    EXPECT_EQ(image->PixelAt(0, 0), 0x01020304u);
    EXPECT_EQ(image->PixelAt(1, 0), 0xFAFBFCFDu);
}

TEST(PictureRaster, UndecodableBytesSayWhy) {
    // (A cut-off SVG is refused too, but SDL_image's parser leaks a little on one.)
    for (const PictureRef& picture :
         {Picture::FromBytes("not a picture", "junk"), Picture::FromPixels(3, 3, {1, 2, 3}, "short")}) {
        std::string why;
        EXPECT_FALSE(RasterisePicture(*picture, 10, 10, why)) << picture->Name();
        EXPECT_NE(why.find("cannot be decoded"), std::string::npos) << picture->Name() << ": " << why;
    }
}

}  // namespace
}  // namespace pn
