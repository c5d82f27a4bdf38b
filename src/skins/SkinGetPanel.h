// The panel that announces a won pen skin with its gift picture; its button closes it.
// It also names the pen in use when it shows: the won pen, selected the moment it was won.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/SkinImageSetter.h"

namespace pn {

class SkinGetPanel final : public Component {
public:
    Ref<Button> _getBtn;
    Ref<Image> _skinImage;
    Ref<Text> _skinName;
    Ref<SkinImageSetter> _registry;

    void SetSkinImage(PictureRef picture);

protected:
    void OnEnable() override;
    // Runs the first time the panel is shown.
    void Start() override;
};

}  // namespace pn
