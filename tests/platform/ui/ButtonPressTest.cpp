// A held button sinks to its pressed size and springs back once let go, without touching
// the scale an animation may be writing; a hidden button comes back at full size. A button
// held down stays down until released or hidden.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/Button.h"

namespace pn {
namespace {

using test::UiTestScene;

TEST(ButtonPress, SinksWhileHeldAndSpringsBackApartFromTheAnimatedScale) {
    UiTestScene scene;
    Image& face = scene.Widget("button", {500, 500}, {200, 100});
    Button& button = face.GetGameObject().AddComponent<Button>();
    RectTransform& transform = button.GetGameObject().Transform();
    transform.scale = {1.5f, 1.5f};  // as an animator might have set it
    scene.Frame();

    scene.Down({500, 500});
    for (int i = 0; i < 20; ++i) scene.Frame();
    EXPECT_FLOAT_EQ(transform.feedbackScale, Button::kPressedScale);
    EXPECT_FLOAT_EQ(transform.scale.x, 1.5f);
    EXPECT_NEAR(transform.LocalToWorld().Apply({100, 0}).x - transform.WorldPosition().x,
                100 * 1.5f * Button::kPressedScale, 0.01f);

    scene.Up({500, 500});
    scene.Frame();
    EXPECT_GT(transform.feedbackScale, Button::kPressedScale) << "release starts the way back";
    for (int i = 0; i < 20; ++i) scene.Frame();
    EXPECT_FLOAT_EQ(transform.feedbackScale, 1.0f);

    scene.Down({500, 500});
    for (int i = 0; i < 3; ++i) scene.Frame();
    button.GetGameObject().SetActive(false);
    EXPECT_FLOAT_EQ(transform.feedbackScale, 1.0f) << "hidden mid-press, it shows again at full size";
}

TEST(ButtonPress, AHeldDownButtonKeepsItsPressedLookUntilReleasedOrHidden) {
    UiTestScene scene;
    Image& face = scene.Widget("button", {500, 500}, {200, 100});
    Button& button = face.GetGameObject().AddComponent<Button>();
    RectTransform& transform = button.GetGameObject().Transform();
    scene.Frame();

    scene.Down({500, 500});
    scene.Up({500, 500});
    button.SetHeldDown(true);
    button.SetInteractable(false);  // busy, yet not greyed out
    for (int i = 0; i < 20; ++i) scene.Frame();
    EXPECT_EQ(face.stateTint, button.pressedColor);
    EXPECT_FLOAT_EQ(transform.feedbackScale, Button::kPressedScale);
    button.SetInteractable(true);
    scene.Frame();
    EXPECT_EQ(face.stateTint, button.pressedColor) << "interactable again, still down";

    button.GetGameObject().SetActive(false);
    button.GetGameObject().SetActive(true);
    EXPECT_FALSE(button.IsHeldDown()) << "hiding it releases it";
    EXPECT_EQ(face.stateTint, button.normalColor);
    EXPECT_FLOAT_EQ(transform.feedbackScale, 1.0f);

    button.SetHeldDown(true);
    button.SetHeldDown(false);
    EXPECT_EQ(face.stateTint, button.normalColor);
}

}  // namespace
}  // namespace pn
