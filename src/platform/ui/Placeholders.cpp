// Placeholder parsing and filling.
#include "platform/ui/Placeholders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace pn {
namespace {

// One arithmetic step: the operator and its operand, a whole number or another value's name.
struct ArithmeticStep {
    char op;
    int64_t number;
    std::string name;  // empty: the number
};

// One "{...}" placeholder: the name, then arithmetic steps applied in order.
struct PlaceholderExpression {
    std::string name;
    // Empty for a bare name, whose value is then inserted as text without being read as a number.
    std::vector<ArithmeticStep> steps;
};

bool IsNameChar(char c) {
    // The cast matters because isalnum is undefined for negative values, which bytes outside ASCII
    // have where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

void SkipSpaces(std::string_view text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// BODY is what lies between the braces; empty error when it is well formed.
std::optional<PlaceholderExpression> ParsePlaceholder(std::string_view body, std::string& error) {
    PlaceholderExpression expression;
    size_t at = 0;
    SkipSpaces(body, at);
    const size_t nameStart = at;
    while (at < body.size() && IsNameChar(body[at])) ++at;
    expression.name = std::string(body.substr(nameStart, at - nameStart));
    // The first term has to be a name, so "{8 - width}" is refused here.
    if (expression.name.empty() || std::isdigit(static_cast<unsigned char>(expression.name[0]))) {
        error = "placeholder {" + std::string(body) + "} does not start with a name";
        return std::nullopt;
    }
    // Each turn reads one operator with its operand. The body may end only before an operator: "{a
    // - 3}" returns on the second turn, while "{a b}" breaks at the b and falls to the error
    // below.
    while (true) {
        SkipSpaces(body, at);
        if (at == body.size()) return expression;
        const char op = body[at];
        if (op != '+' && op != '-' && op != '*' && op != '/') break;
        ++at;
        SkipSpaces(body, at);
        ArithmeticStep step{op, 0, ""};
        if (at < body.size() && std::isalpha(static_cast<unsigned char>(body[at]))) {
            const size_t start = at;
            while (at < body.size() && IsNameChar(body[at])) ++at;
            step.name = std::string(body.substr(start, at - start));
        } else {
            // Parsing takes a leading minus, so "{a - -3}" adds 3. A missing operand or one beyond
            // 64 bits sets ec. A literal zero divisor is refused here, a named one only at
            // evaluation, when its value is known.
            const auto [end, ec] = std::from_chars(body.data() + at, body.data() + body.size(), step.number);
            if (ec != std::errc() || (op == '/' && step.number == 0)) break;
            at = static_cast<size_t>(end - body.data());
        }
        expression.steps.push_back(std::move(step));
    }
    error = "placeholder {" + std::string(body) + "} is not a name with whole-number arithmetic";
    return std::nullopt;
}

// Calls EACH with every placeholder's body and its span in TEXT; false with ERROR on an
// unclosed brace or a stray closing one.
template <typename Each>
bool ForEachPlaceholder(std::string_view text, std::string& error, Each each) {
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '}') {
            error = "a '}' closes no placeholder";
            return false;
        }
        if (text[at] != '{') continue;
        const size_t close = text.find('}', at);
        // npos is the largest size, so having no further '{' passes this test. In "{a{b}" the
        // second brace at 2 comes before the close at 4, so nesting is refused.
        if (close == std::string_view::npos || text.find('{', at + 1) < close) {
            error = "a placeholder's '{' is never closed";
            return false;
        }
        // A false from the callback ends the walk; the callback has then set the error itself.
        if (!each(text.substr(at + 1, close - at - 1), at, close + 1)) return false;
        // Leaves the closing brace to the loop's own step; otherwise it would be met next and
        // reported as stray.
        at = close;
    }
    return true;
}

// NUMBER op= OPERAND; false when the result does not fit (OPERAND is not 0 for a division).
bool Apply(char op, int64_t operand, int64_t& number) {
    switch (op) {
        case '+':
            // The builtins return true on overflow and still store the wrapped result, so NUMBER
            // is meaningless after a false.
            return !__builtin_add_overflow(number, operand, &number);
        case '-':
            return !__builtin_sub_overflow(number, operand, &number);
        case '*':
            return !__builtin_mul_overflow(number, operand, &number);
        default:
            // The one quotient that does not fit: the positive counterpart of INT64_MIN is one
            // above the maximum.
            if (operand == -1 && number == INT64_MIN) return false;
            number /= operand;
            return true;
    }
}

// NAME's value as a whole number; null with ERROR when it has none or is not one.
std::optional<int64_t> WholeValue(const std::string& name, const PlaceholderValues& values,
                                  std::string& error) {
    const auto value = values.find(name);
    if (value == values.end()) {
        error = "placeholder {" + name + "} has no value";
        return std::nullopt;
    }
    int64_t number = 0;
    const std::string& text = value->second;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number has to fill the whole text, so "12px", " 12" and an empty value are all refused.
    if (ec != std::errc() || end != text.data() + text.size()) {
        error = "placeholder {" + name + "} does arithmetic on \"" + text + "\", which is not a whole number";
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> EvaluatePlaceholder(const PlaceholderExpression& expression,
                                               const PlaceholderValues& values, std::string& error) {
    // Without steps the value goes in untouched: "007" stays "007" for {n}, whereas {n + 0} gives
    // "7".
    if (expression.steps.empty()) {
        const auto value = values.find(expression.name);
        if (value != values.end()) return value->second;
        error = "placeholder {" + expression.name + "} has no value";
        return std::nullopt;
    }
    auto number = WholeValue(expression.name, values, error);
    if (!number) return std::nullopt;
    // Steps run in written order with no precedence: with a at 4, "{a + 2 * 3}" gives 18, not 10.
    // Every intermediate result has to fit, even if a later step would bring it back in range.
    for (const ArithmeticStep& step : expression.steps) {
        int64_t operand = step.number;
        if (!step.name.empty()) {
            const auto named = WholeValue(step.name, values, error);
            if (!named) return std::nullopt;
            operand = *named;
        }
        // Only a named operand can be 0 here, since parsing refuses a literal one, so step.name is
        // never empty in the message.
        if (step.op == '/' && operand == 0) {
            error = "placeholder {" + expression.name + "} divides by " + step.name + ", which is 0";
            return std::nullopt;
        }
        if (!Apply(step.op, operand, *number)) {
            error = "placeholder {" + expression.name + "} overflows a 64-bit whole number";
            return std::nullopt;
        }
    }
    return std::to_string(*number);
}

}  // namespace

FilledText FillPlaceholders(std::string_view text, const PlaceholderValues& values) {
    FilledText filled;
    // The end of the last placeholder replaced, and so the start of the plain text still to be
    // copied.
    size_t copied = 0;
    const bool ok =
        ForEachPlaceholder(text, filled.error, [&](std::string_view body, size_t from, size_t to) {
            const auto expression = ParsePlaceholder(body, filled.error);
            if (!expression) return false;
            const auto result = EvaluatePlaceholder(*expression, values, filled.error);
            if (!result) return false;
            // For "ab{x}c" with x at 7, this appends "ab", then the value, and moves copied to 5;
            // the tail "c" follows after the walk. Inserted values are not scanned again, so
            // braces in them stay as text.
            filled.text.append(text.substr(copied, from - copied));
            filled.text += *result;
            copied = to;
            return true;
        });
    if (!ok) {
        // Drops what was filled before the failure, so a caller never gets half a text along with
        // an error.
        filled.text.clear();
        return filled;
    }
    filled.text.append(text.substr(copied));
    return filled;
}

// ERROR is written only on failure, so it has to come in empty for the caller to tell success. The
// names gathered before a malformed placeholder are still returned.
std::vector<std::string> PlaceholderNames(std::string_view text, std::string& error) {
    std::vector<std::string> names;
    ForEachPlaceholder(text, error, [&](std::string_view body, size_t, size_t) {
        const auto expression = ParsePlaceholder(body, error);
        if (!expression) return false;
        auto add = [&](const std::string& name) {
            // A linear search keeps the order of first use, which a sorted set would lose: "{width
            // - height}" gives width, then height.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        };
        add(expression->name);
        for (const ArithmeticStep& step : expression->steps)
            if (!step.name.empty()) add(step.name);
        return true;
    });
    return names;
}

}  // namespace pn
