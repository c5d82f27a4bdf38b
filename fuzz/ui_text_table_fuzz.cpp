// Fuzzes the UI text table reader and the placeholders: any bytes as ui/texts.json either
// give a table whose every text fills with its samples, or one error line naming the file;
// the same bytes as a picture template fill or give a reason. Never a crash or an escaping
// exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ui/Placeholders.h"
#include "platform/ui/UiTextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const pn::UiTextTable table = pn::ParseUiTextTable(bytes, "texts.json");
    if (!table.Ok() && !table.entries.empty()) std::abort();  // a refused table holds nothing
    for (const auto& [key, entry] : table.entries)
        for (const bool japanese : {false, true})
            // The reader refuses a placeholder without a sample, so every text fills.
            if (!pn::FillPlaceholders(entry.In(japanese), entry.sample).Ok()) std::abort();
    const pn::PlaceholderValues values{{"width", "480"}, {"height", "-7"}, {"fill", "#5BBF7A"}};
    const pn::FilledText filled = pn::FillPlaceholders(bytes, values);
    // Braces outside a placeholder are refused, and the values hold none.
    if (filled.Ok() && filled.text.find_first_of("{}") != std::string::npos) std::abort();
    std::string error;
    pn::PlaceholderNames(bytes, error);
    return 0;
}
