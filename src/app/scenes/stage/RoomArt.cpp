// SVG sources of the room's chrome.
#include "app/scenes/stage/RoomArt.h"

namespace pn::room_art {

// Supplies the room's icons as pictures made from SVG text held in the code, each passed with a
// short label. Every drawing has a view box equal to its width and height, so one drawing unit is
// one pixel at natural size. Later shapes paint over earlier ones, so their order matters.
PictureRef House() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M12 48 L50 14 L88 48" fill="none" stroke="#5B4A63" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M22 44 L50 20 L78 44 V86 H22 Z" fill="#FFB3A7" stroke="#5B4A63" stroke-width="6" stroke-linejoin="round"/>
<rect x="40" y="58" width="20" height="28" rx="4" fill="#B9825A" stroke="#5B4A63" stroke-width="4"/>
<rect x="64" y="18" width="10" height="18" fill="#E86F7C" stroke="#5B4A63" stroke-width="4"/>
<path d="M26 48 L50 28" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
</svg>)svg",
        "house icon");
}

PictureRef BackArrow() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<path d="M58 18 L26 50 L58 82" fill="none" stroke="#5B4A63" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M30 50 H80" stroke="#5B4A63" stroke-width="14" stroke-linecap="round"/>
</svg>)svg",
        "back arrow");
}

// The circle reaches 26 + 2.5 = 28.5 from the centre, counting half the stroke, which keeps it
// inside the 30 available. The bar and dot above it form an exclamation mark.
PictureRef Badge() {
    return Picture::FromSvg(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">
<circle cx="30" cy="30" r="26" fill="#F2545B" stroke="#FFFFFF" stroke-width="5"/>
<rect x="26" y="13" width="8" height="22" rx="4" fill="#FFFFFF"/>
<circle cx="30" cy="44" r="4.5" fill="#FFFFFF"/>
</svg>)svg",
        "badge");
}

}  // namespace pn::room_art
