// SDL_image's and SDL_ttf's functions as pictures, the renderer and the fonts call them. On the
// desktop both are opened when first needed (platform/LoadedLibrary.h), not linked: with their
// codecs and shapers (libpng, libjpeg, libtiff, libwebp, FreeType, HarfBuzz, GLib, ...) they
// bring some twenty libraries, and while those sit in the program's global scope every library
// loaded after them searches them too for each symbol it binds; the GL driver and LLVM, loaded as
// the window's renderer is made, bind tens of thousands. The display loads both on a thread of
// their own while SDL opens the window (DrawingLibrariesLoading), so the first frame finds them
// ready. In a browser they are linked in and the tables hold their functions directly.
#pragma once

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>
#include <thread>

namespace pn {

#define PN_IMAGE_FUNCTIONS(X) \
    X(IMG_Init)               \
    X(IMG_Load_RW)            \
    X(IMG_LoadSizedSVG_RW)    \
    X(IMG_SavePNG)

#define PN_FONT_FUNCTIONS(X) \
    X(TTF_Init)              \
    X(TTF_Quit)              \
    X(TTF_OpenFont)          \
    X(TTF_CloseFont)         \
    X(TTF_SetFontSize)       \
    X(TTF_SetFontStyle)      \
    X(TTF_FontAscent)        \
    X(TTF_FontLineSkip)      \
    X(TTF_GlyphIsProvided32) \
    X(TTF_RenderUTF8_Blended)

#define PN_DRAWING_POINTER(name) decltype(&::name) name = nullptr;
struct ImageLibrary {
    PN_IMAGE_FUNCTIONS(PN_DRAWING_POINTER)
};
struct FontLibrary {
    PN_FONT_FUNCTIONS(PN_DRAWING_POINTER)
};
#undef PN_DRAWING_POINTER

// Each library, loaded once per process (SDL_image with PNG decoding started); null when it
// cannot be loaded, with WHY (when given) saying why in one line. Safe from any thread.
const ImageLibrary* LoadImageLibrary(std::string* why = nullptr);
const FontLibrary* LoadFontLibrary(std::string* why = nullptr);

// Loads both on a thread of its own from when it is made; dropping it waits until both are loaded.
class DrawingLibrariesLoading {
public:
    DrawingLibrariesLoading();
    ~DrawingLibrariesLoading();
    DrawingLibrariesLoading(const DrawingLibrariesLoading&) = delete;
    DrawingLibrariesLoading& operator=(const DrawingLibrariesLoading&) = delete;

private:
    std::thread _loading;
};

}  // namespace pn
