// SVG sources of the game scene's chrome.
#include "app/scenes/GameSceneArt.h"

#include <string>

namespace pn::game_art {

PictureRef Diamond() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<path d="M30 18 H90 L114 46 L60 110 L6 46 Z" fill="#4FC3F7" stroke="#1E6FA8" stroke-width="6" stroke-linejoin="round"/>
<path d="M6 46 H114 M30 18 L44 46 L60 110 L76 46 L90 18" fill="none" stroke="#1E6FA8" stroke-width="4" stroke-linejoin="round"/>
<path d="M34 24 L44 44 H14 Z" fill="#B3E5FC"/><path d="M60 24 L72 44 H48 Z" fill="#E1F5FE"/>
</svg>)svg",
        "diamond icon");
}

PictureRef Pencil() {
    // The tip sits at the lower-left corner, where the stroke is drawn.
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140" viewBox="0 0 140 140">
<g transform="rotate(-45 70 70)">
<rect x="38" y="58" width="86" height="26" rx="4" fill="#FFC845" stroke="#5B4A63" stroke-width="4"/>
<rect x="112" y="58" width="18" height="26" rx="5" fill="#F28AA0" stroke="#5B4A63" stroke-width="4"/>
<path d="M38 58 L6 71 L38 84 Z" fill="#F6DDB8" stroke="#5B4A63" stroke-width="4" stroke-linejoin="round"/>
<path d="M16 67 L6 71 L16 75 Z" fill="#4E3D58"/>
</g></svg>)svg",
        "pencil marker");
}

PictureRef Finger() {
    // Points left; the guide turns it a quarter turn so the fingertip points down.
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="130" viewBox="0 0 200 130">
<path d="M14 50 C 6 50 6 72 14 72 L 92 72 C 96 92 104 112 128 118 L 176 118 C 190 118 194 104 194 90
L 194 52 C 194 38 184 30 170 30 L 110 30 L 104 22 C 98 14 84 18 86 30 L 90 50 Z"
 fill="#FFE0C2" stroke="#5B4A63" stroke-width="6" stroke-linejoin="round"/>
<path d="M120 72 H170 M122 94 H168" stroke="#5B4A63" stroke-width="5" stroke-linecap="round" opacity="0.5"/>
</svg>)svg",
        "finger guide");
}

PictureRef LightBulb() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M50 8 C 28 8 16 24 16 40 C 16 54 26 60 32 70 H68 C 74 60 84 54 84 40 C 84 24 72 8 50 8 Z"
 fill="#FFE066" stroke="#5B4A63" stroke-width="5"/>
<rect x="34" y="72" width="32" height="10" rx="3" fill="#B0A8B9" stroke="#5B4A63" stroke-width="4"/>
<rect x="38" y="84" width="24" height="9" rx="3" fill="#B0A8B9" stroke="#5B4A63" stroke-width="4"/>
<path d="M38 36 C 40 26 46 22 54 22" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>
</svg>)svg",
        "light bulb");
}

PictureRef Gear() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<g fill="#7A6A85"><circle cx="50" cy="50" r="30"/>
<rect x="42" y="6" width="16" height="22" rx="4"/><rect x="42" y="72" width="16" height="22" rx="4"/>
<rect x="42" y="6" width="16" height="22" rx="4" transform="rotate(60 50 50)"/>
<rect x="42" y="72" width="16" height="22" rx="4" transform="rotate(60 50 50)"/>
<rect x="42" y="6" width="16" height="22" rx="4" transform="rotate(120 50 50)"/>
<rect x="42" y="72" width="16" height="22" rx="4" transform="rotate(120 50 50)"/></g>
<circle cx="50" cy="50" r="12" fill="#FFFDF8"/>
</svg>)svg",
        "settings gear");
}

PictureRef Star() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<path d="M60 6 L75 41 L113 44 L84 69 L93 107 L60 87 L27 107 L36 69 L7 44 L45 41 Z"
 fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>
</svg>)svg",
        "rating star");
}

PictureRef VideoBadge() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="46" viewBox="0 0 64 46">
<rect x="3" y="5" width="58" height="38" rx="11" fill="#000000" opacity="0.15"/>
<rect x="3" y="3" width="58" height="38" rx="11" fill="#E5484D" stroke="#FFFFFF" stroke-width="4"/>
<path d="M26 12 L42 22 L26 32 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>
</svg>)svg",
        "video badge");
}

PictureRef RoundedBox(int width, int height, const char* fill, const char* edge, int radius) {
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

PictureRef Pill(int width, int height, const char* fill, const char* edge) {
    return RoundedBox(width, height, fill, edge, height / 2 - 4);
}

}  // namespace pn::game_art
