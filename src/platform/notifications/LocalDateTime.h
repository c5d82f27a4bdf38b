// A date and time on the player's wall clock (the process's time zone, TZ), with the
// arithmetic a calendar does: adding hours moves the wall-clock reading, so 10:00 plus
// 11 h 54 min reads 21:54 on the same day even across a daylight-saving change. Turning
// it into an instant (ToUtc) is where the zone and its daylight saving apply.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace pn {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    using TimePoint = std::chrono::system_clock::time_point;

    // The wall-clock reading at instant UTC in the current time zone.
    static LocalDateTime FromUtc(TimePoint utc);
    // The instant at which the wall clock reads this; a reading skipped when the clocks go
    // forward is moved on by the change (02:30 reads as 03:30).
    TimePoint ToUtc() const;

    LocalDateTime PlusSeconds(int64_t seconds) const;

    // "2026-12-28T21:54:00", and back (nullopt when malformed or out of range).
    std::string Format() const;
    static std::optional<LocalDateTime> Parse(const std::string& text);

    bool operator==(const LocalDateTime&) const = default;
};

// Sets the process's time zone to ZONE (an IANA name such as "Europe/Berlin", or "UTC").
// False, changing nothing, when the system has no such zone.
bool SetLocalTimeZone(const std::string& zone);

}  // namespace pn
