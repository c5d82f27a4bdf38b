// The game scene "GameScene": the stage screen assembled from the content pack.
#pragma once

#include "app/GameContent.h"

namespace pn {

class Engine;
class StageCatalog;

// CONTENT is the content pack loaded (and checked) once at start-up; a screen without a room
// or pen skins plays on without them.
void BuildGameScene(Engine& engine, const GameContent& content);

}  // namespace pn
