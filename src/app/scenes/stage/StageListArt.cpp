// The stage list's pictures, read from the content pack's ui folder.
#include "app/scenes/stage/StageListArt.h"

#include <string>

#include "platform/ui/UiArt.h"

namespace pn::stage_list_art {

// Maps each stage list picture to a named file or template in the ui art, passing sizes and
// colours to templates as text.
PictureRef GridIcon() {
    return UiPicture("grid_icon");
}

PictureRef StageCard(int size) {
    return UiTemplatePicture("stage_card", {{"size", std::to_string(size)}});
}

PictureRef CheckBadge() {
    return UiPicture("check_badge");
}

PictureRef NextRing(int size) {
    return UiTemplatePicture("next_ring", {{"size", std::to_string(size)}});
}

// A radius of half the height rounds the short ends fully: 260 x 80 gets radius 40. The division
// is on integers, so a height of 81 also gives 40.
PictureRef CaptionBacking(int width, int height) {
    return UiTemplatePicture("rounded_box", {{"width", std::to_string(width)},
                                             {"height", std::to_string(height)},
                                             {"radius", std::to_string(height / 2)},
                                             {"fill", "#FFFFFF"},
                                             {"edge", "#E3D6EA"}});
}

}  // namespace pn::stage_list_art
