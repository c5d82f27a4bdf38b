// Pen skins through the real game, headless: presents won after a phase of levels, the
// skin-get panel, the collection screen, and what is kept after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "drawing/stage/StageRun.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureRaster.h"

namespace pn::stage_test {
namespace {

constexpr const char* kStatesKey = "PenSkinUnlockStates";
constexpr const char* kSelectedKey = "PenSkinSelectedId";

class SkinScenario : public StageScenario {
protected:
    static std::string SolveLevels(int count) {
        std::string script;
        for (int i = 0; i < count; ++i) script += kSolveAndNext;
        return script;
    }
    // The colour 0xRRGGBB of the pixel at canvas point (X, Y) of a screenshot at 540 x 960.
    static uint32_t PixelAt(const fs::path& png, int x, int y) {
        const PictureRef picture = Picture::FromBytes(Read(png), png.string());
        std::string why;
        const auto image = picture ? RasterisePicture(*picture, 0, 0, why) : std::nullopt;
        if (!image) return 0xFFFFFFFFu;
        return image->PixelAt(x * image->width / 1080, y * image->height / 1920) >> 8;
    }
};

TEST_F(SkinScenario, AFetchedCountOfThreeHandsOutTheSecondPenAtLevelThree) {
    const StageRun run = Play("wait 2\nstate\n" + SolveLevels(2) +
                                  "state\nanswer\nframes 2\nstate\nwait 0.8\nstate\nwait 0.15\nstate\n"
                                  "tap SkinGetButton\nstate\n",
                              ServeRemote(R"({"PenSkinProgressCount": 3})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 6u) << run.log;
    EXPECT_EQ(run.states[0]["remoteFetched"], true);
    EXPECT_EQ(run.states[0]["progressIndex"], 0);
    EXPECT_EQ(run.states[1]["level"], 3);
    EXPECT_EQ(run.states[1]["progressIndex"], 2);  // the present
    EXPECT_EQ(run.states[1]["unlockedSkins"], nlohmann::json::array({0}));

    // At the success the pen is unlocked and in use; its panel follows 0.9 s later.
    EXPECT_EQ(run.states[2]["succeeded"], true);
    EXPECT_EQ(run.states[2]["selectedSkin"], 1);
    EXPECT_EQ(run.states[2]["unlockedSkins"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(run.states[2]["skinPanelShown"], false);
    EXPECT_EQ(run.states[3]["skinPanelShown"], false);
    EXPECT_EQ(run.states[4]["skinPanelShown"], true);
    EXPECT_EQ(run.states[5]["skinPanelShown"], false);

    // The next launch sets level 4 up with the count fetched before: the first of a new row of
    // three, before and after this launch's own fetch lands.
    const StageRun again = Play("state\nwait 2\nstate\n", ServeRemote(R"({"PenSkinProgressCount": 3})"));
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.states.at(0)["selectedSkin"], 1);
    EXPECT_EQ(again.states.at(0)["unlockedSkins"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(again.states.at(0)["level"], 4);
    EXPECT_EQ(again.states.at(0)["progressIndex"], 0);
    EXPECT_EQ(again.states.at(1)["progressIndex"], 0);
}

// Offline the cached count sets up the first level's row, and no fetch follows: that level's
// present comes all the same.
TEST_F(SkinScenario, ACachedCountAppliedOfflineRefitsTheRowOfTheFirstLevel) {
    const StageRun online = Play("wait 2\nstate\n", ServeRemote(R"({"PenSkinProgressCount": 3})"));
    ASSERT_EQ(online.exitCode, 0) << online.err;
    ASSERT_EQ(online.states.at(0)["remoteFetched"], true);
    StoreInt("ClearedLevel", 2);

    const StageRun offline = Play("wait 2\nstate\nanswer\nwait 1.2\nstate\n");
    ASSERT_EQ(offline.exitCode, 0) << offline.err;
    ASSERT_EQ(offline.states.size(), 2u) << offline.log;
    EXPECT_EQ(offline.states[0]["remoteFetched"], false);
    EXPECT_EQ(offline.states[0]["level"], 3);
    EXPECT_EQ(offline.states[0]["progressIndex"], 2) << "the present of a row of three";
    EXPECT_EQ(offline.states[1]["unlockedSkins"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(offline.states[1]["selectedSkin"], 1);
    EXPECT_EQ(offline.states[1]["skinPanelShown"], true);
}

// Switching pens in the 0.9 s before the panel shows leaves the panel naming the gift.
TEST_F(SkinScenario, TheSkinGetPanelNamesThePenJustWonNotTheOneInUse) {
    const StageRun run = Play("wait 2\n" + SolveLevels(2) +
                                  "answer\nframes 2\ntap CollectionOpenButton\ntap CollectionSkin0\n"
                                  "tap CollectionCloseButton\nstate\nwait 1\nstate\n",
                              ServeRemote(R"({"PenSkinProgressCount": 3})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u) << run.log;
    EXPECT_EQ(run.states[0]["unlockedSkins"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(run.states[0]["selectedSkin"], 0);
    EXPECT_EQ(run.states[0]["skinPanelName"], nullptr);
    EXPECT_EQ(run.states[1]["skinPanelShown"], true);
    EXPECT_EQ(run.states[1]["skinPanelName"], "Strawberry");
}

TEST_F(SkinScenario, TenLevelsWinTheSecondPenWhichTheCollectionShowsAndDraws) {
    // A stroke held down mid-screen on a fresh start, with the starter pen.
    const StageRun starter = Play("down 300 1000\nmove 500 1000\nmove 700 1000\nscreenshot " +
                                  (dir / "starter.png").string() + "\nup 700 1000\n");
    ASSERT_EQ(starter.exitCode, 0) << starter.err;

    const StageRun run = Play(SolveLevels(9) + "state\n" + SolveLevels(1) + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states.at(0)["unlockedSkins"], nlohmann::json::array({0}));
    EXPECT_EQ(run.states.at(0)["progressIndex"], 9);
    EXPECT_EQ(run.states.at(1)["level"], 11);
    EXPECT_EQ(run.states.at(1)["selectedSkin"], 1);
    EXPECT_EQ(run.states.at(1)["unlockedSkins"], nlohmann::json::array({0, 1}));
    EXPECT_EQ(run.states.at(1)["progressIndex"], 0);
    const nlohmann::json prefs = Stored();
    EXPECT_EQ(prefs[kSelectedKey]["value"], 1);
    nlohmann::json expected;
    for (int id = 0; id < 12; ++id) expected[std::to_string(id)] = id <= 1;
    EXPECT_EQ(prefs[kStatesKey]["decoded"], expected) << prefs.dump();

    // The collection: skin 0 and 1 open, the rest locked; a tap on a locked one does nothing.
    const StageRun collection = Play(
        "down 300 1000\nmove 500 1000\nmove 700 1000\nscreenshot " + (dir / "strawberry.png").string() +
        "\nup 700 1000\ntap CollectionOpenButton\nstate\ntap CollectionSkin3\nstate\ntap CollectionSkin0\n"
        "state\ntap CollectionNextPage\nstate\ntap CollectionCloseButton\nstate\n");
    ASSERT_EQ(collection.exitCode, 0) << collection.err;
    EXPECT_EQ(collection.states.at(0)["collectionOpen"], true);
    EXPECT_EQ(collection.states.at(0)["collectionPage"], 1);
    EXPECT_EQ(collection.states.at(1)["selectedSkin"], 1);
    EXPECT_EQ(collection.states.at(2)["selectedSkin"], 0);
    EXPECT_EQ(collection.states.at(3)["collectionPage"], 2);
    EXPECT_EQ(collection.states.at(4)["collectionOpen"], false);

    const StageRun restarted = Play("state\n");
    EXPECT_EQ(restarted.states.at(0)["selectedSkin"], 0);

    // The line under the finger takes the pen's colour.
    EXPECT_EQ(PixelAt(dir / "starter.png", 500, 1000), 0x3D3447u);
    EXPECT_EQ(PixelAt(dir / "strawberry.png", 500, 1000), 0xE8435Fu);
}

TEST_F(SkinScenario, ASwipeAcrossTheCollectionTurnsItsPages) {
    const StageRun run = Play(
        "tap CollectionOpenButton\nstroke 850 900 250 900 over 0.3\nstate\nstroke 850 900 250 900 over "
        "0.3\nstate\n"
        "stroke 250 900 850 900 over 0.3\nstate\nstroke 500 900 560 900 over 0.3\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states.at(0)["collectionPage"], 2);
    EXPECT_EQ(run.states.at(1)["collectionPage"], 2);  // there is no third page
    EXPECT_EQ(run.states.at(2)["collectionPage"], 1);
    EXPECT_EQ(run.states.at(3)["collectionPage"], 1);  // too short to turn
    EXPECT_EQ(run.states.at(3)["wrongCount"], 0);      // the stage under the screen saw no stroke
}

TEST_F(SkinScenario, WithAPenEveryLevelTheRowGoesAwayOnceAllAreUnlocked) {
    const StageRun run =
        Play("wait 2\n" + SolveLevels(10) + "state\n" + SolveLevels(1) + "state\nanswer\nwait 1.2\nstate\n",
             ServeRemote(R"({"PenSkinProgressCount": 1})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states.at(0)["selectedSkin"], 10);
    EXPECT_EQ(run.states.at(0)["progressIndex"], 0);
    EXPECT_EQ(run.states.at(1)["level"], 12);
    EXPECT_EQ(run.states.at(1)["unlockedSkins"].size(), 12u);
    EXPECT_EQ(run.states.at(1)["progressIndex"], nullptr);  // hidden for good
    EXPECT_EQ(run.states.at(2)["succeeded"], true);
    EXPECT_EQ(run.states.at(2)["skinPanelShown"], false);
    EXPECT_EQ(run.states.at(2)["selectedSkin"], 11);
}

// A count no row can show (and that would copy a segment per count) is refused where it is
// read, with the default row kept; the cached value refuses the same way at the next start.
TEST_F(SkinScenario, ARemoteCountBeyondThirtyKeepsTheRowOfTenAlsoFromTheCache) {
    for (const char* count : {"31", "2147483647"}) {
        SCOPED_TRACE(count);
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        StoreInt("ClearedLevel", 10);
        const std::string warning =
            std::string("W Remote config value PenSkinProgressCount ignored (a phase has ") +
            "at most 30 segments: " + count + "); the previous value is kept";
        const StageRun fetched = Play("wait 2\nstate\nquit\n",
                                      ServeRemote(std::string(R"({"PenSkinProgressCount": )") + count + "}"));
        ASSERT_EQ(fetched.exitCode, 0) << fetched.err;
        EXPECT_EQ(fetched.states.at(0)["remoteFetched"], true);
        EXPECT_EQ(fetched.states.at(0)["progressIndex"], 0) << "level 11 opens a phase of 10";
        EXPECT_NE(fetched.log.find(warning), std::string::npos) << fetched.log;

        const StageRun offline = Play("wait 2\nstate\nquit\n");
        ASSERT_EQ(offline.exitCode, 0) << offline.err;
        EXPECT_EQ(offline.states.at(0)["progressIndex"], 0);
        EXPECT_NE(offline.log.find(warning), std::string::npos) << offline.log;
    }
}

TEST_F(SkinScenario, UnreadableStoredStatesAreKeptAsideAndTheProvenPensComeBack) {
    struct Row {
        const char* name;
        const char* text;
    };
    // Not Base64 at all; and the first bytes of a real stored graph, cut short.
    for (const Row& row :
         {Row{"not Base64", "pens!!"}, Row{"cut short", "AAEAAAD/////AQAAAAAAAAAEAQAAAOIBU3lzdGVt"}}) {
        SCOPED_TRACE(row.name);
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        StoreInt("ClearedLevel", 25);  // two present phases of ten passed
        Shell(std::string("prefs set ") + kStatesKey + " --string " + row.text + " --data-dir " +
                  (dir / "data").string(),
              dir / "o.txt", dir / "e.txt");
        const StageRun run = Play("state\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.states.at(0)["unlockedSkins"], nlohmann::json::array({0, 1, 2}));
        EXPECT_NE(run.log.find("kept it under \"PenSkinUnlockStates.damaged-"), std::string::npos) << run.log;

        const nlohmann::json prefs = Stored();
        int keptAside = 0;
        for (const auto& [key, entry] : prefs.items()) {
            if (key.rfind(std::string(kStatesKey) + ".damaged-", 0) != 0) continue;
            ++keptAside;
            EXPECT_EQ(entry["value"], row.text);
        }
        EXPECT_EQ(keptAside, 1);
        EXPECT_TRUE(prefs[kStatesKey].contains("decoded")) << prefs[kStatesKey].dump();
    }
}

}  // namespace
}  // namespace pn::stage_test
