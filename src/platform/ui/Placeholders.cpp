// Placeholder parsing and filling.
#include "platform/ui/Placeholders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace pn {
namespace {

// One "{...}" placeholder: the name, then arithmetic steps applied in order.
struct PlaceholderExpression {
    std::string name;
    std::vector<std::pair<char, int64_t>> steps;
};

void SkipSpaces(std::string_view text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// BODY is what lies between the braces; empty error when it is well formed.
std::optional<PlaceholderExpression> ParsePlaceholder(std::string_view body, std::string& error) {
    PlaceholderExpression expression;
    size_t at = 0;
    SkipSpaces(body, at);
    const size_t nameStart = at;
    while (at < body.size() && (std::isalnum(static_cast<unsigned char>(body[at])) || body[at] == '_')) ++at;
    expression.name = std::string(body.substr(nameStart, at - nameStart));
    if (expression.name.empty() || std::isdigit(static_cast<unsigned char>(expression.name[0]))) {
        error = "placeholder {" + std::string(body) + "} does not start with a name";
        return std::nullopt;
    }
    while (true) {
        SkipSpaces(body, at);
        if (at == body.size()) return expression;
        const char op = body[at];
        if (op != '+' && op != '-' && op != '*' && op != '/') break;
        ++at;
        SkipSpaces(body, at);
        int64_t operand = 0;
        const auto [end, ec] = std::from_chars(body.data() + at, body.data() + body.size(), operand);
        if (ec != std::errc() || (op == '/' && operand == 0)) break;
        at = static_cast<size_t>(end - body.data());
        expression.steps.emplace_back(op, operand);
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
        if (close == std::string_view::npos || text.find('{', at + 1) < close) {
            error = "a placeholder's '{' is never closed";
            return false;
        }
        if (!each(text.substr(at + 1, close - at - 1), at, close + 1)) return false;
        at = close;
    }
    return true;
}

std::optional<std::string> Evaluate(const PlaceholderExpression& expression, const std::string& value,
                                    std::string& error) {
    if (expression.steps.empty()) return value;
    int64_t number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec != std::errc() || end != value.data() + value.size()) {
        error = "placeholder {" + expression.name + "} does arithmetic on \"" + value +
                "\", which is not a whole number";
        return std::nullopt;
    }
    for (const auto& [op, operand] : expression.steps) {
        if (op == '+') number += operand;
        if (op == '-') number -= operand;
        if (op == '*') number *= operand;
        if (op == '/') number /= operand;
    }
    return std::to_string(number);
}

}  // namespace

FilledText FillPlaceholders(std::string_view text, const PlaceholderValues& values) {
    FilledText filled;
    size_t copied = 0;
    const bool ok =
        ForEachPlaceholder(text, filled.error, [&](std::string_view body, size_t from, size_t to) {
            const auto expression = ParsePlaceholder(body, filled.error);
            if (!expression) return false;
            const auto value = values.find(expression->name);
            if (value == values.end()) {
                filled.error = "placeholder {" + expression->name + "} has no value";
                return false;
            }
            const auto result = Evaluate(*expression, value->second, filled.error);
            if (!result) return false;
            filled.text.append(text.substr(copied, from - copied));
            filled.text += *result;
            copied = to;
            return true;
        });
    if (!ok) {
        filled.text.clear();
        return filled;
    }
    filled.text.append(text.substr(copied));
    return filled;
}

std::vector<std::string> PlaceholderNames(std::string_view text, std::string& error) {
    std::vector<std::string> names;
    ForEachPlaceholder(text, error, [&](std::string_view body, size_t, size_t) {
        const auto expression = ParsePlaceholder(body, error);
        if (!expression) return false;
        if (std::find(names.begin(), names.end(), expression->name) == names.end())
            names.push_back(expression->name);
        return true;
    });
    return names;
}

}  // namespace pn
