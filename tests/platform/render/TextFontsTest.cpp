// Laying text out: per-character fallback to the Japanese font, and characters neither has.
#include "platform/render/TextFonts.h"

#include <gtest/gtest.h>

namespace pn {
namespace {

TEST(TextFonts, MixedTextIsMeasuredRunByRunInTheFontThatDrawsIt) {
    TextFonts fonts;
    ASSERT_TRUE(fonts.Ready());
    const int latin = fonts.Measure("WWWW", 58, true).width;
    const int japanese = fonts.Measure("できた", 58, true).width;
    ASSERT_GT(latin, 0);
    ASSERT_GT(japanese, 0);
    // Exact equality holds only if each run is measured in its own font and the widths are added,
    // with no extra spacing or rounding where the font changes.
    EXPECT_EQ(fonts.Measure("WWWWできた", 58, true).width, latin + japanese);
    EXPECT_GT(fonts.Measure("WWWW", 58, true).width,
              fonts.Measure("WWWW", 58, false).width);  // bold is wider
    // Empty text and a zero size are valid input and measure as zero wide.
    EXPECT_EQ(fonts.Measure("", 58, true).width, 0);
    EXPECT_EQ(fonts.Measure("WWWW", 0, true).width, 0);
    EXPECT_GE(fonts.Measure("Done", 58, true).height, 58);
}

TEST(TextFonts, FindsTheFirstCharacterNoFontHas) {
    struct Case {
        const char* text;
        // Empty when every character has a glyph in one of the fonts, as for empty text. The third
        // case holds U+FFFFD and then U+10FFFD, so the expected value also proves that the search
        // stops at the first.
        std::optional<uint32_t> missing;
    };
    const Case cases[] = {
        {"Done!", std::nullopt},
        {"線をかこう！", std::nullopt},
        {"ok \xF3\xBF\xBF\xBD then \xF4\x8F\xBF\xBD", 0xFFFFD},  // supplementary private use
        {"", std::nullopt},
    };
    TextFonts fonts;
    ASSERT_TRUE(fonts.Ready());
    for (const Case& c : cases) EXPECT_EQ(fonts.FirstMissingGlyph(c.text, true), c.missing) << c.text;
}

}  // namespace
}  // namespace pn
