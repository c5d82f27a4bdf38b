// The whole pen-skin catalogue across the collection pages: fills the items from the
// registry, moves the outline to the selected skin and follows the unlock states.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/ParticleSystem.h"
#include "skins/CollectionPage.h"
#include "skins/SkinImageSetter.h"

namespace pn {

class CollectionGenre final : public Component {
public:
    Ref<ParticleSystem> confetti;
    Ref<pn::SkinImageSetter> SkinImageSetter;
    std::vector<Ref<CollectionPage>> Pages;

    Observable<int32_t> OnSelected() const { return _selectSbj.AsObservable(); }
    Observable<int32_t> OnActivated() const { return _activateSbj.AsObservable(); }

    // Fills as many items as SKIN_SET_LIST has skins (ids and icons from the registry).
    void Init(const std::vector<SkinImageSet>& skinSetList,
              const SkinImageSetter::UnlockStates& unlockedStates, int32_t selectedId);
    void SelectItem(int32_t selectedId);
    void SetUnlockState(const SkinImageSetter::UnlockStates& dic);

protected:
    void Start() override;

private:
    std::vector<CollectionItem*> AllItems() const;

    Subject<int32_t> _selectSbj;
    Subject<int32_t> _activateSbj;
};

}  // namespace pn
