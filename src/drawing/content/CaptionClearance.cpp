// The caption card's clearance over a stage picture's subject.
#include "drawing/content/CaptionClearance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/CaptionCard.h"

namespace pn {
namespace {

// The tag is left open so that more attributes may follow the id. The match is literal, so id has
// to be the first attribute, in double quotes.
constexpr std::string_view kBackdropOpen = "<g id=\"backdrop\"";

// Tells a group tag from longer names that also begin with "<g", such as <glyph>, which must not
// raise the depth.
bool IsNameEnd(char c) {
    return c == ' ' || c == '>' || c == '/' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<std::string> BackdropOnly(std::string_view svg) {
    const size_t open = svg.find(kBackdropOpen);
    if (open == std::string_view::npos) return std::nullopt;
    // The group ends at the </g> that closes it; groups inside it open and close their own.
    int depth = 0;
    // The scan starts on the backdrop's own tag, which lifts the depth to 1. A backdrop holding
    // one inner group then runs 1, 2, 1, 0, and the text is cut just after the </g> that reaches
    // 0. The root element's end tag was cut off with the rest, so it is added back.
    for (size_t at = open; at < svg.size(); ++at) {
        if (svg[at] != '<') continue;
        if (svg.compare(at, 4, "</g>") == 0) {
            if (--depth == 0) return std::string(svg.substr(0, at + 4)) + "</svg>\n";
        } else if (svg.compare(at, 2, "<g") == 0 && at + 2 < svg.size() && IsNameEnd(svg[at + 2])) {
            const size_t close = svg.find('>', at);
            if (close == std::string_view::npos) return std::nullopt;
            if (svg[close - 1] != '/') ++depth;  // <g/> holds nothing
        }
    }
    return std::nullopt;
}

std::string CaptionCoverFailure(const std::string& name, const RgbaImage& picture, const RgbaImage& backdrop,
                                float scale) {
    // Rounding outward takes in pixels the card covers only in part: edges at 10.4 and 20.2 give
    // columns 10 to 20. The limits come from the picture alone, so the backdrop must be drawn at
    // the same size.
    const int left = std::max(0, static_cast<int>(std::floor(kCaptionCard.x * scale)));
    const int top = std::max(0, static_cast<int>(std::floor(kCaptionCard.y * scale)));
    const int right = std::min(picture.width, static_cast<int>(std::ceil(kCaptionCard.Max().x * scale)));
    const int bottom = std::min(picture.height, static_cast<int>(std::ceil(kCaptionCard.Max().y * scale)));
    // The box starts inside out, so the first differing pixel sets all four sides.
    int covered = 0, minX = right, minY = bottom, maxX = left, maxY = top;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (picture.PixelAt(x, y) != backdrop.PixelAt(x, y)) {
                ++covered;
                minX = std::min(minX, x), minY = std::min(minY, y);
                // The far edges lie one past the last pixel: columns 20 to 39 at scale 2 are
                // reported as 10 to 20 canvas units.
                maxX = std::max(maxX, x + 1), maxY = std::max(maxY, y + 1);
            }
    if (covered == 0) return "";
    char where[160];
    std::snprintf(where, sizeof where, "from (%.0f, %.0f) to (%.0f, %.0f), %d pixels at %.2f pixels a unit",
                  minX / scale, minY / scale, maxX / scale, maxY / scale, covered,
                  static_cast<double>(scale));
    return "the caption card covers " + name + " where it draws over its backdrop, " + where +
           "; move the picture clear of the card (assets/tools/fit_captions.py)";
}

}  // namespace pn
