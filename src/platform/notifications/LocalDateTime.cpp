// Wall-clock dates and times of the current time zone.
#include "platform/notifications/LocalDateTime.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace pn {
namespace {

using namespace std::chrono;

// The reading as a count of seconds on a calendar without zones, for the arithmetic.
int64_t CivilSeconds(const LocalDateTime& t) {
    // Days are counted from 1970-01-01 and are negative before it. 1970-01-02T00:00:10 gives 1 *
    // 86400 + 10 = 86410.
    const sys_days days{year{t.year} / month{static_cast<unsigned>(t.month)} /
                        day{static_cast<unsigned>(t.day)}};
    // Widened before multiplying: in 32 bits the product would overflow beyond 24855 days, early
    // in 2038.
    return static_cast<int64_t>(days.time_since_epoch().count()) * 86400 + t.hour * 3600 + t.minute * 60 +
           t.second;
}

LocalDateTime FromCivilSeconds(int64_t seconds) {
    int64_t dayCount = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Division truncates toward zero, so a negative remainder borrows a day: -1 gives day 0, rest
    // -1, then day -1, rest 86399, which is 1969-12-31T23:59:59.
    if (rest < 0) {
        rest += 86400;
        --dayCount;
    }
    const year_month_day date{sys_days{days{dayCount}}};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(rest / 3600),
            static_cast<int>(rest % 3600 / 60),
            static_cast<int>(rest % 60)};
}

bool IsCalendarDate(int y, int m, int d) {
    // Negative numbers are refused before the casts to unsigned could wrap them. ok() then checks
    // the month's length: 2026-02-29 fails, 2028-02-29 passes.
    if (m < 1 || d < 1) return false;
    return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

}  // namespace

LocalDateTime LocalDateTime::FromUtc(TimePoint utc) {
    const std::time_t seconds = system_clock::to_time_t(time_point_cast<std::chrono::seconds>(utc));
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0, so 126 and 11 become 2026 and 12. ToUtc applies
    // the reverse.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

LocalDateTime::TimePoint LocalDateTime::ToUtc() const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the zone say whether daylight saving applies
    return system_clock::from_time_t(std::mktime(&local));
}

LocalDateTime LocalDateTime::PlusSeconds(int64_t seconds) const {
    // No zone is involved, so 86400 more seconds is the same reading a day later;
    // 2026-12-31T23:59:30 plus 45 gives 2027-01-01T00:00:15.
    return FromCivilSeconds(CivilSeconds(*this) + seconds);
}

std::string LocalDateTime::Format() const {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string& text) {
    LocalDateTime t;
    int consumed = 0;
    // %n stores how many characters were read and does not count towards the 6. Comparing it with
    // the size refuses trailing text: a final "Z" makes 20 characters against 19 read. The widths
    // are maximums, so "2026-1-5T9:0:0" is accepted too.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second, &consumed) != 6 ||
        static_cast<size_t>(consumed) != text.size())
        return std::nullopt;
    // %d accepts a sign, hence the checks below zero.
    if (!IsCalendarDate(t.year, t.month, t.day) || t.hour > 23 || t.minute > 59 || t.second > 59 ||
        t.hour < 0 || t.minute < 0 || t.second < 0)
        return std::nullopt;
    return t;
}

bool SetLocalTimeZone(const std::string& zone) {
    if (zone != "UTC") {
        // Only names of the system's zone files: no absolute paths, no climbing out.
        const std::filesystem::path name(zone);
        // Checked before joining, because operator/ drops its left side when the right side is
        // absolute.
        if (zone.empty() || name.is_absolute()) return false;
        for (const auto& part : name)
            if (part == ".." || part == ".") return false;
        // With an error code, a failed lookup reads as "no such zone" instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(std::filesystem::path("/usr/share/zoneinfo") / name, ec))
            return false;
    }
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
    return true;
}

}  // namespace pn
