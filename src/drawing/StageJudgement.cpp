// Stage selection and the level label.
#include "drawing/StageJudgement.h"

#include "platform/log/Log.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

// Index of LEVEL in a cycle of LENGTH; levels below 1 wrap backwards instead of going negative.
size_t CycleIndex(int level, size_t length) {
    const long long n = static_cast<long long>(length);
    const long long i = (static_cast<long long>(level) - 1) % n;
    return static_cast<size_t>(i < 0 ? i + n : i);
}

}  // namespace

int32_t GetStageIdFromLevel(int level, const std::vector<int32_t>& stageIdList, const StageCatalog& stages) {
    Log::Info("idList: " + std::to_string(stageIdList.size()));
    return StageIdAtLevel(level, stageIdList, stages);
}

int32_t StageIdAtLevel(int level, const std::vector<int32_t>& stageIdList, const StageCatalog& stages) {
    if (!stageIdList.empty()) {
        const int32_t listed = stageIdList[CycleIndex(level, stageIdList.size())];
        if (stages.Has(listed) || stages.Empty()) return listed;
    }
    if (stages.Empty()) return 0;
    return stages.Models()[CycleIndex(level, stages.Size())].Id;
}

std::string DayText(int level) {
    return UiText("level", {{"level", std::to_string(level)}});
}

}  // namespace pn
