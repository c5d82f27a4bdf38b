// UTF-8 decoding shared by text rendering and the content checker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pn {

// Decodes one code point of TEXT at AT and advances AT past it. A malformed or cut-off
// sequence reads as U+FFFD and, when VALID is given, sets *VALID to false.
uint32_t NextCodePoint(std::string_view text, size_t& at, bool* valid = nullptr);

// Whether all of TEXT is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace pn
