// The skin registry: the catalogue of pen skins in its fixed order (the first is the
// starter skin), which skins are unlocked and which one is selected. Both facts are kept
// in the settings store: the selection as an int, the unlock states as the stored-collection
// text of a map from skin id to bool. The selected skin dresses the pen marker, the
// collection button and the stroke line. Unreadable stored states are kept aside, never
// written over, and the pens the cleared levels prove are given back.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SettingsKeys.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "skins/SkinImageSet.h"

namespace pn {

class SkinImageSetter final : public Component {
public:
    using UnlockStates = std::map<int32_t, bool>;
    using UnlockStatesRef = std::shared_ptr<const UnlockStates>;

    static constexpr std::string_view kDefaultUnlockStatePrefsKey = SettingsKeys::PEN_SKIN_UNLOCK_STATES;
    static constexpr std::string_view kDefaultSelectedIndexPrefsKey = SettingsKeys::PEN_SKIN_SELECTED_ID;

    // Scene values.
    std::string _unlockStatePrefsKey{kDefaultUnlockStatePrefsKey};
    std::string _selectedIndexPrefsKey{kDefaultSelectedIndexPrefsKey};
    std::vector<SkinImageSet> _skinSets;
    Ref<Image> _targetSkin;
    Ref<Image> _collectionSkinBtnImage;
    Ref<LineRenderer> _strokeLine;  // takes the selected skin's stroke colour and width

    const std::vector<SkinImageSet>& SkinSetList() const { return _skinSets; }
    const std::map<int32_t, const SkinImageSet*>& SkinSetDic() const { return _skinSetDic; }
    int32_t SelectedSkinId() const { return _selected.Value(); }
    // Null only for an empty catalogue.
    const SkinImageSet* SelectedSkin() const;
    const UnlockStates& UnlockedStates() const { return *_unlockStateDic.Value(); }

    Observable<int32_t> OnSelectedIdChanged() const { return _selected.AsObservable(); }
    Observable<UnlockStatesRef> OnUnlockedStatesChanged() const { return _unlockStateDic.AsObservable(); }
    // The selected skin's record for each selected id (null for an id outside the catalogue).
    Observable<const SkinImageSet*> OnSelectedSkinChanged();
    // The next skin for each new unlock-state dictionary: null when every entry is unlocked
    // (or only ids outside the catalogue are locked), else the first locked catalogue skin.
    Observable<const SkinImageSet*> OnNextSkinChanged();
    // The first locked catalogue skin, or null when there is none.
    const SkinImageSet* NextSkin() const;
    // The same for what a screen shows, read quietly: NextSkin's completeness check writes the
    // log line a run's log is compared by.
    const SkinImageSet* FirstLockedSkin() const { return FirstLockedIn(UnlockedStates()); }

    // Whether every entry of the states is true; entries of ids outside the catalogue count.
    bool IsUnlockCompleted() const;
    // Stores the states again even when SKIN_ID was unlocked already.
    void Unlock(int32_t skinId);
    void Select(int32_t skinId);

protected:
    void Awake() override;

private:
    const SkinImageSet* Find(int32_t id) const;
    const SkinImageSet* FirstLockedIn(const UnlockStates& states) const;
    // The first catalogue skin the states unlock, if any.
    std::optional<int32_t> FirstUnlockedIn(const UnlockStates& states) const;
    void ShowSelected(int32_t id);
    // The stored states, or DEFAULTS when none are stored. A stored text that does not decode
    // is kept aside under "<key>.damaged-<UTC time>", as a damaged settings file is, and the
    // unlocks the cleared levels prove (one per present phase passed) are rebuilt on DEFAULTS.
    std::shared_ptr<UnlockStates> LoadUnlockStates(const std::shared_ptr<UnlockStates>& defaults) const;

    std::map<int32_t, const SkinImageSet*> _skinSetDic;
    ReactiveProperty<int32_t> _selected;
    ReactiveProperty<UnlockStatesRef> _unlockStateDic{std::make_shared<const UnlockStates>()};
};

}  // namespace pn
