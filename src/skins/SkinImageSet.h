// One pen skin of the catalogue: its id, its three pictures and the look of the line it
// draws. Defined in the content pack (assets/skins).
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Picture.h"

namespace pn {

struct SkinImageSet {
    int32_t Id = 0;
    std::string Name;
    std::string NameJa;         // empty when the pack gives no Japanese name
    PictureRef Applyed;         // as worn: on the pen marker and the collection button
    PictureRef CollectionIcon;  // on the collection screen
    PictureRef GiftPageSprite;  // on the skin-get panel
    Color StrokeColor = Color::FromHex(0x3D3447FF);
    float StrokeWidth = 20;

    // The name a player of that language sees.
    const std::string& DisplayName(bool japanese) const {
        return japanese && !NameJa.empty() ? NameJa : Name;
    }
};

}  // namespace pn
