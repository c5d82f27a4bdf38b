// The game scene "GameScene": the stage screen assembled from the content pack.
#pragma once

namespace pn {

class Engine;
class StageCatalog;

// STAGES is the content pack loaded (and checked) once at start-up.
void BuildGameScene(Engine& engine, const StageCatalog& stages);

}  // namespace pn
