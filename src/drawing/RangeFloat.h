// An inclusive range of one stroke measurement that a stage accepts.
#pragma once

namespace pn {

struct RangeFloat {
    float Max = 0;
    float Min = 0;

    // Both bounds are inside; NaN is never inside, and a range with Min > Max holds nothing.
    bool IsInner(float targetValue) const { return Min <= targetValue && targetValue <= Max; }

    bool operator==(const RangeFloat&) const = default;
};

}  // namespace pn
