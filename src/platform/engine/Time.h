// Game time (scaled, seconds since start-up), the frame delta, and a UTC wall clock that
// headless runs start at --now and move with `clock +S`.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace pn {

struct FrameTime {
    double time = 0;       // seconds of game time since start-up
    double deltaTime = 0;  // game seconds of the current frame
    double timeScale = 1;
    int64_t frameCount = 0;
};

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // A real clock follows the system; a virtual one starts at START and moves only with
    // the frames (Advance) and explicit jumps (Jump).
    static WallClock Real() { return WallClock(std::nullopt); }
    static WallClock Virtual(TimePoint start) { return WallClock(start); }

    TimePoint UtcNow() const;
    // Ticks of 100 ns since 0001-01-01 UTC, the stored-time unit.
    int64_t UtcNowTicks() const { return ToTicks(UtcNow()); }
    void Advance(double seconds);
    void Jump(double seconds);
    bool IsVirtual() const { return _virtualStart.has_value(); }

    // The moments this clock may show: from 1900-01-01T00:00:00Z up to, not including,
    // 2200-01-01T00:00:00Z. Nanosecond time points end in 1677 and 2262; keeping well inside
    // leaves room for the sums the game makes with them (cache ages, stored leave times).
    static constexpr const char* kRangeText = "1900-01-01T00:00:00Z to 2199-12-31T23:59:59Z";
    static TimePoint Earliest();
    static TimePoint Latest();  // the first moment past the range
    static bool InRange(TimePoint t) { return t >= Earliest() && t < Latest(); }
    static bool TicksInRange(int64_t ticks);
    // Whether Jump(SECONDS) keeps the clock in range.
    bool CanJump(double seconds) const;

    // TICKS must be in range (TicksInRange) for FromTicks.
    static int64_t ToTicks(TimePoint t);
    static TimePoint FromTicks(int64_t ticks);
    // "2026-12-23T08:00:00Z" (fractions and a missing Z are accepted); nullopt when malformed
    // or outside the range above.
    static std::optional<TimePoint> ParseIso8601(const std::string& text);
    static std::string FormatIso8601(TimePoint t);

private:
    explicit WallClock(std::optional<TimePoint> start) : _virtualStart(start) {}
    std::optional<TimePoint> _virtualStart;
    double _virtualSeconds = 0;  // summed as seconds so 60 frames make exactly one second
    std::chrono::nanoseconds _offset{0};
};

}  // namespace pn
