// Everything the game scene is built from that the content pack holds, read and checked
// once at start-up and kept for every load of the scene.
#pragma once

#include <filesystem>
#include <vector>

#include "drawing/StageCatalog.h"
#include "economy/content/RoomContent.h"
#include "skins/SkinImageSet.h"

namespace pn {

struct GameContent {
    StageCatalog stages;
    RoomCatalog room;                 // empty: the screen has no room
    std::vector<SkinImageSet> skins;  // empty: the screen has no pen skins
    // The pack's folder: pictures read while the game runs must stay inside it. Empty: anywhere.
    std::filesystem::path packDir;
};

}  // namespace pn
