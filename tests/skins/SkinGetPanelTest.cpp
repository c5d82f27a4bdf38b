// The skin-get panel: the won pen's picture and name, and its button closing it; the pen pops
// in over a turning sunburst in its colour each time the panel shows.
#include <algorithm>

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
        // Inactive from the start, so the SetActive(true) below is the panel's first showing.
        object.SetActive(false);
    });
    const SkinImageSet& won = registry->SkinSetList()[1];
    // Pen 1 is handed over before any selection. Selecting 1 and then 0 leaves pen 0 in use, so a
    // panel that read the selection when shown would say "skin 0" instead of "skin 1".
    panel->SetWonSkin(won);
    registry->Unlock(1);
    registry->Select(1);
    registry->Select(0);
    panel->GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(panel->_skinImage.Get()->sprite, won.GiftPageSprite);
    EXPECT_EQ(panel->_skinName.Get()->text, won.Name);

    // The click goes straight to the button's handler, so the test needs no layout or hit-testing.
    EventSystem events(*engine);
    PointerEventData click(events);
    panel->_getBtn.Get()->OnPointerClick(click);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST_F(SkinsTest, EachShowingPopsThePenInOverASunburstThatTurnsInThePensColour) {
    SkinGetPanel* panel = nullptr;
    Build([&](Engine& e) {
        GameObject& object = e.CreateObject("Panel");
        panel = &object.AddComponent<SkinGetPanel>();
        panel->_skinImage = Ref<Image>(e.CreateObject("Pen", &object).AddComponent<Image>());
        panel->_sunburstDisc = Ref<Image>(e.CreateObject("Disc", &object).AddComponent<Image>());
        panel->_sunburstRays = Ref<Image>(e.CreateObject("Rays", &object).AddComponent<Image>());
        object.SetActive(false);
    });
    // Copied by value, because the catalogue is a temporary that is gone after this statement.
    SkinImageSet won = Catalogue({3}).front();
    // Red 0xE8 lies far above green 0x43, which gives the comparison of the rays a clear outcome.
    won.StrokeColor = Color::FromHex(0xE8435FFF);
    panel->SetWonSkin(won);
    // Read while the panel is still inactive, so SetWonSkin itself has to tint the sunburst.
    const Color rays = panel->_sunburstRays.Get()->color, disc = panel->_sunburstDisc.Get()->color;
    EXPECT_GT(rays.r, rays.g) << "pink rays for a pink pen";
    EXPECT_GT(disc.g, rays.g) << "the disc is paler than its rays";

    RectTransform& pen = panel->_skinImage.Get()->GetGameObject().Transform();
    const RectTransform& turning = panel->_sunburstRays.Get()->GetGameObject().Transform();
    // The first showing leaves the pen at scale 1, so the second proves that the pop starts over.
    for (int showing = 0; showing < 2; ++showing) {
        panel->GetGameObject().SetActive(true);
        // No frame has run since SetActive, so the activation itself must set the starting scale.
        EXPECT_FLOAT_EQ(pen.scale.x, SkinGetPanel::PopScale(0)) << showing;
        EXPECT_LT(pen.scale.x, 0.5f) << showing;
        float largest = 0, lastTurn = turning.rotation;
        for (int frame = 0; frame < 60; ++frame) {  // a second
            Frame();
            largest = std::max(largest, pen.scale.x);
            // Compared with the frame before, not with the start, so a sunburst that stops partway
            // fails.
            EXPECT_NE(turning.rotation, lastTurn) << "frame " << frame;
            lastTurn = turning.rotation;
        }
        EXPECT_GT(largest, 1.05f) << "it overshoots: a pop";
        EXPECT_FLOAT_EQ(pen.scale.x, 1) << "and settles at full size";
        // Hidden again so that the next SetActive(true) is a real change of state.
        panel->GetGameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace pn::skins_test
