// One stage's own scene objects: its captions, answer line, finger guide, animations and
// correct area. The stage manager builds the current stage's at level set-up and removes
// the previous stage's, so the scene holds one stage's objects whatever the pack's size.
#pragma once

#include <filesystem>

#include "drawing/StageManager.h"

namespace pn {

// Where the objects go: captions on the caption panel, the picture overlays over the
// stage pictures, the correct area on the drawing surface. An absent parent leaves its
// objects out.
struct StageObjectParents {
    Ref<GameObject> overlays;
    Ref<GameObject> captions;
    Ref<GameObject> surface;
};

// PACK_DIR: the content pack the stage pictures must stay inside (empty: anywhere).
StageManager::StageObjectBuilder MakeStageObjectBuilder(Engine& engine, StageObjectParents parents,
                                                        std::filesystem::path packDir);

}  // namespace pn
