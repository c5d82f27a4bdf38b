// Finger guide motion.
#include "drawing/FingerNav.h"

#include "drawing/LineDrawer.h"

namespace pn {

void FingerNav::Start() {
    _transform = &GetTransform();
}

void FingerNav::Update() {
    if (!_transform) return;
    const LineDrawer* drawer = LineDrawer::Singleton.Get();
    const bool drawing = drawer && drawer->IsDrawing();
    if (GameObject* f = finger.Get(); f && f->ActiveSelf() == drawing) f->SetActive(!drawing);
    if (drawing) return;
    _transform->rotation += kDegreesPerSecond * static_cast<float>(GetEngine().Time().deltaTime);
    if (GameObject* f = finger.Get()) {
        RectTransform& t = f->Transform();
        // Local rotation is what is left of the wanted world angle after the parents' turn.
        const float parentRotation = t.WorldRotation() - t.rotation;
        t.rotation = kFingerWorldRotation - parentRotation;
    }
}

}  // namespace pn
