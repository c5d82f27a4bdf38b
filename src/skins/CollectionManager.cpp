// Collection manager: the start-up wiring, every subscription bound to its object.
#include "skins/CollectionManager.h"

namespace pn {

// Fills the screen once from the registry and then links the two in both directions. A tap goes
// from the genre to Select in the registry, and the registry's change notice comes back as
// SelectItem; activation and unlock states make the same round trip. If either end is missing,
// nothing is filled or linked.
void CollectionManager::Start() {
    SkinImageSetter* registry = _skinImageSetter.Get();
    CollectionGenre* genre = _collectionGenre.Get();
    if (!registry || !genre) return;
    GameObject& owner = GetGameObject();
    genre->Init(registry->SkinSetList(), registry->UnlockedStates(), registry->SelectedSkinId());
    Ref<CollectionGenre> genreRef(genre);
    // The callbacks hold Refs and look them up on each event, because either object may be gone
    // before this one.
    Ref<SkinImageSetter> registryRef(registry);
    registry->OnSelectedIdChanged()
        .Subscribe([genreRef](int32_t id) {
            if (CollectionGenre* g = genreRef.Get()) g->SelectItem(id);
        })
        .AddTo(owner);
    registry->OnUnlockedStatesChanged()
        .Subscribe([genreRef](const SkinImageSetter::UnlockStatesRef& states) {
            if (CollectionGenre* g = genreRef.Get(); g && states) g->SetUnlockState(*states);
        })
        .AddTo(owner);
    genre->OnSelected()
        .Subscribe([registryRef](int32_t id) {
            if (SkinImageSetter* r = registryRef.Get()) r->Select(id);
        })
        .AddTo(owner);
    genre->OnActivated()
        .Subscribe([registryRef](int32_t id) {
            if (SkinImageSetter* r = registryRef.Get()) r->Unlock(id);
        })
        .AddTo(owner);
}

}  // namespace pn
