// The loading scene's logic: fills the progress bar on a fixed three-speed schedule of
// about three seconds (not tied to any real loading work), then asks for the game scene,
// every frame until the engine replaces the loading scene.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/ProgressBar.h"

namespace pn {

class LoadSceneScript final : public Component {
public:
    // Scene values: the bar, and the scene to load once it is full.
    Ref<ProgressBar> _progressBar;
    std::string _firstGameSceneName = "GameScene";

    // Progress so far, from 0 upward (the bar shows at most 1).
    float Amount() const { return _amount; }

protected:
    void Update() override;

private:
    // Progress thresholds between the three speeds, and the speeds in progress per second.
    static constexpr float _period1 = 0.1f;
    static constexpr float _period2 = 0.3f;
    static constexpr float speed1 = 0.1f;
    static constexpr float speed2 = 0.3f;
    static constexpr float speed3 = 0.5f;

    float _amount = 0;
};

}  // namespace pn
