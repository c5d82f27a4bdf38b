// The level-end events of both senders, the conversion thresholds, the three-digit names and
// the attribution connect, read back from the analytics files the local services write.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log/Log.h"
#include "services/FirebaseEventSender.h"
#include "services/GameAnalyticsEventSender.h"
#include "services/ServiceRun.h"
#include "services/TenjinManager.h"
#include "support/TempDir.h"

namespace pn {
namespace {

using nlohmann::json;
using testing::ServiceRun;
using testing::TempDir;

// name and params of each line; time and session are checked once, below.
std::vector<json> Events(const std::vector<std::string>& lines) {
    // Keeps name and params from each line, so a check does not depend on the clock or the
    // session. A malformed line makes json::parse throw and fails the test; a line without one of
    // the two fields gives null there and fails the comparison.
    std::vector<json> events;
    for (const auto& line : lines) {
        json event = json::parse(line);
        events.push_back({{"name", event["name"]}, {"params", event["params"]}});
    }
    return events;
}

// The line GameAnalyticsEventSender leaves for one progression: a finished level 10 gives
// Progression("Level_010", "Level_Progress"). The first part is the padded name, the second the
// group it counts in.
json Progression(const std::string& first, const std::string& second) {
    return {{"name", "progression"},
            {"params", {{"status", "Complete"}, {"progression01", first}, {"progression02", second}}}};
}

// Both senders run against one ServiceRun, and the tests read back the files it writes. Member
// order matters: run is built from dir.Path(), so dir has to be declared before it, and on the way
// down run shuts its services before the folder object goes.
class AnalyticsSendersTest : public ::testing::Test {
protected:
    QuietLog quiet;
    void SetUp() override {
        run.AddStore();
        // The engine's objects own the components; these pointers are valid as long as run is.
        firebase = &run.engine.CreateObject("FirebaseEventSender").AddComponent<FirebaseEventSender>();
        gameAnalytics =
            &run.engine.CreateObject("GameAnalyticsEventSender").AddComponent<GameAnalyticsEventSender>();
        // Six frames (0.1 * 60 + 0.5, cut to 6). That stays short of the store's 0.2 s start-up
        // call, so its dependency check and fetch do not mix into the logs and files read below.
        run.Run(0.1);
    }

    // Firebase goes first, which fixes the order of the two log lines expected by the level 10
    // test.
    void ClearLevel(int level, const std::string& stageName, int stageId) {
        firebase->PostLevelEnd(level, stageName, stageId);
        gameAnalytics->PostLevelEnd(level, stageName, stageId);
    }

    TempDir dir;
    ServiceRun run{dir.Path(), ""};
    FirebaseEventSender* firebase = nullptr;
    GameAnalyticsEventSender* gameAnalytics = nullptr;
};

TEST_F(AnalyticsSendersTest, LevelTenPostsTheLevelEndTheConversionAndBothProgressions) {
    // Capturing starts after SetUp, so the exact list below holds just the two lines of this one
    // clear.
    LogCapture log;
    ClearLevel(10, "Stage10", 10);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"level_end: {level: 10, stage_id: 10, stage_name: Stage10",
                                        "ga level_end: {level: 10, stage_id: 10, stage_name: Stage10"}));
    // Level 10 is a conversion threshold, so a second event named after the level follows
    // level_end, with no parameters. The level_end numbers are written as text: "10", not 10.
    EXPECT_EQ(Events(run.FileLines("events.jsonl")),
              (std::vector<json>{
                  {{"name", "level_end"},
                   {"params", {{"level", "10"}, {"stage_id", "10"}, {"stage_name", "Stage10"}}}},
                  {{"name", "level_10"}, {"params", json::object()}},
              }));
    // One clear gives two progressions, the level first and the stage id second, both padded to
    // three digits.
    EXPECT_EQ(Events(run.FileLines("progression.jsonl")),
              (std::vector<json>{Progression("Level_010", "Level_Progress"),
                                 Progression("Id_010", "Stage_Id_Progress")}));

    const json first = json::parse(run.FileLines("events.jsonl").at(0));
    // No frame has run since ClearLevel, so the virtual clock still shows the moment the event was
    // stamped and the texts can be compared exactly.
    EXPECT_EQ(first["time"], WallClock::FormatIso8601(run.engine.Clock().UtcNow()));
    EXPECT_EQ(first["session"], "test-session");
    // Fields and parameters keep their order on the line.
    const auto ordered = nlohmann::ordered_json::parse(run.FileLines("events.jsonl").at(0));
    std::vector<std::string> fields, params;
    // Only ordered_json can show this: plain json sorts its keys and would list name, params,
    // session, time whatever the line holds.
    for (const auto& [k, v] : ordered.items()) fields.push_back(k);
    for (const auto& [k, v] : ordered["params"].items()) params.push_back(k);
    EXPECT_EQ(fields, (std::vector<std::string>{"time", "session", "name", "params"}));
    EXPECT_EQ(params, (std::vector<std::string>{"level", "stage_id", "stage_name"}));
}

// One clear and what it has to add: eventNames lists just the events new with this clear, in file
// order, and the two names are the padded first parts of its progressions.
struct LevelCase {
    int level;
    int stageId;
    std::vector<std::string> eventNames;
    std::string levelName, idName;
};

TEST_F(AnalyticsSendersTest, ConversionEventsOnlyAtTheThresholdsAndNamesPaddedToThreeDigits) {
    // 5 is a threshold, while 11, 1234 and 7 are not and post level_end alone. Padding is a
    // minimum width: 1234 keeps its four digits. A minus sign comes on top of the three digits, so
    // -3 becomes Id_-003, where a plain %03d would give -03.
    const std::vector<LevelCase> cases{
        {11, 200, {"level_end"}, "Level_011", "Id_200"},
        {5, 6, {"level_end", "level_5"}, "Level_005", "Id_006"},
        {5, 6, {"level_end", "level_5"}, "Level_005", "Id_006"},  // a replay posts again
        {1234, 40, {"level_end"}, "Level_1234", "Id_040"},
        {7, -3, {"level_end"}, "Level_007", "Id_-003"},
    };
    // All cases share one run and its files keep growing, so these hold how many lines earlier
    // cases left; each case looks at the lines from there on.
    size_t events = 0, progressions = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ClearLevel(c.level, "Stage", c.stageId);
        const auto eventLines = Events(run.FileLines("events.jsonl"));
        const auto progressionLines = Events(run.FileLines("progression.jsonl"));
        std::vector<std::string> names;
        for (size_t i = events; i < eventLines.size(); ++i) names.push_back(eventLines[i]["name"]);
        EXPECT_EQ(names, c.eventNames);
        // ASSERT rather than EXPECT, because the next two checks index these lines and would read
        // past the end if one were absent.
        ASSERT_EQ(progressionLines.size(), progressions + 2);
        EXPECT_EQ(progressionLines[progressions], Progression(c.levelName, "Level_Progress"));
        EXPECT_EQ(progressionLines[progressions + 1], Progression(c.idName, "Stage_Id_Progress"));
        events = eventLines.size();
        progressions = progressionLines.size();
    }
}

TEST_F(AnalyticsSendersTest, InterstitialCountEvents) {
    // The fifth interstitial has its own Firebase event and the sixth has none. The other sender
    // does post for the sixth, as an ad event that lands in progression.jsonl beside the
    // progressions.
    firebase->PostEventOnINSTShownIfNeed(5);
    firebase->PostEventOnINSTShownIfNeed(6);
    gameAnalytics->PostEventOnINSTShownIfNeed(6);
    EXPECT_EQ(Events(run.FileLines("events.jsonl")),
              (std::vector<json>{{{"name", "inst_times_5"}, {"params", json::object()}}}));
    EXPECT_EQ(Events(run.FileLines("progression.jsonl")), (std::vector<json>{{{"name", "ad"},
                                                                              {"params",
                                                                               {{"action", "Show"},
                                                                                {"adType", "Interstitial"},
                                                                                {"adSdkName", "MAX"},
                                                                                {"placement", ""},
                                                                                {"duration", 30}}}}}));
}

TEST_F(AnalyticsSendersTest, AttributionConnectsWithTheBuildKeyAndNeverWritesIt) {
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    auto& tenjin = run.engine.CreateObject("TenjinManager").AddComponent<TenjinManager>();
    LogCapture log;

    // Clears a value the machine running the tests may have set, so that the first connect really
    // has no key.
    unsetenv("PN_TENJIN_API_KEY");
    tenjin.TenjinConnect();
    // FileLines gives an empty list for a missing file too, so this holds whether or not the file
    // was created.
    EXPECT_TRUE(run.FileLines("attribution.jsonl").empty());
    EXPECT_TRUE(log.Contains("Attribution not connected: this build has no well-formed API key"));

    setenv("PN_TENJIN_API_KEY", key.c_str(), 1);
    // The same component connects now, so the key is looked up at each call and an earlier refusal
    // does not block a later connect.
    tenjin.TenjinConnect();
    // The environment belongs to the whole process; left set, the key would reach tests that run
    // afterwards.
    unsetenv("PN_TENJIN_API_KEY");
    EXPECT_EQ(Events(run.FileLines("attribution.jsonl")),
              (std::vector<json>{{{"name", "connect"}, {"params", json::object()}}}));

    // Walks the whole run folder, so the settings and the cache are searched as well as the
    // analytics files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content.find(key), std::string::npos) << entry.path();
    }
    // The capture began before both connects, so this covers the refused one and the successful
    // one.
    for (const auto& text : log.Texts()) EXPECT_EQ(text.find(key), std::string::npos);
}

}  // namespace
}  // namespace pn
