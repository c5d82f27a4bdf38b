// Escaping of outside text for one-line error messages.
#include "app/TerminalText.h"

#include "platform/render/Utf8.h"

namespace pn {

// Walks the text one code point at a time, copying printable ones unchanged and spelling out the
// bytes of the others. A backslash is copied as it stands, so the result is for reading and cannot
// be reliably turned back.
std::string EscapeForTerminal(std::string_view text) {
    std::string escaped;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        bool valid = true;
        const uint32_t codePoint = NextCodePoint(text, at, &valid);
        const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
        if (valid && !control) {
            escaped.append(text.substr(start, at - start));
            continue;
        }
        // Escapes by byte, not by code point: a line feed becomes \x0a, and U+0085 becomes
        // \xc2\x85.
        for (size_t i = start; i < at; ++i) {
            static constexpr char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(text[i]);
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        }
    }
    return escaped;
}

}  // namespace pn
