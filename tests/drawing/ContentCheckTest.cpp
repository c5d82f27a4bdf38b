// The shipped content pack passes its check, and the check catches a stage that would be
// too easy or could not be solved, or would judge a player's stroke unlike a player would.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "app/ContentCommand.h"
#include "drawing/content/ContentPack.h"
#include "drawing/content/PackProof.h"
#include "drawing/content/PictureGap.h"
#include "drawing/content/StageProof.h"
#include "platform/engine/RectTransform.h"
#include "services/RemoteConfigDataStore.h"
#include "support/ContentCheckRun.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// ASSETS is the shipped pack in the source tree and DATA the small packs made for these tests.
// Tests that need a fault copy files from them into a temporary folder, so neither is written to.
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
    // Guards the maximum taken below, which needs a list that is not empty, and fails if the
    // default order shrinks under 200 levels.
    ASSERT_GE(order.size(), 200u);
    for (int id : order) EXPECT_TRUE(pack.stages.Has(id)) << id;
    const int highest = *std::max_element(order.begin(), order.end());
    // Walks every id up to the highest rather than only those in the order, which is how the ids
    // the order leaves out are covered too.
    for (int32_t id = 1; id <= highest; ++id) EXPECT_TRUE(pack.stages.Has(id)) << id;
}

// 0 means the pack passed and 2 that the command itself was not understood, either missing or
// unknown. A pack with problems gives 1, as the failing packs below show.
TEST(ContentCheck, ExitCodes) {
    EXPECT_EQ(RunContentCommand({"check", (DATA / "good").string()}), 0);
    EXPECT_EQ(RunContentCommand({}), 2);
    EXPECT_EQ(RunContentCommand({"verify"}), 2);
}

// Each failing pack fails for the fault it was made to show, not on some other problem.
TEST(ContentCheck, FailingPacksNameTheirFault) {
    struct Case {
        const char* pack;
        std::vector<std::string> expected;  // each must be in the report
    };
    // The texts are fragments of the report. Several stop before a measured number or a path, so
    // that they pin the kind of fault without depending on every digit.
    const Case cases[] = {
        {"too_wide", {"the answer line drawn beside the target, moved by (200, 0) succeeds, but must fail"}},
        {"duplicate_id", {"id 1 is already used by"}},
        // Latin letters in a Japanese caption are drawn, and so measured, in the wider Latin font.
        {"latin_in_ja", {"after caption (ja) is ", "the caption label holds 900"}},
        // The finished picture draws its line 300 units beside the answer line.
        {"gap_elsewhere", {"the finished picture changes along only 0 % of the answer line"}},
        // Two stages asking for the same line ten units apart.
        {"coinciding", {"stages 1 and 2 ask for nearly the same stroke in the same place"}},
        // A line bowed 60 units over 800 whose width minimum refuses it drawn straight.
        {"chord_refused",
         {"the answer's chord (the answer is within a tenth of straight) fails (RectWidth 0.0 outside"}},
        // A wide smile whose width range holds only its own size.
        {"scaled_refused",
         {"the answer line scaled by 0.75 about its centre fails (RectWidth",
          "the answer line scaled by 1.25 about its centre fails (RectWidth"}},
        // A ring 320 across inside a band a fingertip to each side, which covers nearly all of it.
        {"loop_scribbled", {"a scribble of 5 rows over the answer's bounding box succeeds, but must fail"}},
        // A shadow under the subject reaching 36 units under the caption card, in both pictures.
        {"caption_covered",
         {"stage 1 (",
          "): the caption card covers before.svg where it draws over its backdrop, from (420, 1466)",
          "): the caption card covers after.svg where it draws over its backdrop, from (420, 1466) to (660, "
          "1520)"}},
        {"no_backdrop",
         {"before.svg has no <g id=\"backdrop\"> group", "after.svg has no <g id=\"backdrop\"> group"}},
    };
    for (const Case& c : cases) {
        const auto [code, err] = testing::CheckContentPack(DATA / c.pack);
        EXPECT_EQ(code, 1) << c.pack;
        // Every fragment has to appear, but other lines in the report are tolerated; the whole
        // report is printed when one is absent.
        for (const std::string& expected : c.expected)
            EXPECT_NE(err.find(expected), std::string::npos) << c.pack << ": " << err;
    }
}

// The ui folder: every text the game shows is in the table in both languages and fits each
// label that shows it; every picture the game shows decodes and draws, templates filled as the
// game fills them. Each fault is named by its key or file.
TEST(ContentCheck, UiFaultsNameTheirTextOrPicture) {
    using nlohmann::json;
    struct Case {
        const char* name;
        std::function<void(json& texts)> editTexts;  // null: keep the shipped table
        const char* file;                            // a file under ui/ to replace; empty: none
        const char* content;                         // its new content; null removes it
        const char* expected;                        // empty: the pack passes
    };
    // In "shrunk too far" the smallest size is raised to 80, so shrinking from 84 stops while
    // "Level9999" is still 462 wide against the 440 its label holds. In "template drawing nothing"
    // the card is filled with a radius of 70, so `{radius - 70}` gives a rectangle of width 0 and
    // the picture comes out blank.
    const Case cases[] = {
        {"shipped ui", nullptr, "", "", ""},
        {"missing key", [](json& t) { t.erase("room.buy"); }, "", "",
         "content check: ui: text \"room.buy\" is shown by the game but not in ui/texts.json"},
        {"stale key", [](json& t) { t["room.buyy"] = t["room.buy"]; }, "", "",
         "content check: ui: text \"room.buyy\" is not one the game shows (a misspelt or stale key?)"},
        {"empty Japanese", [](json& t) { t["next"]["ja"] = ""; }, "", "",
         "texts.json: text \"next\": ja is empty"},
        {"too wide", [](json& t) { t["next"]["en"] = "Next stage"; }, "", "",
         "content check: ui: text \"next\" (en) \"Next stage\" is 465 wide at 76 bold; its label NextLabel "
         "holds 300"},
        {"too wide in Japanese", [](json& t) { t["room.buy"]["ja"] = "買います"; }, "", "",
         "content check: ui: text \"room.buy\" (ja) \"買います\" is 304 wide at 76 bold; its label BuyLabel "
         "holds 180"},
        {"shrunk too far", [](json& t) { t["level"]["boxes"][0]["minSize"] = 80; }, "", "",
         "text \"level\" (en) \"Level9999\" is 462 wide at 80 bold (its size 84 shrunk as far as it may); "
         "its label "
         "LevelLabel holds 440"},
        {"too many lines", [](json& t) { t["room.buy"]["en"] = "Buy\nnow"; }, "", "",
         "content check: ui: text \"room.buy\" (en) \"Buy\\nnow\" is 178 high at 76 bold; its label "
         "BuyLabel holds 110"},
        {"glyph no font has", [](json& t) { t["next"]["ja"] = "次へ\xEE\x80\x80"; }, "", "",
         "content check: ui: text \"next\" (ja) uses a character no UI font has (U+E000)"},
        {"missing picture", nullptr, "gear.svg", nullptr, "ui/gear.svg does not exist"},
        {"blank picture", nullptr, "ads/badge.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)",
         "ui/ads/badge.svg draws nothing"},
        {"garbage picture", nullptr, "star.svg", "not a picture",
         "ui/star.svg cannot be decoded or has no size"},
        {"unknown placeholder", nullptr, "pill.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"><rect width="9" height="9" fill="{shade}"/></svg>)",
         "ui/pill.svg has the placeholder {shade}, which the game does not fill"},
        {"template drawing nothing", nullptr, "card.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"><rect width="{radius - 70}" height="9" fill="{fill}"/></svg>)",
         "ui/card.svg draws nothing (filled with width=900 height=1160 radius=70 fill=#FFFDF6)"},
        {"stray picture", nullptr, "spare.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)",
         "ui/spare.svg is not one the game shows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir pack;
        // Each case starts from a fresh copy of a pack that passes, with the shipped ui folder
        // laid over it. fs::copy has no overwrite option here and throws on a file that already
        // exists, so the good pack must not carry ui files of the same names.
        fs::copy(DATA / "good", pack.Path(), fs::copy_options::recursive);
        fs::copy(ASSETS / "ui", pack.Path() / "ui", fs::copy_options::recursive);
        if (c.editTexts) {
            // The temporary input stream is closed at the end of this statement, before the same
            // file is truncated and written below.
            json texts = json::parse(std::ifstream(pack.Path() / "ui" / "texts.json"));
            c.editTexts(texts);
            // The temporary output stream closes at the end of the statement, so the edited table
            // is fully on disk when the check reads it.
            std::ofstream(pack.Path() / "ui" / "texts.json", std::ios::trunc) << texts.dump(2);
        }
        // A named file with null content is removed, and one with content is written whole. The
        // write also creates a file that was not there, which is how "stray picture" adds
        // spare.svg.
        if (*c.file && !c.content) fs::remove(pack.Path() / "ui" / c.file);
        if (*c.file && c.content) std::ofstream(pack.Path() / "ui" / c.file, std::ios::trunc) << c.content;
        const auto [code, err] = testing::CheckContentPack(pack.Path());
        EXPECT_EQ(code, *c.expected ? 1 : 0) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
        std::istringstream lines(err);
        // Each line must be a ui fault or the closing count of problems, so an edit that upset a
        // stage or another part of the pack would fail the case even though its expected text was
        // found.
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.rfind("content check: ui: ", 0) == 0 ||
                        line.find(" problem(s) in ") != std::string::npos)
                << "only the fault: " << line;
    }
}

// The running game says the same of a picture that shows nothing, once, at start-up.
TEST(ContentCheck, RoomAndPenPicturesMustFillTheirRectanglesAndDrawSomething) {
    // The rug comes from the shipped room folder copied in below. The gift is replaced inside the
    // good pack's own skins folder, which must exist because an output stream creates no
    // directories.
    constexpr const char* kRug = "room/items/01_rug.svg";
    constexpr const char* kGift = "skins/ocean_gift.svg";
    // Holds what the content check must report and what the running game must warn of for the same
    // pack. The two can differ: a rug of the wrong shape fails the check, but the game starts
    // without a warning.
    struct Case {
        const char* name;
        const char* file;  // inside the pack; empty keeps every picture
        const char* svg;   // replaces it
        const char* expected;
        const char* gameWarning;  // empty: the game does not mind
    };
    const Case cases[] = {
        {"shipped room", "", "", "", ""},
        {"wrong shape", kRug,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100"/></svg>)",
         "content check: room: Rug (01_rug.svg) is 100 x 100, not the shape of its rectangle", ""},
        {"draws nothing", kRug, R"(<svg xmlns="http://www.w3.org/2000/svg" width="820" height="240"></svg>)",
         "content check: room: Rug (01_rug.svg) draws nothing", "draws nothing"},
        {"garbage", kRug, "garbage, not a picture", "content check: room: Rug (01_rug.svg) cannot be decoded",
         "cannot be decoded"},
        {"empty gift", kGift, R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600"></svg>)",
         "ocean_gift.svg draws nothing", "draws nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir pack;
        fs::copy(DATA / "good", pack.Path(), fs::copy_options::recursive);
        fs::copy(ASSETS / "room", pack.Path() / "room", fs::copy_options::recursive);
        if (*c.file) std::ofstream(pack.Path() / c.file, std::ios::trunc) << c.svg;
        const auto [code, err] = testing::CheckContentPack(pack.Path());
        EXPECT_EQ(code, *c.expected ? 1 : 0) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;

        // The script does nothing but quit, so whatever the game prints comes from starting up and
        // closing. The game reads this pack through the environment variable and keeps its data
        // inside the temporary folder.
        std::ofstream(pack.Path() / "quit.txt") << "quit\n";
        const auto game = pn::testing::RunScript(pack.Path() / "quit.txt", pack.Path() / "data", {},
                                                 {{"PALETTENEST_ASSETS", pack.Path().string()}});
        EXPECT_EQ(game.exitCode, 0) << game.err;
        // Counts log lines that begin with "W " and mention a picture; each comparison adds 0 or
        // 1.
        size_t warnings = 0;
        std::istringstream lines(game.err);
        for (std::string line; std::getline(lines, line);)
            warnings += line.rfind("W ", 0) == 0 && line.find(" picture ") != std::string::npos;
        if (!*c.gameWarning) {
            EXPECT_EQ(warnings, 0u) << game.err;
            continue;
        }
        // The game names the picture by its full path, followed directly by the fault. Finding
        // that text shows the right file is blamed, and the count of one shows that it is said
        // once and that no other picture is mentioned.
        const std::string line = (pack.Path() / c.file).string() + " " + c.gameWarning;
        EXPECT_NE(game.err.find(line), std::string::npos) << game.err;
        EXPECT_EQ(warnings, 1u) << game.err;
    }
}

// Stage pictures are drawn below the canvas size for speed; what they must show is still
// seen, down to a small overlay frame, and each fault is still named.
TEST(ContentCheck, StagePicturesMustCoverTheCanvasAndChangeAlongTheAnswer) {
    // The root element is left open here, and each case closes it after adding its own shapes.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">)";
    const std::string background = R"(<rect width="1080" height="1920" fill="#cdeeff"/>)";
    struct Case {
        const char* name;
        std::string before;  // empty keeps the good stage's picture
        std::string after;
        std::string frame;  // an overlay frame shown when solved; empty for none
        const char* expected;
    };
    // The short background stops at 1800 of 1920, leaving a strip of 120 units bare. The overlay
    // frame that must pass is a dot only 12 units across, so it would be the first thing lost if
    // the pictures were drawn too small. The unchanged finished picture has to draw the same as
    // the good stage's unsolved one.
    const Case cases[] = {
        {"good stage with a small overlay frame", "", "", svg + R"(<circle cx="900" cy="300" r="6"/></svg>)",
         ""},
        {"finished picture unchanged", "",
         svg + background + R"(<circle cx="540" cy="500" r="80" fill="#ff6f61"/></svg>)", "",
         "the finished picture is the same as the unsolved one"},
        {"background short of the canvas", svg + R"(<rect width="1080" height="1800" fill="#cdeeff"/></svg>)",
         "", "", "before.svg does not cover the canvas"},
        {"picture of another size",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960"><rect width="540" height="960"/></svg>)",
         "", "", "before.svg is 540 x 960, not the 1080 x 1920 canvas"},
        {"empty overlay frame", "", "", svg + "</svg>", "frame.svg draws nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir pack;
        fs::copy(DATA / "good", pack.Path(), fs::copy_options::recursive);
        const fs::path stageDir = pack.Path() / "stages" / "001";
        if (!c.before.empty()) std::ofstream(stageDir / "before.svg", std::ios::trunc) << c.before;
        if (!c.after.empty()) std::ofstream(stageDir / "after.svg", std::ios::trunc) << c.after;
        // A frame needs two changes: the picture itself, and an entry in stage.json that names it,
        // without which the stage would not refer to it.
        if (!c.frame.empty()) {
            std::ofstream(stageDir / "frame.svg") << c.frame;
            std::ifstream in(stageDir / "stage.json");
            // The whole file is read into memory first, because it is truncated and rewritten
            // below.
            std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Inserting before the last closing brace makes the animation the final member of the
            // outermost object. The text starts with a comma, so that object must already have a
            // member.
            json.insert(json.rfind('}'),
                        R"(, "animationAfter": {"frames": ["frame.svg"], "frameSeconds": 0.2})");
            std::ofstream(stageDir / "stage.json", std::ios::trunc) << json;
        }
        const auto [code, err] = testing::CheckContentPack(pack.Path());
        EXPECT_EQ(code, *c.expected ? 1 : 0) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    }
}

TEST(ContentCheck, ProofNamesWhatIsWrong) {
    const ContentPackLoad pack = LoadContentPack(DATA / "good");
    ASSERT_TRUE(pack.Ok()) << pack.error;
    ImageSetModel stage = pack.stages.Models()[0];
    // The unchanged stage proves without a problem, so whatever the altered copies report comes
    // from the alteration.
    EXPECT_TRUE(ProveStage(stage).empty());

    // A tap travels no distance and has no height, so it is these two minimums that keep it out.
    // With both at 0 nothing is left to refuse it.
    ImageSetModel tooLoose = stage;
    tooLoose.DistanceRange.Min = 0;
    tooLoose.HeightRange.Min = 0;
    const auto loose = ProveStage(tooLoose);
    ASSERT_FALSE(loose.empty());
    // Looks at the first problem only, so this test also depends on the order in which ProveStage
    // tries its strokes.
    EXPECT_EQ(loose[0], "a tap at the start of the answer line succeeds, but must fail");

    ImageSetModel tooTight = stage;
    // The wobbling copy of the line measures 24 wide, so a maximum of 10 turns away a stroke that
    // a player would expect to count.
    tooTight.WidthRange.Max = 10;  // a slightly wobbly line is wider than that
    const auto tight = ProveStage(tooTight);
    ASSERT_FALSE(tight.empty());
    EXPECT_EQ(
        tight[0],
        "the answer line drawn with a wobble fails (RectWidth 24.0 outside 0.0..10.0), but must succeed");
}

// Tells whether any problem begins with `start`. Callers give only the beginning, so the measured
// numbers that follow in the message may change without breaking them.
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
    // Grows a box around the points, starting from the first one, so the line must not be empty.
    Vec2 low = line[0], high = line[0];
    for (Vec2 p : line) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // The corners go round the box in order. For a line from (540, 800) to (540, 1040) and a
    // margin of 85, they span x from 455 to 625 and y from 715 to 1125.
    stage.AnswerArea = {{{low.x - margin, low.y - margin},
                         {high.x + margin, low.y - margin},
                         {high.x + margin, high.y + margin},
                         {low.x - margin, high.y + margin}}};
    const float length = PolylineLength(line);
    // For that line of length 240 the distance may be 144 to 720, the width at most 160 and the
    // height at most 400. Designated initialisers must follow the order in which the members are
    // declared, so Max stays before Min.
    stage.DistanceRange = {.Max = 3.0f * length, .Min = 0.6f * length};
    stage.WidthRange = {.Max = high.x - low.x + 160, .Min = 0};
    stage.HeightRange = {.Max = high.y - low.y + 160, .Min = 0};
    return stage;
}

// Gives 41 points at equal steps of angle, both ends included. Angles run from the x axis towards
// the y axis, so from -70 to 70 degrees is a curve bulging towards larger x, level about its
// centre.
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
             // 432 is 1.8 times the line's 240. On a line this short, the trembling of a slow hand
             // alone adds more distance than that leaves room for.
             s.DistanceRange = {.Max = 432, .Min = 144};
             s.HeightRange = {.Max = 400, .Min = 128};
             return s;
         },
         "the answer line drawn slowly (2 s at 60 frames a second) with a trembling hand fails (Distance"},
        {"distance at most 1.3 times the line",
         [&] {
             ImageSetModel s = good;
             // 1040 is 1.3 times the 800 of the line, while a meander half as long again covers
             // about 1200.
             s.DistanceRange.Max = 1040;
             return s;
         },
         "the answer line drawn half as long again, meandering fails (Distance"},
        {"height nearly the whole line's",
         [&] {
             ImageSetModel s = good;
             // Stopping a tenth short at each end leaves 640 of the 800, well under a minimum of
             // 790.
             s.HeightRange.Min = 790;
             return s;
         },
         "the answer line stopping a tenth short of each end fails (RectHeight"},
        {"height from half the line's",
         [&] {
             ImageSetModel s = good;
             // The middle half of the line is 400 high, which clears a minimum of 360, so a
             // scribble that never reaches either end gets through.
             s.HeightRange.Min = 360;
             return s;
         },
         "a stroke back and forth over the middle half of the answer line succeeds"},
        {"correct area 250 to each side",
         [&] {
             ImageSetModel s = good;
             // The rectangle is 700 wide, from x 190 to 890, so a copy of the line moved 200 to
             // the side is still accepted.
             s.AnswerArea = {{{190, 400}, {890, 400}, {890, 1500}, {190, 1500}}};
             return s;
         },
         "the answer line drawn beside the target, moved by (200, 0) succeeds"},
        {"a curved handle with no width minimum",
         [] {
             ImageSetModel s = StageOver(Arc({700, 960}, 135, -70, 70), 85);
             // The curve is about 254 high, so a straight stroke of nearly that height passes the
             // minimum of 200. The width minimum is still the 0 that StageOver sets, so nothing
             // asks the stroke to bend.
             s.HeightRange.Min = 200;
             return s;
         },
         "a straight line across the curve of the answer line succeeds"},
    };
    for (const Case& c : cases) {
        const auto problems = ProveStage(c.stage());
        // One problem with the right beginning is enough, since a loosened or tightened range may
        // trip other strokes as well. The full list is printed on failure.
        EXPECT_TRUE(HasProblem(problems, c.problem)) << c.name << ": " << ::testing::PrintToString(problems);
    }
}

TEST(ContentCheck, TremblingStrokeOutgrowsAShortLineButNotTheTremorAllowance) {
    // The stage tool's distance maximum: 1.8 L joined in quadrature with 560.
    const std::vector<Vec2> line{{540, 800}, {540, 1040}};
    const SyntheticStroke stroke = TremblingStrokeAlong(line, 2, 4);
    // Two seconds at 60 frames a second, with one drag to a frame.
    EXPECT_EQ(stroke.drags.size(), 120u);
    ImageSetModel stage = StageOver(line, 85);
    const DrawResult result = MeasureStroke(stage, stroke);
    // The lower bound is 432, which the trembling stroke must exceed for the allowance to matter
    // at all. The upper bound is the square root of 432 squared plus 560 squared, about 707.
    EXPECT_GT(result.Distance, 1.8f * 240);
    EXPECT_LT(result.Distance, std::hypot(1.8f * 240, 560.0f));
    // The line is vertical, so all of this width comes from the tremor: it lengthens the stroke a
    // great deal while barely widening it.
    EXPECT_LT(result.RectWidth, 10);
}

TEST(ContentCheck, MeanderIsHalfAsLongAgainAndStaysNearTheLine) {
    const std::vector<Vec2> line = Arc({540, 960}, 300, 200, 340);
    const std::vector<Vec2> meander = Meandering(line, 1.5f, 250);
    // The arc is about 733 long, so the meander should be close to 1100. The tolerance applies to
    // the ratio, not to the length.
    EXPECT_NEAR(PolylineLength(meander) / PolylineLength(line), 1.5f, 0.01f);
    // The added length must come from swinging about the line, not from wandering away from it, so
    // the mean distance is bounded too. Only the starting point is required to match exactly.
    EXPECT_LT(MeanDistanceToLine(meander, line), 60);
    EXPECT_EQ(meander.front(), line.front());
}

TEST(ContentCheck, StraightenedBulgeOnlyForClearCurves) {
    // A clear curve gives the two ends of one straight stroke. This arc is symmetrical about its
    // centre's height, so both ends must have the same x.
    const std::vector<Vec2> straight = StraightenedBulge(Arc({700, 960}, 135, -70, 70));
    ASSERT_EQ(straight.size(), 2u);
    // Halfway between the chord (x = 746) and the far side of the curve (x = 835).
    EXPECT_NEAR(straight[0].x, 790.7f, 1);
    EXPECT_NEAR(straight[1].x, 790.7f, 1);
    // An empty result means there is no such stroke to try. The bend here is 10 over a chord of
    // 200, a twentieth.
    EXPECT_TRUE(StraightenedBulge({{0, 0}, {100, 10}, {200, 0}}).empty());  // hardly bent
    EXPECT_TRUE(StraightenedBulge(Arc({540, 960}, 100, 0, 350)).empty());   // a loop
}

TEST(ContentCheck, NearlyStraightAndLoopingAnswersAreTold) {
    struct Case {
        const char* name;
        std::vector<Vec2> line;
        bool nearlyStraight;
        bool looping;
    };
    // The limit of a tenth is itself allowed: a bow of 80 over 800 counts as nearly straight, and
    // 90 over 800 does not. The open ring lacks 40 degrees, a gap of about 137 at a radius of 200,
    // and still counts as looping. The last figure ends 400 from its start, so it is looping
    // because its strokes cross at (200, 200) and not because its ends meet.
    const Case cases[] = {
        {"straight", {{0, 0}, {0, 800}}, true, false},
        {"bowed a tenth of its chord", {{0, 0}, {80, 400}, {0, 800}}, true, false},
        {"bowed more than a tenth", {{0, 0}, {90, 400}, {0, 800}}, false, false},
        {"a hook past its end", {{0, 0}, {0, 800}, {100, 800}}, false, false},
        {"a ring", Arc({540, 960}, 200, 0, 360), false, true},
        {"a ring a little open", Arc({540, 960}, 200, 0, 320), false, true},
        {"a half ring", Arc({540, 960}, 200, 0, 180), false, false},
        {"a figure crossing itself", {{0, 0}, {400, 400}, {400, 0}, {0, 400}}, false, true},
    };
    for (const Case& c : cases) {
        // Both questions are put to every line, since they are not opposites: the half ring and
        // the hook are neither nearly straight nor looping.
        EXPECT_EQ(IsNearlyStraight(c.line), c.nearlyStraight) << c.name;
        EXPECT_EQ(IsClosedOrLooping(c.line), c.looping) << c.name;
    }
    const std::vector<Vec2> scaled = ScaledAboutCentre({{100, 100}, {300, 500}}, 1.25f);
    // The centre of the two points is (200, 300). The first lies (-100, -200) from it, which
    // becomes (-125, -250) at 1.25 times and lands on (75, 50).
    EXPECT_EQ(scaled.front(), (Vec2{75, 50}));
    EXPECT_EQ(scaled.back(), (Vec2{325, 550}));
    // Rows along the longer side, at the middles of equal strips across the shorter.
    const std::vector<Vec2> scribble = BoxScribble({{0, 0}, {400, 200}}, 4);
    // Four rows over a height of 200 are strips of 50, with middles at 25, 75, 125 and 175, and
    // each row gives its two ends. The direction alternates: the first row ends at x 400, the
    // second starts there, and the fourth ends at x 0.
    ASSERT_EQ(scribble.size(), 8u);
    EXPECT_EQ(scribble[0], (Vec2{0, 25}));
    EXPECT_EQ(scribble[1], (Vec2{400, 25}));
    EXPECT_EQ(scribble[2], (Vec2{400, 75}));
    EXPECT_EQ(scribble[7], (Vec2{0, 175}));
}

TEST(ContentCheck, CoincidingAnswerLinesAreNamed) {
    struct Case {
        float apart;
        bool reported;
    };
    // The limit on how close two lines may lie is held between 25 units, which is reported, and
    // 40, which is not.
    for (const Case c : {Case{10, true}, Case{25, true}, Case{40, false}, Case{300, false}}) {
        ImageSetModel a = StageOver({{540, 600}, {540, 1400}}, 85);
        ImageSetModel b = StageOver({{540 + c.apart, 600}, {540 + c.apart, 1400}}, 85);
        // StageOver gives every stage the id 1, so the second needs another for the message to
        // name two different stages.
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
    // The changed band runs from about 545 to 559 and so misses the line at 540 itself. It passes
    // only because a change slightly to the side is counted.
    EXPECT_EQ(PictureGapFailure(line, changedNear(552, 600, 1400)), "")
        << "a part drawn a little off its line";
    // Missing 100 of the 800 units is accepted. The last case below lacks 400, half the line, and
    // must be refused.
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
    // Points are written as seen in the picture, with y downwards. Stage 6 must accept both a low
    // and a tall arch, so its ranges cannot be narrowed to one height; the other strokes are
    // plausible mistakes that must fail.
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
        // Finds the stage by id, because its place in the list need not match. The assertion above
        // that the pack has the id keeps the pointer from staying null.
        for (const ImageSetModel& m : pack.stages.Models())
            if (m.Id == c.stage) stage = &m;
        std::vector<Vec2> world;
        // Turns picture points into world points, whose y runs upwards: on a canvas 1920 high,
        // (425, 1045) becomes (425, 875). Without this the arches would be judged upside down and
        // in the wrong place.
        for (Vec2 p : c.picturePoints) world.push_back({p.x, kCanvasSize.y - p.y});
        const DrawResult result = MeasureStroke(*stage, StrokeAlong(world, 120));
        // Goes through the same measuring and judging functions as the proof tests, and prints the
        // reason given when the verdict is not the expected one.
        EXPECT_EQ(JudgementFailure(*stage, result).empty(), c.succeeds)
            << "stage " << c.stage << ", " << c.stroke << ": " << JudgementFailure(*stage, result);
    }
}

TEST(ContentCheck, StrokeAlongSpacesDragsByLength) {
    // The line is 300 long, so three drags fall every 100 units along it, whatever the lengths of
    // its segments: at the corner, halfway up the second segment and at the end. The press is the
    // start and not one of the drags, and the release repeats the last drag.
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
