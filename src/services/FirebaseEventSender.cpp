// Level-end and conversion events for the analytics service.
#include "services/FirebaseEventSender.h"

#include <algorithm>

#include "platform/analytics/AnalyticsSdks.h"
#include "platform/log/Log.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {
namespace {

// Turns a finished level or a shown interstitial into analytics events. A level end logs the
// general level-end event and then, when the remote-config list contains that very level, a
// conversion event with the number in its name; interstitial counts get only the list test. Both
// paths meet in one helper that looks up the installed service for each event and drops the event
// with a warning if there is none. Without a config store only the conversion events are skipped.
void Post(std::string_view name, const std::vector<EventParameter>& parameters = {}) {
    auto analytics = IAnalytics::Installed();
    if (!analytics) {
        Log::Warning("Analytics event " + std::string(name) + " dropped: no analytics service is installed");
        return;
    }
    if (parameters.empty())
        analytics->LogEvent(name);
    else
        analytics->LogEvent(name, parameters);
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void FirebaseEventSender::Start() {
    GetGameObject().DontDestroyOnLoad();
}

void FirebaseEventSender::PostLevelEnd(int level, const std::string& stageName, int stageId) {
    Log::Info("level_end: {level: " + std::to_string(level) + ", stage_id: " + std::to_string(stageId) +
              ", stage_name: " + stageName);
    Post(
        IAnalytics::EventLevelEnd,
        {{"level", std::to_string(level)}, {"stage_id", std::to_string(stageId)}, {"stage_name", stageName}});
    PostConversionEventIfNeed(level);
}

void FirebaseEventSender::PostEventOnINSTShownIfNeed(int times) {
    auto* store = RemoteConfigDataStore::Instance();
    if (store && Contains(store->ConversionInstTimes.Value, times))
        Post("inst_times_" + std::to_string(times));
}

void FirebaseEventSender::PostConversionEventIfNeed(int level) {
    auto* store = RemoteConfigDataStore::Instance();
    // The match is exact and nothing remembers earlier posts: with 5 in the list, level 5 posts
    // "level_5" each time it ends, and level 6 posts nothing.
    if (store && Contains(store->ConversionPlayTimes.Value, level)) Post("level_" + std::to_string(level));
}

}  // namespace pn
