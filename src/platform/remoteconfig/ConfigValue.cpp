// Typed reads of remote-config values. Texts are accepted for numbers and flags because
// remote-config consoles commonly store every value as text.
#include "platform/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace pn {
namespace {

// Converts one JSON value to the type asked for, or returns nullopt when it does not fit. Native
// JSON types are tried first; texts then go through Trim and, for numbers, ParseWhole, with
// IntegralDouble deciding whether a floating-point result can stand as an integer. Nothing is
// rounded to an integer or clamped.
std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Succeeds only if the entire trimmed text is consumed: " +5 " gives 5, while "12abc" stops at the
// "a" and is refused. The plus sign is removed by hand because std::from_chars does not accept
// one.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// 3.0 gives 3 and 3.5 gives nothing. The range test has to precede the cast, since casting a
// double that does not fit is undefined behaviour.
std::optional<int64_t> IntegralDouble(double d) {
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(d) || d != std::floor(d) || d >= limit || d < -limit) return std::nullopt;
    return static_cast<int64_t>(d);
}

}  // namespace

std::optional<double> ConfigValue::AsDouble() const {
    if (_value.is_number()) return _value.get<double>();
    if (_value.is_string()) {
        auto d = ParseWhole<double>(_value.get_ref<const std::string&>());
        // std::from_chars also reads "inf" and "nan", which are refused here.
        if (d && std::isfinite(*d)) return d;
    }
    return std::nullopt;
}

std::optional<int64_t> ConfigValue::AsInt64() const {
    // Must stay ahead of is_number_integer(), which is true for unsigned values too and would let
    // a large one wrap negative.
    if (_value.is_number_unsigned()) {
        auto u = _value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (_value.is_number_integer()) return _value.get<int64_t>();
    if (_value.is_number_float()) return IntegralDouble(_value.get<double>());
    if (_value.is_string()) {
        const auto& text = _value.get_ref<const std::string&>();
        // The integer parse goes first to keep every digit: "9007199254740993" read as a double
        // would end in 2. The double parse then covers texts such as "1e3", which gives 1000.
        if (auto i = ParseWhole<int64_t>(text)) return i;
        if (auto d = ParseWhole<double>(text)) return IntegralDouble(*d);
    }
    return std::nullopt;
}

std::optional<bool> ConfigValue::AsBool() const {
    if (_value.is_boolean()) return _value.get<bool>();
    // A float such as 1.0 is not an integer here, so it yields nullopt.
    if (_value.is_number_integer()) {
        auto i = _value.get<int64_t>();
        if (i == 0 || i == 1) return i == 1;
        return std::nullopt;
    }
    if (_value.is_string()) {
        std::string text(Trim(_value.get_ref<const std::string&>()));
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
    }
    return std::nullopt;
}

std::optional<std::string> ConfigValue::AsText() const {
    if (_value.is_string()) return _value.get<std::string>();
    if (_value.is_number() || _value.is_boolean()) return _value.dump();
    return std::nullopt;
}

}  // namespace pn
