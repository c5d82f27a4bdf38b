// Named placeholders in a UI text or a picture template. "{name}" is replaced by the value
// given for name; "{name - 8}", "{height / 2 - 4}" or "{width - height}" apply whole-number
// arithmetic (+ - * / on whole numbers and other values' names, left to right, dividing as C++
// divides whole numbers) to a whole-number value, so a template keeps a parametric shape's
// geometry while the code passes only its parameters.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pn {

using PlaceholderValues = std::map<std::string, std::string, std::less<>>;

struct FilledText {
    std::string text;
    std::string error;  // empty when every placeholder was filled

    bool Ok() const { return error.empty(); }
};

// TEXT with every placeholder replaced; the error names the first one that is malformed, has
// no value, or asks for arithmetic on a value that is not a whole number.
FilledText FillPlaceholders(std::string_view text, const PlaceholderValues& values);

// The names TEXT's placeholders use, each once, in order of first use; a malformed placeholder
// is named in ERROR.
std::vector<std::string> PlaceholderNames(std::string_view text, std::string& error);

}  // namespace pn
