// The skin-get panel: the won pen's picture and name, and its button closing it.
#include "SkinsFixture.h"
#include "platform/ui/EventSystem.h"
#include "skins/SkinGetPanel.h"
#include "skins/SkinImageSetter.h"

namespace pn::skins_test {
namespace {

// The panel names the pen it was given even when another one is chosen before it shows.
TEST_F(SkinsTest, SkinGetPanelShowsTheWonPenAndItsButtonClosesIt) {
    SkinGetPanel* panel = nullptr;
    SkinImageSetter* registry = nullptr;
    Build([&](Engine& e) {
        registry = &e.CreateObject("Skins").AddComponent<SkinImageSetter>();
        registry->_skinSets = Catalogue({0, 1});
        GameObject& object = e.CreateObject("Panel");
        panel = &object.AddComponent<SkinGetPanel>();
        panel->_skinImage = Ref<Image>(object.AddComponent<Image>());
        panel->_skinName = Ref<Text>(e.CreateObject("Name", &object).AddComponent<Text>());
        panel->_getBtn = Ref<Button>(e.CreateObject("Get", &object).AddComponent<Button>());
        object.SetActive(false);
    });
    const SkinImageSet& won = registry->SkinSetList()[1];
    panel->SetWonSkin(won);
    registry->Unlock(1);
    registry->Select(1);
    registry->Select(0);
    panel->GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(panel->_skinImage.Get()->sprite, won.GiftPageSprite);
    EXPECT_EQ(panel->_skinName.Get()->text, won.Name);

    EventSystem events(*engine);
    PointerEventData click(events);
    panel->_getBtn.Get()->OnPointerClick(click);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace pn::skins_test
