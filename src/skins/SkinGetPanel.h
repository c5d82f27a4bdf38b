// The panel that announces a won pen skin with its gift picture and its name; its button
// closes it. The pen pops in over a slowly turning sunburst in its own colour. It names the pen it was given,
// however the selection changes before it shows.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/SkinImageSet.h"

namespace pn {

class SkinGetPanel final : public Component {
public:
    Ref<Button> _getBtn;
    Ref<Image> _skinImage;
    Ref<Text> _skinName;
    // The sunburst behind the pen: its disc and its rays, which turn, both tinted with the
    // pen's colour (white pictures).
    Ref<Image> _sunburstDisc;
    Ref<Image> _sunburstRays;

    // How much of the pen's colour the disc and the rays take (the rest is white).
    static constexpr float kDiscColourShare = 0.14f;
    static constexpr float kRaysColourShare = 0.3f;
    static constexpr float kRaysDegreesPerSecond = -15.0f;
    // The pen's pop as the panel shows: its scale over the seconds since.
    static float PopScale(double secondsShown);
    static constexpr double kPopSeconds = 0.5;

    void SetSkinImage(PictureRef picture);
    // Shows WON's gift picture and name the next time the panel is up.
    void SetWonSkin(const SkinImageSet& won);

protected:
    // Runs the first time the panel is shown.
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    double _shownFor = 0;
};

}  // namespace pn
