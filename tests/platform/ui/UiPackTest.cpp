// The UI part of the content pack: placeholders filled as templates ask, the text table read
// strictly and looked up in the player's language, and UI pictures read from the pack with a
// blank stand-in and one error line when one cannot be.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/ContentFile.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/ui/Placeholders.h"
#include "platform/ui/UiArt.h"
#include "platform/ui/UiTexts.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// Covers both halves of filling: FillPlaceholders, which returns either the filled text or an
// error, and PlaceholderNames, which lists the names a template needs without any values.
TEST(Placeholders, FillNamesAndWholeNumberArithmeticOrRefuseWithTheReason) {
    const PlaceholderValues values{{"level", "12"}, {"height", "161"}, {"fill", "#5BBF7A"}};
    struct Case {
        const char* text;
        const char* filled;  // empty: refused
        const char* error;   // part of the reason
    };
    // Arithmetic runs strictly left to right in whole numbers, with no precedence for division.
    // {height / 2 - 4} is 161 / 2 = 80, then 76, and {height - level / 2} is 149 / 2 = 74, where
    // the usual precedence would give 155. The overflow case multiplies 12 by 2 to the power 62,
    // past the signed 64-bit range. A refusal yields an empty text, not a partly filled one.
    const Case cases[] = {
        {"Level{level}", "Level12", ""},
        {"no placeholder", "no placeholder", ""},
        {"rx=\"{height / 2 - 4}\" fill=\"{fill}\"", "rx=\"76\" fill=\"#5BBF7A\"",
         ""},  // left to right, whole
        {"{level * 3 + 1}{level}", "3712", ""},
        {"{height - level / 2}", "74", ""},  // (161 - 12) / 2
        {"{ level }", "12", ""},
        {"{size}", "", "placeholder {size} has no value"},
        {"{fill - 8}", "", "is not a whole number"},
        {"{level / 0}", "", "is not a name with whole-number arithmetic"},
        {"{level - width}", "", "placeholder {width} has no value"},
        {"{level * 4611686018427387904}", "", "placeholder {level} overflows a 64-bit whole number"},
        {"{level % 2}", "", "is not a name with whole-number arithmetic"},
        {"{2x}", "", "does not start with a name"},
        {"Level{level", "", "never closed"},
        {"Level}", "", "closes no placeholder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FilledText filled = FillPlaceholders(c.text, values);
        EXPECT_EQ(filled.text, c.filled);
        // An empty expected error marks a case that must succeed. This check is what catches an
        // unexpected refusal, because searching for an empty string below matches any error.
        EXPECT_EQ(filled.Ok(), !*c.error);
        EXPECT_NE(filled.error.find(c.error), std::string::npos) << filled.error;
    }
    std::string error;
    // Names come in order of first use and once each, so the second w adds nothing. The operand r
    // counts as a name, while the numbers 8 and 2 do not.
    EXPECT_EQ(PlaceholderNames("{w} {h - 8} {w / 2} {w - r}", error),
              (std::vector<std::string>{"w", "h", "r"}));
    EXPECT_EQ(error, "");
}

// Wraps the fields in a table holding the single text "next". The body goes in as it is, so it
// must be comma-separated with no trailing comma.
std::string Entry(const std::string& body) {
    return R"({"next": {)" + body + "}}";
}

// A valid box list to end an entry with, so that a case can break one other rule. It leaves out
// minSize, which lets the test below see the default.
constexpr const char* kBox =
    R"("boxes": [{"label": "NextLabel", "width": 300, "height": 110, "size": 76, "bold": true}])";

TEST(UiTextTable, ReadsEachTextWithItsBoxesAndRefusesWhatIsWrongNamingTheKey) {
    const UiTextTable good = ParseUiTextTable(
        Entry(R"("en": "Day {day}", "ja": "{day}日目", "sample": {"day": "999"}, )" + std::string(kBox)),
        "texts.json");
    ASSERT_TRUE(good.Ok()) << good.error;
    const UiTextEntry& next = good.entries.at("next");
    // True selects the Japanese text. It comes back with its placeholder unfilled, since filling
    // happens only at lookup.
    EXPECT_EQ(next.In(true), "{day}日目");
    ASSERT_EQ(next.boxes.size(), 1u);
    EXPECT_EQ(next.boxes[0].label, "NextLabel");
    EXPECT_EQ(next.boxes[0].width, 300);
    EXPECT_EQ(next.boxes[0].minFontSize, 76) << "without minSize the text may not shrink";

    struct Case {
        const char* name;
        std::string json;
        const char* error;
    };
    // A std::string, because the cases join it to raw literals with +, which does not work between
    // two plain character pointers.
    const std::string box = kBox;
    // Each case after the first is a well-formed entry with one rule broken, so the expected
    // reason can only come from that rule. In "shrinks upwards", for example, minSize 50 exceeds
    // size 40 and everything else is valid.
    const Case cases[] = {
        {"not JSON", "{", "texts.json: not a JSON object"},
        {"empty ja", Entry(R"("en": "Next", "ja": "", )" + box), "texts.json: text \"next\": ja is empty"},
        {"no en", Entry(R"("ja": "次へ", )" + box), "text \"next\": en is missing"},
        {"unknown field", Entry(R"("en": "Next", "ja": "次へ", "fr": "Suivant", )" + box),
         "unknown field \"fr\""},
        {"no box", Entry(R"("en": "Next", "ja": "次へ", "boxes": [])"), "names no box that shows it"},
        {"box without size",
         Entry(R"("en": "N", "ja": "N", "boxes": [{"label": "L", "width": 3, "height": 1, "bold": true}])"),
         "a box's size is not a number"},
        {"shrinks upwards",
         Entry(
             R"("en": "N", "ja": "N", "boxes": [{"label": "L", "width": 3, "height": 1, "size": 40, "minSize": 50, "bold": true}])"),
         "box L: minSize is above its size"},
        {"placeholder without sample", Entry(R"("en": "Day {day}", "ja": "Day {day}", )" + box),
         "en: placeholder {day} has no sample"},
        {"languages differ", Entry(R"("en": "Day {day}", "ja": "日目", "sample": {"day": "9"}, )" + box),
         "en and ja do not use the same placeholders"},
        {"sample fills nothing", Entry(R"("en": "Next", "ja": "次へ", "sample": {"day": "9"}, )" + box),
         "sample day fills no placeholder"},
    };
    for (const Case& c : cases) {
        const UiTextTable table = ParseUiTextTable(c.json, "texts.json");
        EXPECT_FALSE(table.Ok()) << c.name;
        EXPECT_NE(table.error.find(c.error), std::string::npos) << c.name << ": " << table.error;
        // A refused table keeps no entries, so a caller that ignores the error finds no half-read
        // texts in it.
        EXPECT_TRUE(table.entries.empty()) << c.name;
    }
}

// The language override and the installed table are global and outlive a test, so both are reset
// after each one. Otherwise a later test would look up its texts in this one's table or language.
class UiTextLookup : public ::testing::Test {
protected:
    void TearDown() override {
        Device::SetLanguageOverride("");
        InstallUiTextTable(std::nullopt);
    }
};

TEST_F(UiTextLookup, GivesThePlayersLanguageWithItsNumberFilledIn) {
    InstallUiTextTable(ParseUiTextTable(
        R"({"level": {"en": "Level{level}", "ja": "レベル{level}", "sample": {"level": "9"}, )" +
            std::string(kBox) + "}}",
        "texts.json"));
    // The language changes between lookups without installing the table again, so UiText must
    // choose the language at each call.
    Device::SetLanguageOverride("en");
    EXPECT_EQ(UiText("level", {{"level", "12"}}), "Level12");
    Device::SetLanguageOverride("ja");
    EXPECT_EQ(UiText("level", {{"level", "12"}}), "レベル12");
}

TEST_F(UiTextLookup, AMissingKeyOrValueShowsWhatThereIsWithOneErrorLine) {
    InstallUiTextTable(ParseUiTextTable(
        R"({"level": {"en": "Level{level}", "ja": "Level{level}", "sample": {"level": "9"}, )" +
            std::string(kBox) + "}}",
        "texts.json"));
    Device::SetLanguageOverride("en");
    LogCapture log;
    // An unknown key is shown as itself. Asking twice and counting one line checks that repeated
    // lookups, as from a label refreshed often, do not flood the log.
    EXPECT_EQ(UiText("next"), "next");
    EXPECT_EQ(UiText("next"), "next");
    EXPECT_EQ(log.Count("UI text \"next\" is not in the text table; its key is shown"), 1u);
    // The key exists but no value is passed, so the text is shown with its placeholder still in it
    // instead of being blanked.
    EXPECT_EQ(UiText("level"), "Level{level}");
    EXPECT_EQ(log.Count("UI text \"level\": placeholder {level} has no value"), 1u);
}

TEST_F(UiTextLookup, ABrokenTableShowsEveryKeyAfterOneErrorLineNamingTheFile) {
    testing::TempDir pack;
    // The folder must exist first: an ofstream does not create directories and would fail here
    // without a word. The temporary stream closes at the end of its statement, so the file is
    // complete before it is loaded.
    fs::create_directories(pack.Path() / "ui");
    std::ofstream(UiTextTableFile(pack.Path())) << R"({"next": {"en": "Next"}})";
    const UiTextTable table = LoadUiTextTable(pack.Path());
    EXPECT_EQ(table.error, UiTextTableFile(pack.Path()).string() + ": text \"next\": ja is missing");
    // Capturing starts after the load, so only lines from installing and looking up are counted.
    // Unlike a key absent from a good table, keys looked up in a broken one log nothing.
    LogCapture log;
    InstallUiTextTable(table);
    EXPECT_EQ(UiText("next"), "next");
    EXPECT_EQ(UiText("room.buy"), "room.buy");
    EXPECT_EQ(log.Lines().size(), 0u) << "an installed broken table was reported by whoever read it";
    // A missing file is also reported through the table's error, in the same way as a malformed
    // one.
    EXPECT_EQ(LoadUiTextTable(pack.Path() / "elsewhere").error,
              UiTextTableFile(pack.Path() / "elsewhere").string() + " does not exist");
}

// Gives each test its own pack folder and points the global picture loader at it. The ads
// subfolder is made up front because picture names may contain a slash, as "ads/button_face" does.
// TearDown runs before the members are destroyed, so the loader lets go of the folder while pack
// still exists.
class UiArtLoading : public ::testing::Test {
protected:
    testing::TempDir pack;
    void SetUp() override {
        fs::create_directories(pack.Path() / "ui" / "ads");
        UseUiArtPack(pack.Path());
    }
    void TearDown() override { UseUiArtPack({}); }
    void Write(const std::string& name, const std::string& svg) {
        std::ofstream(UiArtFile(pack.Path(), name)) << svg;
    }
};

TEST_F(UiArtLoading, APictureIsReadOnceAndATemplateFilledEachTime) {
    Write("gear",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><circle r="9"/></svg>)");
    Write("ads/button_face",
          R"(<svg width="{width}" height="{height}"><rect rx="{height / 2 - 3}" fill="{fill}"/></svg>)");
    const PictureRef gear = UiPicture("gear");
    EXPECT_EQ(gear->NaturalSize(), (Vec2{100, 100}));
    // With the file gone, the next request can only succeed from what was kept in memory.
    fs::remove(UiArtFile(pack.Path(), "gear"));
    EXPECT_EQ(UiPicture("gear")->Bytes(), gear->Bytes()) << "the file is read once";
    EXPECT_NE(UiPicture("gear"), gear) << "each use has its own picture, rasterised at its own size";
    const PictureRef face =
        UiTemplatePicture("ads/button_face", {{"width", "760"}, {"height", "130"}, {"fill", "#F06292"}});
    // The radius is worked out from the height: 130 / 2 - 3 = 62.
    EXPECT_EQ(face->Bytes(), R"(<svg width="760" height="130"><rect rx="62" fill="#F06292"/></svg>)");
}

TEST_F(UiArtLoading, WhatCannotBeShownGivesABlankPictureAndOneErrorLine) {
    Write("pill", R"(<svg width="{width}" height="{height}" fill="{colour}"/>)");
    LogCapture log;
    // The second round repeats every failure, so the counts below show that each is logged once
    // and not per request.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(UiPicture("gear")->Name(), "blank gear");
        // These parameters are accepted for "pill", but the file written above also uses {colour},
        // so the failure comes from filling the template.
        EXPECT_EQ(UiTemplatePicture(
                      "pill", {{"width", "1"}, {"height", "1"}, {"fill", "#000000"}, {"edge", "#000000"}})
                      ->Name(),
                  "blank pill");
        // No card file was written, yet the expected error is about the parameters: they are
        // checked before the file is looked for.
        EXPECT_EQ(UiTemplatePicture("card", {{"width", "1"}})->Name(), "blank card");
    }
    EXPECT_EQ(log.Count("UI picture " + UiArtFile(pack.Path(), "gear").string() +
                        " does not exist; a blank one is shown"),
              1u);
    EXPECT_EQ(log.Count("UI picture template " + UiArtFile(pack.Path(), "pill").string() +
                        ": placeholder {colour} has no value; a blank one is shown"),
              1u);
    EXPECT_EQ(log.Count("UI picture template card is asked for with other parameters than its listed ones"),
              1u);
    // Six failing requests leave three lines, one per distinct failure, and nothing else is
    // logged.
    EXPECT_EQ(log.Lines().size(), 3u);
}

// Does not use the fixture above, whose SetUp would create the ui folder that has to be absent
// here.
TEST(UiArtLoadingWithoutFolder, APackWithoutAUiFolderSaysSoOnce) {
    testing::TempDir pack;
    UseUiArtPack(pack.Path());
    LogCapture log;
    EXPECT_EQ(UiPicture("gear")->Name(), "blank gear");
    EXPECT_EQ(UiPicture("star")->Name(), "blank star");
    // Comparing the whole log shows that one line about the folder replaces a "does not exist"
    // line for each picture. The capture began after UseUiArtPack, so the line is written when a
    // picture is first asked for.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"content pack " + pack.Path().string() +
                                                    " has no ui folder; UI pictures are blank"});
    // There is no TearDown here, so the loader is reset by hand before pack goes out of scope.
    UseUiArtPack({});
}

}  // namespace
}  // namespace pn
