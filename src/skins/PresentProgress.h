// The row of segments on the stage screen that counts the levels toward the next present
// (a new pen skin). Each level has one segment and the last segment is the present. Before
// play the row shows the levels cleared in this phase, the current one animated; once the
// stage is cleared its segment turns complete. The number of segments per phase is the
// remote PenSkinProgressCount: the row is refitted to it whenever it is drawn and again
// whenever applied remote values change it (cached ones at start-up, offline too, or
// fetched ones), so the level on screen is judged against the row it shows. Each segment's animator reads the
// float "Speed" as its playback speed (1 for the current segment, 0 for the others).
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

namespace pn {

class PresentProgress final : public Component {
public:
    static constexpr const char* kSpeedParameter = "Speed";

    // Scene values: the segments in display order (the last one is the present); each
    // segment's object carries an animator.
    std::vector<Ref<Image>> _progressParts;
    Color _colorComplete = Color::FromHex(0xFF9F43FF);
    Color _colorCurrent = Color::FromHex(0xFFD86BFF);
    Color _colorNotComplete = Color::FromHex(0xE4DCEBFF);

    // Fits the row and draws it for LEVEL, the level being set up.
    void SetCurrentPhaseFromLevelBefore(int level);
    // Marks the current segment complete.
    void SetCurrentPhaseComplete();
    // Whether LEVEL is the last level of its phase.
    bool IsPresentPhase(int level) const;
    // How many levels, LEVEL included, are to be cleared to reach the next present.
    int LevelsToPresent(int level) const;

    int CurrentIndex() const { return currentIndex; }
    int CurrentLevel() const { return currentLevel; }
    int FirstPartCount() const { return firstPartCount; }
    bool IsCleared() const { return isCleared; }
    const std::vector<Ref<Image>>& Parts() const { return _progressParts; }

protected:
    void Start() override;

private:
    // Reads the remote count into firstPartCount; false (keeping the last good count) when
    // the value is outside 1..kMaxPenSkinProgressCount.
    bool ReadCount();
    void FitRow();
    void BuildAnimators();
    void DrawSegment(size_t k, Image& part, Animator* animator);
    void _SetCurrentPhaseFromLevelBeforeUntil3(int level);
    int GetIndexFromLevel(int level) const;
    // Refits and redraws the row when the remote count no longer matches it.
    void RefitIfCountChanged();

    int currentIndex = 0;
    int currentLevel = 0;
    int firstPartCount = 3;
    std::optional<std::vector<Ref<Animator>>> _progressAnimators;
    bool isCleared = false;
};

}  // namespace pn
