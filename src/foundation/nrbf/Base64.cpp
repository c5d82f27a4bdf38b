// Base64 both ways; the decoder rejects anything but whole, correctly padded quartets.
#include "foundation/nrbf/Base64.h"

#include <array>

namespace pn::nrbf {
namespace {

// Turns bytes into Base64 text and back, with one alphabet string behind both directions. The
// encoder indexes that string; the decoder looks characters up in a table built from it at compile
// time. Decoding gathers four characters into a 24-bit number and emits one to three bytes, and a
// single stray character or misplaced "=" makes the whole result absent.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Codes 0..63 are six-bit values, so the three special classes are negative.
constexpr int8_t kInvalid = -1;
constexpr int8_t kPadding = -2;
constexpr int8_t kSpace = -3;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kInvalid);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    table['='] = kPadding;
    for (char c : {' ', '\t', '\r', '\n'}) table[static_cast<uint8_t>(c)] = kSpace;
    return table;
}

constexpr std::array<int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes are left over: the single byte 0x4D gives indices 19 and 16, so "TQ==".
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t quartet = 0;
    int filled = 0;
    int padding = 0;
    bool ended = false;  // a padded quartet closes the text
    for (char c : text) {
        int8_t code = kDecode[static_cast<uint8_t>(c)];
        if (code == kSpace) continue;
        if (code == kInvalid || ended) return std::nullopt;
        if (code == kPadding) {
            // Padding may only fill the last one or two places of the final quartet.
            if (filled < 2) return std::nullopt;
            ++padding;
        } else {
            if (padding > 0) return std::nullopt;
            quartet = (quartet << 6) | static_cast<uint32_t>(code);
        }
        if (++filled < 4) continue;
        // Padded places count as zero bits: "TQ==" has gathered 0x4D0, shifted by 12 to 0x4D0000,
        // which yields the one byte 0x4D.
        quartet <<= 6 * padding;
        out.push_back(static_cast<uint8_t>(quartet >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(quartet >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(quartet));
        ended = padding > 0;
        quartet = 0;
        filled = 0;
    }
    // A text that stops inside a quartet is refused; an empty one decodes to no bytes.
    if (filled != 0) return std::nullopt;
    return out;
}

}  // namespace pn::nrbf
