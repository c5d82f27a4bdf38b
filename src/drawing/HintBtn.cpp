// Hint button clicks and animator states.
#include "drawing/HintBtn.h"

namespace pn {

Observable<Unit> HintBtn::OnClickAsObservable() const {
    if (const Button* button = _btnHint.Get()) return button->OnClickAsObservable();
    return Subject<Unit>().AsObservable();
}

void HintBtn::SetCostsVideo(bool costsVideo) {
    if (GameObject* badge = _videoBadge.Get()) badge->SetActive(costsVideo);
}

bool HintBtn::CostsVideo() const {
    const GameObject* badge = _videoBadge.Get();
    return badge && badge->ActiveSelf();
}

// The animator's defaults: its base layer, a state entered afresh from its start, and a
// state already playing left running, so a shake repeated on the next miss does not jolt.
void HintBtn::Play(std::string_view state) {
    if (Animator* animator = _animator.Get()) animator->Play(state);
}

std::shared_ptr<const AnimatorController> HintBtn::DefaultController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState normal;
    normal.name = std::string(NORMAL);
    normal.motion.length = 1;
    normal.motion.loop = true;
    AnimatorState shake;
    shake.name = std::string(SHAKE);
    shake.motion.length = 1.2f;
    shake.motion.loop = true;
    // A quick wiggle with a little swell, then a rest before it repeats.
    shake.motion.tracks.push_back(
        {"",
         AnimatedProperty::Rotation,
         {{{0, 0}, {0.08f, 14}, {0.16f, -12}, {0.24f, 10}, {0.32f, -7}, {0.40f, 3}, {0.48f, 0}}}});
    shake.motion.tracks.push_back({"", AnimatedProperty::ScaleX, {{{0, 1}, {0.12f, 1.12f}, {0.48f, 1}}}});
    shake.motion.tracks.push_back({"", AnimatedProperty::ScaleY, {{{0, 1}, {0.12f, 1.12f}, {0.48f, 1}}}});
    controller->states = {normal, shake};
    return controller;
}

}  // namespace pn
