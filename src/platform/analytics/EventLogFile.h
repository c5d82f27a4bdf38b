// One JSON line per event, appended to a file of the data directory:
//   {"time":"2026-12-23T08:00:00Z","session":"<id>","name":"level_end","params":{...}}
// Parameters keep the order they were given in. Main thread only.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pn {

class EventLogFile {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    EventLogFile(std::filesystem::path file, std::string sessionId, Clock clock);

    void Append(std::string_view name, const nlohmann::ordered_json& params);
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::string _sessionId;
    Clock _clock;
    bool _warned = false;  // one warning per file, not one per event
};

}  // namespace pn
