// Present progress: fitting the row, the index rules and the three drawings.
#include "skins/PresentProgress.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/engine/Bind.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {
namespace {

// Maps a level to a place in a repeating row of segments and draws that row. Drawing a level reads
// the remote count, fits the row to it, works out the index and rebuilds the animator list, in
// that order, since each step uses the one before. _progressAnimators runs parallel to
// _progressParts, so a change to the row calls for BuildAnimators before anything is drawn.
// Clearing the level recolours the current segment, and a changed remote count refits the row and
// repeats whichever drawing was last shown.
Animator* AnimatorOf(const Ref<Image>& part) {
    const Image* image = part.Get();
    return image ? image->GetGameObject().GetComponent<Animator>() : nullptr;
}

// Switches at once into the state the animator is in, from its start, so a held segment
// rests in its first pose.
void Restart(Animator& animator) {
    const std::string state = animator.GetCurrentAnimatorStateInfo().name;
    if (!state.empty()) animator.CrossFade(state, 0, -1, 0);
}

}  // namespace

void PresentProgress::Start() {
    // A level may have been drawn before Start runs; its animators are then kept, since
    // BuildAnimators would set their speeds to 0.
    if (!_progressAnimators) BuildAnimators();
    RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance();
    if (!remote) return;
    const auto refit = Bind(this, &PresentProgress::RefitIfCountChanged);
    remote->OnValuesApplied().Subscribe(refit).AddTo(GetGameObject());
    remote->OnFetched().Subscribe(refit).AddTo(GetGameObject());
}

bool PresentProgress::ReadCount() {
    const RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance();
    if (!remote) return false;
    const int count = remote->PenSkinProgressCount.Value;
    if (count < 1 || count > RemoteConfigDataStore::kMaxPenSkinProgressCount) {
        Log::Warning("PresentProgress: PenSkinProgressCount " + std::to_string(count) + " is outside 1.." +
                     std::to_string(RemoteConfigDataStore::kMaxPenSkinProgressCount) + "; keeping " +
                     std::to_string(firstPartCount) + " segments");
        // firstPartCount is untouched here, so drawing goes on with the old count, while
        // RefitIfCountChanged stops on the false.
        return false;
    }
    firstPartCount = count;
    return true;
}

void PresentProgress::FitRow() {
    const size_t count = static_cast<size_t>(firstPartCount);
    // Unset entries go first, because the size is compared with the count below and the front
    // segment serves as the template for copies.
    std::erase_if(_progressParts, [](const Ref<Image>& part) { return !part; });
    if (_progressParts.empty()) {
        Log::Warning("PresentProgress: the row has no segment to copy");
        return;
    }
    // Copies of the first segment go in front of the last two.
    while (_progressParts.size() < count) {
        GameObject& copy = GetEngine().Instantiate(_progressParts.front()->GetGameObject(), &GetGameObject());
        // Growing A, B, present to five inserts at 1 and then at 2, giving A, copy, copy, B,
        // present. A row of one segment takes the copy in front, so the present stays last.
        const size_t at = _progressParts.size() >= 2 ? _progressParts.size() - 2 : 0;
        _progressParts.insert(_progressParts.begin() + static_cast<std::ptrdiff_t>(at),
                              Ref<Image>(copy.GetComponent<Image>()));
    }
    // The first count - 1 segments and the present stay.
    if (_progressParts.size() > count) {
        const auto first = _progressParts.begin() + static_cast<std::ptrdiff_t>(count - 1);
        // With five segments and a count of 3, first is index 2 and last is index 4: segments 2
        // and 3 go, and 0, 1 and the present stay. A count of 1 leaves only the present.
        const auto last = first + static_cast<std::ptrdiff_t>(_progressParts.size() - count);
        for (auto it = first; it != last; ++it)
            if (Image* part = it->Get()) part->GetGameObject().Destroy();
        _progressParts.erase(first, last);
    }
    // Moving each one to the end in turn leaves the siblings in list order, which places the new
    // copies correctly among the older segments.
    for (const Ref<Image>& part : _progressParts)
        if (Image* image = part.Get()) image->GetGameObject().SetAsLastSibling();
}

void PresentProgress::BuildAnimators() {
    std::vector<Ref<Animator>> animators;
    for (const Ref<Image>& part : _progressParts) {
        Animator* animator = AnimatorOf(part);
        if (animator) animator->SetFloat(kSpeedParameter, 0);
        // A segment without an animator still adds an empty entry, or the later indices would no
        // longer match _progressParts.
        animators.emplace_back(animator);
    }
    _progressAnimators = std::move(animators);
}

int PresentProgress::GetIndexFromLevel(int level) const {
    // With a count of 3 and three segments, levels 1 to 3 give 0 to 2, and level 4 starts again at
    // 0 through the formula below.
    if (level <= firstPartCount) return (level - 1) % firstPartCount;
    const int segments = static_cast<int>(_progressParts.size());
    return segments > 0 ? (level - firstPartCount - 1) % segments : 0;
}

bool PresentProgress::IsPresentPhase(int level) const {
    // Picks the phase length by the same test as GetIndexFromLevel, so the index is compared with
    // the last place of the phase it was computed for.
    const int n = level <= firstPartCount ? firstPartCount : static_cast<int>(_progressParts.size());
    return n > 0 && GetIndexFromLevel(level) == n - 1;
}

int PresentProgress::LevelsToPresent(int level) const {
    // A phase holds at most the remote count's upper bound of levels, so the present is near.
    constexpr int kFarthest = 1000;
    // The second condition keeps level + (count - 1) from overflowing. With phases of three, level
    // 5 has index 1 and level 6 index 2, so the answer for level 5 is 2.
    for (int count = 1; count <= kFarthest && level <= std::numeric_limits<int>::max() - (count - 1); ++count)
        if (IsPresentPhase(level + (count - 1))) return count;
    return kFarthest;
}

// K is the place among the segments shown, which need not be the position in _progressParts; it is
// compared with currentIndex to choose colour and speed.
void PresentProgress::DrawSegment(size_t k, Image& part, Animator* animator) {
    const int index = static_cast<int>(k);
    part.GetGameObject().SetActive(true);
    part.color = index < currentIndex    ? _colorComplete
                 : index == currentIndex ? _colorCurrent
                                         : _colorNotComplete;
    if (animator) {
        animator->SetFloat(kSpeedParameter, index == currentIndex ? 1.0f : 0.0f);
        Restart(*animator);
    }
}

void PresentProgress::SetCurrentPhaseFromLevelBefore(int level) {
    ReadCount();
    FitRow();
    // Records that the row shows a level in play, which RefitIfCountChanged uses to choose how to
    // redraw.
    isCleared = false;
    currentLevel = level;
    currentIndex = GetIndexFromLevel(level);
    BuildAnimators();
    if (firstPartCount >= level) {
        _SetCurrentPhaseFromLevelBeforeUntil3(level);
        return;
    }
    for (size_t k = 0; k < _progressParts.size(); ++k)
        if (Image* part = _progressParts[k].Get()) DrawSegment(k, *part, (*_progressAnimators)[k].Get());
}

void PresentProgress::_SetCurrentPhaseFromLevelBeforeUntil3(int level) {
    std::vector<size_t> shown;
    const size_t total = _progressParts.size();
    if (level > firstPartCount || total == 0) {
        for (size_t k = 0; k < total; ++k) shown.push_back(k);
    } else {
        // Takes the leading segments and then the last one, so the present is shown even if the
        // row were longer than the phase.
        const size_t leading = std::min(total - 1, static_cast<size_t>(firstPartCount - 1));
        for (size_t k = 0; k < leading; ++k) shown.push_back(k);
        shown.push_back(total - 1);
    }
    // All are hidden first; DrawSegment switches the chosen ones back on.
    for (const Ref<Image>& part : _progressParts)
        if (Image* image = part.Get()) image->GetGameObject().SetActive(false);
    for (size_t k = 0; k < shown.size(); ++k)
        if (Image* part = _progressParts[shown[k]].Get())
            DrawSegment(k, *part, (*_progressAnimators)[shown[k]].Get());
}

void PresentProgress::SetCurrentPhaseComplete() {
    isCleared = true;
    if (!_progressAnimators) BuildAnimators();
    // A remote update that shrank the row under a cleared level can leave the index past
    // its end; then no segment is recoloured until the next level is drawn.
    if (currentIndex >= 0 && currentIndex < static_cast<int>(_progressParts.size()))
        if (Image* part = _progressParts[static_cast<size_t>(currentIndex)].Get())
            part->color = _colorComplete;
    for (size_t k = 0; k < _progressAnimators->size(); ++k) {
        if (Animator* animator = (*_progressAnimators)[k].Get()) {
            animator->SetFloat(kSpeedParameter, static_cast<int>(k) == currentIndex ? 1.0f : 0.0f);
            Restart(*animator);
        }
    }
}

// Runs on both remote events, so it has to be cheap to repeat: a row that already has the right
// length is left alone and its animations are not restarted.
void PresentProgress::RefitIfCountChanged() {
    // Before the first level is drawn there is nothing to refit: drawing fits the row.
    if (currentLevel < 1 || !ReadCount()) return;
    if (_progressParts.size() == static_cast<size_t>(firstPartCount)) return;
    FitRow();
    BuildAnimators();
    // A cleared level keeps its currentIndex and is only marked complete again; a level in play is
    // drawn anew with its index recomputed for the new count.
    if (isCleared)
        SetCurrentPhaseComplete();
    else
        SetCurrentPhaseFromLevelBefore(currentLevel);
}

}  // namespace pn
