// Full-screen panels and dialogs through the real game: while one is up, no control of the
// stage screen beneath shows through it undimmed, and a tap on any of them does nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "drawing/stage/StageRun.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureRaster.h"

namespace pn::stage_test {
namespace {

// The stage screen's controls, with their centres in canvas units (y down).
struct Control {
    const char* name;
    int x, y;
};
constexpr Control kControls[] = {
    {"StageListOpenButton", 110, 150}, {"CollectionOpenButton", 262, 150}, {"RoomOpenButton", 105, 370},
    {"SettingsButton", 985, 1680},     {"HintButton", 975, 330},           {"NextButton", 540, 1680},
};

// What tells whether anything opened, closed or moved on.
constexpr const char* kWatched[] = {
    "collectionOpen", "stageListOpen", "roomOpen", "settingsOpen", "ratingShown", "offlineRewardShown",
    "skinPanelShown", "adShowing",     "level",    "coins",        "succeeded"};

std::optional<RgbaImage> Decode(const fs::path& file) {
    std::string why;
    PictureRef picture = Picture::Load(file, {});
    return picture ? RasterisePicture(*picture, 0, 0, why) : std::nullopt;
}

bool Alike(uint32_t a, uint32_t b) {
    for (int shift = 8; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 6)
            return false;
    return true;
}

class PanelsOverTheStage : public StageScenario {};

TEST_F(PanelsOverTheStage, NoControlBeneathAPanelShowsThroughOrReacts) {
    const struct {
        const char* name;
        int cleared;          // stored before the run
        const char* remote;   // served remote values, none when empty
        const char* open;     // the script that brings the panel up
        const char* shownBy;  // the state field that says it is up
        const char* ownOver;  // a control the panel's own button lies over, which takes its taps
        const char* alsoTap;  // a button of a panel left open beneath, if any
    } cases[] = {
        {"My Pens", 11, "", "tap CollectionOpenButton\n", "collectionOpen", "", ""},
        {"room", 11, "", "tap RoomOpenButton\n", "roomOpen", "StageListOpenButton", ""},
        {"stage list", 0, "", "tap StageListOpenButton\n", "stageListOpen", "", ""},
        {"rating", 3, "", "answer\nwait 1.2\n", "ratingShown", "", ""},
        {"settings", 0, "", "tap SettingsButton\n", "settingsOpen", "", ""},
        {"offline reward", 0, R"({"IsOfflineCoinActive": true})", "pause\nclock +7800\nresume\nframes 1\n",
         "offlineRewardShown", "", ""},
        {"offline reward over the stage list", 3, R"({"IsOfflineCoinActive": true})",
         "tap StageListOpenButton\npause\nclock +7800\nresume\nframes 1\n", "offlineRewardShown", "",
         "Day 2"},
        {"skin-get", 2, R"({"PenSkinProgressCount": 3})", "answer\nwait 1.2\n", "skinPanelShown", "", ""},
        {"interstitial", 4, "", "wait 31\nanswer\nwait 1.2\ntap NextButton\nwait 2.2\n", "adShowing", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        if (c.cleared > 0) StoreInt("ClearedLevel", c.cleared);
        const std::string shot = (dir / "").string();
        std::string script = "wait 2\nscreenshot " + shot + "plain.png\n" + c.open + "state\nscreenshot " +
                             shot + "open.png\n";
        for (const Control& control : kControls)
            if (control.name != std::string(c.ownOver)) script += std::string("tapif ") + control.name + "\n";
        if (c.alsoTap[0]) script += std::string("tapif ") + c.alsoTap + "\n";
        script += "state\n";
        const StageRun run = Play(script, c.remote[0] ? ServeRemote(c.remote) : std::string());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.states.size(), 2u) << run.log;
        const nlohmann::json& before = run.states[0];
        const nlohmann::json& after = run.states[1];
        ASSERT_TRUE(before[c.shownBy] == true || before[c.shownBy] == "interstitial") << before.dump();
        for (const char* field : kWatched) EXPECT_EQ(after[field], before[field]) << field;

        const std::optional<RgbaImage> plain = Decode(dir / "plain.png"), open = Decode(dir / "open.png");
        ASSERT_TRUE(plain && open);
        for (const Control& control : kControls) {
            if (control.name == std::string(c.ownOver)) continue;
            const int x = control.x * plain->width / 1080, y = control.y * plain->height / 1920;
            const bool shownOnThePlainScreen =
                !Alike(plain->PixelAt(x, y), plain->PixelAt(x, y - 75 * plain->height / 1920));
            if (!shownOnThePlainScreen) continue;
            EXPECT_FALSE(Alike(open->PixelAt(x, y), plain->PixelAt(x, y)))
                << control.name << " shows through";
        }
    }
}

}  // namespace
}  // namespace pn::stage_test
