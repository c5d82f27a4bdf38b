// The room through the real game: the button appears once ten levels are cleared, two
// purchases are stored and survive a restart, and stored values edited to extremes play on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "drawing/stage/StageRun.h"

namespace pn::stage_test {
namespace {

using Names = std::vector<std::string>;

// Plays scripted sessions of the game: lines such as tap, wait, state and quit go in, and an exit
// code, a log and one JSON snapshot for each state line come out. Tests prepare the saved data
// with StoreInt and read it back with Stored, and what one run saves is where the next begins.
// Snapshots are indexed by the order of the state lines, so adding one to a script shifts the
// indexes after it. The start-up failure test runs the program through Shell instead, to look at
// its raw error output.
class RoomScenario : public StageScenario {};

TEST_F(RoomScenario, TenClearedLevelsOpenTheRoomAndTwoPurchasesStayAfterARestart) {
    std::string script;
    // Nine solved levels lead to level 10 for the first snapshot, one short of the threshold of
    // 11. The tenth solve, added below, reaches it.
    for (int level = 1; level <= 9; ++level) script += kSolveAndNext;
    script += std::string("state\n") + kSolveAndNext + "state\nquit\n";
    const StageRun play = Play(script);
    ASSERT_EQ(play.exitCode, 0) << play.err;
    EXPECT_EQ(play.states.at(0)["level"], 10);
    EXPECT_EQ(play.states.at(0)["roomButtonShown"], false);
    EXPECT_EQ(play.states.at(1)["level"], 11);
    EXPECT_EQ(play.states.at(1)["roomButtonShown"], true);
    // With 9 cleared the log must show the comparison. The closing "True" line is looked for only
    // with 10 cleared.
    EXPECT_NE(play.log.find("I ShowOpenBtnIfneed\nI cleared: 9\nI roomfirst: 11\n"), std::string::npos);
    EXPECT_NE(
        play.log.find("I ShowOpenBtnIfneed\nI cleared: 10\nI roomfirst: 11\nI ShowOpenBtnIfneed: True\n"),
        std::string::npos);

    // Enough for the first item at 100 and the second at 200. The 50 left over is short of the
    // third at 300, so the button and badge end up off.
    StoreInt("TotalCoin", 350);
    // The label counts for one second. The wait of 0.5 takes a snapshot in the middle of it, and
    // the further 0.6 makes 1.1 s, after its end.
    const StageRun shop = Play(
        "state\ntap RoomOpenButton\nstate\n"
        "tap BuyButton\nwait 0.5\nstate\nwait 0.6\nstate\n"
        "tap BuyButton\nwait 1.1\nstate\ntap RoomCloseButton\nstate\nquit\n");
    ASSERT_EQ(shop.exitCode, 0) << shop.err;
    const auto& closed = shop.states.at(0);
    EXPECT_EQ(closed["roomButtonShown"], true);
    EXPECT_EQ(closed["badgeShown"], true);
    EXPECT_EQ(closed["roomOpen"], false);
    const auto& open = shop.states.at(1);
    EXPECT_EQ(open["roomOpen"], true);
    EXPECT_EQ(open["buyEnabled"], true);
    EXPECT_EQ(open["nextItemPrice"], 100);
    EXPECT_EQ(open["roomCoinText"], "350");
    EXPECT_EQ(open["roomItemsShown"], Names{});
    const auto& counting = shop.states.at(2);
    // The balance is already final while the label is still on its way from 350.
    EXPECT_EQ(counting["coins"], 250);
    EXPECT_GT(std::stoi(counting["roomCoinText"].get<std::string>()), 250);
    EXPECT_LT(std::stoi(counting["roomCoinText"].get<std::string>()), 350);
    const auto& first = shop.states.at(3);
    EXPECT_EQ(first["roomLevel"], 1);
    EXPECT_EQ(first["roomCoinText"], "250");
    EXPECT_EQ(first["nextItemPrice"], 200);
    EXPECT_EQ(first["roomItemsShown"], Names{"Rug"});
    const auto& second = shop.states.at(4);
    EXPECT_EQ(second["roomLevel"], 2);
    EXPECT_EQ(second["coins"], 50);
    EXPECT_EQ(second["roomCoinText"], "50");
    EXPECT_EQ(second["nextItemPrice"], 300);
    EXPECT_EQ(second["buyEnabled"], false);
    EXPECT_EQ(second["roomItemsShown"], (Names{"Rug", "Plant"}));
    EXPECT_EQ(shop.states.at(5)["roomOpen"], false);
    EXPECT_EQ(shop.states.at(5)["badgeShown"], false);

    const nlohmann::json prefs = Stored();
    EXPECT_EQ(StoredInt(prefs, "RoomLevel"), 2);
    EXPECT_EQ(StoredInt(prefs, "TotalCoin"), 50);

    // Nothing is stored by hand before this run, so the items and coins it shows come from what
    // the shopping run saved.
    const StageRun again = Play("tap RoomOpenButton\nstate\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.states.at(0)["roomItemsShown"], (Names{"Rug", "Plant"}));
    EXPECT_EQ(again.states.at(0)["roomCoinText"], "50");
}

TEST_F(RoomScenario, StoredRoomLevelOutsideTheItemsPlaysOnAndOnlyAPurchaseRewritesIt) {
    struct Row {
        int stored;
        int itemsShown;
        bool buyEnabled;
        int afterTap;  // the stored level once Buy was tapped
    };
    // A stored -5 counts as 0: nothing is shown, and the first purchase stores 1, not -4. A stored
    // 999 counts as all 13 items bought, so the tap buys nothing and the number stays as it was.
    for (const Row& row : {Row{-5, 0, true, 1}, Row{999, 13, false, 999}}) {
        SCOPED_TRACE(row.stored);
        // Each row starts from an empty data directory, so a purchase in the first cannot affect
        // the second.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        StoreInt("ClearedLevel", 10);
        StoreInt("TotalCoin", 1000);
        StoreInt("RoomLevel", row.stored);
        const StageRun run = Play("tap RoomOpenButton\nstate\ntap BuyButton\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The snapshot reports the level as stored, while the items shown follow the limited one.
        EXPECT_EQ(run.states.at(0)["roomLevel"], row.stored);
        EXPECT_EQ(run.states.at(0)["roomItemsShown"].size(), static_cast<size_t>(row.itemsShown));
        EXPECT_EQ(run.states.at(0)["buyEnabled"], row.buyEnabled);
        EXPECT_NE(run.log.find("W RoomManager: the stored room level " + std::to_string(row.stored)),
                  std::string::npos);
        EXPECT_EQ(StoredInt(Stored(), "RoomLevel"), row.afterTap);
    }
}

TEST_F(RoomScenario, FetchedThresholdReachesTheButtonMidLevel) {
    // One cleared level makes 2 the level to play, which meets the served threshold of 2.
    StoreInt("ClearedLevel", 1);
    const std::string config = ServeRemote(R"({"RoomBtnFirstShow": 2})");
    const StageRun first = Play("state\nwait 1\nstate\nquit\n", config);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.states.at(0)["roomButtonShown"], false);  // set up before the fetch
    EXPECT_EQ(first.states.at(1)["remoteFetched"], true);
    EXPECT_EQ(first.states.at(1)["roomButtonShown"], true);
    // The search for the room's lines starts here, so lines logged during set-up, before the
    // values arrived, cannot satisfy it.
    const size_t fetched = first.log.find("Fetch completed successfully!");
    ASSERT_NE(fetched, std::string::npos) << first.log;
    EXPECT_NE(first.log.find("I ShowOpenBtnIfneed\nI cleared: 1\nI roomfirst: 2\nI ShowOpenBtnIfneed: True\n",
                             fetched),
              std::string::npos)
        << first.log;
}

TEST_F(RoomScenario, BrokenRoomFileStopsStartUpNamingTheFile) {
    // Works on a full copy of the assets, so the room file is the only thing wrong with them.
    fs::copy(fs::path(PN_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    const fs::path broken = dir / "assets" / "room" / "room.json";
    std::ofstream(broken, std::ios::trunc) << R"({"background": "room.svg", "items": [)";
    std::ofstream(dir / "quit.txt") << "quit\n";
    // The program inherits this variable from the test process. It is removed again right after
    // the run, with no check in between that could return early and leave it set for later tests.
    setenv("PALETTENEST_ASSETS", (dir / "assets").c_str(), 1);
    const int code =
        Shell("--headless --script " + (dir / "quit.txt").string() + " --data-dir " + (dir / "data").string(),
              dir / "out.txt", dir / "err.txt");
    unsetenv("PALETTENEST_ASSETS");
    EXPECT_EQ(code, 1);
    const std::string err = Read(dir / "err.txt");
    // Searching backwards from position 0 can match only at the very start, so the message must
    // begin with the file's path.
    EXPECT_EQ(err.rfind(broken.string() + ": not valid JSON", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line";
}

}  // namespace
}  // namespace pn::stage_test
