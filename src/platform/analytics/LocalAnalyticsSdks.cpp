// Event shapes of the three desktop analytics services.
#include "platform/analytics/LocalAnalyticsSdks.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace pn {
namespace {

// Keeps the verdict on the key rather than the key itself, so the key cannot end up in the event
// file. The file is shared, so an instance can outlive the service that made it.
class LocalAttributionInstance final : public IAttributionInstance {
public:
    LocalAttributionInstance(std::shared_ptr<EventLogFile> file, bool keyUsable)
        : _file(std::move(file)), _keyUsable(keyUsable) {}

    // Each call with a usable key appends another "connect" line; without one nothing is written
    // but the warning.
    void Connect() override {
        if (!_keyUsable) {
            Log::Warning("Attribution not connected: this build has no well-formed API key");
            return;
        }
        _file->Append("connect", nlohmann::ordered_json::object());
    }

private:
    std::shared_ptr<EventLogFile> _file;
    bool _keyUsable;
};

}  // namespace

void LocalAnalytics::LogEvent(std::string_view name) {
    _file.Append(name, nlohmann::ordered_json::object());
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Values are recorded as text. A repeated name keeps its first place and takes the last value:
    // level=3 followed by level=4 is written as {"level":"4"}.
    for (const auto& p : parameters) params[p.name] = p.value;
    _file.Append(name, params);
}

void LocalProgressionAnalytics::AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                                    std::string_view progression02) {
    // Every inner pair starts with a string, so the JSON library reads the list as an object, with
    // its keys in this order.
    _file.Append(
        "progression",
        {{"status", ToString(status)}, {"progression01", progression01}, {"progression02", progression02}});
}

void LocalProgressionAnalytics::AddAdEvent(AdAction action, AdType type, std::string_view adSdkName,
                                           std::string_view placement, long duration) {
    // The duration is recorded as a JSON number, the other fields as text.
    _file.Append("ad", {{"action", ToString(action)},
                        {"adType", ToString(type)},
                        {"adSdkName", adSdkName},
                        {"placement", placement},
                        {"duration", duration}});
}

// Makes a new instance on every call, even for a malformed key; the refusal comes later, in
// Connect.
std::shared_ptr<IAttributionInstance> LocalAttribution::GetInstance(const std::string& apiKey) {
    return std::make_shared<LocalAttributionInstance>(_file, IsWellFormedAttributionKey(apiKey));
}

// Only builds the paths, for example data/analytics/events.jsonl for the folder "data"; the folder
// itself is created when the first event is appended.
LocalAnalyticsFiles LocalAnalyticsFilesIn(const std::filesystem::path& dataDir) {
    const auto folder = dataDir / "analytics";
    return {folder / "events.jsonl", folder / "progression.jsonl", folder / "attribution.jsonl"};
}

// Has to run before the first event, as Installed() returns null until then. The services get
// separate files but the same session id, which ties their lines together. An empty clock makes
// the files use the system time.
void InstallLocalAnalytics(const std::filesystem::path& dataDir, const std::string& sessionId,
                           const EventLogFile::Clock& clock) {
    const LocalAnalyticsFiles files = LocalAnalyticsFilesIn(dataDir);
    IAnalytics::Install(std::make_shared<LocalAnalytics>(EventLogFile(files.events, sessionId, clock)));
    IProgressionAnalytics::Install(
        std::make_shared<LocalProgressionAnalytics>(EventLogFile(files.progression, sessionId, clock)));
    IAttribution::Install(
        std::make_shared<LocalAttribution>(EventLogFile(files.attribution, sessionId, clock)));
}

}  // namespace pn
