// Reading and atomically replacing the remote-config cache file.
#include "platform/remoteconfig/ConfigCache.h"

#include "platform/FileRead.h"
#include "platform/FileWrite.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/engine/Time.h"

namespace pn {
namespace {

// Loads and saves the remote-config cache as one JSON object with the keys activated, fetched,
// fetchTime and requests. Loading checks the layout first and refuses the whole file if it is
// wrong, then checks each time separately and drops only the bad ones. Both functions must agree
// on keys and types, since a file that fails the layout check loses its activated values too. The
// read limit is 4 << 20, or 4,194,304 bytes.
constexpr size_t MaxCacheBytes = 4 << 20;

}  // namespace

ConfigCacheLoad LoadConfigCache(const std::filesystem::path& file) {
    ConfigCacheLoad load;
    std::error_code ec;
    // No file is the normal first start: empty data with neither error nor warning.
    if (!std::filesystem::exists(file, ec)) return load;
    const std::optional<std::string> text = ReadFileText(file, MaxCacheBytes, load.error);
    if (!text) return load;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        load.error = "not a JSON object";
        return load;
    }
    ConfigCacheData data;
    auto activated = json.find("activated");
    auto fetched = json.find("fetched");
    auto fetchTime = json.find("fetchTime");
    auto requests = json.find("requests");
    // Only fetched may be missing or null; a fetchTime of 1.5 or "12" rejects the file.
    if (activated == json.end() || !activated->is_object() || fetchTime == json.end() ||
        !fetchTime->is_number_integer() || requests == json.end() || !requests->is_array() ||
        (fetched != json.end() && !fetched->is_object() && !fetched->is_null())) {
        load.error = "unexpected layout";
        return load;
    }
    data.activated = *activated;
    if (fetched != json.end() && fetched->is_object()) data.fetched = *fetched;
    // Times outside the clock's range would overflow the time arithmetic; they count as absent.
    auto inRange = [](const nlohmann::json& t) {
        // An unsigned value above INT64_MAX would wrap in the signed read (18446744073709551615
        // becomes -1), so it is refused before the range check.
        return t.is_number_integer() && !(t.is_number_unsigned() && t.get<uint64_t>() > INT64_MAX) &&
               WallClock::TicksInRange(t.get<int64_t>());
    };
    // Zero is the stored mark for never fetched, so it must not raise the range warning.
    const bool neverFetched = fetchTime->is_number_integer() && fetchTime->get<int64_t>() == 0;
    if (!neverFetched && !inRange(*fetchTime))
        load.warning = "fetch time " + fetchTime->dump() + " is outside " + WallClock::kRangeText +
                       "; treated as never fetched";
    data.fetchTimeTicks = !neverFetched && inRange(*fetchTime) ? fetchTime->get<int64_t>() : 0;
    size_t dropped = 0;
    for (const auto& r : *requests) {
        if (inRange(r))
            data.requestTicks.push_back(r.get<int64_t>());
        else
            ++dropped;
    }
    if (dropped > 0)
        load.warning += (load.warning.empty() ? "" : "; ") + std::to_string(dropped) +
                        " request time(s) outside the clock's range dropped";
    load.data = std::move(data);
    return load;
}

bool SaveConfigCache(const std::filesystem::path& file, const ConfigCacheData& data, std::string& error) {
    // Each inner pair starts with a string, which makes nlohmann build an object, not an array.
    nlohmann::json json{{"activated", data.activated},
                        {"fetched", data.fetched ? *data.fetched : nlohmann::json(nullptr)},
                        {"fetchTime", data.fetchTimeTicks},
                        {"requests", data.requestTicks}};
    // Replacement characters keep a malformed text from a server from failing the dump.
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    return WriteFileAtomically(file, text, error);
}

}  // namespace pn
