// Fuzzes the --config parser: any text is a configuration or one error line; never a crash
// or an escaping exception.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/AppConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const pn::AppConfigResult parsed = pn::ParseAppConfig(text);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        if (error->empty() || error->find('\n') != std::string::npos) __builtin_trap();
    }
    return 0;
}
