// Raycasts of all widgets under a point: shapes, order, what is left out, and the one
// raycast a pointer event shares with its handlers.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "foundation/LayerConstants.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace pn {
namespace {

using test::UiTestScene;
using Names = std::vector<std::string>;

// Checks which widgets a raycast at a point returns and in what order. Most tests place widgets
// around (500, 500) and compare the names hit, topmost first, so each expected list fixes both
// membership and order. The last test goes through a real press to compare the raycast kept for an
// event's handlers with one read afterwards.
TEST(RaycastTest, RectangleEdgesCountAsInsideAndJustBeyondDoesNot) {
    UiTestScene scene;
    scene.Widget("box", {500, 500}, {100, 100});
    struct Case {
        Vec2 point;
        bool hit;
    };
    // The box covers 450 to 550 on both axes, so 450 and 550 are hits and 0.1 further out is not.
    const Case cases[] = {
        {{500, 500}, true},     {{450, 450}, true},     {{550, 550}, true},
        {{550, 500}, true},     {{450, 520}, true},     {{550.1f, 500}, false},
        {{449.9f, 500}, false}, {{500, 550.1f}, false}, {{500, 449.9f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scene.HitNames(c.point).size(), c.hit ? 1u : 0u) << c.point.x << "," << c.point.y;
}

TEST(RaycastTest, RotatedRectangleIsHitOnlyInsideItsTurnedShape) {
    UiTestScene scene;
    Image& bar = scene.Widget("bar", {500, 500}, {300, 20});
    bar.GetTransform().rotation = 45;
    // (60, 60) from the centre lies on the bar's axis, about 85 along it, within its half length
    // of 150.
    EXPECT_EQ(scene.HitNames({560, 560}), Names{"bar"});  // along the turned bar
    EXPECT_EQ(scene.HitNames({400, 400}), Names{"bar"});
    // (100, 0) from the centre is about 71 off the turned axis, far beyond the half height of 10.
    EXPECT_TRUE(scene.HitNames({600, 500}).empty());  // where the unturned bar would be
    EXPECT_TRUE(scene.HitNames({560, 520}).empty());
}

TEST(RaycastTest, PolygonHitShapeReplacesTheRectangle) {
    UiTestScene scene;
    Image& area = scene.Widget("area", {500, 500}, {200, 200});
    // A triangle in the widget's own space: lower-left, lower-right, top centre.
    area.hitPolygons = {{{-100, -100}, {100, -100}, {0, 100}}};
    EXPECT_EQ(scene.HitNames({500, 450}), Names{"area"});
    EXPECT_EQ(scene.HitNames({500, 600}), Names{"area"});  // the apex
    // This is (-80, 80) in the widget's space. At that height the triangle reaches only from -10
    // to 10.
    EXPECT_TRUE(scene.HitNames({420, 580}).empty());       // inside the rectangle, outside the triangle
    EXPECT_TRUE(scene.HitNames({590, 590}).empty());
    // Several polygons: any of them counts; the polygon turns with the widget.
    area.hitPolygons.push_back({{60, 60}, {100, 60}, {100, 100}, {60, 100}});
    EXPECT_EQ(scene.HitNames({590, 590}), Names{"area"});
    area.GetTransform().rotation = 180;
    EXPECT_EQ(scene.HitNames({500, 550}), Names{"area"});
    // Turned back by 180 degrees, (-70, -70) from the centre becomes (70, 70), inside the square
    // from 60 to 100.
    EXPECT_EQ(scene.HitNames({430, 430}), Names{"area"});  // the square, now at the lower left
    EXPECT_TRUE(scene.HitNames({570, 430}).empty());
}

TEST(RaycastTest, NonTargetsHiddenAndDisabledWidgetsAreLeftOut) {
    UiTestScene scene;
    // The one widget that must be hit, so an empty result cannot pass for correct exclusion.
    scene.Widget("back", {500, 500}, {400, 400});
    scene.Widget("notTarget", {500, 500}, {100, 100}).raycastTarget = false;
    scene.Widget("hidden", {500, 500}, {100, 100}).GetGameObject().SetActive(false);
    Image& parent = scene.Widget("hiddenParent", {500, 500}, {100, 100});
    // Active itself, and left out only because its parent is hidden.
    scene.Widget("childOfHidden", {500, 500}, {100, 100}, &parent.GetGameObject());
    parent.GetGameObject().SetActive(false);
    scene.Widget("disabled", {500, 500}, {100, 100}).SetEnabled(false);
    // A Text left at its defaults takes no hits either.
    Text& label = scene.engine.CreateObject("label").AddComponent<Text>();
    label.GetTransform().SetWorldPosition({500, 500});
    EXPECT_EQ(scene.HitNames({500, 500}), Names{"back"});
}

TEST(RaycastTest, TopmostComesFirstAndEachHitCarriesObjectLayerAndPosition) {
    UiTestScene scene;
    // Created first, but its canvas sorts it above everything else.
    GameObject& top = scene.engine.CreateObject("top");
    top.AddComponent<Canvas>().sortingOrder = 5;
    scene.Widget("overlay", {500, 500}, {50, 50}, &top);
    Image& back = scene.Widget("back", {500, 500}, {400, 400});
    Image& child = scene.Widget("child", {500, 500}, {100, 100}, &back.GetGameObject());
    child.GetGameObject().layer = LayerMask::NameToLayer("CorrectArea");
    // A later root lies above the whole subtree of an earlier one, so front comes before child as
    // well as back.
    scene.Widget("front", {520, 500}, {100, 100});

    // The point lies inside all four widgets, so the order depends on stacking alone.
    const auto hits = scene.events.RaycastAll({510, 505});
    Names names;
    for (const auto& hit : hits) names.push_back(hit.gameObject->Name());
    EXPECT_EQ(names, (Names{"overlay", "front", "child", "back"}));
    EXPECT_EQ(hits[2].layer, LayerNo::CORRECT_AREA);
    EXPECT_EQ(hits[2].worldPosition, (Vec3{510, 505, 0}));
    EXPECT_EQ(hits[2].graphic.Get(), &child);
    EXPECT_EQ(LayerMask::NameToLayer("CorrectArea"), 9);
    // Layer names are matched with their case, and an unknown name gives -1.
    EXPECT_EQ(LayerMask::NameToLayer("correctarea"), -1);
}

TEST(RaycastTest, MaskedChildrenAreHitOnlyInsideTheMask) {
    UiTestScene scene;
    Image& view = scene.Widget("view", {500, 500}, {200, 200});
    view.GetGameObject().AddComponent<RectMask2D>();
    // The item covers y from 570 to 670 and the view ends at 600, so 590 is in both and 640 only
    // in the item.
    scene.Widget("item", {500, 620}, {100, 100}, &view.GetGameObject());
    EXPECT_EQ(scene.HitNames({500, 590}), (Names{"item", "view"}));
    EXPECT_TRUE(scene.HitNames({500, 640}).empty());  // the item's part outside the view
}

// The raycast places each object from its parent's placement on the way down; every
// widget's own HitTest works its place out from the transforms alone. Over a grid of points
// on a nested hierarchy (stretched, anchored off-centre, turned, scaled, pressed) both must
// name the same widgets.
TEST(RaycastTest, HitsAgreeWithEachWidgetsOwnHitTestThroughANestedTransformedHierarchy) {
    UiTestScene scene;
    Image& panel = scene.Widget("panel", {540, 960}, {800, 900});
    panel.GetTransform().rotation = 20;
    panel.GetTransform().scale = {1.2f, 0.8f};
    GameObject& strip = scene.engine.CreateObject("strip", &panel.GetGameObject());
    strip.Transform().anchorMin = {0.1f, 0.2f};
    strip.Transform().anchorMax = {0.9f, 0.6f};
    strip.Transform().sizeDelta = {-40, 10};
    strip.Transform().pivot = {0.2f, 0.7f};
    strip.Transform().rotation = -35;
    Image& stripFace = strip.AddComponent<Image>();
    Image& tile = scene.Widget("tile", {500, 1000}, {180, 120}, &strip);
    tile.GetTransform().feedbackScale = 0.9f;
    tile.GetTransform().anchoredPosition += Vec2{30, -20};
    Image& corner = scene.Widget("corner", {700, 700}, {90, 260}, &tile.GetGameObject());
    corner.GetTransform().rotation = 75;
    const std::vector<const Graphic*> widgets = {&panel, &stripFace, &tile, &corner};
    int hitsSeen = 0;
    for (float x = 0; x <= 1080; x += 24)
        for (float y = 300; y <= 1620; y += 24) {
            Names expected;
            for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
                if ((*it)->HitTest({x, y})) expected.push_back((*it)->GetGameObject().Name());
            hitsSeen += static_cast<int>(expected.size());
            EXPECT_EQ(scene.HitNames({x, y}), expected) << x << "," << y;
        }
    EXPECT_GT(hitsSeen, 1000);  // the grid does reach every widget, not only empty space
}

// Masks within masks, and a sibling after a masked subtree, which no mask covers.
TEST(RaycastTest, NestedMasksEachClipAndEndWithTheirSubtree) {
    UiTestScene scene;
    Image& outer = scene.Widget("outer", {500, 500}, {400, 400});
    outer.GetGameObject().AddComponent<RectMask2D>();
    Image& inner = scene.Widget("inner", {600, 500}, {300, 100}, &outer.GetGameObject());
    inner.GetGameObject().AddComponent<RectMask2D>();
    scene.Widget("deep", {700, 500}, {300, 300}, &inner.GetGameObject());
    scene.Widget("after", {500, 500}, {1000, 1000}, &outer.GetGameObject());
    struct Case {
        Vec2 point;
        Names hits;
    };
    const Case cases[] = {
        {{650, 520}, {"after", "deep", "inner", "outer"}},  // inside both masks
        {{650, 600}, {"after", "outer"}},                   // deep reaches here, the inner mask does not
        {{720, 500}, {}},                  // inner and deep reach here, the outer mask does not
        {{320, 500}, {"after", "outer"}},  // after is outside the inner mask, which does not cover it
    };
    for (const Case& c : cases) EXPECT_EQ(scene.HitNames(c.point), c.hits) << c.point.x << "," << c.point.y;
}

TEST(RaycastTest, HiddenRootsAndSubtreesAreSkippedUntilShownAgain) {
    UiTestScene scene;
    scene.Widget("back", {500, 500}, {100, 100});
    Image& panel = scene.Widget("panel", {500, 500}, {100, 100});
    scene.Widget("item", {500, 500}, {50, 50}, &panel.GetGameObject());
    Image& loose = scene.Widget("loose", {500, 500}, {100, 100});
    panel.GetGameObject().SetActive(false);
    EXPECT_EQ(scene.HitNames({500, 500}), (Names{"loose", "back"}));
    loose.GetGameObject().SetParent(&panel.GetGameObject());
    // Puts the widget back under the point after its change of parent, so a miss can only come
    // from the hidden panel.
    loose.GetTransform().SetWorldPosition({500, 500});
    EXPECT_EQ(scene.HitNames({500, 500}), Names{"back"}) << "moved into the hidden panel";
    panel.GetGameObject().SetActive(true);
    // loose joined the panel as its last child, so it now lies above item, and the whole panel
    // still lies above back.
    EXPECT_EQ(scene.HitNames({500, 500}), (Names{"loose", "item", "panel", "back"}));
}

// Hides its child widget when pressed, and keeps what the event's raycast said then.
class HidesChildOnPress : public Component, public IPointerDownHandler {
public:
    Names seen;
    void OnPointerDown(PointerEventData& event) override {
        // Hidden before the list is read, so cover shows up in seen only if the event keeps the
        // raycast it was delivered by.
        GetGameObject().FindChild("cover")->SetActive(false);
        for (const RaycastResult& hit : event.RaycastAll()) seen.push_back(hit.gameObject->Name());
    }
};

TEST(RaycastTest, HandlersOfAnEventShareItsRaycastAndLaterReadsRaycastAfresh) {
    UiTestScene scene;
    Image& pad = scene.Widget("pad", {500, 500}, {200, 200});
    scene.Widget("cover", {500, 500}, {100, 100}, &pad.GetGameObject());
    auto& handler = pad.GetGameObject().AddComponent<HidesChildOnPress>();
    scene.Down({500, 500});
    EXPECT_EQ(handler.seen, (Names{"cover", "pad"})) << "the raycast the press was delivered by";
    // The pointer's state stays available after the press, but outside delivery its RaycastAll
    // looks at the scene as it is now, where cover is hidden.
    const PointerEventData* pointer = scene.events.Pointer(kMousePointerId);
    ASSERT_NE(pointer, nullptr);
    Names after;
    for (const RaycastResult& hit : pointer->RaycastAll()) after.push_back(hit.gameObject->Name());
    EXPECT_EQ(after, Names{"pad"});
}

}  // namespace
}  // namespace pn
