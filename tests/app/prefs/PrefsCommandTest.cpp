// `prefs dump` and `prefs set` on a real data directory, and their usage errors.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/PrefsCommand.h"
#include "platform/settings/SettingsStore.h"
#include "support/ProgramFolderTest.h"

namespace pn {
namespace {

struct CommandOutput {
    int exitCode;
    std::string out;
    std::string err;
};

// Calls the command inside the test process and catches what it prints. Tests also open the store
// directly on the same directory, to seed values or to check what was written.
class PrefsCommand : public testing::ProgramFolderTest {
protected:
    CommandOutput Run(std::vector<std::string> args, bool withDataDir = true) {
        if (withDataDir) {
            args.push_back("--data-dir");
            args.push_back(DataDir().string());
        }
        std::ostringstream out, err;
        // The command prints to the global streams, so their buffers are swapped for local ones.
        // They must be put back before this method returns, or the streams would point at
        // destroyed buffers.
        auto* oldOut = std::cout.rdbuf(out.rdbuf());
        auto* oldErr = std::cerr.rdbuf(err.rdbuf());
        int code = RunPrefsCommand(args);
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
        return {code, out.str(), err.str()};
    }

    // ordered_json keeps keys in the order they were printed, which lets tests check order as well
    // as values.
    nlohmann::ordered_json Dump(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"dump"};
        args.insert(args.end(), extra.begin(), extra.end());
        CommandOutput result = Run(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return nlohmann::ordered_json::parse(result.out);
    }

    std::string RecordedStarterText() {
        std::ifstream in(std::string(PN_TEST_DATA_DIR) + "/nrbf/dictionary_int_bool.tsv");
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("starter\t", 0) == 0) {
                // Takes the third tab-separated field. In "starter\tA\tB\tC" the tabs are at 7, 9
                // and 11, so this finds 9 and the next line cuts one character from 10, "B".
                // Without a closing tab the length is huge and substr stops at the line's end.
                size_t third = line.find('\t', line.find('\t') + 1);
                return line.substr(third + 1, line.find('\t', third + 1) - third - 1);
            }
        }
        ADD_FAILURE() << "no starter case";
        return {};
    }
};

TEST_F(PrefsCommand, SetValuesAreStoredAndDumpedWithTheirTypes) {
    EXPECT_EQ(Run({"set", "TotalCoin", "--int", "-25"}).exitCode, 0);
    EXPECT_EQ(Run({"set", "Volume", "--float", "0.1"}).exitCode, 0);
    EXPECT_EQ(Run({"set", "END_TIME", "--string", "NULL"}).exitCode, 0);
    // Replaces the -25 stored above, so 40 is expected and not 15; a leading plus is accepted.
    EXPECT_EQ(Run({"set", "TotalCoin", "--int", "+40"}).exitCode, 0);

    auto store = OpenSettingsStore(DataDir());
    EXPECT_EQ(store->GetInt("TotalCoin"), 40);
    EXPECT_EQ(store->GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store->GetString("END_TIME"), "NULL");
    store.reset();

    auto dump = Dump();
    // Member order counts in this comparison, and it differs from the order of the writes above.
    // The float must be printed in short form: 0.1f widened to a double is about 0.10000000149,
    // which does not equal 0.1.
    EXPECT_EQ(dump, nlohmann::ordered_json::parse(R"({
        "END_TIME": {"type": "string", "value": "NULL"},
        "TotalCoin": {"type": "int", "value": 40},
        "Volume": {"type": "float", "value": 0.1}})"));
}

TEST_F(PrefsCommand, DumpShowsStoredCollectionsDecodedInOrderUnlessRaw) {
    const std::string starter = RecordedStarterText();
    // Ends before the collection is complete. The dump must report that within the entry and still
    // exit with 0, as Dump expects.
    const std::string broken = starter.substr(0, 200);
    {
        auto store = OpenSettingsStore(DataDir());
        store->SetString("SkinUnlock", starter);
        store->SetString("Broken", broken);
        store->SetString("StageIdList", "3,1,2");
    }
    auto dump = Dump();
    EXPECT_EQ(dump["SkinUnlock"]["value"], starter);
    EXPECT_EQ(dump["SkinUnlock"]["decoded"].dump(), R"({"0":true,"1":false,"2":false})");
    EXPECT_EQ(dump["SkinUnlock"]["decodedType"], "Dictionary<int, bool>");
    EXPECT_TRUE(dump["Broken"]["decoded"].is_null());
    EXPECT_NE(dump["Broken"]["decodeError"].get<std::string>().find("cut short"), std::string::npos);
    EXPECT_FALSE(dump["StageIdList"].contains("decoded"));

    auto raw = Dump({"--raw"});
    // Compared as text, so the raw entry must hold type and value in this order and nothing more.
    EXPECT_EQ(raw["SkinUnlock"].dump(),
              nlohmann::ordered_json({{"type", "string"}, {"value", starter}}).dump());
    EXPECT_FALSE(raw["Broken"].contains("decodeError"));
}

TEST_F(PrefsCommand, DumpOfStringsThatAreNoUtf8StillPrintsJson) {
    // The bytes ff and fe never occur in UTF-8, and the JSON library throws on such strings by
    // default. The parse inside Dump is the main check here.
    OpenSettingsStore(DataDir())->SetString("odd", "\xff\xfe ok");
    auto dump = Dump();
    EXPECT_EQ(dump["odd"]["type"], "string");
}

TEST_F(PrefsCommand, UsageErrorsPrintOneLineAndExitTwoWithoutTouchingTheStore) {
    // Run appends --data-dir and its path to each case, so a trailing --int is followed by that
    // option and not by the end of the words. 2147483648 is one more than a 32-bit int holds, and
    // 1e99 is beyond the largest float, about 3.4e38.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frob"},
        {"dump", "extra"},
        {"dump", "--bogus"},
        {"set"},
        {"set", "k"},
        {"set", "k", "--int"},
        {"set", "k", "--string"},
        {"set", "k", "--int", "12x"},
        {"set", "k", "--int", ""},
        {"set", "k", "--int", "2147483648"},
        {"set", "k", "--int", "+-5"},
        {"set", "k", "--int", "+"},
        {"set", "k", "--float", "+-1.5"},
        {"set", "k", "--float", "nan"},
        {"set", "k", "--float", "1e99"},
        {"set", "k", "--float", "one"},
        {"set", "k", "--int", "1", "--string", "s"},
        {"set", "k", "j", "--int", "1"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& word : args) shown += word + " ";
        SCOPED_TRACE(shown);
        CommandOutput result = Run(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.out.empty());
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // All cases share one data directory, so a single check at the end covers them.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / kSettingsFileName));
}

TEST_F(PrefsCommand, AMissingDataDirectoryIsAUsageError) {
    const std::string missing = (DataDir() / "nowhere").string();
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"dump", "--data-dir", missing},
                                               {"set", "k", "--int", "1", "--data-dir", missing},
                                               {"dump", "--data-dir"}}) {
        // False keeps Run from adding a valid --data-dir, which would hide the missing directory
        // or the missing value.
        CommandOutput result = Run(args, false);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace pn
