// The pen-skin panels' chrome, read from the content pack's ui folder.
#include "app/scenes/SkinSceneArt.h"

#include <string>

#include "platform/ui/UiArt.h"

namespace pn::skin_art {

PictureRef ProgressSegment() {
    return UiPicture("progress_segment");
}

PictureRef PresentSegment() {
    return UiPicture("present_segment");
}

// The sunburst's disc and its rays, white for the image to tint, 600 x 600.
PictureRef SunburstDisc() {
    return UiPicture("sunburst_disc");
}

PictureRef SunburstRays() {
    return UiPicture("sunburst_rays");
}

PictureRef ArrowLeft() {
    return UiPicture("arrow_left");
}

PictureRef ArrowRight() {
    return UiPicture("arrow_right");
}

PictureRef Card(int width, int height, const char* fill, int radius) {
    return UiTemplatePicture("card", {{"width", std::to_string(width)},
                                      {"height", std::to_string(height)},
                                      {"radius", std::to_string(radius)},
                                      {"fill", fill}});
}

PictureRef Dot() {
    return UiPicture("dot");
}

}  // namespace pn::skin_art
