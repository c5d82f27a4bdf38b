// Collection list: the open and close buttons.
#include "skins/CollectionList.h"

#include "platform/engine/Bind.h"

namespace pn {

// Shows and hides the collection panel together with its close button. Start binds both buttons to
// SetOpen, with true or false fixed per button.
bool CollectionList::IsOpen() const {
    const GameObject* panel = collectionPanel.Get();
    // A panel that is switched on under an inactive parent still counts as closed.
    return panel && panel->ActiveInHierarchy();
}

void CollectionList::SetOpen(bool open) {
    if (GameObject* panel = collectionPanel.Get()) panel->SetActive(open);
    if (Button* close = closeBtn.Get()) close->GetGameObject().SetActive(open);
}

void CollectionList::Start() {
    if (Button* open = openBtn.Get())
        open->OnClick().Subscribe(Bind(this, &CollectionList::SetOpen, true)).AddTo(GetGameObject());
    if (Button* close = closeBtn.Get())
        close->OnClick().Subscribe(Bind(this, &CollectionList::SetOpen, false)).AddTo(GetGameObject());
}

}  // namespace pn
