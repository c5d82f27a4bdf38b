// The collection screen on the real game scene, headless: it is drawn from one cached layer
// while still, and whatever the player changes on it (a pen won, another pen chosen, the
// page turned) shows in the very next frame, as drawing it part by part shows it (the first
// frame of a new tint is blended through SDL, a level or two off its steady look, with or
// without layers).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/scenes/GameScene.h"
#include "drawing/content/ContentPack.h"
#include "economy/content/RoomContent.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/Display.h"
#include "skins/CollectionPager.h"
#include "skins/SkinImageSetter.h"
#include "skins/content/SkinPack.h"
#include "support/TempDir.h"

namespace pn {
namespace {

// The pixels well inside the screen's card (at 540 x 960), where its layer is solid.
constexpr int kCardLeft = 40, kCardTop = 130, kCardRight = 500, kCardBottom = 860;

// The largest difference in any colour channel between two frames of the same size, over
// the whole frame or only inside the card.
int LargestDifference(const PictureRef& a, const PictureRef& b, bool insideTheCard = false) {
    if (a->NaturalSize() != b->NaturalSize()) return 255;
    const int width = static_cast<int>(a->NaturalSize().x), height = static_cast<int>(a->NaturalSize().y);
    int largest = 0;
    for (int y = insideTheCard ? kCardTop : 0; y < (insideTheCard ? kCardBottom : height); ++y)
        for (int x = insideTheCard ? kCardLeft : 0; x < (insideTheCard ? kCardRight : width); ++x) {
            const uint32_t pa = a->PixelAt(x, y).value_or(0), pb = b->PixelAt(x, y).value_or(0);
            for (int shift = 8; shift < 32; shift += 8)
                largest = std::max(largest, std::abs(static_cast<int>((pa >> shift) & 0xff) -
                                                     static_cast<int>((pb >> shift) & 0xff)));
        }
    return largest;
}

class CollectionScreenFrame : public ::testing::Test {
protected:
    QuietLog quiet;
    testing::TempDir dir;
    GameContent content{LoadContentPack(DefaultAssetsDir()).stages, LoadRoomContent(DefaultAssetsDir()).room,
                        LoadSkinPack(DefaultAssetsDir()).skins, DefaultAssetsDir()};
    Engine engine{WallClock::Virtual({})};
    std::unique_ptr<Display> display;

    void SetUp() override {
        SettingsStore::Install(OpenSettingsStore(dir.Path()));
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        ASSERT_TRUE(display);
        display->Attach(engine);
        engine.RegisterScene("GameScene", [this](Engine& e) { BuildGameScene(e, content); });
        engine.LoadSceneNow("GameScene");
        DrawnFrames(10);
    }
    void TearDown() override {
        engine.Shutdown();
        display->Detach();
        SettingsStore::Uninstall();
    }
    // COUNT frames drawn (a headless display draws only those read), the last one read back.
    PictureRef DrawnFrames(int count) {
        PictureRef frame;
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60);
            frame = display->CaptureFrame();
        }
        return frame;
    }
    // The frame just drawn, drawn again part by part (the scene as it is, no time passing).
    PictureRef RedrawnWithoutLayers() {
        Renderer& renderer = display->GetRenderer();
        renderer.DrawWithLayers(false);
        display->RenderFrame();
        PictureRef frame = renderer.ReadFrame();
        renderer.DrawWithLayers(true);
        return frame;
    }
    void Tap(const char* name) {
        GameObject* object = engine.Find(name);
        ASSERT_NE(object, nullptr) << name;
        const Vec2 at = object->Transform().WorldPosition();
        for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            display->Events()->Submit({0, phase, at, at * 0.5f, true});
            DrawnFrames(1);
        }
    }
};

TEST_F(CollectionScreenFrame, EveryChangeOnThePageShowsInTheNextFrame) {
    Renderer& renderer = display->GetRenderer();
    Tap("CollectionOpenButton");
    PictureRef before = DrawnFrames(30);
    GameObject* registryObject = engine.Find("PenSkins");
    ASSERT_NE(registryObject, nullptr);
    SkinImageSetter& registry = *registryObject->GetComponent<SkinImageSetter>();
    CollectionPager& pager = *engine.Find("CollectionPages")->GetComponent<CollectionPager>();
    const size_t composed = renderer.LayerCompositions();
    EXPECT_GT(composed, 0u) << "the open screen is drawn from a layer";
    DrawnFrames(3);
    EXPECT_EQ(renderer.LayerCompositions(), composed) << "a still screen is not composed again";

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a pen won", [&] { registry.Unlock(1); }},
        {"another pen chosen", [&] { registry.Select(1); }},
        {"the next page", [&] { pager.ShowPage(1); }},
    };
    for (const Case& c : cases) {
        c.change();
        const PictureRef next = DrawnFrames(1);
        const PictureRef plain = RedrawnWithoutLayers();
        ASSERT_TRUE(before && next && plain);
        EXPECT_GT(LargestDifference(before, plain), 40) << c.name << ": the change shows";
        EXPECT_LE(LargestDifference(next, plain), 4) << c.name << ": in the next frame";
        // Once the screen is still again, from its new layer: the very pixels inside the card;
        // a few levels apart where the dim and the card's corners let the stage through.
        const PictureRef settled = DrawnFrames(40);
        const PictureRef settledPlain = RedrawnWithoutLayers();
        EXPECT_EQ(LargestDifference(settled, settledPlain, true), 0) << c.name << ": settled";
        EXPECT_LE(LargestDifference(settled, settledPlain), 4) << c.name << ": settled";
        before = settled;
    }
}

}  // namespace
}  // namespace pn
