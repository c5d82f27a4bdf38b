// Skin registry: creation steps, the stored states and the selection.
#include "skins/SkinImageSetter.h"

#include <algorithm>
#include <string>

#include "foundation/SettingsStoreUtility.h"
#include "foundation/StoredCounters.h"
#include "platform/FileWrite.h"
#include "platform/engine/Bind.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {
namespace {

// Segments a present phase has when no remote-config store is in the scene.
constexpr int kDefaultPenSkinProgressCount = 10;

}  // namespace

// Holds which pens are owned and which one is selected, reads both from the settings store in
// Awake and writes them back through subscriptions made there. Lookups go through an id map of
// pointers into _skinSets, so that vector must not be changed or reallocated once Awake has run.
// Unlock and Select just set a reactive value; Awake's listeners do the saving and redress the
// pen, the button and the line. A new unlock state is published as a whole new map, so a map
// already handed out stays as its listeners saw it.
const SkinImageSet* SkinImageSetter::Find(int32_t id) const {
    auto it = _skinSetDic.find(id);
    return it == _skinSetDic.end() ? nullptr : it->second;
}

const SkinImageSet* SkinImageSetter::SelectedSkin() const {
    return Find(_selected.Value());
}

void SkinImageSetter::Awake() {
    if (_skinSets.empty()) {
        // The content check refuses such a pack; a scene without skins still plays.
        Log::Error("SkinImageSetter: the skin catalogue is empty; the pen keeps its own look");
        // Leaving here means no listener is attached and the id map stays empty, which is why
        // Select begins by testing that map.
        return;
    }
    const int32_t firstId = _skinSets.front().Id;
    int32_t selected = SettingsStore::Get().GetInt(_selectedIndexPrefsKey, firstId);

    auto defaults = std::make_shared<UnlockStates>();
    for (const SkinImageSet& skin : _skinSets) {
        defaults->emplace(skin.Id, false);
        if (!_skinSetDic.emplace(skin.Id, &skin).second)
            Log::Warning("SkinImageSetter: skin id " + std::to_string(skin.Id) +
                         " is in the catalogue twice; the first one is used");
    }
    (*defaults)[firstId] = true;

    // With nothing stored, this is the very map that defaults points to. The loop below then walks
    // and fills one map, which is harmless because each id is already in it and try_emplace
    // inserts nothing.
    std::shared_ptr<UnlockStates> saved = LoadUnlockStates(defaults);
    // Skins added to the catalogue since the last save start locked.
    for (const auto& [id, unlocked] : *defaults) saved->try_emplace(id, false);
    // The states go in before the selection, so whoever hears the selection change can already
    // read the loaded states.
    _unlockStateDic.SetValue(saved);

    // A selection outside the catalogue (a skin since removed) falls back to the starter skin,
    // and one of a locked pen (a hand-edited store) to the first pen the player owns.
    if (!Find(selected)) {
        Log::Warning("SkinImageSetter: the stored skin id " + std::to_string(selected) +
                     " is not in the catalogue; selecting skin " + std::to_string(firstId));
        selected = firstId;
    } else if (!saved->at(selected)) {
        // The at() call above cannot throw: Find has shown the id to be in the catalogue, and the
        // loop over defaults gave each catalogue id an entry. The starter's id is used when the
        // stored map unlocks no catalogue pen.
        const int32_t owned = FirstUnlockedIn(*saved).value_or(firstId);
        Log::Warning("SkinImageSetter: the stored skin id " + std::to_string(selected) +
                     " is locked; selecting skin " + std::to_string(owned));
        selected = owned;
    }
    _selected.SetValue(selected);

    _selected.Subscribe(Bind(this, [](SkinImageSetter& s, int32_t id) {
        SettingsStore::Get().SetInt(s._selectedIndexPrefsKey, id);
        s.ShowSelected(id);
    }));
    _unlockStateDic.Subscribe(Bind(this, [](SkinImageSetter& s, const UnlockStatesRef& states) {
        if (states) SettingsStoreUtility::SaveDict(s._unlockStatePrefsKey, *states);
    }));
}

// Ends in one of three ways: the defaults object itself when the key is absent, a new map from
// text that decodes, or a rebuilt copy of the defaults. It does not touch the damaged text under
// its own key; that text is replaced when the states are next saved, so the copy has to be made
// here.
std::shared_ptr<SkinImageSetter::UnlockStates> SkinImageSetter::LoadUnlockStates(
    const std::shared_ptr<UnlockStates>& defaults) const {
    ISettingsStore& store = SettingsStore::Get();
    if (!store.HasKey(_unlockStatePrefsKey)) return defaults;
    const std::string text = store.GetString(_unlockStatePrefsKey);
    auto decoded = SettingsStoreUtility::Deserialize<UnlockStates>(text);
    if (decoded.value) return std::make_shared<UnlockStates>(std::move(*decoded.value));

    std::string aside = _unlockStatePrefsKey + ".damaged-" + DamagedFileStamp();
    // Tries -1, -2 and so on until the key is free, so a copy set aside earlier under the same
    // stamp is not overwritten.
    for (int n = 1; store.HasKey(aside); ++n)
        aside = _unlockStatePrefsKey + ".damaged-" + DamagedFileStamp() + "-" + std::to_string(n);
    store.SetString(aside, text);

    // Each present phase passed handed out the next locked skin in catalogue order.
    const RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance();
    // The floor of 1 keeps the division below defined when the configured count is zero or
    // negative.
    const int perPhase =
        std::max(1, remote ? remote->PenSkinProgressCount.Value : kDefaultPenSkinProgressCount);
    const int cleared = ClearedStageLevel::Value();
    // Whole phases only: level 25 at 10 levels a present proves 2 pens. The starter is already
    // open in the defaults and is not counted, so the second and third catalogue pens are opened.
    int proven = cleared > 0 ? cleared / perPhase : 0;
    auto rebuilt = std::make_shared<UnlockStates>(*defaults);
    int given = 0;
    for (const SkinImageSet& skin : _skinSets) {
        // Tested before each step, so zero proven pens opens none. If the catalogue runs out
        // first, given stays below proven, and the log reports what was really opened.
        if (given == proven) break;
        bool& unlocked = (*rebuilt)[skin.Id];
        if (unlocked) continue;
        unlocked = true;
        ++given;
    }
    Log::Warning("SkinImageSetter: the value stored under \"" + _unlockStatePrefsKey +
                 "\" is no readable collection (" + decoded.error + "); kept it under \"" + aside +
                 "\" and unlocked the " + std::to_string(given) + " skin(s) that cleared level " +
                 std::to_string(cleared) + " proves at " + std::to_string(perPhase) + " levels a present");
    return rebuilt;
}

void SkinImageSetter::ShowSelected(int32_t id) {
    const SkinImageSet* skin = Find(id);
    if (!skin) {
        Log::Warning("SkinImageSetter: no skin with id " + std::to_string(id) + " to show");
        return;
    }
    if (Image* pen = _targetSkin.Get()) pen->SetSprite(skin->Applyed);
    if (Image* button = _collectionSkinBtnImage.Get()) button->SetSprite(skin->Applyed);
    if (LineRenderer* line = _strokeLine.Get()) {
        line->color = skin->StrokeColor;
        line->width = skin->StrokeWidth;
    }
}

// Walks the catalogue and not the map, because the map is sorted by id. With catalogue ids 5 and 2
// both unlocked the answer is 5, not 2.
std::optional<int32_t> SkinImageSetter::FirstUnlockedIn(const UnlockStates& states) const {
    for (const SkinImageSet& skin : _skinSets)
        if (auto it = states.find(skin.Id); it != states.end() && it->second) return skin.Id;
    return std::nullopt;
}

const SkinImageSet* SkinImageSetter::FirstLockedIn(const UnlockStates& states) const {
    for (const SkinImageSet& skin : _skinSets) {
        auto it = states.find(skin.Id);
        // A catalogue pen without an entry counts as locked.
        if (it == states.end() || !it->second) return &skin;
    }
    // Only ids no longer in the catalogue are locked: there is nothing to hand out.
    return nullptr;
}

const SkinImageSet* SkinImageSetter::NextSkin() const {
    if (IsUnlockCompleted()) return nullptr;
    return FirstLockedIn(UnlockedStates());
}

Observable<const SkinImageSet*> SkinImageSetter::OnSelectedSkinChanged() {
    // The stream can outlive this component, so the lambda holds a Ref instead of a bare this and
    // yields null once the Ref no longer resolves.
    Ref<SkinImageSetter> self(this);
    return OnSelectedIdChanged().Select([self](int32_t id) -> const SkinImageSet* {
        const SkinImageSetter* s = self.Get();
        return s ? s->Find(id) : nullptr;
    });
}

Observable<const SkinImageSet*> SkinImageSetter::OnNextSkinChanged() {
    Ref<SkinImageSetter> self(this);
    // Null maps have to be dropped before the Select step, which dereferences the map it is given.
    return OnUnlockedStatesChanged()
        .Where([](const UnlockStatesRef& states) { return states != nullptr; })
        .Select([self](const UnlockStatesRef& states) -> const SkinImageSet* {
            const SkinImageSetter* s = self.Get();
            return s ? s->FirstLockedIn(*states) : nullptr;
        });
}

bool SkinImageSetter::IsUnlockCompleted() const {
    const UnlockStates& states = UnlockedStates();
    Log::Info("_unlockStateDic: " + std::to_string(states.size()));
    // An empty map passes as complete, so NextSkin gives null before Awake has filled the states.
    for (const auto& [id, unlocked] : states)
        if (!unlocked) return false;
    return true;
}

void SkinImageSetter::Unlock(int32_t skinId) {
    // The current map is shared with listeners as const, so a copy is changed instead. Its pointer
    // differs from the held one even when no flag changes, and an id without an entry gains one.
    auto copy = std::make_shared<UnlockStates>(UnlockedStates());
    (*copy)[skinId] = true;
    _unlockStateDic.SetValue(copy);
}

void SkinImageSetter::Select(int32_t skinId) {
    if (_skinSetDic.empty()) return;
    if (!Find(skinId)) {
        Log::Warning("SkinImageSetter: no skin with id " + std::to_string(skinId) + " to select");
        return;
    }
    _selected.SetValue(skinId);
}

}  // namespace pn
