// SVG sources of the pen-skin panels' chrome.
#include "app/scenes/SkinSceneArt.h"

#include <string>

namespace pn::skin_art {

PictureRef ProgressSegment() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="40" viewBox="0 0 64 40">
<rect x="3" y="5" width="58" height="32" rx="16" fill="#000000" opacity="0.10"/>
<rect x="3" y="3" width="58" height="32" rx="16" fill="#FFFFFF" stroke="#4E3D58" stroke-width="4"/>
<rect x="12" y="9" width="26" height="6" rx="3" fill="#FFFFFF" opacity="0.7"/>
</svg>)svg",
        "progress segment");
}

PictureRef PresentSegment() {
    // White where the tint colours the box; ribbon and outline keep their own colours.
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M50 30 C 40 10 20 12 24 24 C 27 32 40 31 50 30 Z" fill="#FFFFFF" stroke="#4E3D58" stroke-width="4"/>
<path d="M50 30 C 60 10 80 12 76 24 C 73 32 60 31 50 30 Z" fill="#FFFFFF" stroke="#4E3D58" stroke-width="4"/>
<rect x="14" y="30" width="72" height="20" rx="5" fill="#FFFFFF" stroke="#4E3D58" stroke-width="4"/>
<rect x="20" y="50" width="60" height="40" rx="4" fill="#FFFFFF" stroke="#4E3D58" stroke-width="4"/>
<rect x="44" y="30" width="12" height="60" fill="#E85D75" stroke="#4E3D58" stroke-width="3"/>
<rect x="24" y="54" width="16" height="6" rx="3" fill="#FFFFFF" opacity="0.6"/>
</svg>)svg",
        "present segment");
}

// The sunburst's disc and its rays, white for the image to tint, 600 x 600.
PictureRef SunburstDisc() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 600 600"><circle cx="300" cy="300" r="290" fill="#FFFFFF"/></svg>)svg",
        "sunburst disc");
}

PictureRef SunburstRays() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 600 600"><path d="M300 300 L586.0 300.0 L580.5 355.8 Z" fill="#FFFFFF"/><path d="M300 300 L564.2 409.4 L537.8 458.9 Z" fill="#FFFFFF"/><path d="M300 300 L502.2 502.2 L458.9 537.8 Z" fill="#FFFFFF"/><path d="M300 300 L409.4 564.2 L355.8 580.5 Z" fill="#FFFFFF"/><path d="M300 300 L300.0 586.0 L244.2 580.5 Z" fill="#FFFFFF"/><path d="M300 300 L190.6 564.2 L141.1 537.8 Z" fill="#FFFFFF"/><path d="M300 300 L97.8 502.2 L62.2 458.9 Z" fill="#FFFFFF"/><path d="M300 300 L35.8 409.4 L19.5 355.8 Z" fill="#FFFFFF"/><path d="M300 300 L14.0 300.0 L19.5 244.2 Z" fill="#FFFFFF"/><path d="M300 300 L35.8 190.6 L62.2 141.1 Z" fill="#FFFFFF"/><path d="M300 300 L97.8 97.8 L141.1 62.2 Z" fill="#FFFFFF"/><path d="M300 300 L190.6 35.8 L244.2 19.5 Z" fill="#FFFFFF"/><path d="M300 300 L300.0 14.0 L355.8 19.5 Z" fill="#FFFFFF"/><path d="M300 300 L409.4 35.8 L458.9 62.2 Z" fill="#FFFFFF"/><path d="M300 300 L502.2 97.8 L537.8 141.1 Z" fill="#FFFFFF"/><path d="M300 300 L564.2 190.6 L580.5 244.2 Z" fill="#FFFFFF"/></svg>)svg",
        "sunburst rays");
}

PictureRef Padlock() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M30 46 V32 C 30 16 70 16 70 32 V46" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>
<rect x="20" y="44" width="60" height="46" rx="10" fill="#FFD86B" stroke="#4E3D58" stroke-width="5"/>
<circle cx="50" cy="63" r="7" fill="#4E3D58"/><rect x="47" y="64" width="6" height="14" rx="3" fill="#4E3D58"/>
</svg>)svg",
        "padlock");
}

PictureRef Arrow(bool right) {
    const std::string path = right ? "M36 22 L66 50 L36 78" : "M64 22 L34 50 L64 78";
    return Picture::FromSvg(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
        "<circle cx=\"50\" cy=\"52\" r=\"44\" fill=\"#000000\" opacity=\"0.10\"/>"
        "<circle cx=\"50\" cy=\"50\" r=\"44\" fill=\"#FFFFFF\" stroke=\"#D9CCE0\" stroke-width=\"5\"/>"
        "<path d=\"" +
            path +
            "\" fill=\"none\" stroke=\"#8E6CC9\" stroke-width=\"11\" stroke-linecap=\"round\" "
            "stroke-linejoin=\"round\"/></svg>",
        right ? "arrow right" : "arrow left");
}

PictureRef CloseCross() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<circle cx="50" cy="53" r="44" fill="#000000" opacity="0.12"/>
<circle cx="50" cy="50" r="44" fill="#F28AA0" stroke="#FFFFFF" stroke-width="6"/>
<path d="M34 34 L66 66 M66 34 L34 66" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"/>
</svg>)svg",
        "close cross");
}

PictureRef Card(int width, int height, const char* fill, int radius) {
    const std::string W = std::to_string(width), H = std::to_string(height), R = std::to_string(radius);
    return Picture::FromSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H +
                                "\" viewBox=\"0 0 " + W + " " + H + "\"><rect x=\"4\" y=\"10\" width=\"" +
                                std::to_string(width - 8) + "\" height=\"" + std::to_string(height - 12) +
                                "\" rx=\"" + R +
                                "\" fill=\"#000000\" opacity=\"0.12\"/><rect x=\"4\" y=\"4\" "
                                "width=\"" +
                                std::to_string(width - 8) + "\" height=\"" + std::to_string(height - 14) +
                                "\" rx=\"" + R + "\" fill=\"" + fill + "\"/></svg>",
                            "card");
}

PictureRef Dot() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
<circle cx="20" cy="20" r="16" fill="#FFFFFF"/></svg>)svg",
        "dot");
}

}  // namespace pn::skin_art
