// Posts level-end progression events and the interstitial ad event to the
// progression-analytics service.
#pragma once

#include <string>

#include "foundation/SingletonComponent.h"

namespace pn {

class GameAnalyticsEventSender final : public SingletonComponent<GameAnalyticsEventSender> {
public:
    void PostLevelEnd(int level, const std::string& stageName, int stageId);
    void PostEventOnINSTShownIfNeed(int times);
};

// PREFIX followed by VALUE with at least three digits: ("Level_", 7) gives "Level_007".
std::string ProgressionName(const std::string& prefix, int value);

}  // namespace pn
