// Fuzzes what a remote-config server or the settings store can hand the game: list texts
// under each separator set, and server bodies read back as every value type.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/remoteconfig/ConfigValue.h"
#include "services/IntListText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::string_view separators : {",", ",;", ", ;"}) {
        const auto values = pn::ParseIntList(text, separators);
        if (pn::ParseIntList(pn::JoinIntList(values), ",") != values) __builtin_trap();
    }
    auto body = nlohmann::json::parse(text, nullptr, false);
    if (!body.is_discarded() && body.is_object()) {
        for (const auto& [key, value] : body.items()) {
            pn::ConfigValue read(value, pn::ConfigValueSource::Remote);
            (void)read.AsDouble();
            (void)read.AsInt64();
            (void)read.AsBool();
            if (auto listText = read.AsText()) (void)pn::ParseIntList(*listText, ",;");
        }
    }
    return 0;
}
