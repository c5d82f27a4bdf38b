// Laying text out: per-character fallback to the Japanese font, and characters neither has;
// the Japanese font opened at a size only once a line there needs it, with the same line
// heights and layouts either way.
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

TEST(TextFonts, LinesAndLineHeightsAreTheSameWhetherJapaneseWasDrawnFirstOrNot) {
    const int sizes[] = {9, 16, 33, 58, 120};
    TextFonts latinFirst, japaneseFirst;
    ASSERT_TRUE(latinFirst.Ready() && japaneseFirst.Ready());
    for (const bool bold : {false, true})
        for (const int size : sizes) latinFirst.LineHeight(size, bold);  // asked before any Japanese is drawn
    for (const bool bold : {false, true})
        for (const int size : sizes) {
            SCOPED_TRACE(std::to_string(size) + (bold ? " bold" : ""));
            const TextFonts::Extent first = japaneseFirst.Measure("WWWWできた", size, bold);
            EXPECT_EQ(latinFirst.Measure("WWWWできた", size, bold).width, first.width);
            EXPECT_EQ(latinFirst.Measure("WWWWできた", size, bold).height, first.height);
            EXPECT_EQ(latinFirst.LineHeight(size, bold), japaneseFirst.LineHeight(size, bold));
            EXPECT_GE(latinFirst.LineHeight(size, bold), size);
        }
}

}  // namespace
}  // namespace pn
