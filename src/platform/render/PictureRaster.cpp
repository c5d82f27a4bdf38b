// Decoding SVG and PNG bytes through SDL_image, and read-back pixels as they are.
#include "platform/render/PictureRaster.h"

#include <SDL.h>

#include <cstring>

#include "platform/render/DrawingLibraries.h"
#include "platform/render/Picture.h"

namespace pn {

// Widened to size_t before multiplying, so a large image cannot overflow int. In an image 10 wide,
// (3, 2) starts at byte (2 * 10 + 3) * 4 = 92; bytes 255, 0, 0, 128 there give 0xFF000080 whatever
// the machine's byte order.
uint32_t RgbaImage::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return (uint32_t{rgba[at]} << 24) | (uint32_t{rgba[at + 1]} << 16) | (uint32_t{rgba[at + 2]} << 8) |
           uint32_t{rgba[at + 3]};
}

SDL_Surface* RasteriseToSurface(const Picture& picture, int width, int height) {
    if (picture.GetFormat() == Picture::Format::Pixels) {
        const Vec2 size = picture.NaturalSize();
        if (size.x <= 0 || size.y <= 0) {
            SDL_SetError("picture has no pixels");
            return nullptr;
        }
        // SDL takes a non-const pointer, hence the cast. Freeing this surface leaves the pixels
        // alone, as they still belong to the picture.
        return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.Pixels().data()),
                                                  static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                  static_cast<int>(size.x) * 4, SDL_PIXELFORMAT_RGBA32);
    }
    std::string why;
    const ImageLibrary* image = LoadImageLibrary(&why);
    if (!image) {
        // Passed on as SDL's error, so callers find every failure in SDL_GetError; the "%s" keeps
        // a percent sign in the text from being read as a format.
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    const std::string& bytes = picture.Bytes();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 0 tells IMG_Load_RW to leave the stream open, so the one close below serves both
    // branches, also when decoding failed.
    SDL_Surface* surface =
        picture.IsVector() ? image->IMG_LoadSizedSVG_RW(rw, width, height) : image->IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return surface;
}

std::string BlankPictureProblem(const Picture& picture) {
    // Small: a quick look tells a picture that shows nothing, at any natural size.
    constexpr int kSide = 64;
    std::string why;
    const auto image = RasterisePicture(picture, kSide, kSide, why);
    if (!image || image->width <= 0 || image->height <= 0) return why.empty() ? "cannot be decoded" : why;
    // Alpha is the fourth byte of each pixel, so the walk starts at 3; the first non-zero one
    // settles it.
    for (size_t at = 3; at < image->rgba.size(); at += 4)
        if (image->rgba[at] != 0) return {};
    return "draws nothing";
}

std::optional<RgbaImage> RasterisePicture(const Picture& picture, int width, int height, std::string& why) {
    SDL_Surface* decoded = RasteriseToSurface(picture, width, height);
    if (!decoded) {
        why = "cannot be decoded (" + std::string(SDL_GetError()) + ")";
        return std::nullopt;
    }
    // The conversion makes a surface with its own pixels, so the decoded one can go at once,
    // whether or not it succeeded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        why = "cannot be converted (" + std::string(SDL_GetError()) + ")";
        return std::nullopt;
    }
    RgbaImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // Row by row, because a surface's pitch may be wider than its pixels while the image is
    // tightly packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * rowBytes,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    rowBytes);
    SDL_FreeSurface(rgba);
    return image;
}

void ReleasePictureThreadState() {
    SDL_TLSCleanup();
}

}  // namespace pn
