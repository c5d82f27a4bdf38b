// Skin-get panel: the won skin's picture and the closing button.
#include "skins/SkinGetPanel.h"

#include <cmath>
#include <iterator>

#include "foundation/GlobalConfig.h"
#include "platform/engine/Bind.h"

namespace pn {

// Presents a won skin: SetWonSkin fills in picture, colours and name, and the panel animates for
// as long as it is active. OnEnable restarts the clock _shownFor, from which Update derives both
// the pen's scale and the angle of the rays. The button only deactivates the panel, so the next
// activation plays the animation from the start.
void SkinGetPanel::SetSkinImage(PictureRef picture) {
    if (Image* image = _skinImage.Get()) image->SetSprite(std::move(picture));
}

void SkinGetPanel::SetWonSkin(const SkinImageSet& won) {
    SetSkinImage(won.GiftPageSprite);
    // Full alpha, so a translucent stroke colour does not make the sunburst see-through.
    const Color pen = won.StrokeColor.WithAlpha(1);
    if (Image* disc = _sunburstDisc.Get()) disc->color = Color::Lerp(Color::White(), pen, kDiscColourShare);
    if (Image* rays = _sunburstRays.Get()) rays->color = Color::Lerp(Color::White(), pen, kRaysColourShare);
    if (Text* name = _skinName.Get()) name->SetText(won.DisplayName(GlobalConfig::IsLocaleJP()));
}

void SkinGetPanel::OnEnable() {
    _shownFor = 0;
    // Applied at once, so the pen starts at its small size instead of the scale left from the last
    // showing.
    Update();
}

void SkinGetPanel::Update() {
    if (Image* pen = _skinImage.Get()) {
        const float scale = PopScale(_shownFor);
        pen->GetGameObject().Transform().scale = {scale, scale};
    }
    if (Image* rays = _sunburstRays.Get())
        rays->GetGameObject().Transform().rotation =
            static_cast<float>(std::fmod(kRaysDegreesPerSecond * _shownFor, 360.0));
    // Advanced after drawing, so the call from OnEnable draws time 0.
    _shownFor += GetEngine().Time().deltaTime;
}

float SkinGetPanel::PopScale(double secondsShown) {
    // From small to a little past full size and back: a pop, not a slide.
    constexpr float kKeys[][2] = {{0, 0.3f}, {0.22f, 1.12f}, {0.34f, 0.96f}, {0.5f, 1}};
    const auto t = static_cast<float>(secondsShown);
    if (t <= 0) return kKeys[0][1];
    // Finds the first key later than t and interpolates from the one before it. At 0.11 s, halfway
    // to the 0.22 key, the scale is 0.3 + 0.82 / 2 = 0.71; from 0.5 s on it stays 1.
    for (size_t i = 1; i < std::size(kKeys); ++i)
        if (t < kKeys[i][0])
            return kKeys[i - 1][1] +
                   (kKeys[i][1] - kKeys[i - 1][1]) * (t - kKeys[i - 1][0]) / (kKeys[i][0] - kKeys[i - 1][0]);
    return 1;
}

void SkinGetPanel::Start() {
    Button* button = _getBtn.Get();
    if (!button) return;
    button->OnClick()
        .Subscribe(Bind(this, [](SkinGetPanel& panel) { panel.GetGameObject().SetActive(false); }))
        .AddTo(GetGameObject());
}

}  // namespace pn
