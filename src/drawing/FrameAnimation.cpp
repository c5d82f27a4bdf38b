// Frame stepping by game time; a non-positive frame time holds the first frame.
#include "drawing/FrameAnimation.h"

namespace pn {

void FrameAnimation::OnEnable() {
    _elapsed = 0;
    Show(0);
}

void FrameAnimation::Update() {
    if (frames.size() < 2 || !(frameSeconds > 0)) return;
    _elapsed += GetEngine().Time().deltaTime;
    const auto step = static_cast<size_t>(_elapsed / frameSeconds);
    Show(step % frames.size());
}

void FrameAnimation::Show(size_t frame) {
    _frame = frame;
    if (Image* image = target.Get(); image && frame < frames.size()) image->SetSprite(frames[frame]);
}

}  // namespace pn
