// Looking UI texts up in the pack's table.
#include "platform/ui/UiTexts.h"

#include <set>

#include "platform/ContentFile.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

// Looks texts up in one process-wide table, which is loaded on the first lookup, then picks the
// Japanese or English text by the device language and fills its placeholders. A table that failed
// to load is kept too, so the failure is logged once and the load is not tried again until another
// table is installed.
struct InstalledTable {
    std::optional<UiTextTable> table;
    std::set<std::string, std::less<>> reported;  // keys whose problem was logged
};

InstalledTable& InstalledTexts() {
    static InstalledTable installed;
    return installed;
}

void ReportTextOnce(std::string_view key, const std::string& line) {
    if (InstalledTexts().reported.insert(std::string(key)).second) Log::Error(line);
}

}  // namespace

std::string UiText(UiTextKey key, const PlaceholderValues& values) {
    InstalledTable& installed = InstalledTexts();
    if (!installed.table) {
        installed.table = LoadUiTextTable(DefaultAssetsDir());
        if (!installed.table->Ok()) Log::Error(installed.table->error + "; UI texts show their keys");
    }
    const auto entry = installed.table->entries.find(key.Name());
    if (entry == installed.table->entries.end()) {
        // A failed load was already logged as a whole, so its missing keys add no lines.
        if (installed.table->Ok())
            ReportTextOnce(key.Name(), "UI text \"" + std::string(key.Name()) +
                                           "\" is not in the text table; its key is shown");
        return std::string(key.Name());
    }
    const std::string& text = entry->second.In(Device::Language() == "ja");
    FilledText filled = FillPlaceholders(text, values);
    if (!filled.Ok()) {
        ReportTextOnce(key.Name(), "UI text \"" + std::string(key.Name()) + "\": " + filled.error);
        return text;
    }
    return std::move(filled.text);
}

// Replacing the whole state also forgets the reported keys, so their problems are logged afresh.
void InstallUiTextTable(std::optional<UiTextTable> table) {
    InstalledTexts() = InstalledTable{std::move(table), {}};
}

}  // namespace pn
