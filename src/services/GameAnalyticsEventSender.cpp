// Progression and ad events for the progression-analytics service.
#include "services/GameAnalyticsEventSender.h"

#include <cstdint>
#include <cstdio>

#include "platform/analytics/AnalyticsSdks.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

// Reports a level end as two Complete progression events, one named after the level and one after
// the stage id, and a shown interstitial as an ad event. The service is looked up for each call;
// when it is missing, a warning is logged and the call sends nothing.
std::shared_ptr<IProgressionAnalytics> Sdk() {
    auto sdk = IProgressionAnalytics::Installed();
    if (!sdk) Log::Warning("Progression event dropped: no progression-analytics service is installed");
    return sdk;
}

}  // namespace

std::string ProgressionName(const std::string& prefix, int value) {
    char digits[16];
    const int64_t wide = value;  // the magnitude of INT_MIN does not fit an int
    // The sign is written apart from the padded magnitude, so -7 gives "-007" and 1234 keeps its
    // four digits. The longest text, "-2147483648", has 11 characters and fits the buffer.
    std::snprintf(digits, sizeof digits, "%s%03lld", wide < 0 ? "-" : "",
                  static_cast<long long>(wide < 0 ? -wide : wide));
    return prefix + digits;
}

void GameAnalyticsEventSender::PostLevelEnd(int level, const std::string& stageName, int stageId) {
    Log::Info("ga level_end: {level: " + std::to_string(level) + ", stage_id: " + std::to_string(stageId) +
              ", stage_name: " + stageName);
    auto sdk = Sdk();
    if (!sdk) return;
    sdk->AddProgressionEvent(ProgressionStatus::Complete, ProgressionName("Level_", level), "Level_Progress");
    sdk->AddProgressionEvent(ProgressionStatus::Complete, ProgressionName("Id_", stageId),
                             "Stage_Id_Progress");
}

void GameAnalyticsEventSender::PostEventOnINSTShownIfNeed(int /*times*/) {
    if (auto sdk = Sdk()) sdk->AddAdEvent(AdAction::Show, AdType::Interstitial, "MAX", "", 30);
}

}  // namespace pn
