// The text table's record of where each text is shown is the screens' own: every label it
// names is built with that rectangle, size and weight, and shows that text, and every label
// showing a text of the table is recorded, so the content check measures each text against
// every box the screens really give it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>

#include "app/GameContent.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/LoadingScene.h"
#include "drawing/content/ContentPack.h"
#include "economy/content/RoomContent.h"
#include "platform/ads/AdOverlays.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTexts.h"
#include "platform/window/Display.h"
#include "skins/content/SkinPack.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// TEXT as a pattern that takes any value where the entry has a placeholder.
std::regex PatternOf(const std::string& text) {
    std::string pattern;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{') {
            // Moves to the closing brace, and the loop's own step then passes it, so the
            // placeholder's name never reaches the pattern: "Buy {n} now" becomes "Buy .+ now".
            // The value must have at least one character.
            at = text.find('}', at);
            pattern += ".+";
        } else {
            // Characters with a meaning in a regex are escaped, so a text such as "Day (2)"
            // matches its own brackets instead of forming a group.
            if (std::string_view(".^$|()[]{}*+?\\").find(text[at]) != std::string_view::npos) pattern += '\\';
            pattern += text[at];
        }
    }
    return std::regex(pattern);
}

// A copy of what one label shows and how it looks, held by value because the engine that owns the
// label is gone by the time the tests compare it.
struct Label {
    std::string name;
    std::string text;
    float width, height, fontSize;
    bool bold;
};

std::vector<Label> LabelsOf(const Engine& engine) {
    std::vector<Label> labels;
    for (const GameObject* object : engine.Objects())
        if (const Text* text = object->GetComponent<Text>()) {
            const Rect r = object->Transform().LocalRect();
            labels.push_back({object->Name(), text->text, r.width, r.height, text->fontSize, text->bold});
        }
    return labels;
}

// Builds the screens once per test in the language given as the parameter, and gathers the labels
// of all of them into one list. The two tests then compare that list with the text table in both
// directions.
class UiTextBoxes : public ::testing::TestWithParam<const char*> {
protected:
    QuietLog quiet;
    testing::TempDir dir;
    std::vector<Label> labels;

    void SetUp() override {
        // Set before anything is built, so that the screens are assembled under the language being
        // tested.
        Device::SetLanguageOverride(GetParam());
        SettingsStore::Install(OpenSettingsStore(dir.Path()));
        GameContent content;
        const fs::path assets = DefaultAssetsDir();
        content.stages = LoadContentPack(assets).stages;
        content.room = LoadRoomContent(assets).room;
        content.skins = LoadSkinPack(assets).skins;
        content.packDir = assets;
        // The ad overlays and the banner are built into the same scene as the game, so their
        // labels are gathered along with the game's own.
        Build([&](Engine& e) {
            BuildGameScene(e, content);
            BuildInterstitialOverlay(e, 0, {});
            BuildRewardedOverlay(e, 0, {}, {});
            BuildBannerStrip(e, 0, 0xFFFFFFFF, BannerPosition::BottomCenter);
        });
        Build([](Engine& e) { BuildLoadingScene(e); });
    }
    // The store and the language override are set through static calls and outlive the fixture, so
    // they are undone here for the next test.
    void TearDown() override {
        SettingsStore::Uninstall();
        Device::SetLanguageOverride("");
    }
    // Runs one scene in an engine and display of its own and appends its labels to the list, so
    // the second call adds the loading screen without losing the game's labels.
    template <typename Scene>
    void Build(Scene scene) {
        Engine engine(WallClock::Virtual({}));
        DisplayOptions options;
        options.headless = true;
        std::unique_ptr<Display> display = Display::Create(options);
        display->Attach(engine);
        engine.RegisterScene("Scene", scene);
        engine.LoadSceneNow("Scene");
        engine.Step(1.0 / 60);
        // The labels are read after one frame and before Shutdown, while the scene's objects still
        // exist.
        for (Label& label : LabelsOf(engine)) labels.push_back(std::move(label));
        engine.Shutdown();
        display->Detach();
    }
};

TEST_P(UiTextBoxes, EveryBoxIsALabelTheScreensBuildWithThatTextAndLook) {
    const UiTextTable table = LoadUiTextTable(DefaultAssetsDir());
    ASSERT_TRUE(table.Ok()) << table.error;
    const bool japanese = std::string(GetParam()) == "ja";
    // A label may show any of the texts recorded for it (a switch's ON and OFF, a countdown
    // and what follows it); it is built showing one of them.
    std::map<std::string, std::vector<std::regex>> textsOf;
    for (const auto& [key, entry] : table.entries)
        for (const UiTextBox& box : entry.boxes) textsOf[box.label].push_back(PatternOf(entry.In(japanese)));
    for (const auto& [key, entry] : table.entries) {
        for (const UiTextBox& box : entry.boxes) {
            SCOPED_TRACE(key + " in " + box.label);
            // Two flags, so a failure tells a misspelt label name from a label whose size, weight
            // or text differs.
            bool named = false, found = false;
            for (const Label& label : labels) {
                if (label.name != box.label) continue;
                named = true;
                const auto& texts = textsOf[box.label];
                const bool showsOne = std::any_of(texts.begin(), texts.end(), [&](const std::regex& t) {
                    return std::regex_match(label.text, t);
                });
                // Several labels may share a name, and one that agrees in everything is enough.
                // The sizes are compared exactly, so the table must hold the very numbers the
                // screens use.
                found = found || (showsOne && label.width == box.width && label.height == box.height &&
                                  label.fontSize == box.fontSize && label.bold == box.bold);
            }
            EXPECT_TRUE(named) << "no screen builds a label " << box.label;
            EXPECT_TRUE(found) << box.label << " is not " << box.width << " x " << box.height << " at "
                               << box.fontSize << (box.bold ? " bold" : "") << " showing one of its texts";
        }
    }
}

// The opposite direction from the test above: it starts from the labels built and looks for their
// record. An entry made of nothing but a placeholder would become ".+" and claim nearly every
// label.
TEST_P(UiTextBoxes, EveryLabelShowingATableTextIsOneOfItsBoxes) {
    const UiTextTable table = LoadUiTextTable(DefaultAssetsDir());
    ASSERT_TRUE(table.Ok()) << table.error;
    const bool japanese = std::string(GetParam()) == "ja";
    for (const auto& [key, entry] : table.entries) {
        const std::regex shown = PatternOf(entry.In(japanese));
        for (const Label& label : labels) {
            if (!std::regex_match(label.text, shown)) continue;
            // Only the name is looked up here; size and weight are left to the test above.
            const bool recorded = std::any_of(entry.boxes.begin(), entry.boxes.end(),
                                              [&](const UiTextBox& box) { return box.label == label.name; });
            EXPECT_TRUE(recorded) << label.name << " shows \"" << label.text << "\" (" << key
                                  << ") but is not one of its boxes, so its fit is not proved";
        }
    }
}

// Every TEST_P above runs once per language, and the tests pick the Japanese side of an entry by
// comparing the parameter with "ja".
INSTANTIATE_TEST_SUITE_P(BothLanguages, UiTextBoxes, ::testing::Values("en", "ja"));

}  // namespace
}  // namespace pn
