// SVG sources of the house ads.
#include "platform/ads/HouseAdArt.h"

#include <array>
#include <cstdio>

namespace pn::house_ads {
namespace {

// Builds the house ads' pictures as SVG text and hands that text to Picture::FromSvg. The poster
// and the icon share one hero drawing, and both take their colours, like the banner strip, from
// one palette lookup, so a creative keeps its look at every size. An index is wrapped before it
// selects art or texts, so callers may pass a running counter. The only shared state is the table
// of creatives, built on first use; the SVG text is put together anew on each call.
std::string Hex(uint32_t rgba) {
    char text[8];
    // The shift drops the alpha byte, so 0xF06292FF gives "#F06292". The #, six digits and the
    // closing zero fill the eight bytes exactly.
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgba >> 8));
    return text;
}

// The position in this table is the creative's index, and the switches in Hero, PaletteOf and
// Decorations follow the same order. A fourth entry without cases of its own there would fall to
// their defaults and get the art of index 2.
const std::array<Creative, 3>& Creatives() {
    static const std::array<Creative, 3> creatives{{
        {"Bloom Garden", "Match petals, grow a garden!", "Play free", 0xF06292FF},
        {"Star Sweep", "Sweep the sky, chase the comet", "Install", 0x7C4DFFFF},
        {"Tiny Bakery", "Bake, decorate, delight!", "Get it now", 0xFF9800FF},
    }};
    return creatives;
}

int Wrap(int index) {
    const int n = CreativeCount();
    // In C++ the remainder of a negative number is negative or zero, so n is added before the
    // second remainder. With three creatives, 4 gives 1, and -1 gives -1 + 3 = 2.
    return ((index % n) + n) % n;
}

// The hero of each creative, drawn in a 400 x 400 box.
std::string Hero(int index) {
    switch (Wrap(index)) {
        case 0:  // a flower
            return R"(<g stroke="#5B2A4A" stroke-width="8">
<path d="M200 230 C 190 300 210 340 200 400" fill="none" stroke="#3E8E41" stroke-width="14"/>
<path d="M200 330 C 240 290 290 300 300 320 C 270 350 230 350 200 330 Z" fill="#66BB6A"/>
<circle cx="200" cy="90" r="62" fill="#F48FB1"/><circle cx="290" cy="150" r="62" fill="#F06292"/>
<circle cx="260" cy="250" r="62" fill="#F48FB1"/><circle cx="140" cy="250" r="62" fill="#F06292"/>
<circle cx="110" cy="150" r="62" fill="#F48FB1"/><circle cx="200" cy="175" r="56" fill="#FFD54F"/></g>)";
        case 1:  // a rocket
            return R"(<g stroke="#1A1446" stroke-width="8" stroke-linejoin="round">
<path d="M200 20 C 280 90 290 220 260 300 H140 C 110 220 120 90 200 20 Z" fill="#ECEFF1"/>
<circle cx="200" cy="150" r="42" fill="#4FC3F7"/>
<path d="M140 240 L80 330 L150 310 Z M260 240 L320 330 L250 310 Z" fill="#FF5252"/>
<path d="M160 300 C 170 360 190 390 200 400 C 210 390 230 360 240 300 Z" fill="#FFB300"/></g>)";
        default:  // a cupcake
            return R"(<g stroke="#5D3A1A" stroke-width="8" stroke-linejoin="round">
<path d="M90 220 H310 L280 390 H120 Z" fill="#FFB74D"/>
<path d="M140 225 L150 385 M200 225 V385 M260 225 L250 385" stroke="#E08A2E" stroke-width="6"/>
<path d="M70 225 C 60 160 120 120 150 130 C 160 70 240 60 260 120 C 320 110 350 180 330 225 Z" fill="#F8BBD0"/>
<circle cx="200" cy="70" r="30" fill="#E53935"/>
<path d="M200 40 C 210 20 230 14 240 18" fill="none" stroke="#3E8E41" stroke-width="8"/></g>)";
    }
}

// Sky and ground colours of each creative.
struct Palette {
    // The poster uses all three colours, the banner strip fades from top to bottom colour, and the
    // icon takes only the top one. The pointers refer to string literals, so copies of a Palette
    // stay valid.
    const char* top;
    const char* bottom;
    const char* ground;
};
Palette PaletteOf(int index) {
    switch (Wrap(index)) {
        case 0:
            return {"#B2EBF2", "#E0F7FA", "#8BC34A"};
        case 1:
            return {"#1A1446", "#4527A0", "#311B92"};
        default:
            return {"#FFE0B2", "#FFF3E0", "#D7A86E"};
    }
}

// Scenery in the poster's own 1080 x 1920 coordinates, unlike Hero, which is drawn in a small box
// and scaled. Icons and strips do not use it.
std::string Decorations(int index) {
    switch (Wrap(index)) {
        case 0:
            return R"(<circle cx="160" cy="1420" r="30" fill="#FFF176"/><circle cx="900" cy="1460" r="36" fill="#F8BBD0"/>
<circle cx="760" cy="1560" r="26" fill="#FFF176"/><circle cx="300" cy="1600" r="32" fill="#F48FB1"/>)";
        case 1:
            return R"(<circle cx="140" cy="260" r="8" fill="#FFFFFF"/><circle cx="900" cy="200" r="10" fill="#FFF59D"/>
<circle cx="760" cy="480" r="7" fill="#FFFFFF"/><circle cx="240" cy="640" r="9" fill="#FFF59D"/>
<circle cx="960" cy="820" r="6" fill="#FFFFFF"/><circle cx="90" cy="980" r="8" fill="#FFFFFF"/>
<path d="M820 300 L980 220" stroke="#FFF59D" stroke-width="10" stroke-linecap="round"/>)";
        default:
            // The shelf's upper edge is at y = 1250, and the two circles stand on it: centre 1206
            // plus radius 44 is 1250. Move them together.
            return R"(<rect x="120" y="1250" width="840" height="40" rx="20" fill="#A1887F"/>
<circle cx="220" cy="1206" r="44" fill="#F8BBD0"/><circle cx="860" cy="1206" r="44" fill="#FFCC80"/>)";
    }
}

}  // namespace

int CreativeCount() {
    return static_cast<int>(Creatives().size());
}

// The reference points into the static table, so it stays valid while the program runs.
const Creative& CreativeAt(int index) {
    return Creatives()[static_cast<size_t>(Wrap(index))];
}

// SVG paints in document order, so the layers must be appended from back to front: sky, ground,
// decorations, pale disc, hero.
PictureRef Poster(int index) {
    const Palette p = PaletteOf(index);
    // The raw strings here need the svg delimiter because attributes such as fill="url(#sky)"
    // contain a parenthesis followed by a quote, which would end a plain raw string early.
    std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">)svg";
    svg +=
        R"svg(<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color=")svg";
    svg += p.top;
    svg += R"svg("/><stop offset="1" stop-color=")svg";
    svg += p.bottom;
    svg += R"svg("/></linearGradient></defs><rect width="1080" height="1920" fill="url(#sky)"/>)svg";
    svg += R"svg(<path d="M0 1300 C 300 1220 700 1380 1080 1280 V1920 H0 Z" fill=")svg";
    svg += p.ground;
    svg += R"svg("/>)svg" + Decorations(index);
    svg += R"svg(<circle cx="540" cy="860" r="330" fill="#FFFFFF" opacity="0.35"/>)svg";
    // Scaled by 1.25, the 400-unit hero box becomes 500 wide and starts at x = 290, so it is
    // centred on 290 + 250 = 540, the middle of the poster.
    svg += R"svg(<g transform="translate(290 600) scale(1.25)">)svg" + Hero(index) + "</g></svg>";
    return Picture::FromSvg(svg, "house ad poster");
}

PictureRef BannerStrip(int index) {
    const Palette p = PaletteOf(index);
    std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="150" viewBox="0 0 1080 150">)svg";
    // The gradient vector runs along x here, so the palette's top colour is at the left end and
    // its bottom colour at the right.
    svg += R"svg(<defs><linearGradient id="b" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color=")svg";
    svg += p.top;
    svg += R"svg("/><stop offset="1" stop-color=")svg";
    svg += p.bottom;
    svg += R"svg("/></linearGradient></defs><rect width="1080" height="150" fill="url(#b)"/>)svg";
    svg += R"svg(<rect width="1080" height="4" fill="#000000" opacity="0.25"/></svg>)svg";
    return Picture::FromSvg(svg, "house ad banner");
}

PictureRef Icon(int index) {
    const Palette p = PaletteOf(index);
    std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">)svg";
    // Half of the 12-unit stroke lies outside the rectangle, so an inset of 6 makes the border end
    // exactly at the picture's edge.
    svg += R"svg(<rect x="6" y="6" width="388" height="388" rx="90" fill=")svg";
    svg += p.top;
    // At 0.7 the hero box is 280 units wide, which leaves 60 on each side of the 400-unit icon.
    svg += R"svg(" stroke="#FFFFFF" stroke-width="12"/><g transform="translate(60 60) scale(0.7)">)svg";
    svg += Hero(index) + "</g></svg>";
    return Picture::FromSvg(svg, "house ad icon");
}

PictureRef CloseButton() {
    return Picture::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<circle cx="50" cy="50" r="44" fill="#000000" opacity="0.55" stroke="#FFFFFF" stroke-width="5"/>
<path d="M33 33 L67 67 M67 33 L33 67" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/></svg>)",
        "ad close button");
}

PictureRef ButtonFace(int width, int height, uint32_t rgba) {
    const std::string W = std::to_string(width), H = std::to_string(height);
    // The inset of 3 leaves room for the outer half of the 4-unit stroke. The corner radius is
    // half the inner height, which gives round ends: height 100 has an inner height of 94 and a
    // radius of 47. Width and height must both exceed 6, or the rectangle has no area.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H +
                            "\" viewBox=\"0 0 " + W + " " + H + "\"><rect x=\"3\" y=\"3\" width=\"" +
                            std::to_string(width - 6) + "\" height=\"" + std::to_string(height - 6) +
                            "\" rx=\"" + std::to_string(height / 2 - 3) + "\" fill=\"" + Hex(rgba) +
                            "\" stroke=\"#FFFFFF\" stroke-width=\"4\"/></svg>";
    return Picture::FromSvg(svg, "ad button");
}

PictureRef AdBadge() {
    return Picture::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="56" viewBox="0 0 90 56">
<rect x="2" y="2" width="86" height="52" rx="10" fill="#FFC107" stroke="#5D4037" stroke-width="3"/></svg>)",
        "ad badge");
}

}  // namespace pn::house_ads
