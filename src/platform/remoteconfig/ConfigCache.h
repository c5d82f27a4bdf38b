// What the remote-config service keeps in the data directory between runs: the activated
// values (applied at the next start before its own fetch returns), the last fetched values
// not yet activated, the time of the last successful fetch and the recent server requests
// the throttle counts. Written whole to a temporary file and renamed over the old one, so a
// killed process leaves either the old cache or the new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pn {

struct ConfigCacheData {
    nlohmann::json activated = nlohmann::json::object();
    std::optional<nlohmann::json> fetched;
    int64_t fetchTimeTicks = 0;  // 0: never fetched
    std::vector<int64_t> requestTicks;
};

struct ConfigCacheLoad {
    ConfigCacheData data;
    std::string error;    // set when a file was there but could not be used; DATA is empty then
    std::string warning;  // set when some values of a usable file were dropped (times out of range)
};

ConfigCacheLoad LoadConfigCache(const std::filesystem::path& file);
// False, with ERROR set, when the file could not be written; the old file stays.
bool SaveConfigCache(const std::filesystem::path& file, const ConfigCacheData& data, std::string& error);

}  // namespace pn
