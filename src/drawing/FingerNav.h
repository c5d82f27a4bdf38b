// The finger guide of a stage: the pivot turns a quarter turn a second, clockwise, and
// carries the finger round a circle while the finger keeps pointing the same way. While the
// player draws, the guide stands still and the finger steps aside, so it never hides the
// stroke or moves under the player's own finger.
#pragma once

#include "platform/engine/Engine.h"

namespace pn {

class FingerNav final : public Component {
public:
    static constexpr float kDegreesPerSecond = -90.0f;
    static constexpr float kFingerWorldRotation = 90.0f;

    // Scene value: the finger picture, a child placed away from the pivot.
    Ref<GameObject> finger;

protected:
    void Start() override;
    void Update() override;

private:
    RectTransform* _transform = nullptr;
};

}  // namespace pn
