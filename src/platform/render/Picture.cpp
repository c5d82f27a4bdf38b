// Picture assets: loading, format detection, natural size, and the release list.
#include "platform/render/Picture.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <utility>

#include "platform/log/Log.h"
#include "platform/render/DrawingLibraries.h"
#include "platform/render/SvgSize.h"

namespace pn {
namespace {

// Pictures are built by static functions that choose a format, take over the bytes or pixels and
// hand out a shared pointer to const. Each takes the next number from an atomic counter as its id,
// and its destructor puts that id on a list guarded by a mutex, which TakeReleasedIds empties. The
// natural size is known from the start for pixels; for encoded pictures it is worked out on the
// first request and kept.
std::atomic<uint64_t> g_nextId{1};
std::mutex g_releasedMutex;
std::vector<uint64_t> g_released;

// Skips leading white space and the bytes of a UTF-8 byte order mark, then wants a '<' with "<svg"
// somewhere from there on. An XML declaration or a comment before the svg element is therefore
// accepted, while empty input and PNG data count as raster.
bool LooksLikeSvg(const std::string& bytes) {
    const size_t start = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (start == std::string::npos || bytes[start] != '<') return false;
    return bytes.find("<svg", start) != std::string::npos;
}

}  // namespace

Picture::Picture(Format format, std::string name)
    : _id(g_nextId++), _format(format), _name(std::move(name)) {}

Picture::~Picture() {
    std::lock_guard lock(g_releasedMutex);
    g_released.push_back(_id);
}

std::vector<uint64_t> Picture::TakeReleasedIds() {
    std::lock_guard lock(g_releasedMutex);
    // Taking and emptying happen under one lock, so each id reaches exactly one caller; a second
    // cache calling this would miss what the first one took.
    return std::exchange(g_released, {});
}

PictureRef Picture::Load(const std::filesystem::path& file, const ContentFileRule& rule) {
    ContentFileRead read = ReadContentFile(file, rule);
    if (!read.Ok()) {
        Log::Error("picture cannot be read: " + file.string() + " (" + read.error + ")");
        return nullptr;
    }
    return FromBytes(std::move(read.bytes), file.string());
}

PictureRef Picture::FromBytes(std::string bytes, std::string name) {
    auto picture = std::shared_ptr<Picture>(
        new Picture(LooksLikeSvg(bytes) ? Format::Svg : Format::Raster, std::move(name)));
    picture->_bytes = std::move(bytes);
    return picture;
}

PictureRef Picture::FromSvg(std::string svgText, std::string name) {
    auto picture = std::shared_ptr<Picture>(new Picture(Format::Svg, std::move(name)));
    picture->_bytes = std::move(svgText);
    return picture;
}

PictureRef Picture::FromPixels(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    auto picture = std::shared_ptr<Picture>(new Picture(Format::Pixels, std::move(name)));
    // Widened before multiplying, so large sizes do not overflow int, with negative sizes counted
    // as 0. A 3 x 2 picture needs 24 bytes.
    const size_t expected =
        static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != expected) {
        Log::Error("picture pixels do not match their size: " + picture->_name);
        // The caller still gets a picture, not null, but one of size 0 x 0 for which PixelAt has
        // no pixel to give.
        width = height = 0;
        rgba.clear();
    }
    picture->_pixels = std::move(rgba);
    picture->_naturalSize = Vec2{static_cast<float>(width), static_cast<float>(height)};
    return picture;
}

Vec2 Picture::NaturalSize() const {
    if (_naturalSize) return *_naturalSize;
    // Stored before any attempt, so a picture that cannot be decoded keeps {0, 0} and later calls
    // return at once instead of trying again.
    _naturalSize = Vec2{};
    // An SVG that states its size plainly need not be drawn to learn it.
    if (_format == Format::Svg)
        if (const std::optional<Vec2> declared = DeclaredSvgSize(_bytes)) return *(_naturalSize = declared);
    const ImageLibrary* image = LoadImageLibrary();
    if (!image) return *_naturalSize;
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    if (!rw) return *_naturalSize;
    // The 1 makes IMG_Load_RW close the stream itself, whether or not it can decode the picture,
    // so it must not be closed here.
    if (SDL_Surface* surface = image->IMG_Load_RW(rw, 1)) {
        _naturalSize = Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
        SDL_FreeSurface(surface);
    }
    return *_naturalSize;
}

std::optional<uint32_t> Picture::PixelAt(int x, int y) const {
    const Vec2 size = NaturalSize();
    if (_format != Format::Pixels || x < 0 || y < 0 || x >= static_cast<int>(size.x) ||
        y >= static_cast<int>(size.y))
        return std::nullopt;
    // Rows follow one another without padding: in a picture 3 wide, pixel (1, 2) starts at byte (2
    // * 3 + 1) * 4 = 28.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
    return (uint32_t{_pixels[at]} << 24) | (uint32_t{_pixels[at + 1]} << 16) |
           (uint32_t{_pixels[at + 2]} << 8) | uint32_t{_pixels[at + 3]};
}

}  // namespace pn
