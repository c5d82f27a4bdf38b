// The skin registry: creation from stored and missing states, the next skin, unlocking,
// selection, the pictures and stroke it dresses, and damaged stored values.
#include "SkinsFixture.h"
#include "foundation/SettingsKeys.h"
#include "foundation/SettingsStoreUtility.h"
#include "skins/SkinImageSetter.h"

namespace pn::skins_test {
namespace {

using States = SkinImageSetter::UnlockStates;

class RegistryTest : public SkinsTest {
protected:
    // Both keys are written out instead of taken from SettingsKeys, so a change of the key the
    // registry uses makes these tests fail.
    static constexpr const char* kStates = "PenSkinUnlockStates";
    static constexpr const char* kSelected = "PenSkinSelectedId";

    // Builds a scene with the registry and the three things it dresses, then runs one frame.
    // Stored values must be in place before the call, because the registry reads them while it is
    // being created. A further call builds the scene anew and points the Refs below at the new
    // components.
    SkinImageSetter& Start(const std::vector<int32_t>& ids) {
        SkinImageSetter* made = nullptr;
        Build([&](Engine& e) {
            GameObject& pen = e.CreateObject("Pen");
            penImage = Ref<Image>(pen.AddComponent<Image>());
            GameObject& button = e.CreateObject("CollectionButton");
            buttonImage = Ref<Image>(button.AddComponent<Image>());
            GameObject& line = e.CreateObject("Stroke");
            strokeLine = Ref<LineRenderer>(line.AddComponent<LineRenderer>());
            made = &e.CreateObject("Skins").AddComponent<SkinImageSetter>();
            // The fields are filled inside the build step, as the registry's creation steps run
            // after it and already need the catalogue and the targets.
            made->_skinSets = Catalogue(ids);
            made->_targetSkin = penImage;
            made->_collectionSkinBtnImage = buttonImage;
            made->_strokeLine = strokeLine;
        });
        return *made;
    }
    // Needs a decodable value under kStates, since the decoded result is dereferenced directly.
    States StoredStates() const {
        return *SettingsStoreUtility::Deserialize<States>(SettingsStore::Get().GetString(kStates, "")).value;
    }
    // Goes through the counting store, so it also adds one to the writes of kStates.
    void StoreStates(const States& states) const {
        SettingsStore::Get().SetString(kStates, SettingsStoreUtility::Serialize(states));
    }

    Ref<Image> penImage, buttonImage;
    Ref<LineRenderer> strokeLine;
};

TEST_F(RegistryTest, FirstStartUnlocksTheStarterSkinStoresTheStatesAndWearsIt) {
    SkinImageSetter& registry = Start({0, 1, 2});
    EXPECT_EQ(registry.SelectedSkinId(), 0);
    // The default -1 is no skin's id, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(SettingsStore::Get().GetInt(kSelected, -1), 0);
    EXPECT_EQ(StoredStates(), (States{{0, true}, {1, false}, {2, false}}));
    ASSERT_NE(registry.NextSkin(), nullptr);
    EXPECT_EQ(registry.NextSkin()->Id, 1);
    const SkinImageSet& starter = registry.SkinSetList()[0];
    EXPECT_EQ(penImage.Get()->sprite, starter.Applyed);
    EXPECT_EQ(buttonImage.Get()->sprite, starter.Applyed);
    EXPECT_EQ(strokeLine.Get()->color, starter.StrokeColor);
    EXPECT_EQ(strokeLine.Get()->width, starter.StrokeWidth);
}

TEST_F(RegistryTest, SkinsAddedToTheCatalogueStartLockedAndAreStoredAtOnce) {
    StoreStates({{0, true}, {1, true}});
    SkinImageSetter& registry = Start({0, 1, 2});
    // The stored entries for 0 and 1 keep their values, and 2 joins them as locked. The new entry
    // is written during creation, with no call to Unlock.
    EXPECT_EQ(StoredStates(), (States{{0, true}, {1, true}, {2, false}}));
    ASSERT_NE(registry.NextSkin(), nullptr);
    EXPECT_EQ(registry.NextSkin()->Id, 2);
}

TEST_F(RegistryTest, NextSkinFollowsCatalogueOrderNotIdOrder) {
    StoreStates({{5, true}, {2, false}, {9, false}});
    SkinImageSetter& registry = Start({5, 2, 9});
    ASSERT_NE(registry.NextSkin(), nullptr);
    EXPECT_EQ(registry.NextSkin()->Id, 2);
}

TEST_F(RegistryTest, EveryCheckOfCompletionLogsTheEntryCount) {
    StoreStates({{0, true}, {1, true}, {2, true}});
    SkinImageSetter& registry = Start({0, 1, 2});
    // Drops what creation logged, so that only the two calls below are counted.
    log.Clear();
    EXPECT_TRUE(registry.IsUnlockCompleted());
    EXPECT_EQ(registry.NextSkin(), nullptr);
    // One line comes from IsUnlockCompleted and one from the check NextSkin makes; the 3 is the
    // number of entries in the states.
    EXPECT_EQ(log.Count("_unlockStateDic: 3"), 2u);
}

TEST_F(RegistryTest, UnlockAlwaysStoresAndSelectOfTheSameIdStoresNothing) {
    SkinImageSetter& registry = Start({0, 1, 2});
    // Taken after Start, because creation writes the states too.
    const int stateWrites = store->WritesTo(kStates);
    registry.Unlock(0);  // already unlocked
    EXPECT_EQ(store->WritesTo(kStates), stateWrites + 1);
    registry.Unlock(2);
    EXPECT_EQ(store->WritesTo(kStates), stateWrites + 2);
    EXPECT_EQ(StoredStates(), (States{{0, true}, {1, false}, {2, true}}));

    const int selectWrites = store->WritesTo(kSelected);
    // Skin 0 is already selected from the first start, so nothing is written.
    registry.Select(0);
    EXPECT_EQ(store->WritesTo(kSelected), selectWrites);
    registry.Select(2);
    EXPECT_EQ(store->WritesTo(kSelected), selectWrites + 1);
    EXPECT_EQ(SettingsStore::Get().GetInt(kSelected, -1), 2);
    EXPECT_EQ(penImage.Get()->sprite, registry.SkinSetList()[2].Applyed);
    EXPECT_EQ(strokeLine.Get()->color, registry.SkinSetList()[2].StrokeColor);
}

TEST_F(RegistryTest, StreamsGiveTheCurrentValueAtOnceThenEveryChange) {
    SkinImageSetter& registry = Start({0, 1, 2});
    std::vector<int32_t> selected, next;
    // Skin 0 arrives on subscribing and 1 after Select(1). The two calls to Unlock leave the
    // selection alone and add nothing here.
    registry.OnSelectedSkinChanged().Subscribe(
        [&](const SkinImageSet* skin) { selected.push_back(skin->Id); });
    // The stream passes null once no locked skin is left, recorded here as -1. It gives 1 on
    // subscribing, 2 after Unlock(1) and null after Unlock(2); Select(1) adds nothing.
    registry.OnNextSkinChanged().Subscribe(
        [&](const SkinImageSet* skin) { next.push_back(skin ? skin->Id : -1); });
    registry.Unlock(1);
    registry.Select(1);
    registry.Unlock(2);
    EXPECT_EQ(selected, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(next, (std::vector<int32_t>{1, 2, -1}));
}

TEST_F(RegistryTest, AStoredSelectionOutsideTheCatalogueSelectsAndStoresTheStarterSkin) {
    SettingsStore::Get().SetInt(kSelected, 42);
    // The fallback is the first entry of the catalogue, here id 3, and not a fixed id 0.
    SkinImageSetter& registry = Start({3, 4});
    EXPECT_EQ(registry.SelectedSkinId(), 3);
    EXPECT_EQ(SettingsStore::Get().GetInt(kSelected, -1), 3);
    EXPECT_TRUE(
        log.Contains("SkinImageSetter: the stored skin id 42 is not in the catalogue; selecting skin 3"));
    EXPECT_EQ(penImage.Get()->sprite, registry.SkinSetList()[0].Applyed);
}

// A stored selection of a pen not yet won is refused for the first pen the player owns.
TEST_F(RegistryTest, AStoredSelectionOfALockedPenSelectsTheFirstUnlockedOneWithAWarning) {
    // With 2 stored but locked, the choice falls on 1, the first unlocked skin. With nothing
    // unlocked it falls on 0, the first of the catalogue. An unlocked 2 stays selected without a
    // warning.
    const struct {
        const char* name;
        States stored;
        int32_t selected;
        int32_t expected;
        const char* warning;  // null: none
    } cases[] = {
        {"locked",
         {{0, false}, {1, true}, {2, false}},
         2,
         1,
         "SkinImageSetter: the stored skin id 2 is locked; selecting skin 1"},
        {"nothing owned",
         {{0, false}, {1, false}, {2, false}},
         1,
         0,
         "SkinImageSetter: the stored skin id 1 is locked; selecting skin 0"},
        {"owned", {{0, true}, {1, false}, {2, true}}, 2, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The rows share one store, so both keys are overwritten before every start and nothing of
        // the previous row remains.
        StoreStates(c.stored);
        SettingsStore::Get().SetInt(kSelected, c.selected);
        SkinImageSetter& registry = Start({0, 1, 2});
        EXPECT_EQ(registry.SelectedSkinId(), c.expected);
        EXPECT_EQ(SettingsStore::Get().GetInt(kSelected, -1), c.expected);
        // The expected id can serve as an index because this catalogue holds the ids 0, 1 and 2 in
        // that order.
        EXPECT_TRUE(penImage.Get()->sprite == registry.SkinSetList()[static_cast<size_t>(c.expected)].Applyed)
            << "the pen wears the selected skin";
        // Counts warnings of any text, so the "owned" row fails on an unrelated warning as well.
        size_t warnings = 0;
        for (const LogLine& line : log.Lines())
            if (line.level == LogLevel::Warning) ++warnings;
        EXPECT_EQ(warnings, c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        }
    }
}

TEST_F(RegistryTest, LockedIdsThatLeftTheCatalogueLeaveNothingToHandOut) {
    StoreStates({{0, true}, {1, true}, {7, false}});
    SkinImageSetter& registry = Start({0, 1});
    // The locked entry 7 keeps the states incomplete, while NextSkin finds no catalogue skin to
    // offer. Callers therefore have to expect a null next skin even when this returns false.
    EXPECT_FALSE(registry.IsUnlockCompleted());
    EXPECT_EQ(registry.NextSkin(), nullptr);
    // The stale entry is kept, as the states were stored.
    EXPECT_EQ(StoredStates(), (States{{0, true}, {1, true}, {7, false}}));
}

TEST_F(RegistryTest, UndecodableStoredStatesAreKeptAsideAndStartFromTheDefaultsWithAWarning) {
    SettingsStore::Get().SetString(kStates, "not base64 at all!");
    SkinImageSetter& registry = Start({0, 1});
    // After such damage, cleared levels can bring pens back. This store holds no cleared level, so
    // only the starter is unlocked.
    EXPECT_EQ(registry.UnlockedStates(), (States{{0, true}, {1, false}}));  // no level cleared
    EXPECT_EQ(StoredStates(), (States{{0, true}, {1, false}}));
    // Only the beginning of the line is matched, leaving the rest of the wording free.
    bool warned = false;
    for (const LogLine& line : log.Lines())
        warned = warned || (line.level == LogLevel::Warning &&
                            line.text.starts_with("SkinImageSetter: the value stored under"));
    EXPECT_TRUE(warned);
    // The end of the key varies, so the copy is found by its prefix. A copy counts only if it
    // holds the damaged text unchanged.
    int keptAside = 0;
    for (const SettingEntry& entry : SettingsStore::Get().Entries())
        if (entry.key.starts_with(std::string(kStates) + ".damaged-"))
            keptAside += entry.value == SettingValue(std::string("not base64 at all!"));
    EXPECT_EQ(keptAside, 1);
}

TEST_F(RegistryTest, AnEmptyCatalogueIsReportedAndNothingBreaks) {
    SkinImageSetter& registry = Start({});
    EXPECT_TRUE(log.Contains("SkinImageSetter: the skin catalogue is empty; the pen keeps its own look"));
    EXPECT_EQ(registry.SelectedSkin(), nullptr);
    EXPECT_EQ(registry.NextSkin(), nullptr);
    // With no skins, both calls must return without touching the pen, whose sprite is still null
    // as it was created.
    registry.Select(0);
    registry.Unlock(0);
    EXPECT_EQ(penImage.Get()->sprite, nullptr);
}

TEST(RegistryKeys, DifferFromEveryOtherStoredKey) {
    using K = SettingsKeys;
    // Kept in a named string because the list below holds only a view of it, which must not
    // outlive the text.
    const std::string unlocked = std::string(K::SKIN_CHARACTER) + std::string(K::UNLOCKED_SUFFIX);
    // Two features sharing a key would overwrite each other's value. The list is kept by hand, so
    // a new settings key is covered only once it is added here.
    for (std::string_view own : {K::PEN_SKIN_UNLOCK_STATES, K::PEN_SKIN_SELECTED_ID}) {
        for (std::string_view other :
             {K::CLEARED_LEVEL, K::ROOM_LEVEL, K::TOTAL_COIN, K::INTERSTITIAL_SHOW_TIMES, K::END_TIME,
              K::ALREADY_RATED, K::FIRST_OPEN, K::IS_OFFLINE_COIN_ACTIVE, K::STAGE_ID_LIST,
              K::CONVERSION_PLAY_TIMES, K::SKIN_CHARACTER, std::string_view(unlocked)})
            EXPECT_NE(own, other);
    }
    // The loop compares the two skin keys with the others but not with each other.
    EXPECT_NE(K::PEN_SKIN_UNLOCK_STATES, K::PEN_SKIN_SELECTED_ID);
}

}  // namespace
}  // namespace pn::skins_test
