// Appending event lines; a file that cannot be written costs the events, never the game.
#include "platform/analytics/EventLogFile.h"

#include <fstream>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace pn {

EventLogFile::EventLogFile(std::filesystem::path file, std::string sessionId, Clock clock)
    : _file(std::move(file)), _sessionId(std::move(sessionId)), _clock(std::move(clock)) {}

void EventLogFile::Append(std::string_view name, const nlohmann::ordered_json& params) {
    nlohmann::ordered_json line{
        {"time", WallClock::FormatIso8601(_clock ? _clock() : std::chrono::system_clock::now())},
        {"session", _sessionId},
        {"name", name},
        {"params", params.is_null() ? nlohmann::ordered_json::object() : params}};
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << text;
    out.flush();
    if (!out && !_warned) {
        _warned = true;
        Log::Warning("Analytics events not recorded: cannot write " + _file.string());
    }
}

}  // namespace pn
