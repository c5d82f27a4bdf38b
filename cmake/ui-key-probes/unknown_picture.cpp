// Must not compile: "gaer" is not a picture of kUiArtPieces.
#include "platform/ui/UiArt.h"

pn::PictureRef Probe() {
    return pn::UiPicture("gaer");
}
