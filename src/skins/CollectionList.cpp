// Collection list: the open and close buttons.
#include "skins/CollectionList.h"

namespace pn {

// Switches the panel and its close button together from two click subscriptions, which end with
// this object. IsOpen asks the panel itself instead of keeping a flag, so a panel under an
// inactive parent counts as closed even after SetOpen(true). The open button's own visibility is
// left alone, and Start keeps whatever state the scene begins with.
bool CollectionList::IsOpen() const {
    const GameObject* panel = collectionPanel.Get();
    return panel && panel->ActiveInHierarchy();
}

void CollectionList::SetOpen(bool open) {
    if (GameObject* panel = collectionPanel.Get()) panel->SetActive(open);
    if (Button* close = closeBtn.Get()) close->GetGameObject().SetActive(open);
}

void CollectionList::Start() {
    Ref<CollectionList> self(this);
    if (Button* open = openBtn.Get())
        open->OnClickAsObservable()
            .Subscribe([self](const Unit&) {
                if (CollectionList* list = self.Get()) list->SetOpen(true);
            })
            .AddTo(GetGameObject());
    if (Button* close = closeBtn.Get())
        close->OnClickAsObservable()
            .Subscribe([self](const Unit&) {
                if (CollectionList* list = self.Get()) list->SetOpen(false);
            })
            .AddTo(GetGameObject());
}

}  // namespace pn
