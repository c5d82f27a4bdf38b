// Skin-get panel: the won skin's picture and the closing button.
#include "skins/SkinGetPanel.h"

#include "foundation/GlobalConfig.h"

namespace pn {

// The picture comes from the caller, while the name is read from the registry's selection whenever
// the panel is enabled, so the won skin must be selected before the panel is shown.
void SkinGetPanel::SetSkinImage(PictureRef picture) {
    if (Image* image = _skinImage.Get()) image->SetSprite(std::move(picture));
}

void SkinGetPanel::OnEnable() {
    const SkinImageSetter* registry = _registry.Get();
    const SkinImageSet* skin = registry ? registry->SelectedSkin() : nullptr;
    if (Text* name = _skinName.Get(); name && skin)
        name->SetText(skin->DisplayName(GlobalConfig::IsLocaleJP()));
}

void SkinGetPanel::Start() {
    Button* button = _getBtn.Get();
    if (!button) return;
    // The handler captures a Ref and checks it, so a click with no panel behind it does nothing.
    Ref<SkinGetPanel> self(this);
    button->OnClickAsObservable()
        .Subscribe([self](const Unit&) {
            if (SkinGetPanel* panel = self.Get()) panel->GetGameObject().SetActive(false);
        })
        .AddTo(GetGameObject());
}

}  // namespace pn
