// What the content check reports of the room's and the pen skins' pictures, said once at
// start-up by the running game too: a picture that cannot be decoded or draws nothing would
// otherwise leave an empty place on the screen without a word.
#pragma once

#include "app/GameContent.h"

namespace pn {

// One warning line for each room or pen skin picture of CONTENT that shows nothing.
void WarnAboutPicturesThatShowNothing(const GameContent& content);

}  // namespace pn
