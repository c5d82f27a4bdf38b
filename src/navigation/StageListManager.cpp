// Stage list start-up, item captions, states and thumbnails, showing and hiding, and the chosen item.
#include "navigation/StageListManager.h"

#include <algorithm>
#include <string>

#include "foundation/StoredCounters.h"
#include "platform/engine/Bind.h"
#include "platform/log/Log.h"
#include "platform/ui/UiTexts.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {
namespace {

// The highest cleared level; a stored value below 0 is nobody's progress and reads as 0,
// as the stage manager reads it, so Day 1 can always be chosen.
int ClearedLevel() {
    return std::max(0, ClearedStageLevel::Value());
}

}  // namespace

void StageListManager::Start() {
    StartCoroutine(SetMaxCount());
    GameObject& owner = GetGameObject();
    InfiniteVerticalGridScroll* grid = _stageList.Get();
    if (grid) {
        grid->OnCreatedNewItem().Subscribe(Bind(this, &StageListManager::_SetView)).AddTo(owner);
        // The items the grid made when it initialised, before the handler above existed. A
        // grid hidden at start initialises at its first showing, through the handler.
        int number = 0;
        if (grid->IsInitialised())
            for (GameObject* item : grid->CurrentItems()) _SetView(number++, item);
    }
    if (Button* open = _stageListOpenBtn.Get())
        open->OnClick().Subscribe(Bind(this, &StageListManager::SetActive, true)).AddTo(owner);
    if (Button* close = _stageListCloseBtn.Get())
        close->OnClick().Subscribe(Bind(this, &StageListManager::SetActive, false)).AddTo(owner);
    if (RemoteConfigDataStore* store = RemoteConfigDataStore::Instance())
        store->OnFetched()
            .Subscribe(Bind(this, [](StageListManager& list) { list.StartCoroutine(list.SetMaxCount()); }))
            .AddTo(owner);
}

Routine StageListManager::SetMaxCount() {
    co_await NextFrame();
    InfiniteVerticalGridScroll* grid = _stageList.Get();
    const RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
    if (!grid || !store) co_return;
    grid->MaxCount = static_cast<int>(store->StageIdList.Value.size());
    Log::Info("_stageList.MaxCount: " + std::to_string(grid->MaxCount));
}

void StageListManager::ApplyStates(GridItem& item, int cleared) const {
    const bool checked = item.Index < cleared;
    item.SetCheckState(checked);
    item.SetThumbnail(checked && _thumbnailOf ? _thumbnailOf(item.Index) : nullptr);
    item.SetLockState(item.Index > cleared);
    item.SetNextState(item.Index == cleared);
}

void StageListManager::_SetView(int index, GameObject* item) {
    GridItem* g = item ? item->GetComponent<GridItem>() : nullptr;
    if (!g) return;
    g->Index = index;
    g->SetTitle(UiText("stage_list.day", {{"day", std::to_string(index + 1)}}));
    ApplyStates(*g, ClearedLevel());
    // The item owns the subscription: it ends when the grid recycles the item.
    g->OnClick().Subscribe(Bind(this, [index](StageListManager& list) {
        list.SetActive(false);
        list._clickOneSbj.OnNext(index);
    }));
}

void StageListManager::_ChangeState(GameObject* item) const {
    if (GridItem* g = item ? item->GetComponent<GridItem>() : nullptr) ApplyStates(*g, ClearedLevel());
}

void StageListManager::SetActive(bool isActive) {
    if (GameObject* bg = _stageBg.Get()) bg->SetActive(isActive);
    InfiniteVerticalGridScroll* grid = _stageList.Get();
    if (!grid) return;
    grid->GetGameObject().SetActive(isActive);
    // Levels cleared since the list was last shown unlock at the opening.
    if (isActive)
        for (GameObject* item : grid->CurrentItems()) _ChangeState(item);
}

bool StageListManager::IsShown() const {
    const InfiniteVerticalGridScroll* grid = _stageList.Get();
    return grid && grid->GetGameObject().ActiveInHierarchy();
}

}  // namespace pn
