// Collection page: item taps and the coming-soon label.
#include "skins/CollectionPage.h"

#include "platform/engine/Bind.h"

#include <algorithm>

namespace pn {

// Merges the taps of the page's items into one stream of ids, subscribed once in Start. Apply
// reads the lock states the items hold at that moment, so it belongs after they are set.
void CollectionPage::Start() {
    for (const Ref<CollectionItem>& item : _Items) {
        if (CollectionItem* i = item.Get())
            i->OnButtonTapped()
                .Subscribe(Bind(this, [](CollectionPage& page, int32_t id) { page._selectSbj.OnNext(id); }))
                .AddTo(GetGameObject());
    }
}

void CollectionPage::Apply() {
    const bool allUnlocked = std::all_of(_Items.begin(), _Items.end(), [](const Ref<CollectionItem>& item) {
        const CollectionItem* i = item.Get();
        // An unset item counts as locked and keeps the label from being shown.
        return i && i->IsActive();
    });
    if (allUnlocked)
        if (GameObject* label = _comingSoonTxt.Get()) label->SetActive(true);
}

}  // namespace pn
