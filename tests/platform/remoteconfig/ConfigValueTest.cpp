// Typed reads of remote values: what each type accepts and what it refuses.
#include "platform/remoteconfig/ConfigValue.h"

#include <gtest/gtest.h>

#include "platform/remoteconfig/FetchThrottle.h"

namespace pn {
namespace {

using nlohmann::json;

// One JSON value with the expected result of each typed read; an empty optional means that the
// read must refuse the value.
struct TypedReadCase {
    const char* name;
    json value;
    std::optional<double> asDouble;
    std::optional<int64_t> asInt64;
    std::optional<bool> asBool;
    std::optional<std::string> asText;
};

TEST(ConfigValue, TypedReadsAcceptOnlyWhatTheyCanRepresent) {
    // 1 reads as true while 2 is no boolean. 3.0 is a whole number, so it reads as the integer 3
    // yet keeps "3.0" as text. Blanks around " 42 " are ignored for numbers but kept in the text.
    // 18446744073709551615 exceeds a signed 64-bit integer, so it reads as a double only.
    const std::vector<TypedReadCase> cases{
        {"integer", 2, 2.0, 2, std::nullopt, "2"},
        {"one", 1, 1.0, 1, true, "1"},
        {"fraction", 12.5, 12.5, std::nullopt, std::nullopt, "12.5"},
        {"whole double", 3.0, 3.0, 3, std::nullopt, "3.0"},
        {"numeric text", " 42 ", 42.0, 42, std::nullopt, " 42 "},
        {"true", true, std::nullopt, std::nullopt, true, "true"},
        {"TRUE text", "TRUE", std::nullopt, std::nullopt, true, "TRUE"},
        {"list text", "1,2", std::nullopt, std::nullopt, std::nullopt, "1,2"},
        {"beyond 64 bits", 18446744073709551615ull, 18446744073709551615.0, std::nullopt, std::nullopt,
         "18446744073709551615"},
        {"nan text", "nan", std::nullopt, std::nullopt, std::nullopt, "nan"},
        {"array", json::array({1, 2}), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"null", nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigValue value(c.value, ConfigValueSource::Remote);
        EXPECT_EQ(value.AsDouble(), c.asDouble);
        EXPECT_EQ(value.AsInt64(), c.asInt64);
        EXPECT_EQ(value.AsBool(), c.asBool);
        EXPECT_EQ(value.AsText(), c.asText);
    }
}

TEST(ConfigValue, UnknownKeyReadsAsNothing) {
    ConfigValue value;
    EXPECT_EQ(value.Source(), ConfigValueSource::Static);
    // Tests whether a result is present, not what it holds: a read that gave 0 or false would fail
    // here too.
    EXPECT_FALSE(value.AsDouble() || value.AsInt64() || value.AsBool() || value.AsText());
}

TEST(FetchThrottle, FiveRequestsAMinuteThenRefusedUntilTheOldestAgesOut) {
    using namespace std::chrono_literals;
    const FetchThrottle::TimePoint t0 = std::chrono::system_clock::time_point{} + 1000h;
    FetchThrottle throttle;
    // An empty result means that the request was granted and recorded; a refusal returns the time
    // at which the next one may go. These requests fall one second apart, starting at t0.
    for (int i = 0; i < FetchThrottle::MaxRequests; ++i) EXPECT_FALSE(throttle.TryAcquire(t0 + i * 1s));
    EXPECT_EQ(throttle.TryAcquire(t0 + 10s), t0 + 60s);
    // Refused attempts are not recorded: if they were, they would still fill the window at t0 +
    // 60s, when the next request has to pass. A request exactly 60 seconds old no longer counts.
    EXPECT_EQ(throttle.TryAcquire(t0 + 59s), t0 + 60s);
    EXPECT_FALSE(throttle.TryAcquire(t0 + 60s));  // the first request has aged out
}

TEST(FetchThrottle, RequestsRecordedInTheFutureDoNotBlock) {
    using namespace std::chrono_literals;
    const FetchThrottle::TimePoint now = std::chrono::system_clock::time_point{} + 1000h;
    FetchThrottle throttle(std::vector<FetchThrottle::TimePoint>(10, now + 24h));  // the clock was set back
    EXPECT_FALSE(throttle.TryAcquire(now));
    // The ten entries a day ahead were discarded, not merely skipped; what remains is the request
    // just granted.
    EXPECT_EQ(throttle.Requests().size(), 1u);
}

}  // namespace
}  // namespace pn
