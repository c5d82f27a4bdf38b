// The local ad network's house ads: promotions for our own (made-up) games. Each creative has
// a full-screen poster, a banner strip and an icon, SVG files in the content pack's ui/ads
// folder, and the texts shown over them (pictures carry no text).
#pragma once

#include <string>

#include "platform/render/Picture.h"

namespace pn::house_ads {

struct Creative {
    std::string title;
    std::string tagline;
    std::string callToAction;
    uint32_t accentRgba;  // the call-to-action button and the progress bar
};

// How many creatives there are; every index below is taken modulo this.
int CreativeCount();
const Creative& CreativeAt(int index);
// 1080 x 1920 poster: scenery with the game's hero in the middle.
PictureRef Poster(int index);
// 1080 x 150 strip: a small icon on the left over the creative's colours.
PictureRef BannerStrip(int index);
// The app icon shown beside the title.
PictureRef Icon(int index);
// A rounded button face of WIDTH x HEIGHT in RGBA.
PictureRef ButtonFace(int width, int height, uint32_t rgba);
// A small "Ad" badge.
PictureRef AdBadge();

}  // namespace pn::house_ads
