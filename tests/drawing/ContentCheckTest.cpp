// The shipped content pack passes its check, and the check catches a stage that would be
// too easy or could not be solved, or would judge a player's stroke unlike a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/ContentCommand.h"
#include "drawing/content/ContentPack.h"
#include "drawing/content/PackProof.h"
#include "drawing/content/PictureGap.h"
#include "drawing/content/StageProof.h"
#include "platform/engine/RectTransform.h"
#include "services/RemoteConfigDataStore.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(PN_SOURCE_DIR) / "assets";
const fs::path DATA = fs::path(PN_TEST_DATA_DIR) / "content";

TEST(ContentCheck, ShippedPackPasses) {
    EXPECT_EQ(RunContentCommand({"check", ASSETS.string()}), 0);
}

TEST(ContentCheck, ShippedPackCoversEveryLevelOfTheDefaultOrder) {
    const ContentPackLoad pack = LoadContentPack(ASSETS);
    ASSERT_TRUE(pack.Ok()) << pack.error;
    // Every id the default remote stage order plays, so no level loops back to an earlier
    // picture, and the two it leaves out (38 and 46) for a remote order to use.
    const std::vector<int> order = RemoteConfigDataStore::DefaultStageIdList();
    ASSERT_GE(order.size(), 200u);
    for (int id : order) EXPECT_TRUE(pack.stages.Has(id)) << id;
    const int highest = *std::max_element(order.begin(), order.end());
    for (int32_t id = 1; id <= highest; ++id) EXPECT_TRUE(pack.stages.Has(id)) << id;
}

TEST(ContentCheck, ExitCodes) {
    EXPECT_EQ(RunContentCommand({"check", (DATA / "good").string()}), 0);
    EXPECT_EQ(RunContentCommand({"check", (DATA / "too_wide").string()}), 1);
    EXPECT_EQ(RunContentCommand({"check", (DATA / "duplicate_id").string()}), 1);
    // Latin letters in a Japanese caption are drawn, and so measured, in the wider Latin font.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunContentCommand({"check", (DATA / "latin_in_ja").string()}), 1);
    const std::string latinInJapanese = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(latinInJapanese.find("after caption (ja) is "), std::string::npos) << latinInJapanese;
    EXPECT_NE(latinInJapanese.find("the caption label holds 900"), std::string::npos) << latinInJapanese;
    // The finished picture draws its line 300 units beside the answer line.
    EXPECT_EQ(RunContentCommand({"check", (DATA / "gap_elsewhere").string()}), 1);
    // Two stages asking for the same line ten units apart.
    EXPECT_EQ(RunContentCommand({"check", (DATA / "coinciding").string()}), 1);
    EXPECT_EQ(RunContentCommand({}), 2);
    EXPECT_EQ(RunContentCommand({"verify"}), 2);
}

TEST(ContentCheck, RoomPicturesMustFillTheirRectanglesAndDrawSomething) {
    struct Case {
        const char* name;
        const char* svg;  // replaces the rug's picture; empty keeps it
        const char* expected;
    };
    const Case cases[] = {
        {"shipped room", "", ""},
        {"wrong shape",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100"/></svg>)",
         "content check: room: Rug (01_rug.svg) is 100 x 100, not the shape of its rectangle"},
        {"draws nothing", R"(<svg xmlns="http://www.w3.org/2000/svg" width="820" height="240"></svg>)",
         "content check: room: Rug (01_rug.svg) draws nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir pack;
        fs::copy(DATA / "good", pack.Path(), fs::copy_options::recursive);
        fs::copy(ASSETS / "room", pack.Path() / "room", fs::copy_options::recursive);
        if (*c.svg) std::ofstream(pack.Path() / "room" / "items" / "01_rug.svg", std::ios::trunc) << c.svg;
        ::testing::internal::CaptureStderr();
        const int code = RunContentCommand({"check", pack.Path().string()});
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, *c.expected ? 1 : 0) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    }
}

TEST(ContentCheck, ProofNamesWhatIsWrong) {
    const ContentPackLoad pack = LoadContentPack(DATA / "good");
    ASSERT_TRUE(pack.Ok()) << pack.error;
    ImageSetModel stage = pack.stages.Models()[0];
    EXPECT_TRUE(ProveStage(stage).empty());

    ImageSetModel tooLoose = stage;
    tooLoose.DistanceRange.Min = 0;
    tooLoose.HeightRange.Min = 0;
    const auto loose = ProveStage(tooLoose);
    ASSERT_FALSE(loose.empty());
    EXPECT_EQ(loose[0], "a tap at the start of the answer line succeeds, but must fail");

    ImageSetModel tooTight = stage;
    tooTight.WidthRange.Max = 10;  // a slightly wobbly line is wider than that
    const auto tight = ProveStage(tooTight);
    ASSERT_FALSE(tight.empty());
    EXPECT_EQ(
        tight[0],
        "the answer line drawn with a wobble fails (RectWidth 24.0 outside 0.0..10.0), but must succeed");
}

bool HasProblem(const std::vector<std::string>& problems, const std::string& start) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.rfind(start, 0) == 0; });
}

// A stage over LINE: one rectangle reaching MARGIN around the line's box, and loose ranges
// the cases below tighten.
ImageSetModel StageOver(const std::vector<Vec2>& line, float margin) {
    ImageSetModel stage;
    stage.Id = 1;
    stage.AnswerLine = line;
    Vec2 low = line[0], high = line[0];
    for (Vec2 p : line) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    stage.AnswerArea = {{{low.x - margin, low.y - margin},
                         {high.x + margin, low.y - margin},
                         {high.x + margin, high.y + margin},
                         {low.x - margin, high.y + margin}}};
    const float length = PolylineLength(line);
    stage.DistanceRange = {.Max = 3.0f * length, .Min = 0.6f * length};
    stage.WidthRange = {.Max = high.x - low.x + 160, .Min = 0};
    stage.HeightRange = {.Max = high.y - low.y + 160, .Min = 0};
    return stage;
}

std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    std::vector<Vec2> out;
    for (int i = 0; i <= 40; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * i / 40.0f) * 3.14159265f / 180;
        out.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return out;
}

TEST(ContentCheck, ProofHoldsStagesToAPlayersJudgement) {
    const ContentPackLoad pack = LoadContentPack(DATA / "good");
    ASSERT_TRUE(pack.Ok()) << pack.error;
    const ImageSetModel good = pack.stages.Models()[0];  // a straight line 800 long, height from 540
    struct Case {
        const char* name;
        std::function<ImageSetModel()> stage;
        std::string problem;
    };
    const Case cases[] = {
        {"distance at most 1.8 times a short line",
         [] {
             ImageSetModel s = StageOver({{540, 800}, {540, 1040}}, 85);
             s.DistanceRange = {.Max = 432, .Min = 144};
             s.HeightRange = {.Max = 400, .Min = 128};
             return s;
         },
         "the answer line drawn slowly (2 s at 60 frames a second) with a trembling hand fails (Distance"},
        {"distance at most 1.3 times the line",
         [&] {
             ImageSetModel s = good;
             s.DistanceRange.Max = 1040;
             return s;
         },
         "the answer line drawn half as long again, meandering fails (Distance"},
        {"height nearly the whole line's",
         [&] {
             ImageSetModel s = good;
             s.HeightRange.Min = 790;
             return s;
         },
         "the answer line stopping a tenth short of each end fails (RectHeight"},
        {"height from half the line's",
         [&] {
             ImageSetModel s = good;
             s.HeightRange.Min = 360;
             return s;
         },
         "a stroke back and forth over the middle half of the answer line succeeds"},
        {"correct area 250 to each side",
         [&] {
             ImageSetModel s = good;
             s.AnswerArea = {{{190, 400}, {890, 400}, {890, 1500}, {190, 1500}}};
             return s;
         },
         "the answer line drawn beside the target, moved by (200, 0) succeeds"},
        {"a curved handle with no width minimum",
         [] {
             ImageSetModel s = StageOver(Arc({700, 960}, 135, -70, 70), 85);
             s.HeightRange.Min = 200;
             return s;
         },
         "a straight line across the curve of the answer line succeeds"},
    };
    for (const Case& c : cases) {
        const auto problems = ProveStage(c.stage());
        EXPECT_TRUE(HasProblem(problems, c.problem)) << c.name << ": " << ::testing::PrintToString(problems);
    }
}

TEST(ContentCheck, TremblingStrokeOutgrowsAShortLineButNotTheTremorAllowance) {
    // The stage tool's distance maximum: 1.8 L joined in quadrature with 560.
    const std::vector<Vec2> line{{540, 800}, {540, 1040}};
    const SyntheticStroke stroke = TremblingStrokeAlong(line, 2, 4);
    EXPECT_EQ(stroke.drags.size(), 120u);
    ImageSetModel stage = StageOver(line, 85);
    const DrawResult result = MeasureStroke(stage, stroke);
    EXPECT_GT(result.Distance, 1.8f * 240);
    EXPECT_LT(result.Distance, std::hypot(1.8f * 240, 560.0f));
    EXPECT_LT(result.RectWidth, 10);
}

TEST(ContentCheck, MeanderIsHalfAsLongAgainAndStaysNearTheLine) {
    const std::vector<Vec2> line = Arc({540, 960}, 300, 200, 340);
    const std::vector<Vec2> meander = Meandering(line, 1.5f, 250);
    EXPECT_NEAR(PolylineLength(meander) / PolylineLength(line), 1.5f, 0.01f);
    EXPECT_LT(MeanDistanceToLine(meander, line), 60);
    EXPECT_EQ(meander.front(), line.front());
}

TEST(ContentCheck, StraightenedBulgeOnlyForClearCurves) {
    const std::vector<Vec2> straight = StraightenedBulge(Arc({700, 960}, 135, -70, 70));
    ASSERT_EQ(straight.size(), 2u);
    // Halfway between the chord (x = 746) and the far side of the curve (x = 835).
    EXPECT_NEAR(straight[0].x, 790.7f, 1);
    EXPECT_NEAR(straight[1].x, 790.7f, 1);
    EXPECT_TRUE(StraightenedBulge({{0, 0}, {100, 10}, {200, 0}}).empty());  // hardly bent
    EXPECT_TRUE(StraightenedBulge(Arc({540, 960}, 100, 0, 350)).empty());   // a loop
}

TEST(ContentCheck, CoincidingAnswerLinesAreNamed) {
    struct Case {
        float apart;
        bool reported;
    };
    for (const Case c : {Case{10, true}, Case{25, true}, Case{40, false}, Case{300, false}}) {
        ImageSetModel a = StageOver({{540, 600}, {540, 1400}}, 85);
        ImageSetModel b = StageOver({{540 + c.apart, 600}, {540 + c.apart, 1400}}, 85);
        b.Id = 7;
        const auto problems = CoincidingAnswerLines({a, b});
        ASSERT_EQ(problems.size(), c.reported ? 1u : 0u) << c.apart;
        if (c.reported) {
            EXPECT_EQ(problems[0].rfind("stages 1 and 7 ask for nearly the same stroke", 0), 0u);
        }
    }
    // A line half as long over the same place is a different stroke on average one way only.
    EXPECT_TRUE(CoincidingAnswerLines(
                    {StageOver({{540, 600}, {540, 1400}}, 85), StageOver({{540, 600}, {540, 1000}}, 85)})
                    .empty());
}

TEST(ContentCheck, PictureGapFollowsTheAnswerLine) {
    const std::vector<Vec2> line{{540, 600}, {540, 1400}};
    const auto changedNear = [](float x, float fromY, float toY) {
        return [=](Vec2 p) { return std::abs(p.x - x) < 7 && p.y >= fromY && p.y <= toY; };
    };
    EXPECT_EQ(PictureGapFailure(line, changedNear(540, 600, 1400)), "");
    EXPECT_EQ(PictureGapFailure(line, changedNear(552, 600, 1400)), "")
        << "a part drawn a little off its line";
    EXPECT_EQ(PictureGapFailure(line, changedNear(540, 700, 1400)), "")
        << "its start hidden behind the picture";
    EXPECT_EQ(
        PictureGapFailure(line, changedNear(840, 600, 1400)),
        "the finished picture changes along only 0 % of the answer line; the missing part must lie under it");
    EXPECT_NE(PictureGapFailure(line, changedNear(540, 600, 1000)), "");
}

// Strokes we drew over the shipped stages and judged by eye (picture coordinates).
TEST(ContentCheck, ShippedStagesJudgeStrokesAsAPlayerWould) {
    const ContentPackLoad pack = LoadContentPack(ASSETS);
    ASSERT_TRUE(pack.Ok()) << pack.error;
    struct Case {
        int32_t stage;
        const char* stroke;
        std::vector<Vec2> picturePoints;
        bool succeeds;
    };
    const Case cases[] = {
        {6,
         "a low arch between the cherries",
         {{425, 1045}, {470, 965}, {540, 935}, {610, 965}, {655, 1045}},
         true},
        {6,
         "a tall arch between the cherries",
         {{425, 1045}, {450, 880}, {540, 770}, {630, 880}, {655, 1045}},
         true},
        {3, "a straight line beside the mug", {{800, 810}, {800, 1110}}, false},
        {3, "a slanting line beside the mug", {{790, 810}, {850, 1110}}, false},
        {13, "the long hand pointing at three", {{540, 955}, {780, 955}}, false},
        {2, "the stick drawn straight down", {{540, 960}, {540, 1420}}, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(pack.stages.Has(c.stage)) << c.stage;
        const ImageSetModel* stage = nullptr;
        for (const ImageSetModel& m : pack.stages.Models())
            if (m.Id == c.stage) stage = &m;
        std::vector<Vec2> world;
        for (Vec2 p : c.picturePoints) world.push_back({p.x, kCanvasSize.y - p.y});
        const DrawResult result = MeasureStroke(*stage, StrokeAlong(world, 120));
        EXPECT_EQ(JudgementFailure(*stage, result).empty(), c.succeeds)
            << "stage " << c.stage << ", " << c.stroke << ": " << JudgementFailure(*stage, result);
    }
}

TEST(ContentCheck, StrokeAlongSpacesDragsByLength) {
    const SyntheticStroke stroke = StrokeAlong({{0, 0}, {100, 0}, {100, 200}}, 3);
    EXPECT_EQ(stroke.press, (Vec2{0, 0}));
    ASSERT_EQ(stroke.drags.size(), 3u);
    EXPECT_EQ(stroke.drags[0], (Vec2{100, 0}));
    EXPECT_EQ(stroke.drags[1], (Vec2{100, 100}));
    EXPECT_EQ(stroke.drags[2], (Vec2{100, 200}));
    EXPECT_EQ(stroke.release, (Vec2{100, 200}));
}

}  // namespace
}  // namespace pn
