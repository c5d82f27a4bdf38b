// The animated progress bar: a track, and a fill from the left edge covering the fill
// amount (0 to 1) of its width, with a soft sheen sweeping along the fill.
#pragma once

#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

namespace pn {

class ProgressBar : public Copyable<ProgressBar, Graphic> {
public:
    ProgressBar() { color = Color::FromHex(0x4CAF50FF); }

    Color trackColor = Color::FromHex(0x00000040);
    // Pictures for the track and fill, stretched; plain colours without them.
    PictureRef trackSprite;
    PictureRef fillSprite;
    bool animated = true;
    float sheenSpeed = 0.6f;  // sweeps per second

    // Values outside 0..1 are clamped; NaN reads as 0.
    void SetFillAmount(float amount);
    float FillAmount() const { return _fillAmount; }

protected:
    void Update() override;
    void DrawShape(Renderer& renderer, Vec2 offset, Color color) override;

private:
    float _fillAmount = 0;
    float _sheenPhase = 0;
};

}  // namespace pn
