// Wall clock: real or virtual, and the 100-ns tick and ISO-8601 forms of a moment.
#include "platform/engine/Time.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

namespace pn {
namespace {
// Seconds from 0001-01-01 to 1970-01-01 (the .NET epoch to the Unix epoch).
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000LL;
}  // namespace

// Supplies the current moment and converts moments to and from ticks and text. A virtual clock is
// its start plus summed seconds, a real one the system time plus an offset that only Jump changes.
// Ticks and jumps that come from outside are to be checked with TicksInRange and CanJump before
// FromTicks and Jump, which do no checking themselves.
WallClock::TimePoint WallClock::UtcNow() const {
    // Rounding rather than truncating absorbs the error of summed frame deltas: 0.9999999999 s
    // counts as one full second.
    if (_virtualStart)
        return *_virtualStart +
               std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(_virtualSeconds));
    return std::chrono::system_clock::now() +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(_offset);
}

void WallClock::Advance(double seconds) {
    // A real clock ignores this, since the system already moves it.
    if (_virtualStart) _virtualSeconds += seconds;
}

void WallClock::Jump(double seconds) {
    if (_virtualStart)
        _virtualSeconds += seconds;
    else
        _offset +=
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

WallClock::TimePoint WallClock::Earliest() {
    using namespace std::chrono;
    return TimePoint(sys_days(year(1900) / January / 1).time_since_epoch());
}

WallClock::TimePoint WallClock::Latest() {
    using namespace std::chrono;
    return TimePoint(sys_days(year(2200) / January / 1).time_since_epoch());
}

bool WallClock::TicksInRange(int64_t ticks) {
    // Compares in ticks, because converting an unchecked value first could overflow in FromTicks.
    return ticks >= ToTicks(Earliest()) && ticks < ToTicks(Latest());
}

bool WallClock::CanJump(double seconds) const {
    // Compared in seconds as doubles first, so a huge jump cannot overflow the sum itself.
    const double now = std::chrono::duration<double>(UtcNow().time_since_epoch()).count();
    const double target = now + seconds;
    // Rejects infinite and NaN sums; the upper bound is exclusive, as in InRange.
    return std::isfinite(target) &&
           target >= std::chrono::duration<double>(Earliest().time_since_epoch()).count() &&
           target < std::chrono::duration<double>(Latest().time_since_epoch()).count();
}

int64_t WallClock::ToTicks(TimePoint t) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    // One second after the Unix epoch is 1,000,000,000 ns, so 10,000,000 ticks are added. Anything
    // below 100 ns is dropped.
    return kTicksAtUnixEpoch + ns / 100;
}

WallClock::TimePoint WallClock::FromTicks(int64_t ticks) {
    // The factor of 100 is why TICKS must be in range: tick 0 would need about -6.2e19 ns, beyond
    // 64 bits.
    const auto ns = std::chrono::nanoseconds((ticks - kTicksAtUnixEpoch) * 100);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(ns));
}

std::optional<WallClock::TimePoint> WallClock::ParseIso8601(const std::string& text) {
    int y, mo, d, h, mi;
    double s;
    char tail[8] = {};
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%lf%7s", &y, &mo, &d, &h, &mi, &s, tail);
    // Six fields mean no suffix; a seventh must be exactly "Z", so an offset such as "+02:00" is
    // refused.
    if (n < 6) return std::nullopt;
    if (n == 7 && std::string(tail) != "Z") return std::nullopt;
    // Seconds may reach 60 for a leap second, which rolls over: 23:59:60 becomes 00:00:00 of the
    // next day.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s < 0 || s >= 61) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() refuses dates such as February 30. The year is bounded before the sum below so that it
    // fits nanosecond time points.
    if (!date.ok() || y < 1900 || y > 2199) return std::nullopt;
    const auto midnight = sys_days(date);
    const TimePoint moment(duration_cast<TimePoint::duration>(midnight.time_since_epoch() + hours(h) +
                                                              minutes(mi) + duration<double>(s)));
    // Still needed after the year check: 2199-12-31T23:59:60Z rolls over to the excluded first
    // moment of 2200.
    if (!InRange(moment)) return std::nullopt;
    return moment;
}

std::string WallClock::FormatIso8601(TimePoint t) {
    using namespace std::chrono;
    // floor, not a cast, keeps the time of day non-negative before 1970: half a second before the
    // epoch prints as 1969-12-31T23:59:59.500Z.
    const auto day = floor<days>(t);
    const year_month_day date(day);
    const hh_mm_ss time(floor<milliseconds>(t - day));
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buffer;
}

}  // namespace pn
