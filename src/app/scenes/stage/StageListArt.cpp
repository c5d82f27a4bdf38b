// SVG sources of the stage list.
#include "app/scenes/stage/StageListArt.h"

#include <string>

namespace pn::stage_list_art {

// Composes the stage list's pictures as SVG text and hands each to Picture::FromSvg. Fixed
// pictures are literals, while StageCard and NextRing work their coordinates out from the
// requested size in whole pixels. SVG paints in document order, so shadows and shapes that are
// partly covered come first in the text. StageCard and NextRing have to agree with the offsets
// that the list panel uses when it stacks them with the badge and padlock.
PictureRef GridIcon() {
    std::string cells;
    // Squares of 20 start every 26 units, which leaves gaps of 6: columns and rows begin at 14, 40
    // and 66, and the last ends at 86, inside the 104 box.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            cells += "<rect x=\"" + std::to_string(14 + column * 26) + "\" y=\"" +
                     std::to_string(14 + row * 26) +
                     "\" width=\"20\" height=\"20\" rx=\"5\" fill=\"#8A5CC2\"/>";
    return Picture::FromSvg(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"104\" height=\"104\" "
        "viewBox=\"0 0 104 104\">" +
            cells + "</svg>",
        "stage list icon");
}

// The shadow disc is painted first and 6 units lower, so just its lower rim shows under the white
// one. The cross is centred on the white disc at (60, 58), not on the middle of the box.
PictureRef CloseCross() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<circle cx="60" cy="64" r="52" fill="#000000" opacity="0.12"/>
<circle cx="60" cy="58" r="52" fill="#FFFFFF" stroke="#E6DCCF" stroke-width="5"/>
<path d="M40 38 L80 78 M80 38 L40 78" stroke="#4E3D58" stroke-width="12" stroke-linecap="round"/>
</svg>)svg",
        "close cross");
}

PictureRef StageCard(int size) {
    // For size 280 the shadow is 272 wide and the face 272 by 266, starting 6 higher, so the
    // shadow shows below it. The 4 unit side margin leaves room for the outer half of the face's 6
    // wide stroke. Size has to exceed 14, or the face has no height.
    const std::string s = std::to_string(size), inner = std::to_string(size - 8),
                      face = std::to_string(size - 14);
    return Picture::FromSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s +
                                "\" viewBox=\"0 0 " + s + " " + s + "\"><rect x=\"4\" y=\"10\" width=\"" +
                                inner + "\" height=\"" + inner +
                                "\" rx=\"40\" fill=\"#000000\" opacity=\"0.12\"/><rect x=\"4\" y=\"4\" "
                                "width=\"" +
                                inner + "\" height=\"" + face +
                                "\" rx=\"40\" fill=\"#FFFFFF\" stroke=\"#E3D6EA\" stroke-width=\"6\"/></svg>",
                            "stage card");
}

PictureRef CheckBadge() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<circle cx="50" cy="50" r="44" fill="#4CB782" stroke="#FFFFFF" stroke-width="7"/>
<path d="M29 51 L44 66 L72 36" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"
 stroke-linejoin="round"/>
</svg>)svg",
        "check badge");
}

// The shackle is painted before the body, whose top edge at y 46 hides the shackle's ends at y 50.
PictureRef Padlock() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="110" viewBox="0 0 100 110">
<path d="M28 50 V34 C28 10 72 10 72 34 V50" fill="none" stroke="#8C8196" stroke-width="11"
 stroke-linecap="round"/>
<rect x="14" y="46" width="72" height="58" rx="14" fill="#A79CB1" stroke="#8C8196" stroke-width="5"/>
<circle cx="50" cy="70" r="8" fill="#FFFFFF"/><rect x="46" y="72" width="8" height="16" rx="3" fill="#FFFFFF"/>
</svg>)svg",
        "padlock");
}

PictureRef NextRing(int size) {
    // The 62 matches the -62 offset of the check and lock in the card template; the sign differs
    // because SVG y runs down. Change them together. For size 296, mid is 148 and the disc centre
    // is at y 210.
    const int mid = size / 2, disc = mid + 62;  // the disc sits where a check or a lock would
    const std::string s = std::to_string(size), inner = std::to_string(size - 12);
    const std::string cx = std::to_string(mid), cy = std::to_string(disc);
    // A triangle pointing right: for size 296 it runs from (136, 190) to (168, 210) to (136, 230).
    const std::string play = "M" + std::to_string(mid - 12) + " " + std::to_string(disc - 20) + " L" +
                             std::to_string(mid + 20) + " " + cy + " L" + std::to_string(mid - 12) + " " +
                             std::to_string(disc + 20) + " Z";
    // The ring has no fill, so the card beneath shows through it.
    return Picture::FromSvg(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " +
            s + " " + s + "\"><rect x=\"6\" y=\"6\" width=\"" + inner + "\" height=\"" + inner +
            "\" rx=\"38\" fill=\"none\" stroke=\"#FF9F1C\" stroke-width=\"10\"/><circle cx=\"" + cx +
            "\" cy=\"" + cy +
            "\" r=\"42\" fill=\"#FF9F1C\" stroke=\"#FFFFFF\" stroke-width=\"6\"/><path d=\"" + play +
            "\" fill=\"#FFFFFF\" stroke=\"#FFFFFF\" stroke-width=\"6\" "
            "stroke-linejoin=\"round\"/></svg>",
        "next stage ring");
}

}  // namespace pn::stage_list_art
