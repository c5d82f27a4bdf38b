// The collection screen: items filled from the registry across pages, the outline on the
// selected skin, the lock on locked ones, taps selecting through the registry, and unlocks
// arriving while the screen is open.
#include "SkinsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Outline.h"
#include "skins/CollectionGenre.h"
#include "skins/CollectionList.h"
#include "skins/CollectionManager.h"

namespace pn::skins_test {
namespace {

// Builds a whole collection screen in code and checks that it follows the skin registry. The
// manager links the registry to the genre, whose pages hold the items; a tap on an item goes to
// the registry, and the registry's changes come back as outline, lock and label. CollectionList
// opens and closes the panel with two buttons. Start has to run first in each test, since the
// references and the item list are filled there.
class CollectionTest : public SkinsTest {
protected:
    // A registry of IDS and a screen of PAGES pages of PER_PAGE items, opened by a button.
    void Start(const std::vector<int32_t>& ids, int pages, int perPage) {
        Build([&](Engine& e) {
            SkinImageSetter& r = e.CreateObject("Skins").AddComponent<SkinImageSetter>();
            r._skinSets = Catalogue(ids);
            registry = Ref<SkinImageSetter>(r);

            GameObject& root = e.CreateObject("Collection");
            GameObject& panel = e.CreateObject("Panel", &root);
            CollectionGenre& g = panel.AddComponent<CollectionGenre>();
            g.SkinImageSetter = registry;
            for (int p = 0; p < pages; ++p) {
                GameObject& pageObject = e.CreateObject("Page" + std::to_string(p), &panel);
                CollectionPage& page = pageObject.AddComponent<CollectionPage>();
                GameObject& soon = e.CreateObject("Soon", &pageObject);
                // The label starts hidden, so a test that sees it shown knows the page switched it
                // on.
                soon.SetActive(false);
                page._comingSoonTxt = Ref<GameObject>(soon);
                for (int i = 0; i < perPage; ++i) {
                    GameObject& itemObject =
                        e.CreateObject("Item" + std::to_string(p * perPage + i), &pageObject);
                    itemObject.Transform().SetSize({100, 100});
                    // Items are 100 wide and 150 apart, at x = 100, 250, 400 and so on, so
                    // neighbours do not overlap.
                    itemObject.Transform().SetWorldPosition({150.0f * static_cast<float>(i) + 100, 300});
                    CollectionItem& item = itemObject.AddComponent<CollectionItem>();
                    Image& card = itemObject.AddComponent<Image>();
                    Button& button = itemObject.AddComponent<Button>();
                    // One image serves as the button's graphic and, below, as the item's icon.
                    button.targetGraphic = Ref<Graphic>(card);
                    item._button = Ref<Button>(button);
                    item._icon = Ref<Image>(card);
                    item.outline = Ref<Outline>(itemObject.AddComponent<Outline>());
                    GameObject& lock = e.CreateObject("Lock", &itemObject);
                    item._lockSurface = Ref<GameObject>(lock);
                    page._Items.emplace_back(item);
                    // A flat list over all pages: item i of page p is at p * perPage + i. With
                    // four to a page, index 5 is the second item of the second page.
                    items.emplace_back(item);
                }
                g.Pages.emplace_back(page);
            }
            genre = Ref<CollectionGenre>(g);
            // The manager and the list sit on the root, not on the panel, so they stay active
            // while the panel is hidden.
            CollectionManager& manager = root.AddComponent<CollectionManager>();
            manager._skinImageSetter = registry;
            manager._collectionGenre = genre;
            GameObject& openObject = e.CreateObject("Open");
            CollectionList& l = root.AddComponent<CollectionList>();
            l.openBtn = Ref<Button>(openObject.AddComponent<Button>());
            GameObject& closeObject = e.CreateObject("Close", &root);
            l.closeBtn = Ref<Button>(closeObject.AddComponent<Button>());
            l.collectionPanel = Ref<GameObject>(panel);
            list = Ref<CollectionList>(l);
            // The screen starts closed, with the panel and its close button hidden, and Open goes
            // through the real button.
            panel.SetActive(false);
            closeObject.SetActive(false);
        });
    }
    // Calls the button's handlers in the order of a real tap and then runs a frame. The position
    // plays no part, so this tests the button's response and not hit-testing. The event system is
    // made at the first click because it needs the engine.
    void Click(const Ref<Button>& button) {
        if (!events) events = std::make_unique<EventSystem>(*engine);
        PointerEventData event(*events);
        button.Get()->OnPointerDown(event);
        button.Get()->OnPointerUp(event);
        button.Get()->OnPointerClick(event);
        Frame();
    }
    void Open() { Click(list.Get()->openBtn); }
    CollectionItem& Item(size_t i) const { return *items[i].Get(); }
    // Reads the item's own flag, so it can be true while the panel around it is hidden.
    bool Shown(size_t i) const { return Item(i).GetGameObject().ActiveSelf(); }
    bool Outlined(size_t i) const { return Item(i).outline.Get()->Enabled(); }
    bool Locked(size_t i) const { return Item(i)._lockSurface.Get()->ActiveSelf(); }

    std::unique_ptr<EventSystem> events;
    Ref<SkinImageSetter> registry;
    Ref<CollectionGenre> genre;
    Ref<CollectionList> list;
    std::vector<Ref<CollectionItem>> items;
};

TEST_F(CollectionTest, FiveSkinsOverTwoPagesOfFourFillTheFirstFiveItemsInCatalogueOrder) {
    // The ids are out of order on purpose: sorting them, or using an id as an index, would put the
    // wrong skin in an item.
    Start({7, 3, 9, 1, 4}, 2, 4);
    const std::vector<int32_t> ids{7, 3, 9, 1, 4};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(Shown(i)) << i;
        EXPECT_EQ(Item(i).ItemId, ids[i]) << i;
        EXPECT_EQ(Item(i)._icon.Get()->sprite, registry.Get()->SkinSetList()[i].CollectionIcon) << i;
    }
    // Eight items for five skins leave three over, all on the second page, and these are hidden.
    for (size_t i = 5; i < 8; ++i) EXPECT_FALSE(Shown(i)) << i;
    // The first skin of the catalogue starts selected and unlocked, although its id here is 7 and
    // not 0.
    EXPECT_TRUE(Outlined(0));
    EXPECT_FALSE(Locked(0));
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_FALSE(Outlined(i)) << i;
        EXPECT_TRUE(Locked(i)) << i;
        EXPECT_FALSE(Item(i)._button.Get()->IsInteractable()) << i;
    }
}

TEST_F(CollectionTest, OpenAndCloseShowAndHideThePanelWithItsCloseButton) {
    Start({0, 1}, 1, 2);
    EXPECT_FALSE(list.Get()->IsOpen());
    Open();
    EXPECT_TRUE(list.Get()->IsOpen());
    // The close button is a child of the root, so showing the panel does not show it; the list has
    // to switch both.
    EXPECT_TRUE(list.Get()->closeBtn.Get()->GetGameObject().ActiveSelf());
    Click(list.Get()->closeBtn);
    EXPECT_FALSE(list.Get()->IsOpen());
    EXPECT_FALSE(list.Get()->closeBtn.Get()->GetGameObject().ActiveSelf());
}

TEST_F(CollectionTest, ALockedItemIgnoresTapsUntilTheRegistryUnlocksItWhileOpen) {
    Start({0, 1, 2}, 1, 3);
    Open();
    // The button of a locked item is not interactable, so the tap must not reach the registry.
    Click(Item(1)._button);
    EXPECT_EQ(registry.Get()->SelectedSkinId(), 0);

    registry.Get()->Unlock(1);  // won after a stage, with the screen still open
    // Checked with no frame in between: the item is updated during the call to Unlock.
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Item(1)._button.Get()->IsInteractable());
    Click(Item(1)._button);
    EXPECT_EQ(registry.Get()->SelectedSkinId(), 1);
    EXPECT_TRUE(Outlined(1));
    EXPECT_FALSE(Outlined(0));
    // The choice is also saved to the settings; the fallback of -1 could not pass for the id.
    EXPECT_EQ(SettingsStore::Get().GetInt(SkinImageSetter::kDefaultSelectedIndexPrefsKey, -1), 1);
}

TEST_F(CollectionTest, ASelectionMadeElsewhereMovesTheOutline) {
    Start({0, 1, 2}, 1, 3);
    registry.Get()->Unlock(2);
    registry.Get()->Select(2);
    // The panel has not been opened here, so items follow the registry even while hidden.
    EXPECT_TRUE(Outlined(2));
    EXPECT_FALSE(Outlined(0));
}

TEST_F(CollectionTest, TheComingSoonLabelShowsOnlyOnAPageWhoseItemsAreAllUnlocked) {
    Start({0, 1, 2, 3}, 2, 2);
    // Pages hold skins 0 and 1, then 2 and 3. Skin 0 is unlocked from the start, so unlocking 1
    // completes the first page. The second needs both of its own, and unlocking 2 alone is not
    // enough.
    const auto soon = [&](size_t page) {
        return genre.Get()->Pages[page].Get()->_comingSoonTxt.Get()->ActiveSelf();
    };
    EXPECT_FALSE(soon(0));
    registry.Get()->Unlock(1);
    EXPECT_TRUE(soon(0));
    EXPECT_FALSE(soon(1));
    registry.Get()->Unlock(2);
    EXPECT_FALSE(soon(1));
    registry.Get()->Unlock(3);
    EXPECT_TRUE(soon(1));
}

}  // namespace
}  // namespace pn::skins_test
