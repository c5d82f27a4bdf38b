// The desktop analytics services: each appends its events as JSON lines to its own file in
// the data directory's "analytics" folder (events.jsonl, progression.jsonl, attribution.jsonl).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/analytics/AnalyticsSdks.h"
#include "platform/analytics/EventLogFile.h"

namespace pn {

class LocalAnalytics final : public IAnalytics {
public:
    explicit LocalAnalytics(EventLogFile file) : _file(std::move(file)) {}
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;

private:
    EventLogFile _file;
};

class LocalProgressionAnalytics final : public IProgressionAnalytics {
public:
    explicit LocalProgressionAnalytics(EventLogFile file) : _file(std::move(file)) {}
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                             std::string_view progression02) override;
    void AddAdEvent(AdAction action, AdType type, std::string_view adSdkName, std::string_view placement,
                    long duration) override;

private:
    EventLogFile _file;
};

// Connecting records a "connect" event; the API key itself is checked and never recorded.
class LocalAttribution final : public IAttribution {
public:
    explicit LocalAttribution(EventLogFile file) : _file(std::make_shared<EventLogFile>(std::move(file))) {}
    std::shared_ptr<IAttributionInstance> GetInstance(const std::string& apiKey) override;

private:
    std::shared_ptr<EventLogFile> _file;
};

struct LocalAnalyticsFiles {
    std::filesystem::path events, progression, attribution;
};
LocalAnalyticsFiles LocalAnalyticsFilesIn(const std::filesystem::path& dataDir);

// Installs the three local services writing under DATA_DIR for one session.
void InstallLocalAnalytics(const std::filesystem::path& dataDir, const std::string& sessionId,
                           const EventLogFile::Clock& clock);

}  // namespace pn
