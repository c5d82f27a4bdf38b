// The rating dialog: stars, submit, not now, where the player is sent, and the mail link.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/PercentEncoding.h"
#include "navigation/RatingPanel.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Tap.h"

namespace pn {
namespace {

// Percent encoding is checked first, because the mail link is built on it. The dialog tests then
// assemble a panel by hand from buttons, images and a label in an engine on a virtual clock, wire
// its fields and run one frame to start it. Taps go in through the buttons, and results are read
// back from colours, the settings store and the list of recorded URLs. The store and the URL list
// are reached through static calls, so the fixture installs a new store and counts URLs from a
// mark.
TEST(PercentEncode, KeepsOnlyTheUnreservedCharacters) {
    const struct {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"PaletteNest", "PaletteNest"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b:c\n", "a%20b%3Ac%0A"},
        {"/?&=+%", "%2F%3F%26%3D%2B%25"},
        {"\xE2\x9D\xA4", "%E2%9D%A4"},  // a heart: its UTF-8 bytes
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

class RatingPanelTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({})};
    RatingPanel* panel = nullptr;
    Text* submitLabel = nullptr;

    void SetUp() override {
        SettingsStore::Install(std::make_unique<MemorySettingsStore>());
        Device::SetRecordUrlsOnly(true);
        GameObject& object = engine.CreateObject("RatingPanel");
        panel = &object.AddComponent<RatingPanel>();
        // The order matters: index 0 is RatingStar1, so a rating of n is given by tapping _stars[n
        // - 1].
        for (int i = 0; i < 5; ++i) {
            GameObject& star = engine.CreateObject("RatingStar" + std::to_string(i + 1), &object);
            star.AddComponent<Image>();
            panel->_stars.push_back(Ref<Button>(star.AddComponent<Button>()));
        }
        GameObject& submit = engine.CreateObject("Submit", &object);
        panel->_submitBtn = Ref<Button>(submit.AddComponent<Button>());
        submitLabel = &engine.CreateObject("Label", &submit).AddComponent<Text>();
        panel->_notNowBtn = Ref<Button>(engine.CreateObject("NotNow", &object).AddComponent<Button>());
        panel->andURL = "https://store.example/palettenest";
        panel->supportMail = "help@example.org";
        // All fields must be wired before this frame, since the tests expect a started panel with
        // no star lit and Submit disabled.
        engine.Step(1.0 / 60);  // start-up
        // The recorded URLs are not cleared here, so this mark separates those of the running test
        // from earlier ones.
        opened = Device::OpenedUrls().size();
    }
    void TearDown() override { SettingsStore::Uninstall(); }

    // A click as the button gives it: only while it is interactable.
    static void Tap(const Ref<Button>& button) { testing::Tap(*button.Get()); }
    int LitStars() const {
        int lit = 0;
        for (const Ref<Button>& star : panel->_stars)
            if (star->GetGameObject().GetComponent<Image>()->color == panel->activeStarColor) ++lit;
        return lit;
    }
    // Copies the tail of the list from the mark on. It needs opened to be no larger than the list,
    // or the range would be invalid.
    std::vector<std::string> NewlyOpened() const {
        const auto& all = Device::OpenedUrls();
        return {all.begin() + static_cast<std::ptrdiff_t>(opened), all.end()};
    }
    bool Shown() const { return panel->GetGameObject().ActiveSelf(); }
    size_t opened = 0;
};

TEST_F(RatingPanelTest, SubmitIsUsableOnlyOnceAStarIsChosen) {
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FALSE(panel->_submitBtn->IsInteractable());
    EXPECT_EQ(submitLabel->color, panel->deactiveSubmitColor);
    Tap(panel->_submitBtn);
    EXPECT_FALSE(SettingsStore::Get().HasKey("ALREADY_RATED"));

    // Five stars, then two: the later tap replaces the choice and puts stars 3 to 5 out again.
    Tap(panel->_stars[4]);
    Tap(panel->_stars[1]);
    EXPECT_EQ(panel->Rate(), 2);
    EXPECT_EQ(LitStars(), 2);
    EXPECT_TRUE(panel->_submitBtn->IsInteractable());
    EXPECT_EQ(submitLabel->color, panel->activeSubmitColor);
}

TEST_F(RatingPanelTest, SubmitSendsLowRatingsToTheMailAndHighOnesToTheStore) {
    for (int stars : {1, 2, 3, 4, 5}) {
        // One panel serves all five rounds. A fresh store drops the ALREADY_RATED of the round
        // before, so the check below can only pass through this round's submit.
        SettingsStore::Install(std::make_unique<MemorySettingsStore>());
        opened = Device::OpenedUrls().size();
        // The submit of the round before hid the panel, so it is activated again before its stars
        // are tapped.
        panel->GetGameObject().SetActive(true);
        Tap(panel->_stars[static_cast<size_t>(stars - 1)]);
        Tap(panel->_submitBtn);
        EXPECT_EQ(SettingsStore::Get().GetInt("ALREADY_RATED"), 1) << stars;
        EXPECT_FALSE(Shown()) << stars;
        ASSERT_EQ(NewlyOpened().size(), 1u) << stars;
        // The limit lies between 3 and 4 stars. For the mail only the start of the URL is
        // compared, as rfind from position 0 can match nowhere else.
        if (stars < 4)
            EXPECT_EQ(NewlyOpened()[0].rfind("mailto:help@example.org?subject=PaletteNest&body=", 0), 0u);
        else
            EXPECT_EQ(NewlyOpened()[0], "https://store.example/palettenest");
    }
}

TEST_F(RatingPanelTest, NotNowOnlyHidesAndShowAsksAgainUntilRated) {
    Tap(panel->_stars[2]);
    Tap(panel->_notNowBtn);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(SettingsStore::Get().HasKey("ALREADY_RATED"));
    EXPECT_TRUE(NewlyOpened().empty());

    panel->Show();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(LitStars(), 3);  // showing again keeps the earlier choice
    Tap(panel->_submitBtn);
    // The submit stored ALREADY_RATED, so this call leaves the dialog hidden, unlike the one after
    // Not Now.
    panel->Show();
    EXPECT_FALSE(Shown());
}

TEST_F(RatingPanelTest, MailBodyListsTheDeviceWithAlignedLabels) {
    const std::string url = panel->MailerUrl();
    const std::string body =
        "\n\n-----------------------------\n\n"
        "Device   : " +
        Device::Model() +
        "\n"
        "OS       : " +
        Device::OperatingSystem() +
        "\n"
        "Ver      : 0.0.2\n"
        "Language : " +
        Device::LanguageName() + "\n";
    EXPECT_EQ(url, "mailto:help@example.org?subject=PaletteNest&body=" + PercentEncode(body));
    // Spells the encoded form out, because the comparison above uses PercentEncode for its
    // expected value and would not notice a change in it.
    EXPECT_NE(url.find("%0A%0A-----------------------------%0A%0ADevice%20%20%20%3A%20"), std::string::npos);
}

TEST(DeviceLanguageName, NamesLanguagesAsTheEngineDoes) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {{"ja", "Japanese"}, {"en-US", "English"}, {"pt_BR", "Portuguese"}, {"xx", "Unknown"}};
    // A region after a hyphen or an underscore does not affect the name, and a code that is not
    // known gives "Unknown" instead of an empty name.
    for (const auto& c : cases) {
        Device::SetLanguageOverride(c.code);
        EXPECT_EQ(Device::LanguageName(), c.name) << c.code;
    }
    Device::SetLanguageOverride("");
}

}  // namespace
}  // namespace pn
