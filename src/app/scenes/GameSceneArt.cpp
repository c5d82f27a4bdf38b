// The game scene's chrome, read from the content pack's ui folder.
#include "app/scenes/GameSceneArt.h"

#include <string>

#include "platform/ui/UiArt.h"

namespace pn::game_art {

// Gives each picture of the game scene a function, so callers need not know its file name. The
// icons are looked up by name in the ui folder; the box and the pill pass size and colours on
// unchanged to the shared template helpers.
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
    return UiRoundedBox(width, height, fill, edge, radius);
}

PictureRef Pill(int width, int height, const char* fill, const char* edge) {
    return UiPill(width, height, fill, edge);
}

}  // namespace pn::game_art
