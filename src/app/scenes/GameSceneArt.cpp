// The game scene's chrome, read from the content pack's ui folder.
#include "app/scenes/GameSceneArt.h"

#include <string>

#include "platform/ui/UiArt.h"

namespace pn::game_art {

PictureRef Diamond() {
    return UiPicture("diamond");
}

PictureRef Pencil() {
    return UiPicture("pencil");
}

PictureRef Finger() {
    return UiPicture("finger");
}

PictureRef LightBulb() {
    return UiPicture("light_bulb");
}

PictureRef Gear() {
    return UiPicture("gear");
}

PictureRef Star() {
    return UiPicture("star");
}

PictureRef VideoBadge() {
    return UiPicture("video_badge");
}

PictureRef RoundedBox(int width, int height, const char* fill, const char* edge, int radius) {
    return UiTemplatePicture("rounded_box", {{"width", std::to_string(width)},
                                             {"height", std::to_string(height)},
                                             {"radius", std::to_string(radius)},
                                             {"fill", fill},
                                             {"edge", edge}});
}

PictureRef Pill(int width, int height, const char* fill, const char* edge) {
    return UiTemplatePicture("pill", {{"width", std::to_string(width)},
                                      {"height", std::to_string(height)},
                                      {"fill", fill},
                                      {"edge", edge}});
}

}  // namespace pn::game_art
