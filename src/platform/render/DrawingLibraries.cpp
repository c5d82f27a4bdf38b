// Loads SDL_image and SDL_ttf for DrawingLibraries.h.
#include "platform/render/DrawingLibraries.h"

#include <optional>

#include "platform/LoadedLibrary.h"

namespace pn {
namespace {

// Each library is loaded inside a function-local static, which keeps either its table of functions
// or the error text until the process ends. The public loaders and the background thread go
// through the same two functions, so a caller that arrives during a load waits for it and shares
// the result. A failure is kept as well and is not tried again.
template <typename Table>
struct DrawingLoad {
    std::optional<Table> functions;
    std::string error;
};

// The pointer leads into the static result, so it stays valid after the call. The error text is
// written only on failure.
template <typename Table>
const Table* Loaded(const DrawingLoad<Table>& load, std::string* why) {
    if (!load.functions && why) *why = load.error;
    return load.functions ? &*load.functions : nullptr;
}

#ifdef __EMSCRIPTEN__
#define PN_DRAWING_TAKE(name) functions.name = &::name;
#else
// The name serves twice: IMG_Init is looked up as the text "IMG_Init" and stored in the member
// IMG_Init.
#define PN_DRAWING_FIND(name) library.Find(#name, functions.name);
#endif

const DrawingLoad<ImageLibrary>& LoadImageOnce() {
    static const DrawingLoad<ImageLibrary> load = [] {
        ImageLibrary functions;
#ifdef __EMSCRIPTEN__
        PN_IMAGE_FUNCTIONS(PN_DRAWING_TAKE)
#else
        LoadedLibrary library("libSDL2_image-2.0.so.0");
        PN_IMAGE_FUNCTIONS(PN_DRAWING_FIND)
        if (!library.Ok()) return DrawingLoad<ImageLibrary>{std::nullopt, library.Error()};
#endif
        functions.IMG_Init(IMG_INIT_PNG);
        return DrawingLoad<ImageLibrary>{functions, {}};
    }();
    return load;
}

const DrawingLoad<FontLibrary>& LoadFontOnce() {
    static const DrawingLoad<FontLibrary> load = [] {
        FontLibrary functions;
#ifdef __EMSCRIPTEN__
        PN_FONT_FUNCTIONS(PN_DRAWING_TAKE)
#else
        LoadedLibrary library("libSDL2_ttf-2.0.so.0");
        PN_FONT_FUNCTIONS(PN_DRAWING_FIND)
        if (!library.Ok()) return DrawingLoad<FontLibrary>{std::nullopt, library.Error()};
#endif
        // Unlike IMG_Init above, TTF_Init is only put in the table, not called here.
        return DrawingLoad<FontLibrary>{functions, {}};
    }();
    return load;
}

}  // namespace

const ImageLibrary* LoadImageLibrary(std::string* why) {
    return Loaded(LoadImageOnce(), why);
}

const FontLibrary* LoadFontLibrary(std::string* why) {
    return Loaded(LoadFontOnce(), why);
}

DrawingLibrariesLoading::DrawingLibrariesLoading() {
#ifndef __EMSCRIPTEN__  // linked in there: nothing to load, and the page may have no threads
    _loading = std::thread([] {
        LoadImageOnce();
        LoadFontOnce();
    });
#endif
}

DrawingLibrariesLoading::~DrawingLibrariesLoading() {
    // Destroying a thread that is still joinable would end the program. In the browser no thread
    // was started, so there is nothing to join.
    if (_loading.joinable()) _loading.join();
}

}  // namespace pn
