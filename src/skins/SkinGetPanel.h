// The panel that announces a won pen skin with its gift picture; its button closes it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pn {

class SkinGetPanel final : public Component {
public:
    Ref<Button> _getBtn;
    Ref<Image> _skinImage;

    void SetSkinImage(PictureRef picture);

protected:
    // Runs the first time the panel is shown.
    void Start() override;
};

}  // namespace pn
