// The measurements of one finished stroke, as the line drawer publishes them.
#pragma once

#include <cstdint>
#include <string>

namespace pn {

struct DrawResult {
    int32_t TotalCount = 0;
    int32_t CorrectCount = 0;
    float Distance = 0;
    float RectWidth = 0;
    float RectHeight = 0;

    // A published result always holds the press sample, so TotalCount >= 1 there; a
    // default-built record divides by zero and reads NaN, which no judgement accepts.
    float CorrectRate() const { return static_cast<float>(CorrectCount) / static_cast<float>(TotalCount); }

    // "DrawResult instance: { TotalCount: 2, CorrectCount: 1, Distance: 0, RectWidth: 0, RectHeight: 0 }"
    std::string ToString() const;

    bool operator==(const DrawResult&) const = default;
};

// A float in the shortest text that reads back to the same value: plain decimals for
// everyday magnitudes, exponent form ("1E-05", "1E+15") for very small or large ones.
std::string FormatFloat(float value);

}  // namespace pn
