// Fade-out: an ease-out on the alpha, so the effect is clearly seen before it thins away.
#include "platform/ui/FadeOut.h"

#include <algorithm>

namespace pn {

void FadeOut::Start() {
    _graphic = GetComponent<Graphic>();
    if (const Graphic* graphic = _graphic.Get()) _startAlpha = graphic->color.a;
}

void FadeOut::Update() {
    _elapsed += GetEngine().Time().deltaTime;
    const double t = Progress();
    if (Graphic* graphic = _graphic.Get()) graphic->color.a = _startAlpha * static_cast<float>(1.0 - t * t);
    if (t >= 1.0) GetGameObject().Destroy();
}

}  // namespace pn
