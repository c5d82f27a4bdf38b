// Reading width and height off an SVG's root element.
#include "platform/render/SvgSize.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace pn {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A positive decimal number, optionally followed by "px", and nothing else.
std::optional<float> PlainPixels(std::string_view value) {
    // "12px" is read as "12"; a bare "px" becomes empty and is refused by the next test.
    if (value.size() >= 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    // The first character is tested because from_chars would itself accept a minus sign, "inf" or
    // "nan".
    if (value.empty() || !(std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '.'))
        return std::nullopt;
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must use up all the text, so "50%", "10em" and "12 px" are refused, as is zero.
    if (error != std::errc() || end != value.data() + value.size() || !(number > 0) || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace

std::optional<Vec2> DeclaredSvgSize(std::string_view svgText) {
    const size_t open = svgText.find("<svg");
    // The search covers the whole text, so a second "<svg" counts even inside a comment or a
    // string, and the answer is then left to the decoder.
    if (open == std::string_view::npos || svgText.find("<svg", open + 4) != std::string_view::npos)
        return std::nullopt;
    size_t at = open + 4;
    // Whitespace must follow the name, which keeps a longer element name starting with "<svg" from
    // matching.
    if (at >= svgText.size() || !IsSpace(svgText[at])) return std::nullopt;
    std::optional<float> width, height;
    // Attributes up to the end of the tag: name="value" or name='value'.
    while (true) {
        while (at < svgText.size() && IsSpace(svgText[at])) ++at;
        if (at >= svgText.size()) return std::nullopt;
        // Reached only between attributes, so a slash or '>' inside a quoted value does not end
        // the tag.
        if (svgText[at] == '>' || svgText[at] == '/') break;
        const size_t nameStart = at;
        while (at < svgText.size() && svgText[at] != '=' && !IsSpace(svgText[at]) && svgText[at] != '>') ++at;
        const std::string_view name = svgText.substr(nameStart, at - nameStart);
        while (at < svgText.size() && IsSpace(svgText[at])) ++at;
        if (at >= svgText.size() || svgText[at] != '=') return std::nullopt;
        ++at;
        while (at < svgText.size() && IsSpace(svgText[at])) ++at;
        if (at >= svgText.size() || (svgText[at] != '"' && svgText[at] != '\'')) return std::nullopt;
        const char quote = svgText[at++];
        // Only the same kind of quote closes the value, so the other kind may appear within it.
        const size_t close = svgText.find(quote, at);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view value = svgText.substr(at, close - at);
        at = close + 1;
        if (name == "width") {
            // One size that is not plain pixels, such as width="100%", ends the read at once,
            // whatever the other says.
            if (!(width = PlainPixels(value))) return std::nullopt;
        } else if (name == "height") {
            if (!(height = PlainPixels(value))) return std::nullopt;
        }
    }
    if (!width || !height) return std::nullopt;
    // Each side is rounded up separately: 100.2 by 50 gives 101 by 50.
    return Vec2{std::ceil(*width), std::ceil(*height)};
}

}  // namespace pn
