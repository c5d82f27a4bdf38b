// Version comparison against the app version, and the Japanese-locale test.
#include <gtest/gtest.h>

#include "foundation/GlobalConfig.h"
#include "foundation/PlayerSettingsValue.h"
#include "platform/device/Device.h"

namespace pn {
namespace {

// Pins how versions are ordered and how a language code selects Japanese. CompareVersionString
// puts the app version on the left, so -1 means the argument is newer, while CompareVersionStrings
// takes both sides. The locale test works through the language override on Device, which stays set
// between loop turns.
TEST(CompareVersionString, ComparesWithTheAppVersion) {
    // The expected results below hold only for this version, so changing it stops the test here.
    ASSERT_EQ(PlayerSettingsValue::BUNDLE_VERSION, "0.0.2");
    const std::pair<const char*, int> cases[] = {
        {"0.0.2", 0},    {"0.0.02", 0},
        {"0.0.6", -1},   {"0.1", -1},
        {"0.0.1", 1},    {"0.0", 1},
        {"0.0.2.0", -1}, {"", 1},
        {"0.0.x", 1},    {" 0 . 0 .+2 ", 0},
        {"0..2", 0},     {"1", -1},
        {"0.0.-3", 1},   {"0.0.99999999999", 1},
        {"0.0.2.", -1},
    };
    for (auto [b, expected] : cases) EXPECT_EQ(PlayerSettingsValueEx::CompareVersionString(b), expected) << b;
}

TEST(CompareVersionString, ExtraPiecesDecideInBothDirections) {
    EXPECT_EQ(PlayerSettingsValueEx::CompareVersionStrings("1.2.0", "1.2"), 1);
    EXPECT_EQ(PlayerSettingsValueEx::CompareVersionStrings("1.2", "1.2.0"), -1);
    // Pieces compare as numbers: 10 is above 9, though "10" sorts before "9" as text.
    EXPECT_EQ(PlayerSettingsValueEx::CompareVersionStrings("1.10", "1.9"), 1);
    EXPECT_EQ(PlayerSettingsValueEx::CompareVersionStrings("-2147483648", "-2147483647"), -1);
}

TEST(GlobalConfig, IsLocaleJPFollowsTheLanguageOverride) {
    // Letter case and region are ignored, but the language part must match whole, so "jav" is not
    // Japanese.
    const std::pair<const char*, bool> cases[] = {
        {"ja", true}, {"ja_JP.UTF-8", true}, {"JA-jp", true}, {"en-US", false}, {"jav", false}};
    for (auto [code, japanese] : cases) {
        Device::SetLanguageOverride(code);
        EXPECT_EQ(GlobalConfig::IsLocaleJP(), japanese) << code;
    }
    Device::SetLanguageOverride("");
    EXPECT_FALSE(Device::Language().empty());
}

TEST(Device, DescribesModelAndSystem) {
    EXPECT_FALSE(Device::Model().empty());
    EXPECT_FALSE(Device::OperatingSystem().empty());
}

}  // namespace
}  // namespace pn
