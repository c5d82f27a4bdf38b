// The pen skins on the stage screen: the skin registry dressing the pen marker and the
// stroke, the collection button (top left, wearing the selected pen) and the collection
// screen it opens, with its pages of skins.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "platform/engine/Engine.h"
#include "skins/CollectionList.h"
#include "skins/CollectionPager.h"
#include "skins/SkinImageSetter.h"

namespace pn {

struct CollectionPanel {
    Ref<SkinImageSetter> registry;
    Ref<CollectionList> list;
    Ref<CollectionPager> pager;
};

// Skins on one page of the collection screen (two columns of three).
inline constexpr int kCollectionItemsPerPage = 6;

// Nothing is built when the content pack has no skins.
CollectionPanel BuildCollectionPanel(StageScreen& screen);

}  // namespace pn
