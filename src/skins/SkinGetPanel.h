// The panel that announces a won pen skin with its gift picture and its name; its button
// closes it. It names the pen it was given, however the selection changes before it shows.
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

    void SetSkinImage(PictureRef picture);
    // Shows WON's gift picture and name the next time the panel is up.
    void SetWonSkin(const SkinImageSet& won);

protected:
    // Runs the first time the panel is shown.
    void Start() override;
};

}  // namespace pn
