// Collection genre: filling the pages and following selection and unlock states.
#include "skins/CollectionGenre.h"

#include "foundation/StoredCounters.h"
#include "platform/engine/Bind.h"
#include "platform/ui/UiTexts.h"

#include <string>

#include <algorithm>
#include <limits>

namespace pn {
namespace {

// The level after the last one cleared (a stored count at the int limit stays there).
int FirstLevelToClear() {
    const int cleared = ClearedStageLevel::Value();
    // Adding 1 to the largest int would be signed overflow, which is undefined.
    return cleared < std::numeric_limits<int>::max() ? cleared + 1 : cleared;
}

// An id missing from the map counts as locked.
bool StateOf(const SkinImageSetter::UnlockStates& states, int32_t id) {
    auto it = states.find(id);
    return it != states.end() && it->second;
}

}  // namespace

// Goes page by page, in the order of Pages and of each page's items, skipping references that are
// gone. Init pairs this order with the skin list, so reordering pages changes which skin each item
// shows.
std::vector<CollectionItem*> CollectionGenre::AllItems() const {
    std::vector<CollectionItem*> items;
    for (const Ref<CollectionPage>& page : Pages)
        if (const CollectionPage* p = page.Get())
            for (const Ref<CollectionItem>& item : p->Items())
                if (CollectionItem* i = item.Get()) items.push_back(i);
    return items;
}

void CollectionGenre::Init(const std::vector<SkinImageSet>& skinSetList,
                           const SkinImageSetter::UnlockStates& unlockedStates, int32_t selectedId) {
    const std::vector<CollectionItem*> allItems = AllItems();
    // Everything is hidden first, so items beyond the last skin stay hidden.
    for (CollectionItem* item : allItems) item->GetGameObject().SetActive(false);
    const pn::SkinImageSetter* registry = SkinImageSetter.Get();
    const std::vector<SkinImageSet>& catalogue = registry ? registry->SkinSetList() : skinSetList;
    // The smallest size limits the loop: 20 skins passed in, 18 in the registry and 24 items fill
    // 18 items.
    const size_t filled = std::min({skinSetList.size(), catalogue.size(), allItems.size()});
    for (size_t i = 0; i < filled; ++i) {
        const SkinImageSet& skin = catalogue[i];
        CollectionItem& item = *allItems[i];
        item.ItemId = skin.Id;
        item.SetIcon(skin.CollectionIcon);
        item.GetGameObject().SetActive(true);
        item.SetSelected(selectedId == item.ItemId);
        item.SetSkinActive(StateOf(unlockedStates, item.ItemId));
    }
    // Has to follow the loop, as it compares the ItemId and the active state set there.
    ShowHowPensAreWon();
    for (const Ref<CollectionPage>& page : Pages) {
        CollectionPage* p = page.Get();
        if (!p) continue;
        // The subscriptions live as long as the page's object. A second Init would add another
        // pair, and each selection would then be passed on twice.
        p->OnSelected()
            .Subscribe(Bind(this, [](CollectionGenre& genre, int32_t id) { genre._selectSbj.OnNext(id); }))
            .AddTo(p->GetGameObject());
        p->OnActivated()
            .Subscribe(Bind(this,
                            [](CollectionGenre& genre, int32_t id) {
                                genre._activateSbj.OnNext(id);
                                if (ParticleSystem* burst = genre.confetti.Get()) burst->Play();
                            }))
            .AddTo(p->GetGameObject());
    }
}

// Goes through all pages, so choosing an item on one page clears the mark on another. An id that
// no item has leaves nothing selected.
void CollectionGenre::SelectItem(int32_t selectedId) {
    for (CollectionItem* item : AllItems()) item->SetSelected(item->ItemId == selectedId);
}

void CollectionGenre::SetUnlockState(const SkinImageSetter::UnlockStates& dic) {
    for (CollectionItem* item : AllItems()) {
        // Being in the map decides whether an item is shown, its value whether it is unlocked: an
        // id mapped to false is visible but locked.
        item->GetGameObject().SetActive(dic.contains(item->ItemId));
        item->SetSkinActive(StateOf(dic, item->ItemId));
    }
    for (const Ref<CollectionPage>& page : Pages)
        if (CollectionPage* p = page.Get()) p->Apply();
    ShowHowPensAreWon();
}

// Only the first locked skin gets a level count; the other locked items are given none. The count
// needs both a locked skin and the progress row, and without either one the line is hidden as
// well.
void CollectionGenre::ShowHowPensAreWon() {
    const pn::SkinImageSetter* registry = SkinImageSetter.Get();
    const SkinImageSet* next = registry ? registry->FirstLockedSkin() : nullptr;
    const PresentProgress* row = progress.Get();
    // Counted from the first level not yet cleared: clearing the present's level wins the pen.
    const std::optional<int> levels =
        next && row ? std::optional<int>(row->LevelsToPresent(FirstLevelToClear())) : std::nullopt;
    for (CollectionItem* item : AllItems())
        if (!item->IsActive()) item->ShowHowItIsWon(next && item->ItemId == next->Id ? levels : std::nullopt);
    if (Text* line = nextPenLine.Get()) {
        line->GetGameObject().SetActive(levels.has_value());
        // A count of 1 has its own text; larger counts are put into the general one.
        if (levels)
            line->SetText(*levels == 1
                              ? UiText("collection.next_pen_next_level")
                              : UiText("collection.next_pen", {{"levels", std::to_string(*levels)}}));
    }
}

// Levels may have been cleared while the page was off, so the count is worked out again each time
// it is shown.
void CollectionGenre::OnEnable() {
    ShowHowPensAreWon();
}

// Selections passed on by Init come back through _selectSbj to SelectItem, so the marks and
// outside listeners follow the same stream.
void CollectionGenre::Start() {
    _selectSbj.AsObservable().Subscribe(Bind(this, &CollectionGenre::SelectItem)).AddTo(GetGameObject());
}

}  // namespace pn
