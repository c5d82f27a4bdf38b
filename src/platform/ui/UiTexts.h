// UI texts by key: UiText("next") is the text of the pack's table (UiTextTable.h) in the
// player's language, its placeholders filled. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Placeholders.h"
#include "platform/ui/UiPackIndex.h"
#include "platform/ui/UiTextTable.h"

namespace pn {

// The text of KEY in the player's language with VALUES in its placeholders. The table is read
// from the content pack on first use. A key the table lacks logs one error line and shows the
// key itself; a placeholder without a value logs one and shows the text unfilled.
std::string UiText(UiTextKey key, const PlaceholderValues& values = {});

// Tests: use TABLE from now on; without one, read the pack's again on next use.
void InstallUiTextTable(std::optional<UiTextTable> table);

}  // namespace pn
