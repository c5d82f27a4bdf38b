// One value of the remote-config service as the game reads it: the activated remote value,
// else the registered default, else nothing. Each typed read says whether the value can be
// read as that type, so a caller can keep what it had instead of taking a made-up zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace pn {

enum class ConfigValueSource { Static, Default, Remote };  // Static: the key is unknown

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(nlohmann::json value, ConfigValueSource source) : _value(std::move(value)), _source(source) {}

    ConfigValueSource Source() const { return _source; }
    const nlohmann::json& Raw() const { return _value; }

    // A number, or a text that is one whole finite decimal number.
    std::optional<double> AsDouble() const;
    // An integer (also a number with no fraction, or a text of one) within 64 bits.
    std::optional<int64_t> AsInt64() const;
    // true/false, the integers 1/0, or the texts "true"/"false" in any case, "1"/"0".
    std::optional<bool> AsBool() const;
    // A text as it is; a number or bool as its JSON text. Lists, objects and null are not text.
    std::optional<std::string> AsText() const;

private:
    nlohmann::json _value;
    ConfigValueSource _source = ConfigValueSource::Static;
};

}  // namespace pn
