// One page of collection items. Taps on its items are pushed to OnSelected; Apply shows
// the page's coming-soon label once every item on it is unlocked.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/reactive/Observable.h"
#include "skins/CollectionItem.h"

namespace pn {

class CollectionPage final : public Component {
public:
    std::vector<Ref<CollectionItem>> _Items;
    Ref<GameObject> _comingSoonTxt;

    const std::vector<Ref<CollectionItem>>& Items() const { return _Items; }
    Observable<int32_t> OnSelected() const { return SelectSbj.AsObservable(); }
    Observable<int32_t> OnActivated() const { return ActivateSbj.AsObservable(); }
    // Shows the coming-soon label when every item is unlocked (it never hides it).
    void Apply();

    Subject<int32_t> SelectSbj;
    Subject<int32_t> ActivateSbj;

protected:
    void Start() override;
};

}  // namespace pn
