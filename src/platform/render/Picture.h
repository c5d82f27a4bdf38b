// A picture asset: an SVG or PNG file's bytes, or pixels read back from a frame. It holds
// no renderer resources; the picture cache rasterises it at the size it is drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ContentFile.h"
#include "platform/engine/Math.h"

namespace pn {

class Picture;
using PictureRef = std::shared_ptr<const Picture>;

class Picture {
public:
    enum class Format { Svg, Raster, Pixels };

    // Reads FILE now through the content pack's guarded reader; logs one error line and
    // returns null when it breaks RULE or cannot be read.
    static PictureRef Load(const std::filesystem::path& file, const ContentFileRule& rule);
    // Encoded bytes (SVG text or PNG); NAME is what error lines call it.
    static PictureRef FromBytes(std::string bytes, std::string name);
    static PictureRef FromSvg(std::string svgText, std::string name = "svg");
    // WIDTH x HEIGHT pixels, 4 bytes each (R, G, B, A), rows from the top.
    static PictureRef FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                 std::string name = "pixels");

    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    uint64_t Id() const { return _id; }
    Format GetFormat() const { return _format; }
    bool IsVector() const { return _format == Format::Svg; }
    const std::string& Name() const { return _name; }
    const std::string& Bytes() const { return _bytes; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    // Size in pixels as authored (an SVG's own width and height); {0, 0} when it cannot be decoded.
    Vec2 NaturalSize() const;
    // The pixel at (x, y) from the top-left of a Pixels picture, as 0xRRGGBBAA.
    std::optional<uint32_t> PixelAt(int x, int y) const;

    // Ids of pictures freed since the last call, so caches can drop what they made of them.
    static std::vector<uint64_t> TakeReleasedIds();

private:
    Picture(Format format, std::string name);
    uint64_t _id;
    Format _format;
    std::string _name;
    std::string _bytes;
    std::vector<uint8_t> _pixels;
    mutable std::optional<Vec2> _naturalSize;
};

}  // namespace pn
