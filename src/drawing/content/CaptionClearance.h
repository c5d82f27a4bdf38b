// Whether the caption card leaves a stage picture's subject in view. A stage picture opens
// with its backdrop (sky, ground, room) in a <g id="backdrop"> group, which may pass behind
// the card; every pixel where the picture differs from its backdrop alone is the subject's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/PictureRaster.h"

namespace pn {

// SVG with everything after its backdrop group left out; nullopt when it has no such group.
std::optional<std::string> BackdropOnly(std::string_view svg);

// Why the caption card covers part of PICTURE (named NAME): the pixels inside the card where
// PICTURE differs from BACKDROP, both drawn at SCALE pixels to the canvas unit; "" when none.
std::string CaptionCoverFailure(const std::string& name, const RgbaImage& picture, const RgbaImage& backdrop,
                                float scale);

}  // namespace pn
