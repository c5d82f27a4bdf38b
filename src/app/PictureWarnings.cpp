// The start-up look at the room's and the pen skins' pictures.
#include "app/PictureWarnings.h"

#include "economy/content/RoomContent.h"
#include "platform/log/Log.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureRaster.h"

namespace pn {
namespace {

// Loads the room's pictures under the pack's folder and size limits, takes the skins' pictures as
// they already are, and logs a warning for those BlankPictureProblem objects to. The findings go
// only to the log; nothing is returned, so the caller carries on either way.
void WarnIfBlank(const PictureRef& picture, const std::string& what) {
    if (!picture) return;  // unreadable: the reader has said so
    if (const std::string problem = BlankPictureProblem(*picture); !problem.empty())
        Log::Warning(what + " " + picture->Name() + " " + problem + "; nothing is shown in its place");
}

}  // namespace

void WarnAboutPicturesThatShowNothing(const GameContent& content) {
    const ContentFileRule rule{content.packDir, MAX_ROOM_PICTURE_BYTES};
    // Without a room there are no picture paths to load.
    if (!content.room.Empty()) {
        WarnIfBlank(Picture::Load(content.room.Background, rule), "room picture");
        for (const RoomItemModel& item : content.room.Items)
            WarnIfBlank(Picture::Load(item.Picture, rule), "room picture");
        for (const RoomDecorationModel& decoration : content.room.Decorations)
            WarnIfBlank(Picture::Load(decoration.Picture, rule), "room picture");
    }
    // Skins already hold PictureRefs, so there is no Load here and the rule above does not apply
    // to them.
    for (const SkinImageSet& skin : content.skins)
        for (const PictureRef& picture : {skin.Applyed, skin.CollectionIcon, skin.GiftPageSprite})
            WarnIfBlank(picture, "pen skin picture");
}

}  // namespace pn
