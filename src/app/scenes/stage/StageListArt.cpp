// The stage list's pictures, read from the content pack's ui folder.
#include "app/scenes/stage/StageListArt.h"

#include <string>

#include "platform/ui/UiArt.h"

namespace pn::stage_list_art {

PictureRef GridIcon() {
    return UiPicture("grid_icon");
}

PictureRef CloseCross() {
    return UiPicture("stage_list_close");
}

PictureRef StageCard(int size) {
    return UiTemplatePicture("stage_card", {{"size", std::to_string(size)}});
}

PictureRef CheckBadge() {
    return UiPicture("check_badge");
}

PictureRef Padlock() {
    return UiPicture("stage_list_padlock");
}

PictureRef NextRing(int size) {
    return UiTemplatePicture("next_ring", {{"size", std::to_string(size)}});
}

}  // namespace pn::stage_list_art
