// Skin-get panel: the won skin's picture and the closing button.
#include "skins/SkinGetPanel.h"

#include "foundation/GlobalConfig.h"
#include "platform/engine/Bind.h"

namespace pn {

void SkinGetPanel::SetSkinImage(PictureRef picture) {
    if (Image* image = _skinImage.Get()) image->SetSprite(std::move(picture));
}

void SkinGetPanel::SetWonSkin(const SkinImageSet& won) {
    SetSkinImage(won.GiftPageSprite);
    if (Text* name = _skinName.Get()) name->SetText(won.DisplayName(GlobalConfig::IsLocaleJP()));
}

void SkinGetPanel::Start() {
    Button* button = _getBtn.Get();
    if (!button) return;
    button->OnClick()
        .Subscribe(Bind(this, [](SkinGetPanel& panel) { panel.GetGameObject().SetActive(false); }))
        .AddTo(GetGameObject());
}

}  // namespace pn
