// Stored counters and the collection helpers over the installed settings store.
#include <gtest/gtest.h>

#include <map>

#include "NrbfTestData.h"
#include "foundation/SettingsKeys.h"
#include "foundation/SettingsStoreUtility.h"
#include "foundation/StoredCounters.h"
#include "platform/log/Log.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SettingsStore.h"

namespace pn {
namespace {

// Runs the counters and collection helpers against a new in-memory store for each test, so no
// value leaks from one test to the next. Tests write through the helpers and read the raw store,
// or put raw text in the store and load it through the helpers. The load tests share one rule:
// when a value cannot be used, the caller gets back the very default object it passed in, and the
// stored value is left alone.
class SavedValues : public ::testing::Test {
protected:
    void SetUp() override { SettingsStore::Install(std::make_unique<MemorySettingsStore>()); }
    void TearDown() override { SettingsStore::Uninstall(); }
    ISettingsStore& Store() { return SettingsStore::Get(); }
};

TEST_F(SavedValues, CountersReadZeroWhenFreshAndKeepWhatIsWritten) {
    EXPECT_EQ(ClearedStageLevel::Value(), 0);
    EXPECT_EQ(RoomLevel::Value(), 0);
    EXPECT_EQ(TotalCoin::Value(), 0);
    EXPECT_EQ(InterstitialShowTimes::Value(), 0);

    ClearedStageLevel::SetValue(12);
    RoomLevel::SetValue(3);
    TotalCoin::SetValue(-40);
    InterstitialShowTimes::SetValue(INT32_MAX);
    // Reading the store directly pins the key names, which saved data depends on;
    // ClearedStageLevel is kept under "ClearedLevel". The default of 99 would show up if a key
    // were missing.
    EXPECT_EQ(Store().GetInt("ClearedLevel", 99), 12);
    EXPECT_EQ(Store().GetInt("RoomLevel", 99), 3);
    EXPECT_EQ(Store().GetInt("TotalCoin", 99), -40);
    EXPECT_EQ(Store().GetInt("InterstitialShowTimes", 99), INT32_MAX);
    EXPECT_EQ(TotalCoin::Value(), -40);
    // Keys are case-sensitive.
    EXPECT_FALSE(Store().HasKey("totalcoin"));
}

TEST_F(SavedValues, LoadDictWithoutTheKeyReturnsTheDefaultObjectItself) {
    auto fallback = std::make_shared<std::map<int32_t, bool>>(std::map<int32_t, bool>{{0, true}});
    auto loaded = SettingsStoreUtility::LoadDict("SkinUnlock", fallback);
    // Compares pointers, not contents: the helper must hand back the same object, not an equal
    // copy.
    EXPECT_EQ(loaded.get(), fallback.get());
    auto list = std::make_shared<std::vector<int32_t>>();
    EXPECT_EQ(SettingsStoreUtility::LoadList("Ids", list).get(), list.get());
}

TEST_F(SavedValues, SaveDictLogsTheKeyCollectionTypeAndLoadsBack) {
    // Has to exist before SaveDict runs, since it collects the message checked below.
    LogCapture log;
    std::map<int32_t, bool> states{{0, true}, {1, false}, {7, true}};
    SettingsStoreUtility::SaveDict("SkinUnlock", states);
    EXPECT_EQ(
        log.Texts(),
        std::vector<std::string>{
            "SaveDict: System.Collections.Generic.Dictionary`2+KeyCollection[System.Int32,System.Boolean]"});
    auto loaded = SettingsStoreUtility::LoadDict("SkinUnlock", std::make_shared<std::map<int32_t, bool>>());
    EXPECT_EQ(*loaded, states);
    // The text covers the whole stream buffer, zero bytes after the message end included.
    EXPECT_EQ(Store().GetString("SkinUnlock").size() % 4, 0u);
    // 2048 bytes are 682 groups of three with two bytes left over: 682 * 4 + 4 = 2732 characters.
    EXPECT_EQ(Store().GetString("SkinUnlock").size(), 2048u / 3 * 4 + 4);
}

TEST_F(SavedValues, SaveListLoadsBack) {
    std::vector<int32_t> ids{4, -2, 9};
    SettingsStoreUtility::SaveList("Ids", ids);
    EXPECT_EQ(*SettingsStoreUtility::LoadList("Ids", std::make_shared<std::vector<int32_t>>()), ids);
}

TEST_F(SavedValues, RecordedTextsLoadThroughTheStore) {
    for (const auto& recorded : pn::testing::LoadRecordedCases("dictionary_int_bool.tsv")) {
        Store().SetString("SkinUnlock", recorded.wholeBuffer);
        auto loaded =
            SettingsStoreUtility::LoadDict("SkinUnlock", std::make_shared<std::map<int32_t, bool>>());
        auto expected = pn::testing::ExpectedMapEntries(recorded);
        // Both sides are sorted maps, so this checks the contents but not the recorded order.
        EXPECT_EQ(*loaded, (std::map<int32_t, bool>(expected.begin(), expected.end()))) << recorded.name;
    }
}

TEST_F(SavedValues, UndecodableTextsGiveTheDefaultAndOneWarningAndStayStored) {
    // The list text is a sound graph of the wrong type, so it passes Base64 decoding and has to be
    // refused by the type check.
    const std::string listText = pn::testing::LoadRecordedCases("list_int.tsv").at(1).wholeBuffer;
    const std::string dictText = pn::testing::LoadRecordedCases("dictionary_int_bool.tsv").at(1).exact;
    // The last text swaps characters 100 to 103 for "AAAA". The cut falls on a group boundary, so
    // the Base64 stays valid and just bytes 75 to 77 turn to zero, which leaves the refusal to the
    // graph reader.
    const std::string cases[] = {
        "not base64!",
        "",
        "NULL",
        "0,1,2",
        listText,
        dictText.substr(0, dictText.size() / 2),
        dictText.substr(0, 100) + "AAAA" + dictText.substr(104),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        Store().SetString("SkinUnlock", text);
        auto fallback = std::make_shared<std::map<int32_t, bool>>();
        // A new capture for each text keeps the count of one warning per load.
        LogCapture log;
        auto loaded = SettingsStoreUtility::LoadDict("SkinUnlock", fallback);
        EXPECT_EQ(loaded.get(), fallback.get());
        // Must stop the test on a mismatch, because the next lines index the first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find("\"SkinUnlock\""), std::string::npos) << log.Lines()[0].text;
        // A failed load must not erase or rewrite the text it could not read.
        EXPECT_EQ(Store().GetString("SkinUnlock"), text);
    }
}

TEST_F(SavedValues, AMapUnderAListKeyGivesTheListDefault) {
    Store().SetString("Ids", pn::testing::LoadRecordedCases("dictionary_int_bool.tsv").at(1).wholeBuffer);
    auto fallback = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1});
    LogCapture log;
    EXPECT_EQ(SettingsStoreUtility::LoadList("Ids", fallback).get(), fallback.get());
    ASSERT_EQ(log.Lines().size(), 1u);
    // The warning names the helper that was called and the key, so a bad value can be traced from
    // the log.
    EXPECT_NE(log.Lines()[0].text.find("LoadList: the value stored under \"Ids\""), std::string::npos);
}

TEST_F(SavedValues, AnIntUnderACollectionKeyGivesTheDefault) {
    // The key exists but holds an integer, so this is a value of the wrong kind rather than a
    // missing one.
    Store().SetInt("SkinUnlock", 5);
    auto fallback = std::make_shared<std::map<int32_t, bool>>();
    LogCapture log;
    EXPECT_EQ(SettingsStoreUtility::LoadDict("SkinUnlock", fallback).get(), fallback.get());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(Store().GetInt("SkinUnlock"), 5);
}

}  // namespace
}  // namespace pn
