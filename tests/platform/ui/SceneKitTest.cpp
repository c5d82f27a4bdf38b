// The scene kit: children placed inside their parents, so a panel moves as one; the
// shared dialog's structure and its tap shield.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"

namespace pn {
namespace {

using test::UiTestScene;

// World centre of OBJECT, in picture coordinates (y down from the canvas top).
Vec2 CentreFromTop(const GameObject& object) {
    const Vec2 world = object.Transform().TransformPoint(object.Transform().LocalRect().Center());
    return {world.x, kCanvasSize.y - world.y};
}

TEST(SceneKitTest, PlacesChildrenFromTheirParentsTopLeftAndMovesThemWithIt) {
    UiTestScene scene;
    GameObject& panel = ui::AddChild(scene.engine, "Panel", nullptr, {400, 300}, {200, 100});
    GameObject& badge = ui::AddChild(scene.engine, "Badge", &panel, {20, 10}, {10, 10});
    GameObject& corner = ui::AddChild(scene.engine, "Corner", &panel, {200, 100}, {40, 40}, {1, 0});
    EXPECT_EQ(CentreFromTop(panel), (Vec2{400, 300}));
    // The panel's top-left corner is (300, 250).
    EXPECT_EQ(CentreFromTop(badge), (Vec2{320, 260}));
    // Pivot at the lower-right: the corner piece sits inside the panel's lower-right corner.
    EXPECT_EQ(CentreFromTop(corner), (Vec2{480, 330}));

    panel.Transform().SetWorldPosition(panel.Transform().WorldPosition() + Vec2{50, -20});
    EXPECT_EQ(CentreFromTop(badge), (Vec2{370, 280}));
    EXPECT_EQ(CentreFromTop(corner), (Vec2{530, 350}));
}

TEST(SceneKitTest, AFillFollowsItsParentsSize) {
    UiTestScene scene;
    GameObject& canvasFill = ui::AddFill(scene.engine, "Screen", nullptr);
    EXPECT_EQ(canvasFill.Transform().Size(), kCanvasSize);
    GameObject& panel = ui::AddChild(scene.engine, "Panel", &canvasFill, {540, 960}, {300, 200});
    GameObject& fill = ui::AddFill(scene.engine, "Face", &panel);
    EXPECT_EQ(fill.Transform().Size(), (Vec2{300, 200}));
    panel.Transform().SetSize({500, 100});
    EXPECT_EQ(fill.Transform().Size(), (Vec2{500, 100}));
}

TEST(SceneKitTest, PicturesPassTapsThroughUnlessTheyCatchThem) {
    UiTestScene scene;
    GameObject& under = ui::AddChild(scene.engine, "Under", nullptr, {540, 960}, {400, 400});
    ui::AddTint(under, Palette::Ink, ui::Taps::Catch);
    ui::AddPicture(ui::AddChild(scene.engine, "Decoration", nullptr, {540, 960}, {200, 200}), nullptr);
    ui::AddLabel(scene.engine, "Caption", nullptr, {540, 960}, {200, 80}, "Hello", TextStyle::Label,
                 Palette::Ink);
    EXPECT_EQ(scene.HitNames({540, 960}), (std::vector<std::string>{"Under"}));
}

TEST(SceneKitTest, ADialogStartsHiddenAndItsBackdropTakesEveryTap) {
    UiTestScene scene;
    GameObject& screen = ui::AddFill(scene.engine, "Screens", nullptr);
    GameObject& beneath =
        ui::AddButton(scene.engine, "Beneath", &screen, {540, 200}, {200, 100}, nullptr).GetGameObject();
    const ui::Dialog dialog =
        ui::AddDialog(scene.engine, "AskPanel", "Ask", &screen, {800, 600}, "Title?", "A prompt");
    Button& yes =
        dialog.AddButton(scene.engine, "AskYes", "Yes", ui::DialogButtonKind::Main, {400, 450}, {400, 120});
    EXPECT_FALSE(dialog.root->ActiveSelf());
    dialog.root->SetActive(true);
    EXPECT_EQ(dialog.card->Name(), "AskCard");
    EXPECT_EQ(yes.GetGameObject().Name(), "AskYesButton");
    EXPECT_EQ(yes.GetGameObject().GetComponentInChildren<Text>()->text, "Yes");
    // Card centre (540, 930) from the top; the button at (400, 450) inside the 800 x 600 card.
    EXPECT_EQ(CentreFromTop(yes.GetGameObject()), (Vec2{540, 1080}));

    const std::vector<std::string> hits = scene.HitNames({540, kCanvasSize.y - 200});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), "AskPanel");
    EXPECT_EQ(std::count(hits.begin(), hits.end(), beneath.Name()), 1);  // still there, beneath
    EXPECT_EQ(scene.HitNames({540, kCanvasSize.y - 1080}).front(), "AskYesButton");
}

}  // namespace
}  // namespace pn
