// The game scene "GameScene": the stage screen assembled from the content pack.
#pragma once

#include <vector>

#include "skins/SkinImageSet.h"

namespace pn {

class Engine;
class StageCatalog;

// STAGES and SKINS are the content pack loaded (and checked) once at start-up.
void BuildGameScene(Engine& engine, const StageCatalog& stages, const std::vector<SkinImageSet>& skins = {});

}  // namespace pn
