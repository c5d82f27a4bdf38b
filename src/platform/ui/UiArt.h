// The pictures of the shared controls: the close control, the padlock, a dialog's card and
// its buttons' pills.
#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Picture.h"

namespace pn::ui_art {

PictureRef Close();
PictureRef Padlock();
// A card of SIZE with rounded corners and a soft shadow.
PictureRef Card(Vec2 size);
// The pill of a main button (green) and of a quiet one (the card's colour), of SIZE.
PictureRef MainPill(Vec2 size);
PictureRef QuietPill(Vec2 size);

}  // namespace pn::ui_art
