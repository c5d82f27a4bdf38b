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
    Observable<int32_t> OnSelected() const { return _selectSbj.AsObservable(); }
    Observable<int32_t> OnActivated() const { return _activateSbj.AsObservable(); }
    // Shows the coming-soon label when every item is unlocked (it never hides it).
    void Apply();

protected:
    void Start() override;

private:
    Subject<int32_t> _selectSbj;
    Subject<int32_t> _activateSbj;
};

}  // namespace pn
