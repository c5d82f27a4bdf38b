// UTF-8 decoding.
#include "platform/render/Utf8.h"

namespace pn {

// Decodes UTF-8 one code point per call, the lead byte telling how many continuation bytes follow.
// AT must be below the text's size on entry; each path moves it forward, so IsValidUtf8's loop
// ends.
uint32_t NextCodePoint(std::string_view text, size_t& at, bool* valid) {
    const auto malformed = [&] {
        if (valid) *valid = false;
        return uint32_t{0xFFFD};
    };
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    int extra = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++at;
        return malformed();
    }
    if (at + static_cast<size_t>(extra) >= text.size()) {
        at = text.size();
        return malformed();
    }
    for (int i = 1; i <= extra; ++i) {
        const uint8_t next = byte(at + static_cast<size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Stops at the offending byte, which may start the next character: E3 41 42 reads as
            // U+FFFD, then 41.
            at += static_cast<size_t>(i);
            return malformed();
        }
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (next & 0x3F);
    }
    at += static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsValidUtf8(std::string_view text) {
    bool valid = true;
    for (size_t at = 0; at < text.size();) NextCodePoint(text, at, &valid);
    return valid;
}

}  // namespace pn
