// The whole pen-skin catalogue across the collection pages: fills the items from the
// registry, moves the outline to the selected skin and follows the unlock states.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "skins/CollectionPage.h"
#include "skins/PresentProgress.h"
#include "skins/SkinImageSetter.h"

namespace pn {

class CollectionGenre final : public Component {
public:
    Ref<ParticleSystem> confetti;
    Ref<pn::SkinImageSetter> SkinImageSetter;
    std::vector<Ref<CollectionPage>> Pages;
    // Where the next pen is counted from, and the line under the pages that says when it comes.
    Ref<PresentProgress> progress;
    Ref<Text> nextPenLine;

    Observable<int32_t> OnSelected() const { return _selectSbj.AsObservable(); }
    Observable<int32_t> OnActivated() const { return _activateSbj.AsObservable(); }

    // Fills as many items as SKIN_SET_LIST has skins (ids and icons from the registry).
    void Init(const std::vector<SkinImageSet>& skinSetList,
              const SkinImageSetter::UnlockStates& unlockedStates, int32_t selectedId);
    void SelectItem(int32_t selectedId);
    void SetUnlockState(const SkinImageSetter::UnlockStates& dic);
    // Each locked pen's note or padlock and the next-pen line, for the levels cleared so far.
    void ShowHowPensAreWon();

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<CollectionItem*> AllItems() const;

    Subject<int32_t> _selectSbj;
    Subject<int32_t> _activateSbj;
};

}  // namespace pn
