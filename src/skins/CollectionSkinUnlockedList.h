// The unlocked items of one collection genre, kept in the settings store under the genre
// key followed by "_UNLOCKED" as decimal ids joined by "," in the order they were added
// (0, 3 and 5 are stored as "0,3,5"). The whole list is rewritten after every id added.
// One per scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/SettingsKeys.h"
#include "foundation/SingletonComponent.h"
#include "platform/reactive/ReactiveCollection.h"

namespace pn {

class CollectionSkinUnlockedList final : public SingletonComponent<CollectionSkinUnlockedList> {
public:
    static constexpr std::string_view keyFoot = SettingsKeys::UNLOCKED_SUFFIX;

    std::string _junleKey{SettingsKeys::SKIN_CHARACTER};
    std::string _defaultUnlockedListString = "0";

    std::vector<int32_t> Value() const { return _UnlockedItemsRP->Items(); }
    Observable<CollectionAddEvent<int32_t>> OnAdd() const;
    // Appends ID unless the list holds it already.
    void Add(int32_t id);

    // The ids in TEXT; pieces that are not decimal ints are dropped (BAD_PIECES counts them).
    static std::vector<int32_t> ParseList(std::string_view text, int* badPieces = nullptr);

protected:
    void Start() override;

private:
    std::string Key() const { return _junleKey + std::string(keyFoot); }
    std::vector<int32_t> Read() const;
    void Write() const;

    // Replaced on start-up, so an id added before then is neither kept nor stored.
    std::unique_ptr<ReactiveCollection<int32_t>> _UnlockedItemsRP =
        std::make_unique<ReactiveCollection<int32_t>>();
    Subject<CollectionAddEvent<int32_t>> _added;  // the adds of whichever list is current
};

}  // namespace pn
