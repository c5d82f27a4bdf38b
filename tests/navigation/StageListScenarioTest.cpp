// The stage list in the real game: lock and check states, thumbnails of cleared days,
// choosing a stage from any state, scrolling far with drags, the last row above the banner,
// rows fading at the view's top edge, and a list as long as the remote stage order.
#include <gtest/gtest.h>

#include <optional>

#include "drawing/stage/StageRun.h"
#include "platform/ads/AdOverlays.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureRaster.h"

namespace pn::stage_test {
namespace {

// Drags the list up by most of its view, fast, and lets it glide and settle.
const char* kFlingUp = "stroke 540 1700 540 500 over 0.15\nwait 1.5\n";
// Both flings cover 1200 canvas units in 0.15 seconds, 8000 units a second, so the list keeps
// gliding after the stroke ends.
const char* kFlingDown = "stroke 540 500 540 1700 over 0.15\nwait 1.5\n";

class StageList : public StageScenario {
protected:
    // Writes the stored progress, so it has to come before Play, which starts the game that reads
    // it.
    void SetCleared(int cleared) const { StoreInt("ClearedLevel", cleared); }
    // The field must exist: the list is const, and nlohmann::json does not allow operator[] with a
    // missing key there.
    static std::vector<std::string> Labels(const nlohmann::json& list, const char* field) {
        return list[field].get<std::vector<std::string>>();
    }
    // Both ends are included. With from above to the result is empty, which is what Days(1, 0)
    // means for a player who has cleared nothing.
    static std::vector<std::string> Days(int from, int to) {
        std::vector<std::string> days;
        for (int day = from; day <= to; ++day) days.push_back("Day " + std::to_string(day));
        return days;
    }
};

TEST_F(StageList, ClearedStagesAreCheckedAndOnlyOnePastTheHighestCanBeChosen) {
    struct Case {
        int cleared;
        const char* next;
    };
    for (Case c : {Case{0, "Day 1"}, Case{5, "Day 6"}}) {
        SCOPED_TRACE(c.cleared);
        SetCleared(c.cleared);
        // A locked stage does not react to a tap.
        const StageRun run = Play("tap StageListOpenButton\nframes 2\nstate\ntap Day 8\nstate\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.states.size(), 2u);
        const nlohmann::json& list = run.states[0]["stageListItems"];
        EXPECT_EQ(run.states[0]["stageListOpen"], true);
        EXPECT_EQ(Labels(list, "labels").front(), "Day 1");
        EXPECT_EQ(Labels(list, "checked"), Days(1, c.cleared));
        EXPECT_EQ(list["next"], c.next);
        const std::vector<std::string> locked = Labels(list, "locked");
        ASSERT_FALSE(locked.empty());
        // With 5 cleared, Days 1 to 5 are checked, Day 6 is next and Day 7, cleared + 2, is the
        // first locked one.
        EXPECT_EQ(locked.front(), "Day " + std::to_string(c.cleared + 2));
        EXPECT_EQ(locked.back(), Labels(list, "labels").back());
        EXPECT_EQ(run.states[1]["stageListOpen"], true);
        // The tap on locked Day 8 changed nothing: the game is still at the level it started with,
        // one past the highest cleared.
        EXPECT_EQ(run.states[1]["level"], c.cleared + 1);
    }
}

TEST_F(StageList, ChoosingAStageWhileSolvedStartsItWithoutPayingOrShowingNext) {
    std::string script;
    for (int level = 1; level <= 5; ++level) script += kSolveAndNext;
    // Level 6 is solved; Next would show a second later.
    script += "answer\nwait 0.3\nstate\ntap StageListOpenButton\ntap Day 3\nstate\nwait 1.5\nstate\n";
    script += std::string(kSolveAndNext) + "state\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 4u);
    EXPECT_EQ(run.states[0]["succeeded"], true);
    // Progress already counts level 6 when it is solved, before Next is pressed. The coins do not:
    // they are read here to show that leaving through the list pays nothing.
    EXPECT_EQ(run.states[0]["cleared"], 6);
    const int coins = run.states[0]["coins"];
    EXPECT_EQ(run.states[1]["stageListOpen"], false);
    EXPECT_EQ(run.states[1]["level"], 3);
    EXPECT_EQ(run.states[1]["succeeded"], false);
    EXPECT_EQ(run.states[1]["coins"], coins) << "the solved stage's coins were paid";
    // The script waited 1.5 seconds after the choice, longer than the second Next needs, so a
    // delayed Next left over from level 6 would be visible by now.
    EXPECT_EQ(run.states[2]["nextShown"], false) << "Next of the solved level showed over level 3";
    // Replaying level 3 pays its coins and leads on to level 4; progress stays.
    EXPECT_EQ(run.states[3]["level"], 4);
    EXPECT_EQ(run.states[3]["coins"], coins + 10);
    // Solving level 3 again must not pull the highest cleared level back from 6 to 3.
    EXPECT_EQ(run.states[3]["cleared"], 6);
}

TEST_F(StageList, AFlingToTheEndAndBackKeepsOnlyTheRowsNearTheView) {
    std::string script = "tap StageListOpenButton\nframes 2\n";
    for (int i = 0; i < 30; ++i) script += std::string(kFlingUp) + "state\n";
    for (int i = 0; i < 30; ++i) script += std::string(kFlingDown) + "state\n";
    script += "tap StageListCloseButton\nstate\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // States 0 to 29 follow the flings up, 30 to 59 the flings down, and 60 the closing of the
    // list.
    ASSERT_EQ(run.states.size(), 61u);
    // The peak over the whole journey is what counts, as items left behind in the middle of it
    // might be gone again at either end.
    size_t mostAlive = 0;
    for (const nlohmann::json& state : run.states)
        mostAlive = std::max(mostAlive, state["stageListItems"]["count"].get<size_t>());
    // The view shows five rows of three; about one view above it and a row below.
    EXPECT_LE(mostAlive, 3u * 12);
    const nlohmann::json& bottom = run.states[29]["stageListItems"];
    EXPECT_EQ(bottom["end"], 200);
    EXPECT_EQ(Labels(bottom, "labels").back(), "Day 200");
    // "start" is the index of the first item kept. Above 150 it shows that the early rows were
    // dropped and not just scrolled out of sight.
    EXPECT_GT(bottom["start"].get<int>(), 150);
    const nlohmann::json& top = run.states[59]["stageListItems"];
    EXPECT_EQ(top["start"], 0);
    EXPECT_EQ(Labels(top, "labels").front(), "Day 1");
    EXPECT_EQ(run.states[60]["stageListOpen"], false);
}

TEST_F(StageList, AFetchedStageOrderSetsTheListLengthAFrameLater) {
    std::string ids;
    for (int id = 1; id <= 50; ++id) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    // The two seconds let the fetch finish before the list is opened.
    std::string script = "wait 2\ntap StageListOpenButton\nframes 2\n";
    for (int i = 0; i < 12; ++i) script += kFlingUp;
    script += "state\n";
    const StageRun run = Play(script, ServeRemote(R"({"StageIdList": ")" + ids + R"("})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    const nlohmann::json& list = run.states[0]["stageListItems"];
    EXPECT_EQ(list["max"], 50);
    EXPECT_EQ(list["end"], 50);
    EXPECT_EQ(Labels(list, "labels").back(), "Day 50");
    // The log proves that the built-in length was set first and the fetched one replaced it. The
    // state alone shows only the final 50.
    const size_t first = run.log.find("_stageList.MaxCount: 200");
    const size_t fetched = run.log.find("_stageList.MaxCount: 50");
    ASSERT_NE(first, std::string::npos) << run.log;
    ASSERT_NE(fetched, std::string::npos) << run.log;
    EXPECT_LT(first, fetched);
}

TEST_F(StageList, ClearedDaysShowTheirFinishedPictureAndOthersNone) {
    SetCleared(5);
    const StageRun run = Play("tap StageListOpenButton\nframes 2\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(Labels(run.states[0]["stageListItems"], "thumbnails"), Days(1, 5));
    // An unreadable picture would leave its message in the log, so this catches a failed load
    // apart from the thumbnail labels.
    EXPECT_EQ(run.log.find("picture cannot be read"), std::string::npos) << run.log;
}

TEST_F(StageList, FlungToItsEndTheLastRowStandsWholeAboveTheBanner) {
    std::string script = "tap StageListOpenButton\nframes 2\n";
    for (int i = 0; i < 25; ++i) script += kFlingUp;
    script += "wait 1\nstate\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    // Without a banner on the screen the comparison below would say nothing, so the test stops
    // here.
    ASSERT_EQ(run.states[0]["bannerShown"], true);
    const nlohmann::json& list = run.states[0]["stageListItems"];
    ASSERT_EQ(Labels(list, "labels").back(), "Day 200");
    // Canvas y grows downwards, so an item stands above the banner when its bottom is at most this
    // value.
    const float bannerTop = kCanvasSize.y - kBannerHeight;
    // Labels, tops and bottoms run in parallel: the same index means the same item in all three.
    const std::vector<float> bottoms = list["bottoms"].get<std::vector<float>>();
    const std::vector<float> tops = list["tops"].get<std::vector<float>>();
    // The last row: Days 199 and 200.
    for (size_t i = bottoms.size() - 2; i < bottoms.size(); ++i) {
        EXPECT_LE(bottoms[i], bannerTop) << Labels(list, "labels")[i];
        // Limits the row from the other side too: a top 640 units or more above the banner fails,
        // so the row cannot pass by standing far up the screen.
        EXPECT_GT(tops[i], bannerTop - 2 * 320) << "the list did not reach its end";
    }
}

// Gives nothing both when the file cannot be loaded and when it cannot be rasterised. The reason
// is dropped, so the caller asserts only that there is an image.
std::optional<RgbaImage> Decode(const fs::path& file) {
    std::string why;
    PictureRef picture = Picture::Load(file, {});
    return picture ? RasterisePicture(*picture, 0, 0, why) : std::nullopt;
}

// How far a pixel (0xRRGGBBAA) is from the stage list's paper, summed over the channels.
int FromPaper(uint32_t pixel) {
    constexpr int kPaper[3] = {0xF6, 0xF0, 0xE8};
    int distance = 0;
    // The shifts are 24, 16 and 8, for red, green and blue; alpha in the lowest byte is left out.
    // Pure white gives 9 + 15 + 23 = 47.
    for (int channel = 0; channel < 3; ++channel)
        distance += std::abs(static_cast<int>((pixel >> (24 - 8 * channel)) & 0xff) - kPaper[channel]);
    return distance;
}

TEST_F(StageList, ARowPassingUnderTheTitleFadesOutAndRowsInsideDoNot) {
    // A slow drag leaves Day 1's card across the view's top edge (canvas y 256); Day 4 is next.
    SetCleared(3);
    // The drag moves 120 units in a full second, so hardly any glide follows, and the wait lets
    // the list come to rest before the state and the picture are taken.
    const StageRun run = Play(
        "tap StageListOpenButton\nwait 0.5\nstroke 540 1000 540 880 over 1.0\nwait 2\n"
        "state\nscreenshot " +
        (dir / "list.png").string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    const nlohmann::json& list = run.states[0]["stageListItems"];
    // The samples below rely on this: with Day 1 at index 0, index 3 is Day 4, the card beneath it
    // in rows of three.
    ASSERT_EQ(Labels(list, "labels").front(), "Day 1");
    const float top = list["tops"][0], bottom = list["bottoms"][0];
    // The fade runs from y 256 to 320. The samples are taken at 258, 288, 324 and 350: at the
    // edge, halfway, just past the fade and well below it.
    constexpr float kViewTop = 256, kFade = 64;
    // Canvas x 94 is inside Day 1's face (left edge 80), clear of its caption and marks.
    constexpr float kX = 94;
    ASSERT_LE(top + 20, kViewTop + 2) << "Day 1 is not across the top edge";
    // Puts the card's bottom at 386 or lower, so that even the deepest sample, at 350, falls on
    // Day 1.
    ASSERT_GE(bottom - 26, kViewTop + kFade + 40) << "Day 1 is not across the top edge";
    const std::optional<RgbaImage> shot = Decode(dir / "list.png");
    ASSERT_TRUE(shot);
    // The screenshot need not have the canvas's size in pixels. One factor, taken from the width,
    // converts both x and y.
    const float scale = static_cast<float>(shot->width) / kCanvasSize.x;
    auto at = [&](float y) {
        return FromPaper(shot->PixelAt(static_cast<int>(kX * scale), static_cast<int>(y * scale)));
    };
    const int face = at(kViewTop + kFade + 30);  // the card's own white face, below the fade
    EXPECT_EQ(face, (0xFF - 0xF6) + (0xFF - 0xF0) + (0xFF - 0xE8)) << "not the card's white face";
    // A face of 47 allows at most 7 here, so two units inside the edge the card must be almost the
    // colour of the paper.
    EXPECT_LE(at(kViewTop + 2), face / 6) << "the row is cut off hard at the edge";
    const int middle = at(kViewTop + kFade / 2);
    EXPECT_GT(middle, 0);
    // Strictly between paper and full white, which a hard edge could not give: there the pixel
    // would be one or the other.
    EXPECT_LT(middle, face);
    EXPECT_EQ(at(kViewTop + kFade + 4), face) << "the fade reaches too far in";
    // A card wholly inside the view: Day 4's white face below Day 1 is untouched.
    EXPECT_EQ(at(list["tops"][3].get<float>() + 140), face);
}

// The whole road, as tests/data/scripts/stage-list-tour.txt plays it.
TEST_F(StageList, TheTourClearsFiveReplaysDayThreeAndGoesOnToLevelFour) {
    const StageRun run = Play(Read(fs::path(PN_TEST_DATA_DIR) / "scripts" / "stage-list-tour.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 7u);
    EXPECT_EQ(run.states[0]["ratingShown"], true);
    // The state is taken before the first opening, so no item exists yet.
    EXPECT_EQ(run.states[0]["stageListItems"]["count"], 0) << "the list is not made before it is opened";
    const nlohmann::json store = run.states[1]["openedUrls"];
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].get<std::string>().rfind("https://play.google.com/", 0), 0u);

    const nlohmann::json& opened = run.states[2]["stageListItems"];
    EXPECT_EQ(run.states[2]["cleared"], 5);
    EXPECT_EQ(Labels(opened, "checked"), Days(1, 5));
    EXPECT_EQ(opened["next"], "Day 6");
    EXPECT_EQ(Labels(opened, "locked").front(), "Day 7");

    const nlohmann::json& far = run.states[3]["stageListItems"];
    EXPECT_EQ(far["end"], 200);
    EXPECT_LE(far["count"].get<int>(), 3 * 12);
    const nlohmann::json& back = run.states[4]["stageListItems"];
    EXPECT_EQ(back["start"], 0);
    EXPECT_LE(back["count"].get<int>(), 3 * 12);

    EXPECT_EQ(run.states[5]["level"], 3);
    EXPECT_EQ(run.states[5]["stageListOpen"], false);
    // Next after the replay leads to the level following the replayed one, 4, and not to 6, the
    // first uncleared.
    EXPECT_EQ(run.states[6]["level"], 4);
    EXPECT_EQ(run.states[6]["cleared"], 5);
    // The replayed level pays its 10 coins again, though the cleared count stays at 5.
    EXPECT_EQ(run.states[6]["coins"], run.states[5]["coins"].get<int>() + 10);
}

}  // namespace
}  // namespace pn::stage_test
