// Game scene assembly: the services, the one-of-a-kind game components, and the stage
// screen built panel by panel (see stage/StagePanels.cpp).
#include "app/scenes/GameScene.h"

#include "ads/InterstitialTimer.h"
#include "ads/RewardIntegrator.h"
#include "app/scenes/ServiceObjects.h"
#include "app/scenes/stage/StagePanels.h"
#include "economy/TotalCoinObserver.h"
#include "foundation/GameSound.h"
#include "foundation/TapticActiveManager.h"
#include "platform/engine/Engine.h"

namespace pn {

void BuildGameScene(Engine& engine, const GameContent& content) {
    BuildServiceObjects(engine);
    engine.CreateObject("TapticActiveManager").AddComponent<TapticActiveManager>();
    engine.CreateObject("TotalCoinObserver").AddComponent<TotalCoinObserver>();
    engine.CreateObject("InterstitialTimer").AddComponent<InterstitialTimer>();
    engine.CreateObject("RewardIntegrator").AddComponent<RewardIntegrator>();
    BuildStageScreen(engine, content);
    GameSound::StartMusic();
}

}  // namespace pn
