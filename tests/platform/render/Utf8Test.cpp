// UTF-8 decoding: whole characters, and malformed or cut-off sequences read as U+FFFD.
#include "platform/render/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pn {
namespace {

TEST(Utf8, DecodesCharactersAndFlagsMalformedInput) {
    struct Case {
        std::string text;
        std::vector<uint32_t> codePoints;
        bool valid;
    };
    const Case cases[] = {
        {"Level12", {'L', 'e', 'v', 'e', 'l', '1', '2'}, true},
        {"\xE3\x81\x82\xC3\xA9", {0x3042, 0xE9}, true},  // あ é
        {"\xF0\x9F\x8E\xA8", {0x1F3A8}, true},           // four bytes
        {"\xEF\xBF\xBD", {0xFFFD}, true},                // a real replacement character
        {"a\xE3\x81", {'a', 0xFFFD}, false},             // cut off at the end
        {"\xC3(", {0xFFFD, '('}, false},                 // bad continuation byte
        {"\xFF!", {0xFFFD, '!'}, false},                 // not a lead byte
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> decoded;
        bool valid = true;
        for (size_t at = 0; at < c.text.size();) decoded.push_back(NextCodePoint(c.text, at, &valid));
        EXPECT_EQ(decoded, c.codePoints) << c.text;
        EXPECT_EQ(valid, c.valid) << c.text;
    }
}

}  // namespace
}  // namespace pn
