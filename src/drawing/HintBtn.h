// The hint button: its clicks as a stream and its two looks, a resting "Normal" state and
// a "Shake" that draws the eye after repeated failed strokes. Where the hint costs a rewarded
// video, a small video badge on the bulb says so, so a tap never starts a video unannounced.
#pragma once

#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"

namespace pn {

class HintBtn final : public Component {
public:
    static constexpr std::string_view NORMAL = "Normal";
    static constexpr std::string_view SHAKE = "Shake";

    // Scene values.
    Ref<Button> _btnHint;
    Ref<Animator> _animator;
    Ref<GameObject> _videoBadge;

    void SetCostsVideo(bool costsVideo);
    bool CostsVideo() const;

    Observable<Unit> OnClickAsObservable() const;
    void Shake() { Play(SHAKE); }
    void ResetAnimation() { Play(NORMAL); }

    // The two states and their motion: still, and a short wiggle that repeats.
    static std::shared_ptr<const AnimatorController> DefaultController();

private:
    void Play(std::string_view state);
};

}  // namespace pn
