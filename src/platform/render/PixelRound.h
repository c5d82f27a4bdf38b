// Rounding a pixel coordinate to a whole pixel exactly as std::ceil, std::floor and
// std::lround do, cut to a range beyond any output. Built for the baseline processor (no
// SSE4.1) those are library calls, and cutting rows into spans takes several a row.
#pragma once

namespace pn {

inline constexpr float kFarthestPixel = 1e9f;

inline int CeilToInt(float v) {
    if (!(v > -kFarthestPixel)) return -static_cast<int>(kFarthestPixel);
    if (v > kFarthestPixel) return static_cast<int>(kFarthestPixel);
    const int truncated = static_cast<int>(v);  // toward zero
    return static_cast<float>(truncated) < v ? truncated + 1 : truncated;
}

inline int FloorToInt(float v) {
    if (!(v > -kFarthestPixel)) return -static_cast<int>(kFarthestPixel);
    if (v > kFarthestPixel) return static_cast<int>(kFarthestPixel);
    const int truncated = static_cast<int>(v);
    return static_cast<float>(truncated) > v ? truncated - 1 : truncated;
}

// Halves away from zero. The part after the point, V minus its truncation, is exact.
inline int RoundToInt(float v) {
    if (!(v > -kFarthestPixel)) return -static_cast<int>(kFarthestPixel);
    if (v > kFarthestPixel) return static_cast<int>(kFarthestPixel);
    const int truncated = static_cast<int>(v);
    const float rest = v - static_cast<float>(truncated);
    return rest >= 0.5f ? truncated + 1 : rest <= -0.5f ? truncated - 1 : truncated;
}

}  // namespace pn
