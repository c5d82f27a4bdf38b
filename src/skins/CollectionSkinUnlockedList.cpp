// Collection unlocked-list store: the list text, read at start-up and rewritten per add.
#include "skins/CollectionSkinUnlockedList.h"

#include <algorithm>
#include <string>

#include "platform/engine/Bind.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "services/IntListText.h"

namespace pn {

// Keeps the unlocked ids in memory and mirrors them to the settings store as text. Start loads the
// stored list, then each new id is written back and announced through _added.
std::vector<int32_t> CollectionSkinUnlockedList::ParseList(std::string_view text, int* badPieces) {
    const std::vector<int> ids = ParseIntList(text, ",");
    const size_t pieces = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
    // "0,x,5" has two commas, so three pieces; two ids parse and one piece is counted bad.
    if (badPieces) *badPieces = static_cast<int>(pieces - ids.size());
    return {ids.begin(), ids.end()};
}

std::vector<int32_t> CollectionSkinUnlockedList::Read() const {
    const std::string text = SettingsStore::Get().GetString(Key(), _defaultUnlockedListString);
    int bad = 0;
    std::vector<int32_t> ids = ParseList(text, &bad);
    if (bad > 0)
        Log::Warning("CollectionSkinUnlockedList: " + std::to_string(bad) + " piece(s) of '" + Key() +
                     "' are not ids and were left out");
    // The stored text is left as it is here; bad pieces disappear from it with the next Write.
    return ids;
}

void CollectionSkinUnlockedList::Write() const {
    const std::vector<int32_t>& ids = _UnlockedItemsRP->Items();
    SettingsStore::Get().SetString(Key(), JoinIntList(std::vector<int>(ids.begin(), ids.end())));
}

Observable<CollectionAddEvent<int32_t>> CollectionSkinUnlockedList::OnAdd() const {
    // Subscribers get the separate subject because Start replaces the collection; a subscription
    // made before that keeps working.
    return _added.AsObservable();
}

void CollectionSkinUnlockedList::Add(int32_t id) {
    // A duplicate stops here, so it causes neither a write nor an event.
    if (!_UnlockedItemsRP->Contains(id)) _UnlockedItemsRP->Add(id);
}

void CollectionSkinUnlockedList::Start() {
    _UnlockedItemsRP = std::make_unique<ReactiveCollection<int32_t>>();
    // Filled before the subscription below, so loading does not rewrite the store or announce old
    // ids as new.
    for (int32_t id : Read()) _UnlockedItemsRP->Add(id);
    _UnlockedItemsRP->ObserveAdd()
        .Subscribe(Bind(this,
                        [](CollectionSkinUnlockedList& list, const CollectionAddEvent<int32_t>& added) {
                            // Stored first, so a listener that reads the store already finds the
                            // new id.
                            list.Write();
                            list._added.OnNext(added);
                        }))
        .AddTo(GetGameObject());
}

}  // namespace pn
