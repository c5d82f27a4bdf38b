// The per-genre collection stores: the selected id and the unlocked list with its text form.
#include "SkinsFixture.h"
#include "skins/CollectionSkinSelected.h"
#include "skins/CollectionSkinUnlockedList.h"

namespace pn::skins_test {
namespace {

// Checks two small components that keep a genre's selected skin and its unlocked skins in the
// settings. Each reads its key at start-up and answers from memory afterwards, writing only when
// something changes. Tests therefore put stored text in place before Start, and count writes from
// after it.
constexpr const char* kSelectedKey = "SKIN_CHARACTER";
constexpr const char* kUnlockedKey = "SKIN_CHARACTER_UNLOCKED";

class StoresTest : public SkinsTest {
protected:
    void Start() {
        Build([&](Engine& e) {
            GameObject& object = e.CreateObject("Stores");
            selected = Ref<CollectionSkinSelected>(object.AddComponent<CollectionSkinSelected>());
            unlocked = Ref<CollectionSkinUnlockedList>(object.AddComponent<CollectionSkinUnlockedList>());
        });
    }
    // The fallback text tells a key that was not written from one that holds an empty list.
    std::string StoredList() const { return SettingsStore::Get().GetString(kUnlockedKey, "<none>"); }

    Ref<CollectionSkinSelected> selected;
    Ref<CollectionSkinUnlockedList> unlocked;
};

TEST_F(StoresTest, NothingStoredReadsTheDefaults) {
    Start();
    EXPECT_EQ(selected.Get()->Value(), 0);
    EXPECT_EQ(SettingsStore::Get().GetInt(kSelectedKey, -1), 0);  // written back at once
    EXPECT_EQ(unlocked.Get()->Value(), (std::vector<int32_t>{0}));
    // The two stores differ here: the selected id writes its default back, while the unlocked list
    // holds the default {0} in memory only.
    EXPECT_EQ(store->WritesTo(kUnlockedKey), 0);
}

TEST_F(StoresTest, AddAppendsOnlyNewIdsAndRewritesTheWholeText) {
    SettingsStore::Get().SetString(kUnlockedKey, "0,3,5");
    Start();
    // Pairs of index and id as reported by the add event, so both the position and the value can
    // be checked.
    std::vector<std::pair<size_t, int32_t>> added;
    unlocked.Get()->OnAdd().Subscribe(
        [&](const CollectionAddEvent<int32_t>& e) { added.emplace_back(e.index, e.value); });
    const int writes = store->WritesTo(kUnlockedKey);
    // 3 is already in the list, so there must be neither a write nor an event.
    unlocked.Get()->Add(3);
    EXPECT_EQ(store->WritesTo(kUnlockedKey), writes);
    EXPECT_TRUE(added.empty());
    unlocked.Get()->Add(7);
    EXPECT_EQ(unlocked.Get()->Value(), (std::vector<int32_t>{0, 3, 5, 7}));
    // The index is the position of the new entry: 7 goes in after three ids, at index 3.
    EXPECT_EQ(added, (std::vector<std::pair<size_t, int32_t>>{{3, 7}}));
    EXPECT_EQ(StoredList(), "0,3,5,7");
}

TEST_F(StoresTest, SetWritesOnlyAChange) {
    SettingsStore::Get().SetInt(kSelectedKey, 4);
    Start();
    // Counted after Start, so writes made during start-up do not matter.
    const int writes = store->WritesTo(kSelectedKey);
    selected.Get()->Set(4);
    EXPECT_EQ(store->WritesTo(kSelectedKey), writes);
    selected.Get()->Set(6);
    EXPECT_EQ(store->WritesTo(kSelectedKey), writes + 1);
    EXPECT_EQ(SettingsStore::Get().GetInt(kSelectedKey, -1), 6);
}

TEST_F(StoresTest, AnAddBeforeStartUpIsNeitherKeptNorStored) {
    CollectionSkinUnlockedList* early = nullptr;
    Build([&](Engine& e) {
        early = &e.CreateObject("Stores").AddComponent<CollectionSkinUnlockedList>();
        // Runs while the scene is still being built. Start-up then loads the list, which replaces
        // the 9 with the default, and the early add must not have reached the settings either.
        early->Add(9);
    });
    EXPECT_EQ(early->Value(), (std::vector<int32_t>{0}));
    EXPECT_EQ(StoredList(), "<none>");
}

TEST_F(StoresTest, StoredTextThatIsNotAListKeepsItsIdsAndWarns) {
    struct Case {
        const char* text;
        std::vector<int32_t> ids;
    };
    // Good ids around a bad piece are kept in order. Empty text counts as bad too and gives an
    // empty list, unlike a missing key, which gives {0}.
    for (const Case& c : {Case{"", {}}, Case{"0,x,5", {0, 5}}, Case{"2,,4", {2, 4}}, Case{"banana", {}}}) {
        SCOPED_TRACE(c.text);
        int bad = 0;
        EXPECT_EQ(CollectionSkinUnlockedList::ParseList(c.text, &bad), c.ids);
        EXPECT_GT(bad, 0);
    }
    SettingsStore::Get().SetString(kUnlockedKey, "0,x,5");
    Start();
    EXPECT_EQ(unlocked.Get()->Value(), (std::vector<int32_t>{0, 5}));
    EXPECT_TRUE(log.Contains(
        "CollectionSkinUnlockedList: 1 piece(s) of 'SKIN_CHARACTER_UNLOCKED' are not ids and were left out"));
    EXPECT_EQ(StoredList(), "0,x,5");  // nothing is rewritten until an id is added
}

}  // namespace
}  // namespace pn::skins_test
