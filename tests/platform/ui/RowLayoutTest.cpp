// The row layout: active children side by side, centred, squeezed when the row is too wide.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/RowLayoutGroup.h"

namespace pn {
namespace {

using test::UiTestScene;

TEST(RowLayoutTest, CentresTheActiveChildrenAndSqueezesARowTooWideToFit) {
    UiTestScene scene;
    GameObject& row = scene.engine.CreateObject("row");
    row.Transform().Place({0.5f, 0.5f}, {0, 0}, {300, 50});
    RowLayoutGroup& layout = row.AddComponent<RowLayoutGroup>();
    layout.spacing = 10;
    std::vector<GameObject*> items;
    for (float width : {40.0f, 40.0f, 60.0f, 40.0f}) {
        GameObject& item = scene.engine.CreateObject("item", &row);
        item.Transform().Place({0.5f, 0.5f}, {0, 0}, {width, 20});
        items.push_back(&item);
    }
    items[1]->SetActive(false);  // takes no place
    layout.ApplyLayout();
    // 40 + 10 + 60 + 10 + 40 = 160 wide, centred on 0.
    EXPECT_FLOAT_EQ(items[0]->Transform().LocalPosition().x, -60);
    EXPECT_FLOAT_EQ(items[2]->Transform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(items[3]->Transform().LocalPosition().x, 60);
    EXPECT_FLOAT_EQ(items[3]->Transform().Size().x, 40);

    // 4 x 125 + 3 x 10 = 530 is wider than 300: squeezed by 300 / 530.
    items[1]->SetActive(true);
    for (GameObject* item : items) item->Transform().SetSize({125, 20});
    layout.ApplyLayout();
    const float squeeze = 300.0f / 530.0f;
    EXPECT_NEAR(items[0]->Transform().LocalPosition().x, -150 + 62.5f * squeeze, 1e-3);
    EXPECT_NEAR(items[3]->Transform().LocalPosition().x, 150 - 62.5f * squeeze, 1e-3);
    EXPECT_FLOAT_EQ(items[0]->Transform().Size().x, 125);  // sizes are the children's own
}

}  // namespace
}  // namespace pn
