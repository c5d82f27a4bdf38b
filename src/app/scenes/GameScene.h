// The game scene "GameScene": the stage screen assembled from the content pack.
#pragma once

#include "economy/content/RoomContent.h"

namespace pn {

class Engine;
class StageCatalog;

// STAGES and ROOM are the content pack loaded (and checked) once at start-up; with no room
// the stage screen plays on without its room button.
void BuildGameScene(Engine& engine, const StageCatalog& stages, const RoomCatalog& room = {});

}  // namespace pn
