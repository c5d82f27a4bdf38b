// The page turn between stages through the real game: after Next the solved stage curls
// away over the new one, which takes strokes at once; the corner can be taken by hand.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "drawing/stage/StageRun.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureRaster.h"

namespace pn::stage_test {
namespace {

const char* kSolvedWithNext = "answer\nwait 1.2\n";

// Whether two 0xRRGGBBAA pixels look alike.
bool Alike(uint32_t a, uint32_t b, int tolerance = 10) {
    for (int shift = 8; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
            tolerance)
            return false;
    return true;
}

RgbaImage Decode(const fs::path& file) {
    std::string why;
    PictureRef picture = Picture::Load(file, {});
    std::optional<RgbaImage> image = picture ? RasterisePicture(*picture, 0, 0, why) : std::nullopt;
    EXPECT_TRUE(image) << file << ": " << why;
    return image.value_or(RgbaImage{});
}

// The share of pixels in rows TOP..BOTTOM and columns LEFT..RIGHT (output pixels) that look
// alike in A and B.
double AlikeShare(const RgbaImage& a, const RgbaImage& b, int left, int right, int top, int bottom) {
    int alike = 0, all = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x, ++all)
            if (Alike(a.PixelAt(x, y), b.PixelAt(x, y))) ++alike;
    return all ? static_cast<double>(alike) / all : 0;
}

// Closing an interstitial turns the page over the solved stage, not over the ad: the sheet
// that lifts is the stage as it was left, on its very first frames, at its left edge too.
TEST_F(StageScenario, AfterAnInterstitialTheTurningPageIsTheSolvedStage) {
    StoreInt("ClearedLevel", 4);
    const std::string shot = (dir / "").string();
    const StageRun run = Play("wait 31\n" + std::string(kSolvedWithNext) + "screenshot " + shot +
                              "solved.png\ntap NextButton\nwait 3.3\nstate\ntap AdCloseButton\nscreenshot " +
                              shot + "first.png\nscreenshot " + shot + "second.png\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    ASSERT_EQ(run.states[0]["adShowing"], "interstitial");
    EXPECT_EQ(run.states[1]["adShowing"], "none");
    EXPECT_EQ(run.states[1]["pageTurning"], true);
    EXPECT_EQ(run.states[1]["level"], 6);

    const RgbaImage solved = Decode(dir / "solved.png");
    ASSERT_EQ(solved.width, 540);
    // Below the coin counter and above the caption: the picture, the row and the screen's
    // edges, which the sheet still covers on these frames; the confetti and coins differ.
    for (const char* name : {"first.png", "second.png"}) {
        SCOPED_TRACE(name);
        const RgbaImage frame = Decode(dir / name);
        EXPECT_GT(AlikeShare(frame, solved, 0, 540, 110, 640), 0.99) << "the sheet is the solved stage";
        EXPECT_GT(AlikeShare(frame, solved, 0, 12, 110, 640), 0.99) << "its left edge too";
    }
}

TEST_F(StageScenario, NextCurlsTheSolvedStageAwayOverTheNewOne) {
    const std::string shot = (dir / "").string();
    const StageRun run = Play(std::string(kSolvedWithNext) + "screenshot " + shot + "before.png\n" +
                              "tap NextButton\nwait 1.5\nstate\nwait 0.75\nstate\nscreenshot " + shot +
                              "middle.png\nwait 1.2\nstate\nscreenshot " + shot + "after.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0]["pageTurning"], false) << "coins still flying";
    EXPECT_EQ(run.states[0]["level"], 1);
    EXPECT_EQ(run.states[1]["pageTurning"], true);
    EXPECT_EQ(run.states[1]["level"], 2) << "the next stage is set up beneath the sheet";
    EXPECT_FALSE(run.states[1]["pageCorner"].is_null());
    EXPECT_EQ(run.states[2]["pageTurning"], false);
    EXPECT_TRUE(run.states[2]["pageCorner"].is_null());

    const RgbaImage before = Decode(dir / "before.png"), middle = Decode(dir / "middle.png"),
                    after = Decode(dir / "after.png");
    ASSERT_EQ(middle.width, 540);
    // Output pixels at 540 x 960: half the canvas units, y down.
    auto at = [](const RgbaImage& p, int x, int y) { return p.PixelAt(x, y); };
    struct Spot {
        const char* name;
        int x, y;
    };
    // The top-left still lies flat (the old stage), the bottom-right is uncovered (the new
    // one), and the flap over the lower left shows the paper's back: neither stage.
    const Spot oldSheet{"flat sheet", 30, 250}, uncovered{"uncovered", 500, 910}, flap{"flap", 200, 700};
    EXPECT_TRUE(Alike(at(middle, oldSheet.x, oldSheet.y), at(before, oldSheet.x, oldSheet.y)))
        << oldSheet.name;
    EXPECT_FALSE(Alike(at(middle, oldSheet.x, oldSheet.y), at(after, oldSheet.x, oldSheet.y)))
        << oldSheet.name;
    EXPECT_TRUE(Alike(at(middle, uncovered.x, uncovered.y), at(after, uncovered.x, uncovered.y)))
        << uncovered.name;
    EXPECT_FALSE(Alike(at(middle, flap.x, flap.y), at(before, flap.x, flap.y))) << flap.name;
    EXPECT_FALSE(Alike(at(middle, flap.x, flap.y), at(after, flap.x, flap.y))) << flap.name;
}

TEST_F(StageScenario, NewStageTakesAStrokeWhileThePageTurns) {
    const StageRun run =
        Play(std::string(kSolvedWithNext) + "tap NextButton\nwait 2.0\nstate\nanswer\nwait 0.1\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states[0]["pageTurning"], true);
    EXPECT_EQ(run.states[0]["level"], 2);
    EXPECT_EQ(run.states[1]["succeeded"], true);
}

// The corner is read from one run and taken in a second, identical one. Held, it stays up
// past the end the automatic turn would have had; let go, it turns or falls
// back, and either way the turn is over.
TEST_F(StageScenario, CornerTakenByHandStaysUpWhileHeldAndEndsTheTurnWhenLetGo) {
    const std::string start = std::string(kSolvedWithNext) + "tap NextButton\nwait 1.8\n";
    const StageRun probe = Play(start + "state\n");
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    const nlohmann::json corner = probe.states.at(0)["pageCorner"];
    ASSERT_TRUE(corner.is_array());
    const std::string at = std::to_string(corner[0].get<int>()) + " " + std::to_string(corner[1].get<int>());
    struct Case {
        const char* name;
        const char* drag;  // where the hand takes the corner
        const char* release;
    };
    const Case cases[] = {
        {"over to the left", "move 600 1200\nmove 100 1300\n", "up 100 1300\n"},
        {"back to its corner", "move 1070 1910\n", "up 1070 1910\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each run starts from a fresh installation, as the probe did.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        const StageRun run = Play(start + "down " + at + "\n" + c.drag + "wait 1.5\nstate\n" + c.release +
                                  "wait 0.3\nstate\nanswer\nwait 0.1\nstate\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.states.at(0)["pageTurning"], true) << "held by hand";
        EXPECT_EQ(run.states.at(1)["pageTurning"], false);
        EXPECT_TRUE(run.states.at(1)["pageCorner"].is_null());
        EXPECT_EQ(run.states.at(2)["succeeded"], true) << "the new stage plays on";
        EXPECT_EQ(run.states.at(2)["level"], 2);
    }
}

}  // namespace
}  // namespace pn::stage_test
