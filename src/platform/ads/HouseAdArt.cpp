// The house ads' creatives; their pictures are read from the content pack's ui/ads folder.
#include "platform/ads/HouseAdArt.h"

#include <array>

#include "platform/ui/UiArt.h"

namespace pn::house_ads {
namespace {

struct CreativePictures {
    UiArtName poster;
    UiArtName banner;
    UiArtName icon;
};

// The creatives' titles, taglines and calls to action are the advertiser's, as their pictures are:
// creative, not UI text, so they are shown as made in every language.
constexpr std::array<CreativePictures, 3> kPictures{{
    {"ads/bloom_garden_poster", "ads/bloom_garden_banner", "ads/bloom_garden_icon"},
    {"ads/star_sweep_poster", "ads/star_sweep_banner", "ads/star_sweep_icon"},
    {"ads/tiny_bakery_poster", "ads/tiny_bakery_banner", "ads/tiny_bakery_icon"},
}};

const std::array<Creative, kPictures.size()>& Creatives() {
    static const std::array<Creative, kPictures.size()> creatives{{
        {"Bloom Garden", "Match petals, grow a garden!", "Play free", 0xF06292FF},
        {"Star Sweep", "Sweep the sky, chase the comet", "Install", 0x7C4DFFFF},
        {"Tiny Bakery", "Bake, decorate, delight!", "Get it now", 0xFF9800FF},
    }};
    return creatives;
}

size_t Wrap(int index) {
    const int n = CreativeCount();
    return static_cast<size_t>(((index % n) + n) % n);
}

}  // namespace

int CreativeCount() {
    return static_cast<int>(Creatives().size());
}

const Creative& CreativeAt(int index) {
    return Creatives()[Wrap(index)];
}

PictureRef Poster(int index) {
    return UiPicture(kPictures[Wrap(index)].poster);
}

PictureRef BannerStrip(int index) {
    return UiPicture(kPictures[Wrap(index)].banner);
}

PictureRef Icon(int index) {
    return UiPicture(kPictures[Wrap(index)].icon);
}

PictureRef ButtonFace(int width, int height, uint32_t rgba) {
    return UiTemplatePicture(
        "ads/button_face",
        {{"width", std::to_string(width)}, {"height", std::to_string(height)}, {"fill", SvgColour(rgba)}});
}

PictureRef AdBadge() {
    return UiPicture("ads/badge");
}

}  // namespace pn::house_ads
