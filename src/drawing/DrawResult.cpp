// Text form of a stroke's measurements for the "draw result:" log line.
#include "drawing/DrawResult.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace pn {

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buffer[64];
    const float magnitude = std::fabs(value);
    if (magnitude >= 1e-5f && magnitude < 1e15f) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
        return std::string(buffer, end);
    }
    // Shortest digits in exponent form, rewritten as mantissa "E" sign and two or more digits.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string text(buffer, end);
    const size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const char sign = text[e + 1];
    std::string digits = text.substr(e + 2);
    while (digits.size() > 2 && digits.front() == '0') digits.erase(digits.begin());
    return mantissa + "E" + sign + digits;
}

std::string DrawResult::ToString() const {
    return "DrawResult instance: { TotalCount: " + std::to_string(TotalCount) +
           ", CorrectCount: " + std::to_string(CorrectCount) + ", Distance: " + FormatFloat(Distance) +
           ", RectWidth: " + FormatFloat(RectWidth) + ", RectHeight: " + FormatFloat(RectHeight) + " }";
}

}  // namespace pn
