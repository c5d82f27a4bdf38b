// The collection pager: arrows within the pages there are, and opening on the page of the
// selected pen.
#include "SkinsFixture.h"
#include "skins/CollectionGenre.h"
#include "skins/CollectionPager.h"

namespace pn::skins_test {
namespace {

// Checks which page the pager shows when its panel opens and how it treats page numbers out of
// range. Start builds a registry of six skins and a hidden panel holding both the genre, which
// fills the items, and the pager, which switches the page objects. A test changes the selection in
// the registry while the panel is hidden and then activates the panel, which makes the pager look
// up the page of the selected skin.
class PagerTest : public SkinsTest {
protected:
    // Three pages of two items for skins 0..5 under a hidden panel.
    void Start() {
        Build([&](Engine& e) {
            SkinImageSetter& r = e.CreateObject("Skins").AddComponent<SkinImageSetter>();
            r._skinSets = Catalogue({0, 1, 2, 3, 4, 5});
            registry = Ref<SkinImageSetter>(r);
            GameObject& p = e.CreateObject("Panel");
            CollectionGenre& genre = p.AddComponent<CollectionGenre>();
            genre.SkinImageSetter = registry;
            CollectionPager& pg = p.AddComponent<CollectionPager>();
            pg.registry = registry;
            // The genre's pages and the pager's page objects are filled in the same pass, so index
            // i means the same page in both.
            for (int i = 0; i < 3; ++i) {
                GameObject& pageObject = e.CreateObject("Page" + std::to_string(i), &p);
                CollectionPage& page = pageObject.AddComponent<CollectionPage>();
                for (int k = 0; k < 2; ++k)
                    page._Items.emplace_back(
                        e.CreateObject("Item", &pageObject).AddComponent<CollectionItem>());
                genre.Pages.emplace_back(page);
                pg.pages.emplace_back(pageObject);
            }
            // Init comes after the loop because it fills the items from the registry, so the pages
            // must already hold them.
            genre.Init(r.SkinSetList(), r.UnlockedStates(), r.SelectedSkinId());
            pager = Ref<CollectionPager>(pg);
            panel = Ref<GameObject>(p);
            p.SetActive(false);
        });
    }
    // Reads the page's own active flag, which does not depend on the panel being shown.
    bool PageShown(int i) const { return pager.Get()->pages[static_cast<size_t>(i)].Get()->ActiveSelf(); }

    Ref<SkinImageSetter> registry;
    Ref<CollectionPager> pager;
    Ref<GameObject> panel;
};

TEST_F(PagerTest, OpensOnTheSelectedPensPageAndStaysWithinThePages) {
    Start();
    registry.Get()->Unlock(5);
    // With two items to a page, skin 5 is the sixth item and sits on page 2, counted from 0.
    registry.Get()->Select(5);
    panel.Get()->SetActive(true);
    Frame();
    EXPECT_EQ(pager.Get()->CurrentPage(), 2);
    EXPECT_TRUE(PageShown(2));
    EXPECT_FALSE(PageShown(0));
    // Numbers out of range are clamped, not ignored or wrapped: 7 becomes the last page, 2, and -1
    // becomes 0.
    pager.Get()->ShowPage(7);
    EXPECT_EQ(pager.Get()->CurrentPage(), 2);
    pager.Get()->ShowPage(-1);
    EXPECT_EQ(pager.Get()->CurrentPage(), 0);

    panel.Get()->SetActive(false);
    registry.Get()->Unlock(2);
    registry.Get()->Select(2);
    panel.Get()->SetActive(true);
    // The pager was left on page 0, so page 1 can only come from skin 2, the third item. No frame
    // runs in between: activating the panel is enough.
    EXPECT_EQ(pager.Get()->CurrentPage(), 1);
}

}  // namespace
}  // namespace pn::skins_test
