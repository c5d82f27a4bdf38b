// Whole-pixel rounding agrees with the standard library's on every value a span end can
// take, halves and the floats just short of them included, and stays bounded past the output.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/PixelRound.h"

namespace pn {
namespace {

TEST(PixelRound, AgreesWithTheStandardRoundingAndStaysBounded) {
    std::vector<float> values = {0.0f, -0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f, 539.5f, 1e6f + 0.5f};
    for (float v : {0.5f, 1.0f, 2.5f, 3.0f, 959.5f})
        for (float sign : {1.0f, -1.0f}) {
            values.push_back(std::nextafter(sign * v, 0.0f));
            values.push_back(std::nextafter(sign * v, sign * 2e9f));
        }
    for (int i = -3000; i <= 3000; ++i) values.push_back(static_cast<float>(i) * 0.37f);
    for (float v : values) {
        EXPECT_EQ(CeilToInt(v), static_cast<int>(std::ceil(v))) << v;
        EXPECT_EQ(FloorToInt(v), static_cast<int>(std::floor(v))) << v;
        EXPECT_EQ(RoundToInt(v), static_cast<int>(std::lround(v))) << v;
    }
    for (float wild : {std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()})
        for (float v : {wild, -wild}) {
            EXPECT_LE(std::abs(CeilToInt(v)), 1000000000) << v;
            EXPECT_LE(std::abs(FloorToInt(v)), 1000000000) << v;
            EXPECT_LE(std::abs(RoundToInt(v)), 1000000000) << v;
        }
}

}  // namespace
}  // namespace pn
