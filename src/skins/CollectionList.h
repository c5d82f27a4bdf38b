// Opens and closes the collection screen with its two buttons.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

namespace pn {

class CollectionList final : public Component {
public:
    Ref<Button> closeBtn;
    Ref<Button> openBtn;
    Ref<GameObject> collectionPanel;

    Button* OpenBtn() const { return openBtn.Get(); }
    bool IsOpen() const;

protected:
    void Start() override;

private:
    void SetOpen(bool open);
};

}  // namespace pn
