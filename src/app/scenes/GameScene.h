// The game scene "GameScene": the stage screen assembled from the content pack.
#pragma once

namespace pn {

class Engine;

void BuildGameScene(Engine& engine);

}  // namespace pn
