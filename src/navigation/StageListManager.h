// The stage list: a recycling grid of every stage in the remote stage order, captioned
// "Day 1", "Day 2", ... Stages up to one past the highest cleared level can be chosen;
// later ones are locked; cleared ones carry a check and, when the screen gives a source for
// them, a thumbnail of the stage's finished picture. Choosing one hides the list and
// announces its index on OnClickOne, which the stage manager turns into level index + 1.
// The list's size follows the remote stage order, one frame after start-up and after
// every fetch. Main thread only.
#pragma once

#include <functional>

#include "navigation/GridItem.h"
#include "navigation/InfiniteVerticalGridScroll.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"

namespace pn {

class StageListManager final : public Component {
public:
    // Scene values.
    Ref<InfiniteVerticalGridScroll> _stageList;
    Ref<GameObject> _stageBg;
    Ref<Button> _stageListOpenBtn;
    Ref<Button> _stageListCloseBtn;
    // The thumbnail for a cleared stage's card, by list index; unset: cards show none.
    std::function<PictureRef(int index)> _thumbnailOf;

    // The list index of each chosen item, pushed after the list is hidden.
    Observable<int> OnClickOne() const { return _clickOneSbj.AsObservable(); }

    void SetActive(bool isActive);
    bool IsShown() const;

protected:
    void Start() override;

private:
    Routine SetMaxCount();
    void _SetView(int index, GameObject* item);
    void _ChangeState(GameObject* item) const;
    void ApplyStates(GridItem& item, int cleared) const;

    Subject<int> _clickOneSbj;
};

}  // namespace pn
