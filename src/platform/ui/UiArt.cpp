// The shared controls' pictures, drawn as SVG.
#include "platform/ui/UiArt.h"

#include <string>

namespace pn::ui_art {
namespace {

PictureRef RoundedBox(Vec2 size, const char* fill, const char* edge, int radius) {
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    const std::string W = std::to_string(width), H = std::to_string(height), r = std::to_string(radius);
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H + "\" viewBox=\"0 0 " +
        W + " " + H + "\"><rect x=\"4\" y=\"10\" width=\"" + std::to_string(width - 8) + "\" height=\"" +
        std::to_string(height - 12) + "\" rx=\"" + r +
        "\" fill=\"#000000\" opacity=\"0.12\"/><rect x=\"4\" y=\"4\" width=\"" + std::to_string(width - 8) +
        "\" height=\"" + std::to_string(height - 14) + "\" rx=\"" + r + "\" fill=\"" + fill + "\" stroke=\"" +
        edge + "\" stroke-width=\"5\"/></svg>";
    return Picture::FromSvg(svg, "rounded box");
}

}  // namespace

PictureRef Close() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<circle cx="60" cy="64" r="52" fill="#000000" opacity="0.12"/>
<circle cx="60" cy="58" r="52" fill="#FFFFFF" stroke="#E6DCCF" stroke-width="5"/>
<path d="M40 38 L80 78 M80 38 L40 78" stroke="#4E3D58" stroke-width="12" stroke-linecap="round"/>
</svg>)svg",
        "close");
}

PictureRef Padlock() {
    // A yellow lock outlined in ink, its shackle white inside an ink edge: it reads on a
    // dark veil and on a pale tile alike.
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M30 46 V32 C 30 14 70 14 70 32 V46" fill="none" stroke="#4E3D58" stroke-width="16" stroke-linecap="round"/>
<path d="M30 46 V32 C 30 14 70 14 70 32 V46" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>
<rect x="20" y="44" width="60" height="46" rx="10" fill="#FFD86B" stroke="#4E3D58" stroke-width="5"/>
<circle cx="50" cy="63" r="7" fill="#4E3D58"/><rect x="47" y="64" width="6" height="14" rx="3" fill="#4E3D58"/>
</svg>)svg",
        "padlock");
}

PictureRef Card(Vec2 size) {
    return RoundedBox(size, "#FFFDF8", "#E6DCCF", 48);
}

PictureRef MainPill(Vec2 size) {
    return RoundedBox(size, "#5BBF7A", "#3E9A5C", static_cast<int>(size.y) / 2 - 4);
}

PictureRef QuietPill(Vec2 size) {
    return RoundedBox(size, "#FFFDF8", "#FFFDF8", static_cast<int>(size.y) / 2 - 4);
}

}  // namespace pn::ui_art
